// The settle of a cut: score and coins by the cut-off share, the progress ring against the level's
// goal, the win test 0.8 s after the cut and only once, the shatter into fragments and coins, the
// score badge, stones left off the plate, and layers that hold nothing to count.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/render/draw_node.h"
#include "engine/render/progress_timer.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace stroke_testing;

// A round area, so that shares turn into plain numbers: a quarter is 25000.
constexpr float kInitArea = 100000;

// A test must set m_layer, through square or start, before it calls cutAt, which works on that
// layer and its creature.
class Score : public StrokeTest {
  protected:
    HelloWorld* square() { return m_layer = start(game_testing::kSquareLevel); }
    // A vertical cut of the square at world x, keeping the right side (a creature stands there).
    void cutAt(float x) {
        // The creature is added once and shared by later cuts, as it decides which side stays. A
        // test that fills m_creature itself keeps its own, and no second one is added.
        if (!m_creature) m_creature = addCreature(m_layer, Vec2(500, 500));
        // The square spans x from 120 to 520 by the shares in these tests, so a cut at 240 takes
        // 120 of 400, or 30 %. The stroke starts above the plate and ends below it, to cross it
        // fully.
        drag({Vec2(x, 900), Vec2(x, 100)});
    }
    // Counting direct children by name shows leftovers and duplicates that a lookup by name would
    // miss.
    int children(const Node* parent, const std::string& name) const {
        int n = 0;
        for (const Node* child : parent->getChildren()) n += child->getName() == name;
        return n;
    }
    int logged(const std::string& text) {
        int n = 0;
        for (const std::string& line : harness().log().lines()) n += line.find(text) != std::string::npos;
        return n;
    }
    // The success is only visible here as a log line, so the spelling must match the logged text
    // exactly.
    int successes() { return logged("HelloWorld::GameSuccees"); }

    HelloWorld* m_layer = nullptr;
    Node* m_creature = nullptr;
};

// The expected points fit 100 per percent times a factor that grows with the share: 10 % gives
// 1000 * 1, 12.3456 % gives 1234.56 * 1.5 = 1851 once the fraction is dropped, 25 % gives 2500 * 2
// and 30.5 % gives 3050 * 3. The sliver would round down to nothing, and its 1 point and 1 coin
// are the least a scoring gives.
struct BoonCase {
    const char* what;
    float sharePercent;
    int points;
    int coins;
};

std::ostream& operator<<(std::ostream& out, const BoonCase& c) {
    return out << c.what;
}

class Boon : public Score, public ::testing::WithParamInterface<BoonCase> {};

TEST_P(Boon, TheShareOfTheStartingPlateEarnsPointsAndCoinsByTier) {
    const BoonCase& c = GetParam();
    square();
    // The areas are set by hand, so the test covers the scoring alone, without a real cut and its
    // rounding.
    m_layer->m_fInitArea = kInitArea;
    m_layer->m_fCutArea = kInitArea * c.sharePercent / 100;
    m_layer->m_iArcadeScoreIn = 700;
    m_layer->UseBoon(Vec2(320, 480));
    EXPECT_EQ(m_layer->m_iScore, c.points);
    EXPECT_EQ(m_layer->m_iGoldPro, c.coins);
    // The carried total of 700 appears in the label only; m_iScore holds what this stage has
    // earned.
    EXPECT_EQ(m_layer->m_pLbScore->getString(), std::to_string(c.points + 700))
        << "stage score plus the carried total";
}

INSTANTIATE_TEST_SUITE_P(Cases, Boon,
                         ::testing::Values(BoonCase{"a tenth", 10, 1000, 1},
                                           BoonCase{"12.3456 %", 12.3456f, 1851, 25},
                                           BoonCase{"a quarter", 25, 5000, 40},
                                           BoonCase{"30.5 %", 30.5f, 9150, 100},
                                           BoonCase{"a sliver", 0.00001f, 1, 1}));

TEST_F(Score, ALevelThatIsOverScoresNothing) {
    square();
    m_layer->m_fInitArea = kInitArea;
    m_layer->m_fCutArea = kInitArea / 4;
    // The same quarter earns 5000 points and 40 coins in the cases above, so the zeros below can
    // only come from this flag.
    m_layer->m_bLevelOver = true;
    m_layer->UseBoon(Vec2(320, 480));
    EXPECT_EQ(m_layer->m_iScore, 0);
    EXPECT_EQ(m_layer->m_iGoldPro, 0);
}

