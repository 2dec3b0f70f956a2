#pragma once
// Particle systems: an emitter node whose particles are counted, not simulated in detail.
//
// A particle file keeps the ".plist" name the content uses but holds one JSON object with the usual
// keys of particle designers (any other key is ignored; every key is optional):
//
//   { "maxParticles": 30, "duration": -1, "particleLifespan": 1.5, "emissionRate": 20,
//     "startColorRed": 1, "startColorGreen": 0.5, "startColorBlue": 0, "startColorAlpha": 1,
//     "finishColorRed": 1, "finishColorGreen": 0, "finishColorBlue": 0, "finishColorAlpha": 0,
//     "startParticleSize": 32, "finishParticleSize": 4, "positionType": 1,
//     "textureFileName": "fire.png" }
//
// - "maxParticles" (or "totalParticles") caps the live particles (default 50); "duration" is how
//   long the system emits, -1 for ever (default); "particleLifespan" is each particle's life in
//   seconds (default 1); "emissionRate" is particles per second (default maxParticles / lifespan);
//   colours are 0..1 (default white, finishing transparent); sizes in points; "positionType" is 0 free,
//   1 relative, 2 grouped (default 0, recorded).
// - A wrong type, a number too large for a float, a negative count or rate, or more than
//   kMaxParticles particles makes the file malformed. A count set from code is capped at
//   kMaxParticles (with a log line).
//
// Promises:
// - create(file) gives null and a log line for a missing or malformed file.
// - The model is deterministic: each update ages the live particles by dt (those at the end of their
//   life go), then, while active, emits rate x dt particles (fractions carried on) up to the cap.
//   After `duration` seconds of updates the system stops emitting (isActive() false); stopSystem does
//   the same at once and resetSystem starts afresh with no particles.
// - With auto-remove on, a system that has stopped and whose last particle has died removes itself
//   from its parent (with clean-up) in that update.
// - Updates run on the node's scheduler, so they wait while the node is paused or off the stage.
// - Drawing records one command (kind "ParticleSystemQuad") of 4 vertices per live particle; nothing
//   while there is none. Each particle is drawn as a square of its texture at the emitter, its size
//   and colour going from the start values to the finish ones over its life (particles do not move).

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class ParticleSystem : public Node {
  public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    static constexpr float kDurationInfinity = -1;
    // The most particles one system holds; the content's systems use a few dozen.
    static constexpr int kMaxParticles = 5000;

    // Restarts emission from nothing.
    void resetSystem();
    // Stops emitting; the live particles live out their life.
    void stopSystem();
    bool isActive() const { return m_active; }
    // The live particles.
    int getParticleCount() const { return int(m_ages.size()); }
    // The age of each live particle, in seconds, oldest first.
    const std::vector<float>& getParticleAges() const { return m_ages; }
    bool isFull() const { return getParticleCount() >= m_totalParticles; }

    // A lower cap drops the particles above it.
    void setTotalParticles(int total);
    int getTotalParticles() const { return m_totalParticles; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setLife(float seconds) { m_life = seconds; }
    float getLife() const { return m_life; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }
    void setStartColor(const Color4F& color) { m_startColor = color; }
    const Color4F& getStartColor() const { return m_startColor; }
    void setEndColor(const Color4F& color) { m_endColor = color; }
    const Color4F& getEndColor() const { return m_endColor; }
    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setEndSize(float size) { m_endSize = size; }
    float getEndSize() const { return m_endSize; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemove = autoRemove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    // The picture the file names ("" for none).
    const std::string& getTextureFile() const { return m_textureFile; }
    // The file the system was made from ("" for none).
    const std::string& getFile() const { return m_file; }

    void onEnter() override;
    void update(float dt) override;

  protected:
    ParticleSystem() = default;
    bool initWithFile(const std::string& file);
    bool initWithTotalParticles(int total);

  private:
    // `total` within 0..kMaxParticles, logging a refused excess.
    static int boundedTotal(int total);

    std::vector<float> m_ages;  // seconds lived, per live particle
    bool m_active = true;
    float m_elapsed = 0;
    float m_emitCarry = 0;

    int m_totalParticles = 50;
    float m_duration = kDurationInfinity;
    float m_life = 1;
    float m_emissionRate = 50;
    Color4F m_startColor = Color4F(1, 1, 1, 1);
    Color4F m_endColor = Color4F(1, 1, 1, 0);
    float m_startSize = 0, m_endSize = 0;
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
