// Strokes driven by touches: which touches start a stroke, the blade streak that follows the finger,
// when a stroke may be ray-cast, a stroke in and out by one edge, the first level's guide box,
// steel nails, and the other duties of a touch (arcade skip, revival, prop bag, help panel,
// decorations).
#include <gtest/gtest.h>

#include <vector>

#include "CSwallowTouchLayer.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/touch.h"
#include "engine/render/motion_streak.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using namespace stroke_testing;

// Every test of this fixture begins on the square level, whose plate spans 400 by 400 in world
// units, so a whole plate measures exactly 160000. The tests judge a stroke by the layer's own
// fields after each touch, not by what is drawn.
class Stroke : public StrokeTest {
  protected:
    // The base set-up has to run first, because start() needs its harness and config. start() also
    // clears the recorded audio calls, so played() counts only the sounds a test causes itself.
    void SetUp() override {
        StrokeTest::SetUp();
        m_layer = start(game_testing::kSquareLevel);
    }
    // Whether the plate still stands whole.
    bool plateWhole() const { return m_layer->m_vKeptPieces.size() == 1 && standingArea(m_layer) == 160000; }

    // Filled by SetUp and replaced when a test starts another level. Once a new scene has taken
    // over, use it only to compare addresses, as the arcade skip test does.
    HelloWorld* m_layer = nullptr;
};

// The position of the streak follows each touch event at once, while its points are collected as
// frames pass. That is why the loop runs a frame after each move before the points are counted.
TEST_F(Stroke, TheBladeStreakFollowsTheFingerAsOneLine) {
    engine::MotionStreak* streak = m_layer->m_pBladeStreak;
    harness().touchBegan(Vec2(60, 200));
    EXPECT_EQ(streak->getPosition(), Vec2(60, 200));
    EXPECT_TRUE(streak->getPoints().empty()) << "a new stroke does not join the last one";
    const std::vector<Vec2> path = {Vec2(80, 200), Vec2(100, 210), Vec2(120, 230), Vec2(140, 240)};
    for (const Vec2& at : path) {
        harness().touchMoved(at);
        EXPECT_EQ(streak->getPosition(), at);
        harness().frame();
    }
    // Four moves with a frame each must leave at least four points. The bound is a minimum, so the
    // streak is free to add points of its own between them.
    ASSERT_GE(streak->getPoints().size(), path.size());
    EXPECT_EQ(streak->getPoints().back().position, path.back());
    harness().touchEnded(path.back());

    // The second stroke begins far from where the first ended. Without a reset at touch down, the
    // streak would draw a line from (140, 240) to (300, 100).
    harness().touchBegan(Vec2(300, 100));
    EXPECT_TRUE(streak->getPoints().empty());
    harness().touchEnded(Vec2(300, 100));
}

TEST_F(Stroke, TouchesThatCannotCutAreNotClaimed) {
    engine::MotionStreak* streak = m_layer->m_pBladeStreak;
    // Touching down places the streak at (60, 500) even when the touch is refused, so only the
    // move tells the two apart: a refused stroke leaves the streak there, an accepted one takes it
    // to (100, 500). Both points lie left of the plate's edge at x 120, so the probe never crosses
    // anything and can be repeated.
    const auto refusedMove = [&]() {
        harness().touchBegan(Vec2(60, 500));
        harness().touchMoved(Vec2(100, 500));
        const bool refused = streak->getPosition() == Vec2(60, 500);
        harness().touchEnded(Vec2(100, 500));
        return refused;
    };
    // Each obstacle is set up alone and taken away again before the next, so a refusal can come
    // only from the one being tested. Progress 40 shows that play accepts strokes again after the
    // 100.
    m_layer->m_iProgress = 100;
    EXPECT_TRUE(refusedMove()) << "the level is won";
    m_layer->m_iProgress = 40;
    EXPECT_FALSE(refusedMove());

    Node* overlay = Node::create();
    // The layer recognises the overlay by its child name, and visibility matters: the same node
    // refuses strokes while shown and lets them through while hidden.
    m_layer->addChild(overlay, 2, "remain");
    EXPECT_TRUE(refusedMove()) << "the tutorial's overlay shows";
    overlay->setVisible(false);
    EXPECT_FALSE(refusedMove()) << "a hidden overlay lets touches through";
    overlay->removeFromParent();

    Node* ufo = Node::create();
    m_layer->addChild(ufo, 2, "prop");
    EXPECT_TRUE(refusedMove()) << "the UFO prop runs";
    ufo->removeFromParent();

    m_layer->m_bPlaying = false;
    EXPECT_TRUE(refusedMove()) << "play is stopped";
}

