// Particle files: a system made from any text runs for a while without leaving its bounds.
#include "engine/anim/particle_system.h"
#include "fuzz/support/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    fuzzing::writeResource("fuzz.plist", data, size);
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create("fuzz.plist");
    if (!system) return 0;
    system->retain();
    for (int step = 0; step < 30; ++step) {
        system->update(step < 20 ? 0.1f : 5.f);
        if (system->getParticleCount() > system->getTotalParticles()) __builtin_trap();
        if (system->getTotalParticles() > engine::ParticleSystem::kMaxParticles) __builtin_trap();
    }
    system->resetSystem();
    system->release();
    // A frame empties the autorelease pool.
    fuzzing::harness().frame();
    return 0;
}
