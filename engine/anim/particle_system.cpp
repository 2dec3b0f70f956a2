/*
 * Builds a particle emitter from a JSON file or a particle count, steps its particles on each
 * update and hands them to the renderer as squares. The settings act as a template: emit draws
 * each new particle's life, colours, sizes and spin from them, so changing those later affects
 * only births, while the motion mode and gravity are read from the system at every step. update
 * drops and moves old particles before it emits new ones, which keeps m_particles in birth order.
 * currentOrigin links emit and draw: the first records the emitter's place at birth, the second
 * compares it with the place now.
 */
#include "engine/anim/particle_system.h"

#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/anim/json_fields.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/renderer.h"
#include "engine/storage/file_utils.h"

namespace engine {

namespace {
// Absorbs rounding in summed frame times: steps that should add up to 1 may end just below it, and
// a particle or the emission would then last one update longer.
constexpr float kTimeTolerance = 1e-6f;
constexpr float kRadiansPerDegree = 3.14159265358979f / 180;

// Each component is an optional field of its own: prefix "startColor" reads "startColorRed" and so
// on, and an absent one keeps the colour's present value.
void readColor(json::FieldReader& fields, const char* prefix, Color4F& color) {
    const std::string p = prefix;
    fields.getNumber((p + "Red").c_str(), color.r);
    fields.getNumber((p + "Green").c_str(), color.g);
    fields.getNumber((p + "Blue").c_str(), color.b);
    fields.getNumber((p + "Alpha").c_str(), color.a);
}

void readVaried(json::FieldReader& fields, const char* key, Varied& varied) {
    fields.getNumber(key, varied.value);
    fields.getNumber((std::string(key) + "Variance").c_str(), varied.variance);
}

void readMotion(json::FieldReader& fields, ParticleMotion& motion) {
    int mode = 0;
    if (fields.getInt("emitterType", mode) && mode != 0 && mode != 1)
        fields.fail("emitterType", "not 0 or 1");
    // A wrong type also ends up as gravity mode here, but its recorded error makes the load fail.
    motion.mode = mode == 1 ? ParticleMotion::Mode::RADIUS : ParticleMotion::Mode::GRAVITY;
    readVaried(fields, "angle", motion.angle);
    readVaried(fields, "speed", motion.speed);
    fields.getNumber("gravityx", motion.gravity.x);
    fields.getNumber("gravityy", motion.gravity.y);
    readVaried(fields, "radialAcceleration", motion.radialAccel);
    readVaried(fields, "tangentialAcceleration", motion.tangentialAccel);
    readVaried(fields, "maxRadius", motion.startRadius);
    readVaried(fields, "minRadius", motion.endRadius);
    readVaried(fields, "rotatePerSecond", motion.rotatePerSecond);
    fields.getNumber("sourcePositionVariancex", motion.sourceVariance.x);
    fields.getNumber("sourcePositionVariancey", motion.sourceVariance.y);
    readVaried(fields, "rotationStart", motion.startSpin);
    readVaried(fields, "rotationEnd", motion.endSpin);
}

// The parsed document of a particle file, parsed once for each content of the file: the spark of a
// steel hit is made again and again, and parsing cost more than the rest of it. Null when the file
// is missing or empty (`error` left empty) or is no JSON (`error` says why).
std::shared_ptr<const rapidjson::Document> parsedParticleFile(const std::string& file, std::string& error) {
    struct Kept {
        std::string text;
        std::shared_ptr<const rapidjson::Document> document;
    };
    static std::mutex mutex;
    static std::unordered_map<std::string, Kept> kept;
    // The text is read on each call because it decides about reuse: after an edit it no longer
    // equals the kept text, and the file is parsed afresh.
    std::string text = FileUtils::getInstance()->getStringFromFile(file);
    if (text.empty()) return nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto found = kept.find(file);
        if (found != kept.end() && found->second.text == text) return found->second.document;
    }
    // Parsing runs outside the lock, so two threads may parse the same text at once. The later one
    // replaces the entry, and shared ownership keeps the earlier document alive for its user. Text
    // that fails to parse is not kept.
    auto document = std::make_shared<rapidjson::Document>();
    if (!json::parseDocument(text, *document, error)) return nullptr;
    std::lock_guard<std::mutex> lock(mutex);
    kept[file] = Kept{std::move(text), document};
    return document;
}

Color4F lerp(const Color4F& from, const Color4F& to, float t) {
    return Color4F(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                   from.a + (to.a - from.a) * t);
}
// Designers name the picture beside the particle file; content that names it from the resource
// root is found too.
std::string pictureBeside(const std::string& file, const std::string& picture) {
    const size_t slash = file.rfind('/');
    // With "fx/fire.plist" and "fire.png" the first candidate is "fx/fire.png". An empty name must
    // return here, or the folder itself would be tried as a picture.
    if (picture.empty() || slash == std::string::npos) return picture;
    const std::string beside = file.substr(0, slash + 1) + picture;
    return FileUtils::getInstance()->isFileExist(beside) ? beside : picture;
}
}  // namespace