TEST_F(Stroke, ALiftedStrokeLetsTheNextOneCastFromItsFirstMove) {
    // The stroke starts inside the plate and leaves it through the right edge.
    harness().touchBegan(Vec2(320, 500));
    // From x 320 to 420 both ends lie inside the plate, so no edge is met. The next move, from 420
    // to 560, passes the right edge at x 520 and gives the stroke its single crossing.
    harness().touchMoved(Vec2(420, 500));
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    harness().touchMoved(Vec2(560, 500));
    EXPECT_TRUE(m_layer->m_bStrokeCrossed) << "the way out was cast and crossed";
    EXPECT_TRUE(m_layer->m_vCutPoints.empty()) << "one crossing is forgotten outside the plate";
    EXPECT_TRUE(m_layer->m_bOutsideShape);
    harness().touchEnded(Vec2(560, 500));
    // Lifting the finger clears the crossed flag and leaves the cut state at 1, so nothing of this
    // stroke carries over into the next one.
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    EXPECT_EQ(m_layer->m_iCutState, 1);
    EXPECT_TRUE(plateWhole());
}

TEST_F(Stroke, InAndOutByOneEdgeKeepsOneCrossingUntilTheFingerIsOut) {
    // The 140 units are covered in 14 moves of 10, and the left edge at x 120 falls between the
    // start and the end. The finger stops inside, so the crossing is kept while the stroke waits
    // for a way out.
    press({Vec2(60, 500), Vec2(200, 500)});
    ASSERT_EQ(m_layer->m_vCutPoints.size(), 1u);
    EXPECT_NEAR(m_layer->m_vCutPoints[0].x, kSquareLeft, 0.51);
    EXPECT_FLOAT_EQ(m_layer->m_vCutPoints[0].y, 500);
    // One crossing records one point and one edge tag but two edge ids. The three lists describe
    // the same crossings and have to be emptied together, which the checks after the way out
    // confirm.
    EXPECT_EQ(m_layer->m_vCutEdgeTags, (std::vector<int>{300}));
    EXPECT_EQ(m_layer->m_vCutEdgeIds, (std::vector<int>{0, 1}));
    EXPECT_TRUE(m_layer->m_bStrokeCrossed);

    // At x 100 the finger is left of the plate again, so the stroke went in and out by the left
    // edge. Such a stroke separates no piece, and its crossings are dropped instead of cutting.
    harness().touchMoved(Vec2(100, 520));
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    EXPECT_TRUE(m_layer->m_vCutEdgeTags.empty());
    EXPECT_TRUE(m_layer->m_vCutEdgeIds.empty());
    harness().touchEnded(Vec2(100, 520));
    EXPECT_TRUE(plateWhole());
}

TEST_F(Stroke, AStrokeThatNeverCrossesThePlateRecordsNothing) {
    // This path runs below the plate at y 200 and then up its right side at x 580, clear of the
    // edges at y 300 and x 520. The second drag stays wholly inside. Neither meets an edge, so
    // neither may leave a crossing or play the cutting sound.
    drag({Vec2(60, 200), Vec2(580, 200), Vec2(580, 800)});
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    drag({Vec2(200, 400), Vec2(450, 600)});
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    EXPECT_TRUE(plateWhole());
    EXPECT_EQ(played("sound/game_cut.mp3"), 0);
}

TEST_F(Stroke, ASteelNailCancelsAStrokeWithOneCrossing) {
    // A short steel strip in the top edge: its two ends are nails, the edge is no steel edge.
    m_layer->m_vSteelPoints = {Vec2(200, 680), Vec2(440, 680)};
    // The shape is built again from its unchanged points so that the new steel points take effect.
    // The empty tag list then proves that the strip made no steel edge and that only its two ends
    // can stop a stroke.
    m_layer->InitDrawPoints(m_layer->m_vShapePoints, m_layer->m_vShapeEdgeIds);
    ASSERT_TRUE(m_layer->m_vSteelEdgeTags.empty());

    // The nails are at plate y 680, which is world y 700, the plate's top edge. The finger runs 2
    // below it and stops at x 180, 20 short of the first nail, so the crossing at the left edge
    // still stands.
    press({Vec2(60, 698), Vec2(180, 698)});
    ASSERT_EQ(m_layer->m_vCutPoints.size(), 1u);
    // Now the finger is 2 from the nail at world (200, 700), which cancels the stroke and forgets
    // its crossing.
    harness().touchMoved(Vec2(200, 698));
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    EXPECT_FALSE(m_layer->m_bOutsideShape) << "the stroke cuts again only from outside";
    // The finger goes on and leaves through the right edge. Since the stroke was cancelled inside
    // the plate, this one way out must not be paired with the forgotten way in.
    moveAlong(Vec2(200, 698), Vec2(580, 698));
    harness().touchEnded(Vec2(580, 698));
    EXPECT_TRUE(plateWhole());

    m_layer->m_bSteelOn = false;
    drag({Vec2(60, 698), Vec2(580, 698)});
    // The cut at y 698 takes off a strip 2 high, leaving 398 of the 400 units of height over the
    // full width: 398 * 400 = 159200.
    EXPECT_NEAR(standingArea(m_layer), 398 * 400, 2) << "without steel rules the same stroke cuts";
}