TEST_F(Score, EachScoringReplacesTheLastBadge) {
    square();
    m_layer->m_fInitArea = kInitArea;
    engine::Scene* scene = director()->getRunningScene();
    // No frame runs between the scorings, so the old badge has to be gone at once and not after an
    // animation. The badge hangs on the scene, not on the layer.
    for (float share : {0.25f, 0.4f, 0.15f}) {
        m_layer->m_fCutArea = kInitArea * share;
        m_layer->UseBoon(Vec2(320, 480));
        EXPECT_EQ(children(scene, "scoreLb"), 1) << share;
    }
}

TEST_F(Score, CutsOfTheSquareShowTheirProgressAgainstTheGoalAndWinAtIt) {
    square();
    config()->m_fLevelGoal = 0.45f;
    struct Step {
        float x;
        int progress;
        int score;  // after the cut
    };
    // 30 % goes (tier 2 x 2), then 20 % (tier 1.5 x ... 20 % is the top of tier 1.5), then 5 %.
    const Step steps[] = {{240, 55, 6000}, {320, 92, 9000}, {340, 100, 9500}};
    for (const Step& step : steps) {
        cutAt(step.x);
        // One second is longer than the 0.8 s a cut waits before it is counted, so each cut is
        // finished before the next begins.
        harness().advance(1.0f);
        EXPECT_EQ(m_layer->m_iProgress, step.progress) << step.x;
        EXPECT_EQ(m_layer->m_iScore, step.score) << "each cut counts the area that fell, once; x " << step.x;
        EXPECT_FLOAT_EQ(m_layer->m_pProgressRing->getPercentage(), static_cast<float>(step.progress));
        EXPECT_EQ(m_layer->m_pLbProgress->getString(), std::to_string(step.progress));
    }
    // Exactly 45 % is left now, so reaching the goal is enough; the plate need not fall below it.
    EXPECT_TRUE(m_layer->m_bLevelOver);
    EXPECT_EQ(successes(), 1);
}

TEST_F(Score, TheWinTestRunsOnly0Point8SecondsAfterTheCutAndOnce) {
    square();
    config()->m_fLevelGoal = 0.6f;
    // Half the plate stays, which is below the goal of 0.6, so this single cut wins.
    cutAt(320);
    harness().frame();
    EXPECT_EQ(m_layer->m_iProgress, 100) << "counted as the cut settles";
    // The two steps straddle the delay: about 0.7 s after the cut nothing has happened, about 0.9
    // s after it the win has.
    harness().advance(0.7f);
    EXPECT_EQ(successes(), 0);
    EXPECT_FLOAT_EQ(m_layer->m_pProgressRing->getPercentage(), 0) << "the ring waits for the count";
    harness().advance(0.2f);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(director()->getRunningScene()->getChildByName("layer")->getChildByName("m_pDownNode"), nullptr)
        << "the falling layer is gone";

    // Whatever settles after the win starts no second success.
    m_layer->m_bLevelOver = false;
    // The flag was cleared by hand, so it cannot be what stops a second success here; the test
    // needs the repeat to be held back even without it.
    m_layer->updateProgress();
    EXPECT_EQ(successes(), 1);
}

TEST_F(Score, TheFirstLevelIsWonAtFortyFivePercentWhateverItsTable) {
    m_layer = start(1);
    // By this goal only 10 % might stay, and the 38 % left at the end would be no win. The win
    // below therefore shows that level 1 uses its own mark.
    config()->m_fLevelGoal = 0.1f;
    // The tutorial's first cut goes along its guide: 47.5 % stays, above the first level's mark.
    tapSpotlightAway();
    // Standing above the cut, the creature keeps the upper part: 190 of 400 in height, or 47.5 %.
    // It also serves the later cutAt, which adds no other.
    m_creature = addCreature(m_layer, Vec2(500, 600));
    drag({Vec2(60, 510), Vec2(580, 510)});
    harness().advance(1.0f);
    EXPECT_EQ(successes(), 0);
    // The closing spotlight has to go before the next stroke. The cut at x = 200 then keeps 320 of
    // 400 in width: 47.5 % * 0.8 = 38 %.
    tapSpotlightAway();
    cutAt(200);  // 38 % stays
    harness().advance(1.0f);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(m_layer->m_iProgress, 100);
    EXPECT_EQ(m_layer->m_pLbProgress->getString(), "100");
}

