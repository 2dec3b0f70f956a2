#pragma once
// Particle systems: an emitter node that gives birth to particles at a rate, moves each one over its
// life and draws it as a textured square.
//
// A particle file keeps the ".plist" name the content uses but holds one JSON object with the usual
// keys of particle designers (any other key is ignored; every key is optional):
//
//   { "maxParticles": 30, "duration": -1, "particleLifespan": 1.5, "emissionRate": 20,
//     "startColorRed": 1, "startColorGreen": 0.5, "startColorBlue": 0, "startColorAlpha": 1,
//     "finishColorRed": 1, "finishColorGreen": 0, "finishColorBlue": 0, "finishColorAlpha": 0,
//     "startParticleSize": 32, "finishParticleSize": 4, "positionType": 1,
//     "emitterType": 0, "angle": 90, "angleVariance": 30, "speed": 80, "gravityx": 0, "gravityy": -50,
//     "textureFileName": "fire.png" }
//
// - "maxParticles" (or "totalParticles") caps the live particles (default 50); "duration" is how
//   long the system emits, -1 for ever (default); "particleLifespan" is each particle's life in
//   seconds (default 1); "emissionRate" is particles per second (default maxParticles / lifespan);
//   colours are 0..1 (default white, finishing transparent); sizes in points, a finish size of -1
//   keeping the start size; "positionType" is 0 free, 1 relative, 2 grouped (default 0);
//   "textureFileName" is looked for beside the file first, then as named.
// - Motion (ParticleMotion below): "emitterType" 0 (gravity: "angle" in degrees counter-clockwise
//   from +x, "speed", "gravityx"/"gravityy", "radialAcceleration", "tangentialAcceleration") or 1
//   (radius: "maxRadius" at birth going to "minRadius" at death, turning "rotatePerSecond" degrees a
//   second); "sourcePositionVariancex"/"y" spread the birth places; "rotationStart"/"rotationEnd"
//   spin each square (degrees, clockwise). Every motion key and the lifespan, colours and sizes
//   take a "...Variance" (colour ones as "startColorVarianceRed" and so on): a value drawn evenly
//   within plus or minus it at each birth. Every motion value defaults to 0: a file without them
//   keeps its particles at the emitter.
// - A wrong type, a number too large for a float, a negative count or rate, or more than
//   kMaxParticles particles makes the file malformed. A count set from code is capped at
//   kMaxParticles (with a log line).
//
// Promises:
// - create(file) gives null and a log line for a missing or malformed file. A file is read at every
//   create but parsed once for each content it has had.
// - Each update ages the live particles by dt (those at the end of their life go) and moves them,
//   then, while active, emits rate x dt particles (fractions carried on) up to the cap. With no
//   lifespan variance the count is the same whatever the motion. After `duration` seconds of
//   updates the system stops emitting (isActive() false); stopSystem does the same at once and
//   resetSystem starts afresh with no particles.
// - Variances are drawn from the system's own stream, which starts the same in every system, so a
//   run replays exactly and particles never shift the game's random choices.
// - Positions are in the emitter's space. A free particle stays where it is in the world when the
//   emitter moves afterwards; a relative one stays where it is in the emitter's parent; a grouped
//   one moves with the emitter.
// - With auto-remove on, a system that has stopped and whose last particle has died removes itself
//   from its parent (with clean-up) in that update.
// - Updates run on the node's scheduler, so they wait while the node is paused or off the stage.
// - Drawing records one command (kind "ParticleSystemQuad") of 4 vertices per live particle, oldest
//   first; nothing while there is none. Each is a square of the texture (untextured when there is
//   none) at the particle's place, turned by its rotation, its size and colour going from its start
//   values to its finish ones over its life.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A value and the spread around it each birth draws from (evenly within value +- variance).
struct Varied {
    float value = 0;
    float variance = 0;
};

// How the particles move; all zero keeps them at the emitter.
struct ParticleMotion {
    enum class Mode { GRAVITY, RADIUS };
    Mode mode = Mode::GRAVITY;
    Varied angle;                         // degrees, counter-clockwise from +x: the direction of birth
    Varied speed;                         // points a second (gravity mode)
    Vec2 gravity;                         // points a second squared (gravity mode)
    Varied radialAccel, tangentialAccel;  // away from / around the emitter (gravity mode)
    Varied startRadius, endRadius;        // points from the emitter (radius mode)
    Varied rotatePerSecond;               // degrees a second around the emitter (radius mode)
    Vec2 sourceVariance;                  // birth places spread within +- this of the emitter
    Varied startSpin, endSpin;            // the square's rotation, degrees clockwise
};