TEST_F(Stroke, AStoneWithinItsSpeciesRadiusCancelsTheStroke) {
    // Species 1's radius is 30; within 20 of the finger a stone always counts as touched.
    Node* stone = Node::create();
    stone->setTag(HelloWorld::kFirstCreatureTag + 1);
    stone->setPosition(Vec2(300, 500));
    m_layer->m_pPlayLayer->addChild(stone, 4);
    m_layer->m_vStones.pushBack(stone);
    ASSERT_EQ(m_layer->speciesRadius(stone), 30);

    // At x 270 the finger is exactly 30 from the stone at x 300. The distance has to be less than
    // the radius, so this position still keeps the crossing, while the next move, to a distance of
    // 20, cancels it.
    press({Vec2(60, 500), Vec2(270, 500)});
    ASSERT_EQ(m_layer->m_vCutPoints.size(), 1u) << "30 from the stone is not within its reach";
    harness().touchMoved(Vec2(280, 500));
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    EXPECT_FALSE(m_layer->m_bOutsideShape);
    EXPECT_EQ(played("sound/game_stone.mp3"), 1);
    moveAlong(Vec2(280, 500), Vec2(580, 500));
    harness().touchEnded(Vec2(580, 500));
    EXPECT_TRUE(plateWhole());
}

TEST_F(Stroke, EveryStoneWithinReachSparksAndSounds) {
    // Seen from the finger at (280, 500), the stones are 20, about 28.3 and about 102 away, so two
    // lie within the radius of 30. One move before, at x 270, the nearest was exactly 30 away, so
    // no sound has been played by then.
    for (const Vec2& at : {Vec2(300, 500), Vec2(300, 520), Vec2(300, 600)}) {
        Node* stone = Node::create();
        stone->setTag(HelloWorld::kFirstCreatureTag + 1);
        stone->setPosition(at);
        m_layer->m_pPlayLayer->addChild(stone, 4);
        m_layer->m_vStones.pushBack(stone);
    }
    press({Vec2(60, 500), Vec2(270, 500)});
    harness().touchMoved(Vec2(280, 500));
    EXPECT_EQ(played("sound/game_stone.mp3"), 2) << "the two stones within reach, not the third";
    harness().touchEnded(Vec2(280, 500));
}

// The guide's hand and line are replaced by plain nodes, so the box comes from known numbers. The
// line covers 170..470 by 490..510, and 30 more on each side gives the box noted below.
TEST_F(Stroke, TheFirstLevelsGuideLetsOnlyStrokesInItsBoxCast) {
    m_layer = start(1);
    // Until the spotlight is gone the first level refuses strokes, and the touches below would
    // test nothing.
    tapSpotlightAway();
    Node* hand = Node::create();
    Node* line = Node::create();
    line->setContentSize(engine::Size(300, 20));
    line->setPosition(Vec2(170, 490));  // box 140..500 by 460..540 once widened
    m_layer->addChild(hand);
    m_layer->addChild(line);
    m_layer->m_pGuideHand = hand;
    m_layer->m_pGuideLine = line;

    harness().touchBegan(Vec2(60, 600));
    // The point is level with the box but left of its edge at x 140. Nothing is cast there, yet
    // the last touch still moves along, so that the first cast inside starts from here and not
    // from (60, 600).
    harness().touchMoved(Vec2(60, 500));
    EXPECT_EQ(m_layer->m_ptLastTouch, Vec2(60, 500)) << "outside the box the anchor is dragged";
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    harness().touchMoved(Vec2(150, 500));
    ASSERT_EQ(m_layer->m_vCutPoints.size(), 1u) << "the first move inside casts from the last point outside";
    EXPECT_FLOAT_EQ(m_layer->m_vCutPoints[0].y, 500);
    harness().touchMoved(Vec2(580, 500));
    EXPECT_EQ(m_layer->m_ptLastTouch, Vec2(580, 500));
    EXPECT_EQ(m_layer->m_vCutPoints.size(), 1u) << "the way out beyond the box was not cast";
    harness().touchEnded(Vec2(580, 500));
    EXPECT_EQ(m_layer->m_vKeptPieces.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(standingArea(m_layer)), 160000);
}