int ParticleSystem::boundedTotal(int total) {
    // A count of -5 becomes 0 without a log line; 6000 becomes 5000 with one.
    if (total <= kMaxParticles) return total < 0 ? 0 : total;
    log("ParticleSystem: %d particles refused, capped at %d", total, kMaxParticles);
    return kMaxParticles;
}

bool ParticleSystem::initWithTotalParticles(int total) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    m_totalParticles = boundedTotal(total);
    // This rate keeps the system about full: 30 particles living 1.5 seconds need 20 births a
    // second. A life of 0 gives rate 0 instead of a division by zero. Changing the life afterwards
    // does not recompute it.
    m_emissionRate = m_life.value > 0 ? float(m_totalParticles) / m_life.value : 0;
    return true;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    std::string error;
    const std::shared_ptr<const rapidjson::Document> document = parsedParticleFile(file, error);
    if (!document && error.empty()) {
        log("ParticleSystem: cannot load \"%s\": missing or empty", file.c_str());
        return false;
    }
    // Text that is not JSON skips this block with `error` already set, and is logged by the same
    // check below as a bad field.
    if (document) {
        json::FieldReader fields(*document, "", error);
        int total = 50, positionType = 0;
        // "totalParticles" is tried when "maxParticles" gives no value. A "maxParticles" of the
        // wrong type has recorded its error by then, so the second key cannot rescue the file.
        if (!fields.getInt("maxParticles", total)) fields.getInt("totalParticles", total);
        if (total < 0) fields.fail("maxParticles", "below 0");
        if (total > kMaxParticles) fields.fail("maxParticles", "above " + std::to_string(kMaxParticles));
        fields.getNumber("duration", m_duration);
        if (fields.getNumber("particleLifespan", m_life.value) && m_life.value < 0)
            fields.fail("particleLifespan", "below 0");
        fields.getNumber("particleLifespanVariance", m_life.variance);
        readColor(fields, "startColor", m_startColor);
        readColor(fields, "finishColor", m_endColor);
        readColor(fields, "startColorVariance", m_startColorVar);
        readColor(fields, "finishColorVariance", m_endColorVar);
        readVaried(fields, "startParticleSize", m_startSize);
        readVaried(fields, "finishParticleSize", m_endSize);
        readMotion(fields, m_motion);
        if (fields.getInt("positionType", positionType) && (positionType < 0 || positionType > 2))
            fields.fail("positionType", "not 0, 1 or 2");
        fields.getString("textureFileName", m_textureFile);
        // -1 stands for an absent rate, which no accepted file value can equal.
        float rate = -1;
        if (fields.getNumber("emissionRate", rate) && rate < 0) fields.fail("emissionRate", "below 0");
        if (fields.ok()) {
            // Must follow the reading of the lifespan, from which it derives the default rate, and
            // precede the explicit rate, which it would overwrite.
            initWithTotalParticles(total);
            if (rate >= 0) m_emissionRate = rate;
            m_positionType = static_cast<PositionType>(positionType);
        }
    }
    if (!error.empty()) {
        log("ParticleSystem: cannot load \"%s\": %s", file.c_str(), error.c_str());
        return false;
    }
    m_textureFile = pictureBeside(file, m_textureFile);
    m_file = file;
    return true;
}

// m_stream is not rewound, so a restarted system goes on with new variations instead of repeating
// its first run. This is the one place that turns m_active back on.
void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitCarry = 0;
    m_particles.clear();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitCarry = 0;
}