TEST_F(Score, TheTutorialsFirstCutIsCountedOnlyWhenItsLastSpotlightCloses) {
    m_layer = start(1);
    tapSpotlightAway();
    m_creature = addCreature(m_layer, Vec2(500, 600));
    drag({Vec2(60, 510), Vec2(580, 510)});
    harness().advance(1.0f);
    ASSERT_EQ(m_layer->m_iFreshStep, 3) << "the fallen piece moved the tutorial on";
    // The score sound marks the moment a cut is counted, so its number tells how many cuts have
    // been counted so far.
    EXPECT_EQ(played("sound/game_score.mp3"), 0) << "the tutorial counts this cut itself";
    EXPECT_FLOAT_EQ(m_layer->m_pProgressRing->getPercentage(), 0);

    tapSpotlightAway();
    EXPECT_EQ(played("sound/game_score.mp3"), 1);
    EXPECT_GT(m_layer->m_iProgress, 0);
    EXPECT_FLOAT_EQ(m_layer->m_pProgressRing->getPercentage(), static_cast<float>(m_layer->m_iProgress));

    // Later cuts count themselves again, 0.8 s after they settle.
    cutAt(200);
    harness().advance(1.0f);
    // One more than before: the second cut was counted by itself, without a tap, and the first was
    // not counted again.
    EXPECT_EQ(played("sound/game_score.mp3"), 2);
}

TEST_F(Score, AGoalOfTheWholePlateOrAPlateWithoutAreaCountsNoNonsense) {
    square();
    // A goal of 1 leaves a share of 1 - 1 = 0 to cut, which must not be divided by. The progress
    // has to stay within 0 to 100 and the log has to mention it.
    config()->m_fLevelGoal = 1.0f;
    cutAt(240);
    harness().advance(1.0f);
    EXPECT_GE(m_layer->m_iProgress, 0);
    EXPECT_LE(m_layer->m_iProgress, 100);
    EXPECT_GE(logged("leaves nothing to cut"), 1);

    // Now the starting area is zero, the other possible divisor. The level is marked as not over,
    // since a finished level scores nothing and UseBoon would prove little.
    m_layer->m_fInitArea = 0;
    m_layer->m_bLevelOver = false;
    const int before = m_layer->m_iProgress;
    m_layer->geneNewPercent();
    EXPECT_EQ(m_layer->m_iProgress, before);
    m_layer->UseBoon(Vec2(320, 480));
    // The 6000 come from the 30 % cut above, 3000 points doubled; the 1 is the minimum.
    EXPECT_EQ(m_layer->m_iScore, 6000 + 1) << "no share of nothing: the least a scoring gives";
}

// Fragments are an exact number, coins only an upper bound, so a round may give fewer coins or
// none.
struct ShatterCase {
    float share;
    int fragments;
    int mostCoins;
};

TEST_F(Score, TheShatterBreaksIntoFragmentsAndCoinsByShareWithItsSoundsInTurn) {
    square();
    m_layer->m_fInitArea = kInitArea;
    m_layer->m_ptLastCutCenter = Vec2(300, 500);
    // Larger shares give more pieces, in steps of three. The last case repeats the lowest step at
    // 0.05 and gives the sounds a fifth turn.
    const ShatterCase cases[] = {{0.04f, 3, 0}, {0.07f, 6, 1}, {0.2f, 9, 2}, {0.4f, 12, 3}, {0.05f, 3, 0}};
    // The three sounds rotate from one shatter to the next, starting with the second: 2, 3, 1, 2,
    // 3. The order does not depend on the share.
    const char* sounds[] = {"sound/game_suilie2.mp3", "sound/game_suilie3.mp3", "sound/game_suilie1.mp3",
                            "sound/game_suilie2.mp3", "sound/game_suilie3.mp3"};
    int round = 0;
    for (const ShatterCase& c : cases) {
        // Cleared in every round, because the same sound comes up again later and would otherwise
        // be counted twice.
        engine::AudioEngine::getInstance()->clearCalls();
        m_layer->m_fCutArea = kInitArea * c.share;
        m_layer->burstCutPiece();
        EXPECT_EQ(children(m_layer, "fragment"), c.fragments) << c.share;
        EXPECT_LE(children(m_layer, "coin"), c.mostCoins) << c.share;
        EXPECT_EQ(played(sounds[round]), 1) << c.share;
        for (Node* child : m_layer->getChildren()) {
            if (child->getName() == "fragment" || child->getName() == "coin") {
                // No frame has run since the burst, so all pieces still sit at the centre of the
                // cut.
                EXPECT_EQ(child->getPosition(), Vec2(300, 500));
            }
        }
        // The pieces must be gone before the next round, or they would add to its count.
        harness().advance(1.0f);
        EXPECT_EQ(children(m_layer, "fragment") + children(m_layer, "coin"), 0) << "all flew into the ring";
        ++round;
    }
}

