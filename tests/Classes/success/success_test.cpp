// A won level through its cut: play freezes once, the next level opens, the life the level cost
// comes back only when it is owed and never past 20, the best score is kept and uploaded only when
// beaten, an impossible score counts as 0, and the arcade chain moves to its next stage or ends.
#include <gtest/gtest.h>

#include "tests/Classes/success/success_fixture.h"

namespace {

using engine::Vec2;

using Success = success_testing::SuccessTest;

TEST_F(Success, AWonLevelEndsOnceAndOpensTheNextLevel) {
    config()->m_iMaxOfferedLevel = 2;
    HelloWorld* layer = winSquare();
    EXPECT_TRUE(layer->m_bLevelOver);
    EXPECT_FALSE(layer->m_bPlaying);
    EXPECT_EQ(config()->m_iCurrentLevel, 3);
    EXPECT_TRUE(config()->m_bNewLevelUnlocked);
    EXPECT_EQ(sentCount("finishLevel(\"level_2\")"), 1);
    EXPECT_EQ(played("sound/success.mp3"), 1);
    layer->GameSuccees(true);  // a UFO finishing after the winning cut
    EXPECT_EQ(sentCount("finishLevel(\"level_2\")"), 1);
    EXPECT_EQ(config()->m_iCurrentLevel, 3);
}

struct RefundCase {
    int before;
    bool pending;
    int after;
};

class Refund : public Success, public ::testing::WithParamInterface<RefundCase> {};

TEST_P(Refund, TheLifeComesBackOnlyWhenOwedAndNeverPastTwenty) {
    const RefundCase& c = GetParam();
    lives()->m_iCurLifeValue = c.before;
    lives()->m_bExpendPending = c.pending;
    winSquare();
    EXPECT_EQ(lives()->m_iCurLifeValue, c.after);
    EXPECT_FALSE(lives()->m_bExpendPending);
}

INSTANTIATE_TEST_SUITE_P(Cases, Refund,
                         ::testing::Values(RefundCase{19, true, 20}, RefundCase{20, true, 20},
                                           RefundCase{12, false, 12}));

struct RecordCase {
    const char* what;
    int best;
    int scoreBefore;  // the cut adds 15000
    int kept;
    bool newRecord;
    int recordScore;
};

class Record : public Success, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(Record, TheBestScoreIsKeptAndAnImpossibleOneCountsAsNothing) {
    const RecordCase& c = GetParam();
    me()->m_vScore[1] = c.best;
    HelloWorld* layer = winSquare(c.scoreBefore);
    EXPECT_EQ(me()->m_vScore[1], c.kept) << c.what;
    EXPECT_EQ(layer->m_bNewRecord, c.newRecord) << c.what;
    EXPECT_EQ(config()->m_iRecordScore, c.recordScore) << c.what;
    EXPECT_EQ(config()->m_iOverScore, c.recordScore) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, Record,
                         ::testing::Values(RecordCase{"a better score", 9000, 0, 15000, true, 15000},
                                           RecordCase{"a tie is no new best", 15000, 0, 15000, false, 15000},
                                           RecordCase{"30000 itself stands", 0, 15000, 30000, true, 30000},
                                           RecordCase{"one point more is invalid", 100, 15001, 100, false,
                                                      0}));

TEST_F(Success, TheLastLevelStaysTheCurrentOne) {
    HelloWorld* layer = winSquare();
    config()->m_iCurrentLevel = 250;
    layer->m_iLevelId = 250;
    layer->m_bLevelOver = false;
    layer->GameSuccees(true);
    EXPECT_EQ(config()->m_iCurrentLevel, 250);
}

}  // namespace