TEST_F(Stroke, ACancelledTouchEndsTheStroke) {
    press({Vec2(60, 500), Vec2(200, 500)});
    ASSERT_EQ(m_layer->m_vCutPoints.size(), 1u);
    // A cancelled touch cleans up as a lifted one does. The finger was inside the plate at x 200,
    // so the outside flag has to be set back for the next stroke to be able to cut.
    harness().touchCancelled(Vec2(200, 500));
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    EXPECT_FALSE(m_layer->m_bStrokeCrossed);
    EXPECT_TRUE(m_layer->m_bOutsideShape);
}

// The handlers are called directly with lists of touches. Moving the same Touch object keeps its
// previous position, so the jump from x 60 to 200 crosses the left edge in one move.
TEST_F(Stroke, TouchListsActForTheirFirstTouchAndForgetCrossingsWhenMany) {
    engine::Touch first(0, Vec2(60, 500));
    engine::Touch second(1, Vec2(300, 300));
    EXPECT_TRUE(m_layer->onTouchesBegan({&first}, nullptr));
    first.moveTo(Vec2(200, 500));
    m_layer->onTouchesMoved({&first}, nullptr);
    ASSERT_EQ(m_layer->m_vCutPoints.size(), 1u);
    first.moveTo(Vec2(210, 500));
    // With two touches in the list the crossing is dropped, but the streak still follows the
    // first. An empty list, tried at the end, claims no touch.
    m_layer->onTouchesMoved({&first, &second}, nullptr);
    EXPECT_TRUE(m_layer->m_vCutPoints.empty());
    EXPECT_EQ(m_layer->m_pBladeStreak->getPosition(), Vec2(210, 500));
    m_layer->onTouchesEnded({&first, &second}, nullptr);
    EXPECT_FALSE(m_layer->onTouchesBegan({}, nullptr));
}

class TouchDuties : public Stroke {};

TEST_F(TouchDuties, AnArcadeSkipLoadsTheNextStageAndStartsNoStroke) {
    m_layer->m_bTapSkip = true;
    m_layer->m_pModalLayer = engine::Layer::create();
    m_layer->addChild(m_layer->m_pModalLayer);
    config()->m_bNewLevelUnlocked = true;
    harness().touchBegan(Vec2(60, 500));
    harness().touchMoved(Vec2(100, 500));
    // Unlike a refused stroke, which still places the streak at the touch, a skipping touch
    // returns before the streak is moved at all.
    EXPECT_EQ(m_layer->m_pBladeStreak->getPosition(), Vec2::ZERO) << "no stroke started";
    harness().touchEnded(Vec2(100, 500));
    EXPECT_FALSE(m_layer->m_bTapSkip);
    EXPECT_EQ(m_layer->m_pModalLayer->getParent(), nullptr);
    EXPECT_FALSE(config()->m_bNewLevelUnlocked);
    harness().advance(1.1f);
    EXPECT_NE(runningLayer(), nullptr);
    EXPECT_NE(runningLayer(), m_layer) << "a new game scene";
}

// The state after a revival is built by hand: a disabled body, a paused creature and play layer,
// the named prompt and the waiting flag. One touch down has to undo all of it and still go on as a
// normal stroke.
TEST_F(TouchDuties, TheFirstTouchAfterARevivalLetsPlayGoOn) {
    Node* creature = addCreature(m_layer, Vec2(300, 600));
    auto* body = engine::PhysicsBody::createCircle(10);
    creature->setPhysicsBody(body);
    body->setEnabled(false);
    creature->pause();
    m_layer->m_pPlayLayer->pause();
    m_layer->addChild(Node::create(), 5, "tapToPlay");
    m_layer->m_bWaitTapToPlay = true;

    harness().touchBegan(Vec2(60, 500));
    EXPECT_FALSE(m_layer->m_bWaitTapToPlay);
    EXPECT_TRUE(body->isEnabled());
    EXPECT_FALSE(creature->isPaused());
    EXPECT_FALSE(m_layer->m_pPlayLayer->isPaused());
    EXPECT_EQ(m_layer->getChildByName("tapToPlay"), nullptr);
    harness().touchMoved(Vec2(100, 500));
    EXPECT_EQ(m_layer->m_pBladeStreak->getPosition(), Vec2(100, 500)) << "the same touch draws";
    harness().touchEnded(Vec2(100, 500));
}

