// SoundManager: the sound switch gates every new sound, music loops after a pause, effects carry
// the audio engine's ids; every sound the game names is shipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SoundManager.h"
#include "engine/audio/audio_engine.h"
#include "resources/CConfig.h"
#include "tests/Classes/game_fixture.h"

namespace {

using engine::AudioEngine;

// Calls SoundManager and reads the outcome from the audio engine's state and its command log. The
// switch lives in the shared config, so setSoundOn acts on the next call without telling the
// manager. Tests that never set it rely on sound being on at the start.
class Sound : public game_testing::GameTest {
  protected:
    SoundManager* sound() { return SoundManager::sharedSoundManager(); }
    AudioEngine* audio() { return AudioEngine::getInstance(); }
    void setSoundOn(bool on) { CConfig::GetInstance()->m_bSoundOn = on; }
    // The names of the audio engine's logged commands, in order.
    std::vector<std::string> callNames() {
        std::vector<std::string> names;
        for (const engine::AudioCall& call : audio()->calls()) names.push_back(call.name);
        return names;
    }
};

TEST_F(Sound, NothingStartsWhileTheSwitchIsOff) {
    setSoundOn(true);
    sound()->PlayMusic("sound/zhujiemian.mp3");
    const unsigned playing = sound()->PlayEffect("sound/game_cut.mp3");
    // The track and effect started above stay alive; clearing the log makes the emptiness check
    // below cover only what is tried with the switch off.
    audio()->clearCalls();

    setSoundOn(false);
    // Id 0 means that nothing was started; effects that do play get other ids.
    EXPECT_EQ(sound()->PlayEffect("sound/game_score.mp3"), 0u);
    sound()->PlayMusic("sound/win.mp3");
    // PlayMusic normally pauses the current track first, so an empty log also shows that the
    // switch is checked before that pause.
    EXPECT_TRUE(audio()->calls().empty());
    // What already plays is left alone.
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "sound/zhujiemian.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->liveEffects().size(), 1u);
    EXPECT_NE(audio()->findEffect(playing), nullptr);
}

TEST_F(Sound, EffectsReturnTheEnginesIdsAndPlayOnceAtFullGain) {
    const unsigned first = sound()->PlayEffect("sound/game_cut.mp3");
    const unsigned second = sound()->PlayEffect("sound/game_cut.mp3");
    ASSERT_EQ(audio()->calls().size(), 2u);
    EXPECT_EQ(first, audio()->calls()[0].id);
    EXPECT_EQ(second, audio()->calls()[1].id);
    EXPECT_NE(first, 0u);
    // Playing the same file twice gives two separate effects, each with its own id.
    EXPECT_NE(first, second);
    const engine::EffectState* effect = audio()->findEffect(second);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->path, "sound/game_cut.mp3");
    EXPECT_FALSE(effect->loop);
    EXPECT_EQ(effect->pitch, 1.0f);
    EXPECT_EQ(effect->pan, 0.0f);
    EXPECT_EQ(effect->gain, 1.0f);
}

TEST_F(Sound, MusicPausesTheCurrentTrackThenLoopsTheNewOne) {
    sound()->PlayMusic("sound/zhujiemian.mp3");
    sound()->PlayMusic("sound/volcano.mp3");
    // The pause is sent even before the first track, when nothing is playing yet.
    EXPECT_EQ(callNames(), (std::vector<std::string>{"pauseBackgroundMusic", "playBackgroundMusic",
                                                     "pauseBackgroundMusic", "playBackgroundMusic"}));
    EXPECT_EQ(audio()->calls()[3].path, "sound/volcano.mp3");
    EXPECT_TRUE(audio()->calls()[3].flag) << "looped";
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isBackgroundMusicLooping());
}

TEST_F(Sound, PausingAndStopping) {
    sound()->PlayMusic("sound/zhujiemian.mp3");
    const unsigned effect = sound()->PlayEffect("sound/game_cut.mp3");
    sound()->PauseEffect();
    EXPECT_TRUE(audio()->findEffect(effect)->paused);
    sound()->PauseMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPaused());
    // The effect is still paused at this point, and stopping must remove it all the same.
    sound()->StopAllEffect();
    EXPECT_TRUE(audio()->liveEffects().empty());
    // The switch gates only what starts.
    setSoundOn(false);
    sound()->PlayEffect("sound/game_cut.mp3");
    EXPECT_TRUE(audio()->liveEffects().empty());
}

TEST_F(Sound, VolumeStepsMoveTheEffectsOnly) {
    // Despite the names, these steps change the effects' volume: 1 - 0.25 = 0.75, then 0.85, and a
    // further 1.0 is capped at 1. The music volume stays at 1 throughout.
    sound()->musicSendDown(0.25f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.75f);
    sound()->musicSendUp(0.1f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.85f);
    sound()->musicSendUp(1.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
}

TEST_F(Sound, PreloadingEverySound) {
    sound()->LoadAllSound();
    EXPECT_EQ(audio()->countCalls("preloadBackgroundMusic"), 10);
    EXPECT_EQ(audio()->countCalls("preloadEffect"), 63);
    // One file is in the list twice, so the 63 calls stand for fewer than 63 different effects.
    EXPECT_EQ(audio()->countCalls("preloadEffect", "sound/menu_warning.mp3"), 2);
    EXPECT_EQ(audio()->calls().front().path, "sound/fail.mp3");
    EXPECT_EQ(audio()->calls().back().path, "sound/game_PointUp.mp3");
    for (const char* music :
         {"sound/desert.mp3", "sound/zhujiemian.mp3", "sound/jungle.mp3", "sound/win.mp3"}) {
        EXPECT_TRUE(audio()->isBackgroundMusicPreloaded(music)) << music;
    }
    EXPECT_TRUE(audio()->isEffectPreloaded("sound/scene_get.wav"));
    // 10 music and 63 effect preloads make 73, so no other command was logged.
    EXPECT_EQ(audio()->calls().size(), 73u);
    EXPECT_EQ(audio()->getBackgroundMusicPath(), "") << "preloading plays nothing";
}

// The preload list is the game's own list of its sounds; the few played outside it are named here.
TEST_F(Sound, EverySoundTheGameCanAskForIsShipped) {
    // Run here for its log: each preload call carries a path, which becomes the list of files to
    // check. A sound added to the preload list is therefore covered without touching this test.
    sound()->LoadAllSound();
    std::vector<std::string> files = {
        "sound/menu_click.wav",   "sound/item_BOOM.mp3",    "sound/aracde.mp3",      "sound/game_dead.wav",
        "sound/game_suilie1.mp3", "sound/game_suilie2.mp3", "sound/game_suilie3.mp3"};
    const size_t named = files.size();
    for (const engine::AudioCall& call : audio()->calls()) files.push_back(call.path);
    // Without this, an empty log would let the test pass on the hand-named files alone.
    ASSERT_GT(files.size(), named);
    for (const std::string& file : files) {
        // Looks on disk under the resource folder, so the result does not depend on the engine's
        // search paths.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(PLATECUT_RESOURCES) / file))
            << file << " is not shipped";
    }
}

}  // namespace
