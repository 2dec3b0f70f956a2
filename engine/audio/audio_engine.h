#pragma once
// The sound the game asks for: one background music track and any number of sound effects.
//
// This build has no sound output; the engine keeps what a player would hear as state (the music,
// whether it plays or is paused, the live effects) and an ordered log of every command, which tests
// read. Queries are not logged. File paths are taken as given and never looked up.
//
// - Music: play replaces the current track; pause only pauses playing music and resume only resumes
//   paused music (otherwise both are logged no-ops); stop clears playing and paused.
//   isBackgroundMusicPlaying() is false while paused.
// - Effects: playEffect returns a fresh id, never 0, each larger than the last. There is no time:
//   an effect, looped or not, stays live until it is stopped (stopEffect, stopAllEffects, or
//   unloadEffect of its file). Commands on ids that are not live are logged no-ops.
// - Volumes are clamped to [0, 1]; pitch, pan and gain of an effect are kept as given.
// Main thread only, like everything the game touches.

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace engine {

// One command as the game issued it.
struct AudioCall {
    std::string name;     // the member called, e.g. "playEffect"
    std::string path;     // the sound file, "" when the call names none
    unsigned id = 0;      // the effect id given or returned, 0 when none
    bool flag = false;    // loop for play calls, releaseData for stopBackgroundMusic
    float volume = 0.0f;  // the volume asked for by the volume setters, before clamping
};

std::ostream& operator<<(std::ostream& out, const AudioCall& call);

// A live effect.
struct EffectState {
    std::string path;
    bool loop = false;
    bool paused = false;
    float pitch = 1.0f;
    float pan = 0.0f;
    float gain = 1.0f;
};

class AudioEngine {
  public:
    // The one instance, created at first use.
    static AudioEngine* getInstance();
    // Drops the instance with its state and log; the next getInstance() starts silent (for tests).
    static void destroyInstance();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Loads a music file ahead of playing it.
    void preloadBackgroundMusic(const std::string& path);
    // Starts `path` from its beginning, replacing any current music.
    void playBackgroundMusic(const std::string& path, bool loop = false);
    // Stops the music; with `releaseData` its preloaded data is dropped too.
    void stopBackgroundMusic(bool releaseData = false);
    // Pauses playing music.
    void pauseBackgroundMusic();
    // Resumes paused music.
    void resumeBackgroundMusic();
    // Whether music is audible now (started, not stopped, not paused).
    bool isBackgroundMusicPlaying() const;
    // Sets the music volume, clamped to [0, 1].
    void setBackgroundMusicVolume(float volume);
    // The music volume, 1 at start.
    float getBackgroundMusicVolume() const;

    // Loads an effect file ahead of playing it.
    void preloadEffect(const std::string& path);
    // Starts an effect and returns its id (never 0).
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    // Stops one effect; it is no longer live.
    void stopEffect(unsigned id);
    // Pauses one playing effect.
    void pauseEffect(unsigned id);
    // Resumes one paused effect.
    void resumeEffect(unsigned id);
    // Stops every live effect.
    void stopAllEffects();
    // Pauses every live effect.
    void pauseAllEffects();
    // Resumes every paused effect.
    void resumeAllEffects();
    // Sets the volume of all effects, clamped to [0, 1].
    void setEffectsVolume(float volume);
    // The effects volume, 1 at start.
    float getEffectsVolume() const;
    // Drops an effect file's data and stops its live effects.
    void unloadEffect(const std::string& path);

    // The current music file; "" when none is playing or paused.
    const std::string& getBackgroundMusicPath() const { return m_musicPath; }
    // Whether the current music is paused.
    bool isBackgroundMusicPaused() const { return m_musicPaused; }
    // Whether the current music loops.
    bool isBackgroundMusicLooping() const { return m_musicLoop; }
    // Whether `path` is preloaded as music.
    bool isBackgroundMusicPreloaded(const std::string& path) const {
        return m_preloadedMusic.count(path) > 0;
    }
    // Whether `path` is preloaded as an effect.
    bool isEffectPreloaded(const std::string& path) const { return m_preloadedEffects.count(path) > 0; }
    // The live effects by id.
    const std::map<unsigned, EffectState>& liveEffects() const { return m_effects; }
    // The live effect `id`, or null when it is not live.
    const EffectState* findEffect(unsigned id) const;

    // Every command since start or the last clearCalls(), oldest first.
    const std::vector<AudioCall>& calls() const { return m_calls; }
    // How many logged commands have this name (and this path, when `path` is not empty).
    int countCalls(const std::string& name, const std::string& path = "") const;
    // Forgets the logged commands; the state stays.
    void clearCalls() { m_calls.clear(); }

  private:
    AudioEngine() = default;

    void record(const char* name, const std::string& path = "", unsigned id = 0, bool flag = false,
                float volume = 0.0f);

    std::string m_musicPath;
    bool m_musicStarted = false;  // played and not stopped since, paused or not
    bool m_musicPaused = false;
    bool m_musicLoop = false;
    float m_musicVolume = 1.0f;
    std::set<std::string> m_preloadedMusic;

    std::map<unsigned, EffectState> m_effects;
    unsigned m_lastEffectId = 0;
    float m_effectsVolume = 1.0f;
    std::set<std::string> m_preloadedEffects;

    std::vector<AudioCall> m_calls;
};

}  // namespace engine
