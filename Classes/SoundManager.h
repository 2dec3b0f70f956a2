#pragma once
// SoundManager: the one way the game plays its music and sound effects, on the engine's audio
// engine. While the sound switch (`CConfig::m_bSoundOn`) is off nothing new starts; what already
// plays is left alone (whoever turns the switch off pauses the music and stops the effects).
// Files are resource paths such as "sound/menu_start.mp3". Created on first use and kept for the
// life of the process. Main thread only.

#include <string>

class SoundManager {
  public:
    // The one instance.
    static SoundManager* sharedSoundManager();

    // With sound on: pauses the current music, then plays `file` as looping music.
    void PlayMusic(const std::string& file);
    // With sound on: plays `file` once as an effect and returns the audio engine's id; else 0.
    unsigned int PlayEffect(const std::string& file);
    // Stops every playing effect.
    void StopAllEffect();
    // Pauses the music.
    void PauseMusic();
    // Pauses every effect.
    void PauseEffect();

    // Preloads one music file.
    void LoadMusic(const std::string& file);
    // Preloads one effect file.
    void LoadEffect(const std::string& file);
    // Preloads every music and effect file of the game.
    void LoadAllSound();

    // Raises the effects volume by `delta` (the music volume stays).
    void musicSendUp(float delta);
    // Lowers the effects volume by `delta` (the music volume stays).
    void musicSendDown(float delta);

  private:
    SoundManager() = default;
};