TEST_F(Score, TheRingsDotRunsClockwiseFromTheTop) {
    square();
    const engine::Size ring = m_layer->m_pProgressRing->getContentSize();
    const Vec2 centre(ring.width / 2, ring.height / 2);
    Node* dot = m_layer->m_pProgressRing->getChildByName("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->getPosition(), centre + Vec2(0, 19)) << "at the start";
    const struct {
        // The dot sits 19 from the centre at an angle of progress / 100 of a full turn, measured
        // clockwise from the top: 25 is a quarter turn and points right, 50 is half a turn and
        // points down.
        int progress;
        Vec2 offset;
    } cases[] = {{25, Vec2(19, 0)}, {50, Vec2(0, -19)}};
    for (const auto& c : cases) {
        m_layer->m_iProgress = c.progress;
        // The remaining area is set to the whole plate, so the call sees nothing cut and only the
        // progress set by hand places the dot.
        m_layer->m_fRemainArea = m_layer->m_fInitArea;
        m_layer->ShowProgressBar(0, 0);
        EXPECT_NEAR(dot->getPosition().x, centre.x + c.offset.x, 1e-3) << c.progress;
        EXPECT_NEAR(dot->getPosition().y, centre.y + c.offset.y, 1e-3) << c.progress;
    }
}

TEST_F(Score, AFallingLayerWithNothingCountedNeitherScoresNorShatters) {
    square();
    // The reference keeps the layer alive after the game removes it, so that its parent can still
    // be read at the end.
    const engine::RefPtr<engine::Layer> falling(engine::Layer::create());
    falling->addChild(engine::DrawNode::create(), 0, "none");
    m_layer->addChild(falling);
    m_layer->PicDropDownAvtion(falling.get());
    harness().advance(1.0f);
    EXPECT_EQ(m_layer->m_iScore, 0);
    EXPECT_EQ(children(m_layer, "fragment"), 0);
    EXPECT_EQ(falling->getParent(), nullptr) << "it still goes";
}

TEST_F(Score, StonesTheCutLeftOffThePlateGoWithTheirHoldersAndOthersStay) {
    square();
    Node* inside = addCreature(m_layer, Vec2(450, 500));
    // Held by references, as are the second holder and the third stone, because the cut takes them
    // out of the scene and the test asks for their parents afterwards.
    const engine::RefPtr<Node> outside(addCreature(m_layer, Vec2(150, 500)));
    const engine::RefPtr<Node> unheld(addCreature(m_layer, Vec2(160, 400)));
    Node* insideHolder = Node::create();
    const engine::RefPtr<Node> outsideHolder(Node::create());
    m_layer->m_pPlayLayer->addChild(insideHolder);
    m_layer->m_pPlayLayer->addChild(outsideHolder.get());
    // The list is emptied and filled again below with just the inner creature, so the two others
    // count as stones only and do not influence which side stays.
    m_layer->m_vAnimals.clear();
    // Set so that cutAt does not add a creature of its own.
    m_creature = inside;
    for (Node* stone : {inside, outside.get(), unheld.get()}) m_layer->m_vStones.pushBack(stone);
    // One holder fewer than stones: the last stone has none.
    m_layer->m_vStoneHolders.pushBack(insideHolder);
    // Stones and holders are matched by position: the first two stones have one each, the third
    // has none. Removing the second stone must take the second holder along, and removing the
    // third must not reach past the end of the shorter list.
    m_layer->m_vStoneHolders.pushBack(outsideHolder.get());
    m_layer->m_vAnimals.pushBack(inside);
    // The cut at 240 keeps the right side: the stone at x = 450 stays, those at 150 and 160 are
    // off the plate.
    cutAt(240);
    // The stones go as the cut settles, well before the 0.8 s after which it is counted.
    harness().advance(0.1f);
    ASSERT_EQ(m_layer->m_vStones.size(), 1u);
    EXPECT_EQ(m_layer->m_vStones.at(0), inside);
    ASSERT_EQ(m_layer->m_vStoneHolders.size(), 1u);
    EXPECT_EQ(m_layer->m_vStoneHolders.at(0), insideHolder);
    EXPECT_EQ(outside->getParent(), nullptr);
    EXPECT_EQ(outsideHolder->getParent(), nullptr);
    EXPECT_EQ(unheld->getParent(), nullptr);
}

}  // namespace
