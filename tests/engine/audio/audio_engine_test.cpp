/*
 * Checks the audio engine through two things it keeps in memory: its state (music, live effects,
 * preloads, volumes) and a log to which each command is appended. Tests issue commands, read the
 * state back, then look into the log by index or by name. Queries leave no log entry, so they can
 * stand between commands without shifting the indexes. The engine is a single shared instance: the
 * fixture fetches it for each test and destroys it afterwards, and that is why literal log
 * positions are valid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"

namespace {

using engine::AudioEngine;

class AudioEngineTest : public ::testing::Test {
  protected:
    // Without this, the log, the volumes and the playing sounds of one test would still be there
    // in the next, and checks by log index would read the wrong entries.
    void TearDown() override { AudioEngine::destroyInstance(); }

    // Flattens the log to its names in call order, so that a whole run of commands can be compared
    // in one expectation.
    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const engine::AudioCall& call : m_audio->calls()) names.push_back(call.name);
        return names;
    }

    // GoogleTest builds a new fixture object for each test, so this fetch happens after the
    // previous test's destroyInstance. A test that destroys the instance itself has to fetch the
    // pointer again.
    AudioEngine* m_audio = AudioEngine::getInstance();
};

TEST_F(AudioEngineTest, MusicPausesOnlyWhenPlayingAndResumesOnlyWhenPaused) {
    // With no track loaded, both commands leave the playing and paused flags false, yet they take
    // up entries 0 and 1 of the log.
    m_audio->pauseBackgroundMusic();
    m_audio->resumeBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(m_audio->isBackgroundMusicPaused());

    m_audio->playBackgroundMusic("sounds/menu.mp3", true);
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio->isBackgroundMusicLooping());
    EXPECT_EQ(m_audio->getBackgroundMusicPath(), "sounds/menu.mp3");

    m_audio->pauseBackgroundMusic();
    // The second pause changes nothing: pauses do not nest, so the single resume below is enough
    // to play again.
    m_audio->pauseBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio->isBackgroundMusicPaused());
    m_audio->resumeBackgroundMusic();
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());

    // Stops from the paused state, since a stop has to clear the paused flag and the path as well
    // as the playing flag.
    m_audio->pauseBackgroundMusic();
    m_audio->stopBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPaused());
    EXPECT_EQ(m_audio->getBackgroundMusicPath(), "");
    // Resuming after a stop must not bring the music back.
    m_audio->resumeBackgroundMusic();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());

    // Commands that had no effect are listed too: the first two, the repeated pause and the resume
    // after the stop.
    EXPECT_EQ(callNames(), (std::vector<std::string>{
                               "pauseBackgroundMusic", "resumeBackgroundMusic", "playBackgroundMusic",
                               "pauseBackgroundMusic", "pauseBackgroundMusic", "resumeBackgroundMusic",
                               "pauseBackgroundMusic", "stopBackgroundMusic", "resumeBackgroundMusic"}));
    // Entry 2 is the play command, whose flag holds its loop argument. Entry 7 is the stop, which
    // logs the path of the track it ended although the getter already returns an empty one.
    EXPECT_TRUE(m_audio->calls()[2].flag);
    EXPECT_EQ(m_audio->calls()[7].path, "sounds/menu.mp3");
}

TEST_F(AudioEngineTest, PlayingNewMusicReplacesTheTrackAndClearsPause) {
    m_audio->playBackgroundMusic("sounds/menu.mp3", true);
    m_audio->pauseBackgroundMusic();
    // Leaving out the loop argument means no looping, so the first track's loop setting must not
    // carry over. Playing also needs no resume first, even though the old track was paused.
    m_audio->playBackgroundMusic("sounds/level.mp3");
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    EXPECT_FALSE(m_audio->isBackgroundMusicLooping());
    EXPECT_EQ(m_audio->getBackgroundMusicPath(), "sounds/level.mp3");
}

TEST_F(AudioEngineTest, StoppingWithReleaseDropsOnlyThePlayingTrack) {
    m_audio->preloadBackgroundMusic("sounds/menu.mp3");
    m_audio->preloadBackgroundMusic("sounds/level.mp3");
    m_audio->playBackgroundMusic("sounds/menu.mp3");
    // A plain stop ends the track but leaves it preloaded; passing true, as below, also drops the
    // preload of the current track and of no other.
    m_audio->stopBackgroundMusic();
    EXPECT_TRUE(m_audio->isBackgroundMusicPreloaded("sounds/menu.mp3"));
    m_audio->playBackgroundMusic("sounds/menu.mp3");
    m_audio->stopBackgroundMusic(true);
    EXPECT_FALSE(m_audio->isBackgroundMusicPreloaded("sounds/menu.mp3"));
    EXPECT_TRUE(m_audio->isBackgroundMusicPreloaded("sounds/level.mp3"));
    // For a stop, the logged flag is the release argument. The queries above are not logged, so
    // the stop is still the last entry.
    EXPECT_TRUE(m_audio->calls().back().flag);
}

TEST_F(AudioEngineTest, EffectsStayLiveUntilStoppedAndIdsOnlyGrow) {
    unsigned cut = m_audio->playEffect("sounds/cut.mp3");
    unsigned alarm = m_audio->playEffect("sounds/alarm.mp3", true, 1.5f, -0.5f, 0.25f);
    unsigned cutAgain = m_audio->playEffect("sounds/cut.mp3");
    // Zero is not handed out as an id, which lets a later test use it as one that is not live.
    EXPECT_NE(cut, 0u);
    EXPECT_LT(cut, alarm);
    EXPECT_LT(alarm, cutAgain);
    EXPECT_EQ(m_audio->liveEffects().size(), 3u);

    // The arguments after the path are loop, pitch, pan and gain, in that order. The values chosen
    // are exact in binary, so the floats can be compared for equality.
    const engine::EffectState* state = m_audio->findEffect(alarm);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->path, "sounds/alarm.mp3");
    EXPECT_TRUE(state->loop);
    EXPECT_EQ(state->pitch, 1.5f);
    EXPECT_EQ(state->pan, -0.5f);
    EXPECT_EQ(state->gain, 0.25f);

    m_audio->stopEffect(cut);
    EXPECT_EQ(m_audio->findEffect(cut), nullptr);
    unsigned later = m_audio->playEffect("sounds/cut.mp3");
    EXPECT_GT(later, cutAgain) << "a stopped effect's id was handed out again";

    // The log is a history, not the live list: the stopped effect still counts. Four plays were
    // made, one of the alarm and three of the cut.
    EXPECT_EQ(m_audio->countCalls("playEffect"), 4);
    EXPECT_EQ(m_audio->countCalls("playEffect", "sounds/cut.mp3"), 3);
    EXPECT_EQ(m_audio->calls().front().id, cut);
}

TEST_F(AudioEngineTest, PauseAndResumeOneOrAllEffects) {
    unsigned a = m_audio->playEffect("sounds/a.mp3");
    unsigned b = m_audio->playEffect("sounds/b.mp3");
    m_audio->pauseEffect(a);
    EXPECT_TRUE(m_audio->findEffect(a)->paused);
    EXPECT_FALSE(m_audio->findEffect(b)->paused);
    m_audio->resumeEffect(a);
    EXPECT_FALSE(m_audio->findEffect(a)->paused);

    m_audio->pauseAllEffects();
    EXPECT_TRUE(m_audio->findEffect(a)->paused && m_audio->findEffect(b)->paused);
    m_audio->resumeAllEffects();
    EXPECT_FALSE(m_audio->findEffect(a)->paused || m_audio->findEffect(b)->paused);

    m_audio->stopAllEffects();
    EXPECT_TRUE(m_audio->liveEffects().empty());
}

TEST_F(AudioEngineTest, CommandsOnEffectsThatAreNotLiveAreLoggedNoOps) {
    unsigned a = m_audio->playEffect("sounds/a.mp3");
    m_audio->stopEffect(a);
    // Drops the entries of the set-up, so that the log below holds just the loop's commands: 3 ids
    // times 3 commands makes 9.
    m_audio->clearCalls();
    // Three ways of not being live: already stopped, zero, and an id that was not handed out.
    for (unsigned id : {a, 0u, 999u}) {
        m_audio->stopEffect(id);
        m_audio->pauseEffect(id);
        m_audio->resumeEffect(id);
    }
    EXPECT_TRUE(m_audio->liveEffects().empty());
    EXPECT_EQ(m_audio->calls().size(), 9u);
    EXPECT_EQ(m_audio->calls()[0].id, a);
    // The entry keeps the id that was asked for, but its path is empty because there is no live
    // effect to take one from.
    EXPECT_EQ(m_audio->calls()[0].path, "");
}

TEST_F(AudioEngineTest, UnloadingAnEffectStopsOnlyItsOwnSounds) {
    m_audio->preloadEffect("sounds/cut.mp3");
    m_audio->preloadEffect("sounds/coin.mp3");
    // One looping and one single play of the same file: unloading goes by path, so it has to end
    // both and leave the coin sound alone.
    unsigned cut = m_audio->playEffect("sounds/cut.mp3", true);
    unsigned coin = m_audio->playEffect("sounds/coin.mp3");
    unsigned cut2 = m_audio->playEffect("sounds/cut.mp3");
    m_audio->unloadEffect("sounds/cut.mp3");
    EXPECT_FALSE(m_audio->isEffectPreloaded("sounds/cut.mp3"));
    EXPECT_TRUE(m_audio->isEffectPreloaded("sounds/coin.mp3"));
    EXPECT_EQ(m_audio->findEffect(cut), nullptr);
    EXPECT_EQ(m_audio->findEffect(cut2), nullptr);
    EXPECT_NE(m_audio->findEffect(coin), nullptr);
}

TEST_F(AudioEngineTest, VolumesAreClampedAndTheRequestIsLogged) {
    EXPECT_EQ(m_audio->getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(m_audio->getEffectsVolume(), 1.0f);
    struct Case {
        float asked;
        float kept;
    };
    // Values outside 0 to 1 go to the nearer end, and NAN, which has no nearer end, becomes 0.
    for (Case c :
         {Case{0.5f, 0.5f}, Case{-1.0f, 0.0f}, Case{2.0f, 1.0f}, Case{NAN, 0.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.asked);
        m_audio->setBackgroundMusicVolume(c.asked);
        m_audio->setEffectsVolume(c.asked);
        EXPECT_EQ(m_audio->getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(m_audio->getEffectsVolume(), c.kept);
        // The effects volume is set last, so the last log entry belongs to it.
        EXPECT_EQ(m_audio->calls().back().name, "setEffectsVolume");
        float logged = m_audio->calls().back().volume;
        // The log holds the value asked for, before clamping: 2.0 is logged as 2.0 while 1.0 is
        // kept. NAN is unequal to itself and needs its own test.
        EXPECT_TRUE(logged == c.asked || (std::isnan(logged) && std::isnan(c.asked)));
    }
}

TEST_F(AudioEngineTest, DestroyingStartsSilentAgain) {
    m_audio->playBackgroundMusic("sounds/menu.mp3");
    unsigned first = m_audio->playEffect("sounds/a.mp3");
    AudioEngine::destroyInstance();
    // The old pointer dangles after the destroy, so the member is replaced before its next use.
    m_audio = AudioEngine::getInstance();
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(m_audio->liveEffects().empty());
    EXPECT_TRUE(m_audio->calls().empty());
    // The id counter starts over too, so ids are unique within one instance and not across
    // instances.
    EXPECT_EQ(m_audio->playEffect("sounds/a.mp3"), first);
}

}  // namespace
