// Armature files: parsed, and each armature that parses is built and played through its movements.
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/scene/director.h"
#include "fuzz/support/fuzz_harness.h"

// Input that does not parse ends the run at once; the rest goes through the resource folder and
// the manager, and armatures are then created by name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::harness();
    std::vector<engine::ArmatureData> armatures;
    std::string error;
    if (!engine::parseArmatureFile(fuzzing::text(data, size), "fuzz.ExportJson", armatures, error)) return 0;
    engine::ArmatureDataManager* manager = engine::ArmatureDataManager::getInstance();
    fuzzing::writeResource("fuzz.ExportJson", data, size);
    // The manager outlives a single input and the file name is fixed, so an entry from an earlier
    // input is dropped before these bytes are added.
    manager->removeArmatureFileInfo("fuzz.ExportJson");
    if (!manager->addArmatureFileInfo("fuzz.ExportJson")) __builtin_trap();  // it parsed above
    for (const engine::ArmatureData& parsed : armatures) {
        engine::Armature* armature = engine::Armature::create(parsed.name);
        if (!armature) continue;
        armature->retain();
        // At most eight movements are played, each for 4 x 0.25 = 1 second, which bounds the time
        // one input takes.
        for (size_t i = 0; i < parsed.movements.size() && i < 8; ++i) {
            armature->getAnimation()->playWithIndex(static_cast<int>(i));
            for (int step = 0; step < 4; ++step) armature->update(0.25f);
        }
        armature->release();
    }
    manager->removeArmatureFileInfo("fuzz.ExportJson");
    // A frame empties the autorelease pool.
    fuzzing::harness().frame();
    return 0;
}