void ParticleSystem::setTotalParticles(int total) {
    m_totalParticles = boundedTotal(total);
    // Particles are stored oldest first, so shrinking drops the newest. The emission rate stays as
    // it was.
    if (m_particles.size() > size_t(m_totalParticles)) m_particles.resize(size_t(m_totalParticles));
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

float ParticleSystem::vary(const Varied& varied) {
    // Returning early takes nothing from the stream, so giving a setting a variance shifts the
    // draws of everything read after it.
    if (varied.variance == 0) return varied.value;
    // A 64-bit linear congruential step; the top 24 bits give an even value in [-1, 1).
    m_stream = m_stream * 6364136223846793005ull + 1442695040888963407ull;
    // 24 bits fit a float exactly. A draw of 12582912 / 8388608 - 1 is 0.5, so value 10 with
    // variance 4 gives 12.
    const float unit = float(m_stream >> 40) / float(1 << 23) - 1;
    return varied.value + varied.variance * unit;
}

Vec2 ParticleSystem::currentOrigin() const {
    switch (m_positionType) {
        case PositionType::FREE:
            return getNodeToWorldTransform().apply(Vec2::ZERO);
        case PositionType::RELATIVE:
            return getPosition();
        case PositionType::GROUPED:
            break;
    }
    return Vec2::ZERO;
}

void ParticleSystem::emit(int count) {
    const Vec2 origin = count > 0 ? currentOrigin() : Vec2::ZERO;
    const ParticleMotion& m = m_motion;
    auto colour = [this](const Color4F& base, const Color4F& spread) {
        // The spread can carry a component out of range: 0.9 with a variance of 0.3 may come close
        // to 1.2 and is cut to 1.
        return Color4F(
            std::clamp(vary({base.r, spread.r}), 0.f, 1.f), std::clamp(vary({base.g, spread.g}), 0.f, 1.f),
            std::clamp(vary({base.b, spread.b}), 0.f, 1.f), std::clamp(vary({base.a, spread.a}), 0.f, 1.f));
    };
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.life = std::max(0.f, vary(m_life));
        p.origin = origin;
        p.position = Vec2(vary({0, m.sourceVariance.x}), vary({0, m.sourceVariance.y}));
        p.startColor = colour(m_startColor, m_startColorVar);
        p.endColor = colour(m_endColor, m_endColorVar);
        p.startSize = std::max(0.f, vary(m_startSize));
        // The marker is compared before any variance is applied, and the particle then copies its
        // own varied start size. Other negative results are cut to 0.
        p.endSize =
            m_endSize.value == kStartSizeEqualToEndSize ? p.startSize : std::max(0.f, vary(m_endSize));
        p.startSpin = vary(m.startSpin);
        p.endSpin = vary(m.endSpin);
        const float direction = vary(m.angle) * kRadiansPerDegree;
        if (m.mode == ParticleMotion::Mode::GRAVITY) {
            p.velocity = Vec2(std::cos(direction), std::sin(direction)) * vary(m.speed);
            p.radialAccel = vary(m.radialAccel);
            p.tangentialAccel = vary(m.tangentialAccel);
        } else {
            p.angle = direction;
            p.radius = vary(m.startRadius);
            // Going from radius 100 to 20 over 2 seconds gives -40 points a second; a life of 0
            // would divide by zero.
            p.radiusDelta = p.life > 0 ? (vary(m.endRadius) - p.radius) / p.life : 0;
            // Despite its name the field holds radians a second from here on, which move adds
            // directly to p.angle.
            p.degreesPerSecond = vary(m.rotatePerSecond) * kRadiansPerDegree;
        }
        m_particles.push_back(p);
    }
}

void ParticleSystem::move(Particle& p, float dt) const {
    if (m_motion.mode == ParticleMotion::Mode::GRAVITY) {
        // The emitter is the zero point of this space, so the position itself points away from it;
        // the tangent is that direction turned a quarter counter-clockwise.
        const Vec2 radial = p.position.getNormalized();
        const Vec2 tangential(-radial.y, radial.x);
        // Velocity changes before it is applied: at 80 upwards with gravity -50 and dt 0.1 it
        // becomes 75, and the particle rises 7.5.
        p.velocity += (radial * p.radialAccel + tangential * p.tangentialAccel + m_motion.gravity) * dt;
        p.position += p.velocity * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.radiusDelta * dt;
        // The place is rebuilt from angle and radius at each step. The minus signs put angle 0 on
        // the left: radius 10 gives (-10, 0).
        p.position = Vec2(-std::cos(p.angle), -std::sin(p.angle)) * p.radius;
    }
}

