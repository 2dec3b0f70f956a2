/*
 * Models audio playback without producing sound: a command is appended to the call log and applied
 * to plain member state, which the queries read back. Commands that stop something log first, so
 * the entry can still name the file. The current music is one path with three flags, live effects
 * sit in a map keyed by id, and each kind has its own set of preloaded paths. All of it belongs to
 * a single instance created on demand.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// Holds null until getInstance() fills it and again after destroyInstance(), so pointers handed
// out earlier dangle once the instance is destroyed.
std::unique_ptr<AudioEngine>& instance() {
    static std::unique_ptr<AudioEngine> p;
    return p;
}

// NaN counts as silence.
float clampVolume(float volume) {
    // Comparisons with NaN are false, so NaN takes the 0 branch; 1.5 becomes 1 and -0.2 becomes 0.
    return volume >= 0.0f ? std::min(volume, 1.0f) : 0.0f;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const AudioCall& call) {
    return out << call.name << "(path=" << call.path << ", id=" << call.id << ", flag=" << call.flag
               << ", volume=" << call.volume << ")";
}

AudioEngine* AudioEngine::getInstance() {
    // The constructor is private, so std::make_unique could not call it; new works inside a
    // member.
    if (!instance()) instance().reset(new AudioEngine());
    return instance().get();
}

void AudioEngine::destroyInstance() {
    instance().reset();
}

void AudioEngine::record(const char* name, const std::string& path, unsigned id, bool flag, float volume) {
    m_calls.push_back(AudioCall{name, path, id, flag, volume});
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    record("preloadBackgroundMusic", path);
    m_preloadedMusic.insert(path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic", path, 0, loop);
    m_musicPath = path;
    m_musicStarted = true;
    m_musicPaused = false;
    m_musicLoop = loop;
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    // Logging and the erase both need m_musicPath, so they must come before it is cleared.
    record("stopBackgroundMusic", m_musicPath, 0, releaseData);
    if (releaseData) m_preloadedMusic.erase(m_musicPath);
    m_musicPath.clear();
    m_musicStarted = false;
    m_musicPaused = false;
    m_musicLoop = false;
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic", m_musicPath);
    // Without the check, pausing while stopped would make isBackgroundMusicPaused() report true
    // with no music.
    if (m_musicStarted) m_musicPaused = true;
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic", m_musicPath);
    m_musicPaused = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return m_musicStarted && !m_musicPaused;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume", "", 0, false, volume);
    m_musicVolume = clampVolume(volume);
}

float AudioEngine::getBackgroundMusicVolume() const {
    return m_musicVolume;
}

void AudioEngine::preloadEffect(const std::string& path) {
    record("preloadEffect", path);
    m_preloadedEffects.insert(path);
}

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Unsigned overflow wraps to 0, which is never handed out, so a second increment moves on to
    // 1.
    if (++m_lastEffectId == 0) ++m_lastEffectId;
    record("playEffect", path, m_lastEffectId, loop);
    // Starts unpaused even right after pauseAllEffects(), which flags only the effects live at
    // that moment.
    m_effects[m_lastEffectId] = EffectState{path, loop, false, pitch, pan, gain};
    return m_lastEffectId;
}

void AudioEngine::stopEffect(unsigned id) {
    auto it = m_effects.find(id);
    // An id that is not live is logged with an empty path. The entry copies the path before the
    // erase below destroys it.
    record("stopEffect", it != m_effects.end() ? it->second.path : "", id);
    if (it != m_effects.end()) m_effects.erase(it);
}

void AudioEngine::pauseEffect(unsigned id) {
    auto it = m_effects.find(id);
    record("pauseEffect", it != m_effects.end() ? it->second.path : "", id);
    if (it != m_effects.end()) it->second.paused = true;
}

void AudioEngine::resumeEffect(unsigned id) {
    auto it = m_effects.find(id);
    record("resumeEffect", it != m_effects.end() ? it->second.path : "", id);
    if (it != m_effects.end()) it->second.paused = false;
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects");
    m_effects.clear();
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects");
    for (auto& entry : m_effects) entry.second.paused = true;
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects");
    for (auto& entry : m_effects) entry.second.paused = false;
}

void AudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume", "", 0, false, volume);
    m_effectsVolume = clampVolume(volume);
}

float AudioEngine::getEffectsVolume() const {
    return m_effectsVolume;
}

void AudioEngine::unloadEffect(const std::string& path) {
    record("unloadEffect", path);
    m_preloadedEffects.erase(path);
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        // Erasing invalidates the iterator, so the loop continues from the one erase returns.
        it = it->second.path == path ? m_effects.erase(it) : std::next(it);
    }
}

const EffectState* AudioEngine::findEffect(unsigned id) const {
    auto it = m_effects.find(id);
    // Map nodes do not move, so the pointer survives other effects starting or stopping, but not
    // the removal of this one.
    return it != m_effects.end() ? &it->second : nullptr;
}

int AudioEngine::countCalls(const std::string& name, const std::string& path) const {
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(), [&](const AudioCall& call) {
        // An empty path matches every call of that name, not just the calls logged without a path.
        return call.name == name && (path.empty() || call.path == path);
    }));
}

}  // namespace engine
