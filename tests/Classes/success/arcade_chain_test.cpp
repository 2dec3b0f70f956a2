// The arcade chain: a won stage adds its score to the run and the next stage starts 3 s later, or at
// a tap from 1 s on; the run ends cleared after its last stage or lost at a failure, keeping the
// best stage and total of the player's record and refunding the life only for a cleared run.
#include <gtest/gtest.h>

#include "tests/Classes/success/success_fixture.h"

namespace {

using engine::Vec2;

struct SkipCase {
    const char* what;
    float tapAt;  // seconds after the win, 0 for none
    float startedBy;
    float notBefore;
};

class ArcadeChain : public success_testing::SuccessTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(ArcadeChain, AWonStageAddsItsScoreAndTheNextStageStartsAtATapOrAfterThreeSeconds) {
    const SkipCase& c = GetParam();
    HelloWorld* layer = arcadeStage(4, 1, 900);
    engine::Scene* scene = director()->getRunningScene();
    winByCut(layer);  // the win came 0.8 s into these 0.9 s
    ASSERT_TRUE(layer->m_bLevelOver);
    EXPECT_EQ(config()->m_iArcadeIndex, 2);
    EXPECT_EQ(config()->m_iArcadeScore, 900 + 15000);
    EXPECT_EQ(layer->m_iOutcome, -1) << "no panel between stages";
    float at = 0.1f;
    const auto until = [&](float when) {
        harness().advance(when - at);
        at = when;
    };
    if (c.tapAt > 0) {
        until(c.tapAt);
        harness().tap(Vec2(320, 480));
    }
    until(c.notBefore);
    EXPECT_EQ(director()->getRunningScene(), scene) << c.what;
    until(c.startedBy);
    EXPECT_NE(director()->getRunningScene(), scene) << c.what;
    harness().advance(1.2f);
    HelloWorld* next = runningLayer();
    ASSERT_NE(next, nullptr) << c.what;
    EXPECT_EQ(next->m_iArcadeScoreIn, 900 + 15000) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Taps, ArcadeChain,
                         ::testing::Values(SkipCase{"no tap", 0, 3.1f, 2.9f},
                                           SkipCase{"a tap at 1.5 s starts it at once", 1.5f, 1.55f, 1.5f},
                                           SkipCase{"a tap at 0.5 s changes nothing", 0.5f, 3.1f, 2.9f}));

struct RunCase {
    const char* what;
    int stages;
    int index;  // of the stage that ends the run
    bool won;
    int bestStage, bestTotal;
    int recordStage, recordTotal;
    bool newRecord;
    int lives;  // after the run, from 10 with a refund pending
};

class ArcadeRun : public success_testing::SuccessTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ArcadeRun, TheRunKeepsTheBestStageAndTotalAndOnlyAClearedRunRefundsItsLife) {
    const RunCase& c = GetParam();
    me()->m_iArcadeLevel = c.bestStage;
    me()->m_iArcadeScore = c.bestTotal;
    lives()->m_iCurLifeValue = 10;
    lives()->m_bExpendPending = true;
    HelloWorld* layer = arcadeStage(c.stages, c.index, 4000);
    if (c.won) {
        winByCut(layer);
    } else {
        layer->GameSuccees(false);
    }
    EXPECT_EQ(layer->m_iOutcome, c.won ? 2 : 1) << c.what;
    EXPECT_EQ(config()->m_iArcadeScore, 4000) << "the ending stage adds nothing: " << c.what;
    EXPECT_EQ(config()->m_iOverLevel, c.won ? c.index + 1 : c.index) << c.what;
    EXPECT_EQ(config()->m_iRecordLevel, c.recordStage) << c.what;
    EXPECT_EQ(config()->m_iRecordScore, c.recordTotal) << c.what;
    EXPECT_EQ(layer->m_bNewRecord, c.newRecord) << c.what;
    EXPECT_EQ(lives()->m_iCurLifeValue, c.lives) << c.what;
    EXPECT_EQ(sentCount(c.won ? "finishLevel(\"level_0\")" : "failLevel(\"level_0\")"), 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ArcadeRun,
    ::testing::Values(RunCase{"a cleared run beats the best", 3, 2, true, 2, 9000, 3, 9000, true, 11},
                      RunCase{"lost in the third stage", 5, 2, false, 1, 100, 2, 4000, true, 10},
                      RunCase{"the best stage again with a lower total", 5, 2, false, 2, 9000, 2, 9000, false,
                              10},
                      RunCase{"lost in the first stage", 5, 0, false, 3, 100, 0, 4000, false, 10}));

}  // namespace