// One live particle, in the emitter's space.
struct Particle {
    Vec2 position;
    Vec2 origin;  // where the emitter was at birth: world (free) or parent (relative) coordinates
    Vec2 velocity;
    float radialAccel = 0, tangentialAccel = 0;
    float angle = 0, radius = 0, radiusDelta = 0, degreesPerSecond = 0;  // radius mode
    Color4F startColor, endColor;
    float startSize = 0, endSize = 0;
    float startSpin = 0, endSpin = 0;
    float age = 0, life = 0;
};

class ParticleSystem : public Node {
  public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float kDurationInfinity = -1;
    // A finish size that keeps the start size.
    static constexpr float kStartSizeEqualToEndSize = -1;
    // The most particles one system holds; the content's systems use a few dozen.
    static constexpr int kMaxParticles = 5000;

    // Restarts emission from nothing.
    void resetSystem();
    // Stops emitting; the live particles live out their life.
    void stopSystem();
    bool isActive() const { return m_active; }
    // The live particles.
    int getParticleCount() const { return int(m_particles.size()); }
    // The live particles, oldest first.
    const std::vector<Particle>& getParticles() const { return m_particles; }
    bool isFull() const { return getParticleCount() >= m_totalParticles; }

    // A lower cap drops the particles above it.
    void setTotalParticles(int total);
    int getTotalParticles() const { return m_totalParticles; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setLife(float seconds) { m_life.value = seconds; }
    float getLife() const { return m_life.value; }
    void setLifeVar(float seconds) { m_life.variance = seconds; }
    float getLifeVar() const { return m_life.variance; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setStartColor(const Color4F& color) { m_startColor = color; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setEndColor(const Color4F& color) { m_endColor = color; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setStartSize(float size) { m_startSize.value = size; }
    float getStartSize() const { return m_startSize.value; }
    void setEndSize(float size) { m_endSize.value = size; }
    float getEndSize() const { return m_endSize.value; }
    void setMotion(const ParticleMotion& motion) { m_motion = motion; }
    const ParticleMotion& getMotion() const { return m_motion; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemove = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    // The picture the file names ("" for none): beside the file when it is there, else as named.
    const std::string& getTextureFile() const { return m_textureFile; }
    // The file the system was made from ("" for none).
    const std::string& getFile() const { return m_file; }

    void onEnter() override;
    void update(float dt) override;

  protected:
    ParticleSystem() = default;
    bool initWithFile(const std::string& file);
    bool initWithTotalParticles(int total);
    // Where the emitter stands for a particle born now: world (free) or parent (relative)
    // coordinates, zero for grouped.
    Vec2 currentOrigin() const;

  private:
    // `total` within 0..kMaxParticles, logging a refused excess.
    static int boundedTotal(int total);
    // A value within value +- variance from the system's stream.
    float vary(const Varied& varied);
    void emit(int count);
    void move(Particle& particle, float dt) const;

    std::vector<Particle> m_particles;
    bool m_active = true;
    float m_elapsed = 0;
    float m_emitCarry = 0;
    uint64_t m_stream = 0x9E3779B97F4A7C15ull;

    int m_totalParticles = 50;
    float m_duration = kDurationInfinity;
    Varied m_life{1, 0};
    float m_emissionRate = 50;
    Color4F m_startColor = Color4F(1, 1, 1, 1);
    Color4F m_endColor = Color4F(1, 1, 1, 0);
    Color4F m_startColorVar = Color4F(0, 0, 0, 0), m_endColorVar = Color4F(0, 0, 0, 0);
    Varied m_startSize, m_endSize;
    ParticleMotion m_motion;
    PositionType m_positionType = PositionType::FREE;
    bool m_autoRemove = false;
    std::string m_textureFile;
    std::string m_file;
};

class ParticleSystemQuad : public ParticleSystem {
  public:
    // The system of a particle file, or null.
    static ParticleSystemQuad* create(const std::string& file);
    // A system of `total` particles with the default settings.
    static ParticleSystemQuad* createWithTotalParticles(int total);
    std::string getDescription() const override { return "ParticleSystemQuad"; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    ParticleSystemQuad() = default;

  private:
    RefPtr<Texture2D> m_texture;
    bool m_textureLookedUp = false;
};

}  // namespace engine