TEST_F(TouchDuties, ATouchOutsideTheOpenPropBagClosesItAndStillDraws) {
    // ASSERT macros return from the test at once, so the bar's single instance is destroyed by a
    // destructor. It then never outlives the test, whichever check fails.
    struct DropBar {
        ~DropBar() { CBuyLayer::DestroyInstance(); }
    } dropBar;
    CBuyLayer* bar = CBuyLayer::GetInstance();
    bar->PropBtn(m_layer);
    bar->PropBack();
    harness().advance(1);
    ASSERT_TRUE(config()->m_bPropBagOpen);
    ASSERT_FALSE(bar->IsBagClosed());

    // On a prop button the bag stays open.
    harness().touchBegan(bar->GetPropBtns().at(0)->getPosition());
    EXPECT_FALSE(bar->IsBagClosed());
    harness().touchCancelled(bar->GetPropBtns().at(0)->getPosition());

    harness().touchBegan(Vec2(60, 500));
    EXPECT_TRUE(bar->IsBagClosed());
    harness().touchMoved(Vec2(100, 500));
    EXPECT_EQ(m_layer->m_pBladeStreak->getPosition(), Vec2(100, 500)) << "the touch still draws";
    harness().touchEnded(Vec2(100, 500));
}

TEST_F(TouchDuties, ATouchClosesAnOpenHelpPanel) {
    m_layer->HelpOneAnimal("ui_res/ts_item_save.png", 2);
    // The reference keeps the panel alive after the layer closes it, so its missing parent can
    // still be read.
    const engine::RefPtr<engine::LayerColor> panel = m_layer->m_pHelpPanel;
    ASSERT_TRUE(panel);
    ASSERT_TRUE(m_layer->m_bHelpPanelOpen);
    harness().touchBegan(Vec2(60, 500));
    EXPECT_FALSE(m_layer->m_bHelpPanelOpen);
    EXPECT_EQ(panel->getParent(), nullptr);
    harness().touchEnded(Vec2(60, 500));
}

// The box that reacts is the decoration's middle 60 percent: 20 units are left out on each side of
// a 100 wide node. All touches are at y 850, above the plate's top at 700, so none of them can
// cut.
TEST_F(TouchDuties, AReadyDecorationBreaksInItsCentralShareAndBreaksTheStreak) {
    Node* ready = Node::create();
    ready->setContentSize(engine::Size(100, 100));
    ready->setPosition(Vec2(500, 800));  // central share 520..580 by 820..880
    ready->setTag(1);
    ready->addChild(Node::create(), 5, "button");
    ready->getChildByName("button")->setTag(1);  // the tap counter
    Node* spent = Node::create();
    spent->setContentSize(engine::Size(100, 100));
    spent->setPosition(Vec2(20, 800));  // central share 40..100 by 820..880
    spent->setTag(2);
    for (Node* decoration : {ready, spent}) {
        m_layer->m_pBackLayer->addChild(decoration);
        m_layer->m_vDecorations.pushBack(decoration);
    }

    harness().touchBegan(Vec2(510, 850));
    EXPECT_EQ(ready->getChildByName("button")->getTag(), 1) << "outside the central share";
    EXPECT_TRUE(m_layer->m_bTrailLinked);
    // Frames run around this move so that the streak holds points before the finger enters the
    // box. Otherwise the empty streak checked afterwards would prove nothing.
    harness().frame();
    harness().touchMoved(Vec2(515, 850));
    harness().frame();
    EXPECT_FALSE(m_layer->m_pBladeStreak->getPoints().empty());
    // At x 530 the finger has passed 520, the left side of the central share. A move into the box
    // counts as a tap just as a touch down would, and the counter goes from 1 to 2.
    harness().touchMoved(Vec2(530, 850));
    EXPECT_EQ(ready->getChildByName("button")->getTag(), 2) << "the tap reached the decoration";
    EXPECT_TRUE(m_layer->m_pBladeStreak->getPoints().empty()) << "a move in the box restarts the streak";
    harness().touchEnded(Vec2(530, 850));

    // A decoration with tag 2 takes no more taps, yet its box still unlinks the trail. The touch
    // at x 300 is outside both boxes and links it again.
    harness().touchBegan(Vec2(60, 850));
    EXPECT_EQ(spent->getTag(), 2);
    EXPECT_FALSE(m_layer->m_bTrailLinked) << "any decoration's box breaks the streak until a ray cast";
    harness().touchEnded(Vec2(60, 850));
    harness().touchBegan(Vec2(300, 850));
    EXPECT_TRUE(m_layer->m_bTrailLinked);
    harness().touchEnded(Vec2(300, 850));
}

}  // namespace