void ParticleSystem::update(float dt) {
    // Age and move the live particles; those at the end of their life go.
    size_t kept = 0;
    for (Particle& p : m_particles) {
        // A particle due to end within this step goes without a last move: with life 1 and steps
        // of 0.25 it moves three times and is dropped in the fourth update.
        if (p.age + dt + kTimeTolerance >= p.life) continue;
        p.age += dt;
        move(p, dt);
        // Survivors slide down over the gaps in order. `kept` never passes the particle being
        // read, so none is overwritten before its turn.
        m_particles[kept++] = p;
    }
    m_particles.resize(kept);

    if (m_active) {
        m_elapsed += dt;
        // At rate 20 and dt 0.125 the carry reaches 2.5: two are born and 0.5 stays, so the next
        // update reaches 3 and emits three.
        m_emitCarry += m_emissionRate * dt;
        const float whole = std::floor(m_emitCarry + kTimeTolerance);
        // The whole part is taken off even when the cap allows fewer births, so a full system
        // saves up no burst. An infinite or NaN carry makes the difference NaN, for which std::max
        // with 0 as first argument returns 0.
        m_emitCarry = std::max(0.f, m_emitCarry - whole);
        // Bounded by the room left while still a float: a rate set from code may be huge or not a
        // number at all, and must not reach the int conversion.
        const float room = float(m_totalParticles - getParticleCount());
        const int emitted = whole > 0 ? int(std::min(whole, room)) : 0;
        emit(emitted);
        // Tested after emitting, so the update that reaches the duration still gives birth, and a
        // duration of 0 emits during one update.
        if (m_duration >= 0 && m_elapsed + kTimeTolerance >= m_duration) stopSystem();
    }
    if (m_autoRemove && !m_active && m_particles.empty() && getParent()) {
        // Leaving the parent may drop the last other reference; `keep` holds the system until the
        // call has returned. No member may be used after this block.
        RefPtr<ParticleSystem> keep = this;
        removeFromParentAndCleanup(true);
    }
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& file) {
    auto* system = new ParticleSystemQuad();
    // Only a loaded system goes to the autorelease pool; a failed one was never handed over and is
    // deleted directly.
    if (system->initWithFile(file)) return static_cast<ParticleSystemQuad*>(system->autorelease());
    delete system;
    return nullptr;
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(int total) {
    auto* system = new ParticleSystemQuad();
    // Both sizes are still 0 after this, so the squares have no area until the caller sets one.
    system->initWithTotalParticles(total);
    return static_cast<ParticleSystemQuad*>(system->autorelease());
}

void ParticleSystemQuad::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const int count = getParticleCount();
    if (count <= 0) return;
    // Such a renderer still gets the command and its vertex count, but no texture is looked up and
    // no geometry is built.
    if (!renderer.drawsPixels()) {
        renderer.addCommand(this, "ParticleSystemQuad", 4 * size_t(count), nodeToWorld);
        return;
    }
    if (!m_textureLookedUp) {
        // Looked up once: a missing picture logs once and the squares go untextured.
        m_textureLookedUp = true;
        if (!getTextureFile().empty()) m_texture = TextureCache::getInstance()->addImage(getTextureFile());
    }
    // A particle born elsewhere is shifted by how far the emitter has moved since: in the world for
    // free ones, in the parent for relative ones.
    const Vec2 now = currentOrigin();
    const PositionType type = getPositionType();
    AffineTransform parentToWorld;
    if (type == PositionType::RELATIVE && getParent()) parentToWorld = getParent()->getNodeToWorldTransform();
    auto shiftOf = [&](const Particle& p) {
        // A free particle born with the emitter at x = 100 gets -30 once the emitter stands at
        // 130, which cancels the movement that nodeToWorld adds.
        const Vec2 moved = p.origin - now;
        if (type == PositionType::FREE) return moved;
        // A difference between two places needs only the parent's rotation and scale, so its
        // translation is left out.
        if (type == PositionType::RELATIVE)
            return Vec2(parentToWorld.a * moved.x + parentToWorld.c * moved.y,
                        parentToWorld.b * moved.x + parentToWorld.d * moved.y);
        return Vec2::ZERO;
    };
    GpuDraw gpu;
    gpu.texture = m_texture.get();
    gpu.triangles.reserve(6 * size_t(count));
    const uint8_t opacity = getDisplayedOpacity();
    for (const Particle& p : getParticles()) {
        // A particle with no life shows its finish values. At age 0.75 of 1.5, t is 0.5, and a
        // size going from 32 to 4 is 18.
        const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1.f;
        const float half = std::max(0.f, p.startSize + (p.endSize - p.startSize) * t) / 2;
        const Color4B shown = premultiplied(lerp(p.startColor, p.endColor, t), opacity);
        // Clockwise in degrees, as node rotations are.
        const float spin = -(p.startSpin + (p.endSpin - p.startSpin) * t) * kRadiansPerDegree;
        const Vec2 shift = shiftOf(p);
        auto corner = [&](float x, float y) {
            // The shift is already in world units, so it is added after the transform.
            return nodeToWorld.apply(p.position + Vec2(x, y).rotateByAngle(Vec2::ZERO, spin)) + shift;
        };
        // The texture's v runs against y: the lower corners take v = 1 and the upper ones 0.
        const DrawVertex quad[4] = {{corner(-half, -half), shown, 0, 1},
                                    {corner(half, -half), shown, 1, 1},
                                    {corner(half, half), shown, 1, 0},
                                    {corner(-half, half), shown, 0, 0}};
        appendQuad(gpu.triangles, quad);
    }
    renderer.addCommand(this, "ParticleSystemQuad", 4 * size_t(count), nodeToWorld, std::move(gpu));
}

}  // namespace engine
