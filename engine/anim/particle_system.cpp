#include "engine/anim/particle_system.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/json_fields.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/renderer.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {
constexpr float kTimeTolerance = 1e-6f;

void readColor(json::FieldReader& fields, const char* prefix, Color4F& color) {
    const std::string p = prefix;
    fields.getNumber((p + "Red").c_str(), color.r);
    fields.getNumber((p + "Green").c_str(), color.g);
    fields.getNumber((p + "Blue").c_str(), color.b);
    fields.getNumber((p + "Alpha").c_str(), color.a);
}
}  // namespace

int ParticleSystem::boundedTotal(int total) {
    if (total <= kMaxParticles) return total < 0 ? 0 : total;
    log("ParticleSystem: %d particles refused, capped at %d", total, kMaxParticles);
    return kMaxParticles;
}

bool ParticleSystem::initWithTotalParticles(int total) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_totalParticles = boundedTotal(total);
    m_emissionRate = m_life > 0 ? float(m_totalParticles) / m_life : 0;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) {
        log("ParticleSystem: cannot load \"%s\": missing or empty", file.c_str());
        return false;
    }
    rapidjson::Document document;
    std::string error;
    if (json::parseDocument(text, document, error)) {
        json::FieldReader fields(document, "", error);
        int total = 50, positionType = 0;
        if (!fields.getInt("maxParticles", total)) fields.getInt("totalParticles", total);
        if (total < 0) fields.fail("maxParticles", "below 0");
        if (total > kMaxParticles) fields.fail("maxParticles", "above " + std::to_string(kMaxParticles));
        fields.getNumber("duration", m_duration);
        if (fields.getNumber("particleLifespan", m_life) && m_life < 0)
            fields.fail("particleLifespan", "below 0");
        readColor(fields, "startColor", m_startColor);
        readColor(fields, "finishColor", m_endColor);
        fields.getNumber("startParticleSize", m_startSize);
        fields.getNumber("finishParticleSize", m_endSize);
        if (fields.getInt("positionType", positionType) && (positionType < 0 || positionType > 2))
            fields.fail("positionType", "not 0, 1 or 2");
        fields.getString("textureFileName", m_textureFile);
        float rate = -1;
        if (fields.getNumber("emissionRate", rate) && rate < 0) fields.fail("emissionRate", "below 0");
        if (fields.ok()) {
            initWithTotalParticles(total);
            if (rate >= 0) m_emissionRate = rate;
            m_positionType = static_cast<PositionType>(positionType);
        }
    }
    if (!error.empty()) {
        log("ParticleSystem: cannot load \"%s\": %s", file.c_str(), error.c_str());
        return false;
    }
    m_file = file;
    return true;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCarry = 0;
    m_ages.clear();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitCarry = 0;
}

void ParticleSystem::setTotalParticles(int total) {
    m_totalParticles = boundedTotal(total);
    if (m_ages.size() > size_t(m_totalParticles)) m_ages.resize(size_t(m_totalParticles));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float dt) {
    // Age the live particles; those at the end of their life go.
    std::vector<float> alive;
    alive.reserve(m_ages.size());
    for (float age : m_ages)
        if (age + dt + kTimeTolerance < m_life) alive.push_back(age + dt);
    m_ages.swap(alive);

    if (m_active) {
        m_elapsed += dt;
        m_emitCarry += m_emissionRate * dt;
        const float whole = std::floor(m_emitCarry + kTimeTolerance);
        m_emitCarry = std::max(0.f, m_emitCarry - whole);
        // Bounded by the room left while still a float: a rate set from code may be huge or not a
        // number at all, and must not reach the int conversion.
        const float room = float(m_totalParticles - getParticleCount());
        const int emitted = whole > 0 ? int(std::min(whole, room)) : 0;
        m_ages.insert(m_ages.end(), size_t(std::max(emitted, 0)), 0.f);
        if (m_duration >= 0 && m_elapsed + kTimeTolerance >= m_duration) stopSystem();
    }
    if (m_autoRemove && !m_active && m_ages.empty() && getParent()) {
        RefPtr<ParticleSystem> keep = this;
        removeFromParentAndCleanup(true);
    }
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& file) {
    auto* system = new ParticleSystemQuad();
    if (system->initWithFile(file)) return static_cast<ParticleSystemQuad*>(system->autorelease());
    delete system;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int total) {
    auto* system = new ParticleSystemQuad();
    system->initWithTotalParticles(total);
    return static_cast<ParticleSystemQuad*>(system->autorelease());
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const int count = getParticleCount();
    if (count <= 0) return;
    // Particles are counted, not moved: each is a square at the emitter, its size and colour going
    // from the start values to the finish ones over its life; the oldest is drawn first.
    if (!renderer.drawsPixels()) {
        renderer.addCommand(this, "ParticleSystemQuad", 4 * size_t(count), nodeToWorld);
        return;
    }
    if (!m_textureLookedUp) {
        // Looked up once: a missing picture logs once and the squares go untextured.
        m_textureLookedUp = true;
        if (!getTextureFile().empty()) m_texture = TextureCache::getInstance()->addImage(getTextureFile());
    }
    GpuDraw gpu;
    gpu.texture = m_texture.get();
    const uint8_t opacity = getDisplayedOpacity();
    const Color4F& from = getStartColor();
    const Color4F& to = getEndColor();
    for (float age : getParticleAges()) {
        const float t = getLife() > 0 ? std::clamp(age / getLife(), 0.f, 1.f) : 1.f;
        const float half = std::max(0.f, getStartSize() + (getEndSize() - getStartSize()) * t) / 2;
        const Color4F colour(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                             from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t);
        const Color4B shown = premultiplied(colour, opacity);
        const DrawVertex quad[4] = {{nodeToWorld.apply(Vec2(-half, -half)), shown, 0, 1},
                                    {nodeToWorld.apply(Vec2(half, -half)), shown, 1, 1},
                                    {nodeToWorld.apply(Vec2(half, half)), shown, 1, 0},
                                    {nodeToWorld.apply(Vec2(-half, half)), shown, 0, 0}};
        appendQuad(gpu.triangles, quad);
    }
    renderer.addCommand(this, "ParticleSystemQuad", 4 * size_t(count), nodeToWorld, std::move(gpu));
}

}  // namespace engine
