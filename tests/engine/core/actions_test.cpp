/*
 * Steps the action system frame by frame and compares node state with numbers worked out by hand.
 * A Harness supplies time and a Stage puts a node in the running scene; runAction merely queues an
 * action, which then moves on with h.frame() for one interval or h.advance() for a span of
 * seconds. Many tests choose an interval of 0.25 or 0.5 s, so that each frame is a simple fraction
 * of an action's length. The first tests deal with order, stopping and clean-up, the later ones
 * with easing and path formulas.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/scene.h"
#include "tests/engine/core/probe.h"
#include "tests/support/harness.h"

using namespace engine;
using testing_support::Harness;
using testing_support::HarnessOptions;

namespace {

// A running scene with one node on it.
struct Stage {
    // The scene has to be running before anything is expected to move, because actions of nodes
    // outside it wait.
    explicit Stage(Harness& h) {
        scene = Scene::create();
        h.runScene(scene);
        node = Node::create();
        scene->addChild(node);
    }
    Scene* scene;
    Node* node;
};

// Fixes the seconds that one h.frame() adds.
HarnessOptions withDt(float dt) {
    HarnessOptions o;
    o.frameInterval = dt;
    return o;
}

TEST(Actions, CallbackRunsAtTheNextActionPassNeverInsideRunAction) {
    Harness h;
    Stage s(h);
    int calls = 0;
    s.node->runAction(CallFunc::create([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    h.frame();
    EXPECT_EQ(calls, 1);
    h.frame();
    // The second frame shows that a finished call-back is dropped from the node and not run again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 0u);
}

// A call-back that starts a burst of actions (more than the list has room for) and stops one that
// comes after it in the same pass: the burst first runs in the next pass, the stopped one never
// runs, and the rest of the pass runs once each.
TEST(Actions, ActionsStartedOrStoppedDuringAPassTakeEffectInTheirOrder) {
    Harness h;
    Stage s(h);
    std::vector<int> ran;
    auto mark = [&](int id) { return CallFunc::create([&ran, id] { ran.push_back(id); }); };
    Action* stopped = mark(2);
    s.node->runAction(CallFunc::create([&] {
        ran.push_back(0);
        // The burst is queued while the pass is walking the same node's list, so the list may have
        // to grow under the walk.
        for (int i = 0; i < 100; ++i) s.node->runAction(mark(100 + i));
        s.node->stopAction(stopped);
    }));
    s.node->runAction(mark(1));
    s.node->runAction(stopped);
    s.node->runAction(mark(3));
    h.frame();
    // The burst started at 0, before 1 and 3 had run, yet none of its ids appear here; 2 is
    // missing because it was stopped before its turn.
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 3}));
    ran.clear();
    h.frame();
    ASSERT_EQ(ran.size(), 100u);
    EXPECT_EQ(ran.front(), 100);
    EXPECT_EQ(ran.back(), 199);
    // A third frame finds nothing left, so each of the burst's actions ran once.
    h.frame();
    EXPECT_EQ(ran.size(), 100u);
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 0u);
}

// An action that runs `onStop` when it is stopped, however that comes.
struct StopHook : ActionInterval {
    static StopHook* create(std::function<void()> onStop) {
        auto* a = new StopHook();
        // Ten seconds is far more than the test runs, so the hook ends by being stopped and not by
        // running out.
        a->initWithDuration(10);
        a->m_onStop = std::move(onStop);
        a->autorelease();
        return a;
    }
    StopHook* clone() const override { return create(m_onStop); }
    StopHook* reverse() const override { return nullptr; }
    void stop() override {
        ActionInterval::stop();
        // The call-back is taken out of the member before it is called, so a further stop, even
        // one made from inside the call-back, finds nothing to run.
        if (auto onStop = std::exchange(m_onStop, nullptr)) onStop();
    }
    std::function<void()> m_onStop;
};

// An action whose stop starts a burst of actions on another node and stops one of that node's,
// however it is stopped: the burst runs once from the next pass, the stopped one never moves its
// node again, and the node's own other action stops or runs on as asked.
TEST(Actions, AStoppingActionMayStartAndStopOthers) {
    // Each case stops the hook by another route. The node also has a move of 40 units a second,
    // which is 10 a frame: it stands at 10 when the stop comes and reaches 30 two frames later if
    // it is left running. ownLeft is the number of the node's own actions that remain after the
    // stop.
    const struct Case {
        const char* what;
        std::function<void(Node* node, Action* hook)> stop;
        size_t ownLeft;
        float ownX;  // after two more frames of 0.25 s
    } cases[] = {
        {"stopped alone", [](Node* node, Action* hook) { node->stopAction(hook); }, 1, 30},
        {"stopped with the rest", [](Node* node, Action*) { node->stopAllActions(); }, 0, 10},
        {"cleaned up",
         [](Node* node, Action*) {
             Node* parent = node->getParent();
             // The parent may hold the last reference, so this one keeps the node alive between
             // removal and re-adding. Putting it back matters: a move that was only waiting
             // outside the scene would go on and give 30 instead of 10.
             node->retain();
             node->removeFromParent();
             parent->addChild(node);
             node->release();
         },
         0, 10},
    };
    for (const Case& c : cases) {
        Harness h(withDt(0.25f));
        Stage s(h);
        Node* other = Node::create();
        s.scene->addChild(other);
        // Gains 10 in the one frame before it is stopped; a final height above 10 would mean that
        // it ran on.
        Action* otherMove = other->runAction(RepeatForever::create(MoveBy::create(1, Vec2(0, 40))));
        int burst = 0;
        Action* hook = s.node->runAction(StopHook::create([&] {
            for (int i = 0; i < 50; ++i) other->runAction(CallFunc::create([&burst] { ++burst; }));
            other->stopAction(otherMove);
        }));
        s.node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(40, 0))));
        h.frame();
        c.stop(s.node, hook);
        // The hook has queued its call-backs by now, but queueing runs none of them.
        EXPECT_EQ(burst, 0) << c.what;
        EXPECT_EQ(s.node->getNumberOfRunningActions(), c.ownLeft) << c.what;
        // Fifty queued call-backs and no move: the stop made inside the hook has already taken
        // effect.
        EXPECT_EQ(other->getNumberOfRunningActions(), 50u) << c.what;
        h.frame();
        h.frame();
        EXPECT_EQ(burst, 50) << c.what;
        EXPECT_NEAR(s.node->getPositionX(), c.ownX, 1e-4) << c.what;
        EXPECT_NEAR(other->getPositionY(), 10, 1e-4) << c.what;
        EXPECT_EQ(other->getNumberOfRunningActions(), 0u) << c.what;
    }
}

TEST(Actions, DelayFiresOnTheFirstFrameWhoseElapsedTimeReachesIt) {
    struct Case {
        float dt, delay;
        int frame;
    } cases[] = {{1.f / 60, 1, 60}, {0.3f, 1, 4}, {0.25f, 1, 4}, {0.5f, 1, 2}, {1.f / 60, 10, 600}};
    for (const Case& c : cases) {
        Harness h(withDt(c.dt));
        Stage s(h);
        int firedAt = -1, frame = 0;
        s.node->runAction(
            Sequence::create(DelayTime::create(c.delay), CallFunc::create([&] { firedAt = frame; })));
        // The limit ends the loop if the delay never fires; firedAt then stays -1 and the
        // expectation reports it.
        while (firedAt < 0 && frame < 1000) {
            // Counted before the step, so that the call-back records frames starting from 1.
            ++frame;
            h.frame();
        }
        EXPECT_EQ(firedAt, c.frame) << "dt " << c.dt << " delay " << c.delay;
    }
}

TEST(Actions, SequenceCarriesLeftoverTimeIntoItsNextStep) {
    Harness h(withDt(0.25f));
    Stage s(h);
    s.node->runAction(
        Sequence::create(MoveBy::create(0.6f, Vec2(100, 0)), MoveBy::create(0.6f, Vec2(0, 100))));
    h.frame();
    h.frame();
    h.frame();  // 0.75 s: the first move ended 0.15 s ago
    EXPECT_NEAR(s.node->getPositionX(), 100, 1e-3);
    // The 0.15 s left over is a quarter of the second move's 0.6 s, hence 25. Without the carry
    // the second move would lag behind.
    EXPECT_NEAR(s.node->getPositionY(), 25, 1e-3);
    // The total is now 1.25 s, past the 1.2 s that both moves need.
    h.advance(0.5f);
    EXPECT_NEAR(s.node->getPositionY(), 100, 1e-3);
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 0u);
}

// A sequence stopped in its second step stops that step (the blink gives the node back its
// visibility) and starts over from its first when it runs again; repeated, it goes through every
// step on each pass.
TEST(Actions, ASequenceStartsOverFromItsFirstStepWhenRunAgainOrRepeated) {
    Harness h(withDt(0.25f));
    Stage s(h);
    auto* sequence = Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), Blink::create(1, 2));
    // The sequence is run, stopped and run again, so the test holds its own reference to keep it
    // alive while no node is running it.
    sequence->retain();
    s.node->runAction(sequence);
    h.advance(0.75f);  // the blink has hidden the node
    EXPECT_FALSE(s.node->isVisible());
    s.node->stopAction(sequence);
    EXPECT_TRUE(s.node->isVisible());
    EXPECT_NEAR(s.node->getPositionX(), 10, 1e-4);
    s.node->runAction(sequence);
    h.advance(0.5f);
    // Half a second is the whole first step, so the move adds another 10. Had the sequence gone on
    // from the blink, x would still be 10.
    EXPECT_NEAR(s.node->getPositionX(), 20, 1e-4);
    h.advance(1);
    EXPECT_TRUE(s.node->isVisible());
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 0u);
    sequence->release();

    s.node->setPosition(0, 0);
    s.node->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(0, 10)))));
    // The first pass takes 1 s and ends at (10, 10). The next 0.5 s brings x to 20, and the last
    // 0.25 s is half of the upward move, so y is 15.
    h.advance(1.75f);
    EXPECT_NEAR(s.node->getPositionX(), 20, 1e-4);
    EXPECT_NEAR(s.node->getPositionY(), 15, 1e-4);
}

TEST(Actions, ZeroLengthActionsCompleteAtTheirFirstPass) {
    Harness h;
    Stage s(h);
    s.node->runAction(MoveTo::create(0, Vec2(7, 8)));
    // The delay of zero and the instant step after it both have to finish in one frame. The
    // closing nullptr is accepted here, as is leaving it out elsewhere.
    s.node->runAction(Sequence::create(DelayTime::create(0), Hide::create(), nullptr));
    h.frame();
    EXPECT_EQ(s.node->getPosition(), Vec2(7, 8));
    EXPECT_FALSE(s.node->isVisible());
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 0u);
}

TEST(Actions, ActionsAndTimersWaitForTheRunningSceneAndDieWithCleanup) {
    Harness h;
    Stage s(h);
    Node* loose = Node::create();
    // The node has no parent for much of this test, so this reference keeps it alive from frame to
    // frame.
    loose->retain();
    int fired = 0;
    loose->runAction(MoveBy::create(1, Vec2(60, 0)));
    loose->schedule([&](float) { ++fired; }, 0.5f, "tick");
    h.advance(2);
    EXPECT_EQ(loose->getPositionX(), 0);
    EXPECT_EQ(fired, 0);

    s.scene->addChild(loose);
    // Counting starts here and not at runAction: half of the 1 s move gives 30, and the 0.5 s
    // timer fires once. The two seconds spent outside the scene are not caught up.
    h.advance(0.5f);
    EXPECT_NEAR(loose->getPositionX(), 30, 1e-3);
    EXPECT_EQ(fired, 1);

    // Removal without clean-up keeps them waiting; with clean-up they are gone.
    loose->removeFromParentAndCleanup(false);
    EXPECT_EQ(loose->getNumberOfRunningActions(), 1u);
    h.advance(1);
    EXPECT_NEAR(loose->getPositionX(), 30, 1e-3);
    s.scene->addChild(loose);
    // The move goes on from its middle to its end at 60, and the timer reaches its second tick.
    h.advance(0.5f);
    EXPECT_NEAR(loose->getPositionX(), 60, 1e-3);
    // Queued and then cleaned up before any frame, so it must add nothing: x is still 60 after the
    // node returns, and the timer stays at 2.
    loose->runAction(MoveBy::create(1, Vec2(60, 0)));
    loose->removeFromParent();
    EXPECT_EQ(loose->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(loose->isScheduled("tick"));
    s.scene->addChild(loose);
    h.advance(1);
    EXPECT_NEAR(loose->getPositionX(), 60, 1e-3);
    EXPECT_EQ(fired, 2);
    loose->release();
}

TEST(Actions, PausedNodeHoldsElapsedTimeOfActionsAndTimersButNotOfChildren) {
    Harness h;
    Stage s(h);
    Node* child = Node::create();
    s.node->addChild(child);
    int fired = 0;
    s.node->runAction(MoveBy::create(1, Vec2(100, 0)));
    s.node->scheduleOnce([&](float) { ++fired; }, 1, "once");
    child->runAction(MoveBy::create(1, Vec2(0, 100)));
    h.advance(0.5f);
    s.node->pause();
    // The pause outlasts both the move and the timer. The node stays at 50, while its child, which
    // is not paused, finishes its own move.
    h.advance(2);
    EXPECT_NEAR(s.node->getPositionX(), 50, 1e-3);
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(child->getPositionY(), 100, 1e-3);
    s.node->resume();
    // The half second from before the pause still counts, so another half completes the 1 s move
    // and fires the 1 s timer.
    h.advance(0.5f);
    EXPECT_NEAR(s.node->getPositionX(), 100, 1e-3);
    EXPECT_EQ(fired, 1);
}

TEST(Actions, NodeMayRemoveItselfFromInsideItsOwnAction) {
    testing_support::LifeLog life;  // outlives the harness, whose teardown destroys the probes
    Harness h;
    Stage s(h);
    auto* probe = testing_support::ProbeNode::make(life, "p");
    s.scene->addChild(probe);
    int after = 0;
    probe->runAction(
        Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { ++after; })));
    // A second action on the same node, so the node has work left in the pass in which it is
    // removed and destroyed.
    probe->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    h.advance(0.2f);
    EXPECT_TRUE(life.has("p:destroyed"));
    EXPECT_EQ(after, 0);  // the clean-up stopped the rest of the sequence
    // The child that remains is the stage's own node.
    EXPECT_EQ(s.scene->getChildrenCount(), 1u);
}

TEST(Actions, StopByTagAndRepeatCounts) {
    Harness h(withDt(0.25f));
    Stage s(h);
    auto* spin = RepeatForever::create(RotateBy::create(1, 360));
    spin->setTag(7);
    s.node->runAction(spin);
    s.node->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3));
    h.advance(1.25f);
    // 1.25 s is two and a half passes of 0.5 s at 10 units each. The rotation is one and a quarter
    // turns, 450 degrees, and is not wrapped at 360.
    EXPECT_NEAR(s.node->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(s.node->getRotation(), 450, 1e-2);  // the forever loop carried over its first turn
    ASSERT_NE(s.node->getActionByTag(7), nullptr);
    s.node->stopActionByTag(7);
    EXPECT_EQ(s.node->getActionByTag(7), nullptr);
    h.advance(1);
    // The third pass ended the repeat at 30, with half a second to spare; the rotation stays where
    // the stop by tag left it.
    EXPECT_NEAR(s.node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(s.node->getRotation(), 450, 1e-2);
}

// The count of a node's actions follows each one that ends, however it ends, and clean-up stops
// the ones left.
TEST(Actions, ANodesCountFollowsItsActionsEndingAndCleanupStopsTheRest) {
    Harness h(withDt(0.25f));
    Stage s(h);
    auto* tagged = RepeatForever::create(RotateBy::create(1, 360));
    tagged->setTag(7);
    s.node->runAction(tagged);
    s.node->runAction(MoveBy::create(0.25f, Vec2(10, 0)));
    // Kept as a pointer so that this action can be stopped directly, while the tagged one is
    // stopped by its tag.
    auto* stopped = s.node->runAction(RepeatForever::create(ScaleBy::create(1, 2)));
    s.node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(0, 40))));
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 4u);
    h.frame();
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 3u) << "the move ran out";
    s.node->stopActionByTag(7);
    s.node->stopAction(stopped);
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(s.node->getActionByTag(7), nullptr);
    // Holds the node while it has no parent; the scene takes over again before the release below.
    s.node->retain();
    s.node->removeFromParent();
    EXPECT_EQ(s.node->getNumberOfRunningActions(), 0u);
    s.scene->addChild(s.node);
    s.node->release();
    h.frame();
    // One frame of a 40 units a second move gives 10. The frame after the node's return would have
    // made it 20 had the move survived.
    EXPECT_NEAR(s.node->getPositionY(), 10, 1e-3) << "the last move was stopped by the clean-up";
}

TEST(Actions, ReverseAndCloneStartFresh) {
    Harness h;
    Stage s(h);
    auto* move = MoveBy::create(0.5f, Vec2(40, 20));
    // The reversed copy starts where the first move ends, so the node goes to (40, 20) and comes
    // back to its start.
    s.node->runAction(Sequence::create(move, move->reverse()->clone()));
    h.advance(0.5f);
    EXPECT_NEAR(s.node->getPositionX(), 40, 1e-3);
    h.advance(0.5f);
    EXPECT_NEAR(s.node->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(s.node->getPositionY(), 0, 1e-3);
    // A move to an absolute place does not know where it came from, so it has no reverse and
    // callers must expect null.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_NE(FadeIn::create(1)->reverse(), nullptr);
}

TEST(Ease, CurvesMatchTheirFormulas) {
    // The expected values are worked out from the curves: In is t^rate, so 0.5 at rate 3 gives
    // 0.125, and InOut at 0.25 is half of 0.5^2. An In curve is its Out curve mirrored: BounceIn
    // at 0.5 is 1 - 0.765625 = 0.234375.
    struct Case {
        EaseCurve curve;
        float param, t, expected;
    } cases[] = {
        {EaseCurve::In, 2, 0.5f, 0.25f},
        {EaseCurve::In, 3, 0.5f, 0.125f},
        {EaseCurve::Out, 2, 0.25f, 0.5f},  // t^(1/rate)
        {EaseCurve::InOut, 2, 0.25f, 0.125f},
        {EaseCurve::InOut, 2, 0.75f, 0.875f},
        {EaseCurve::SineIn, 0, 0.5f, 1 - 0.70710678f},
        {EaseCurve::SineOut, 0, 0.5f, 0.70710678f},
        {EaseCurve::SineInOut, 0, 0.25f, 0.14644661f},
        {EaseCurve::ElasticOut, 0.3f, 0.5f, 1.015625f},
        {EaseCurve::ElasticIn, 0.3f, 0.5f, -0.015625f},
        {EaseCurve::BounceOut, 0, 0.5f, 0.765625f},
        {EaseCurve::BounceIn, 0, 0.5f, 0.234375f},
        {EaseCurve::BounceOut, 0, 0.2f, 7.5625f * 0.04f},
        {EaseCurve::ExponentialIn, 0, 0.5f, 0.03125f},
        {EaseCurve::ExponentialOut, 0, 0.5f, 0.96875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(easeValue(c.curve, c.param, c.t), c.expected, 1e-5)
            << static_cast<int>(c.curve) << " at " << c.t;
    // Goes through the enumeration by number, so a curve added after ExponentialInOut would not be
    // covered.
    for (int curve = 0; curve <= static_cast<int>(EaseCurve::ExponentialInOut); ++curve) {
        EaseCurve e = static_cast<EaseCurve>(curve);
        float param =
            (e == EaseCurve::ElasticIn || e == EaseCurve::ElasticOut || e == EaseCurve::ElasticInOut) ? 0.3f
                                                                                                      : 2.f;
        // Both ends have to be exact, or an eased action would miss its target. The plain power
        // 2^(10(t - 1)) gives about 0.001 at 0, which is outside this tolerance.
        EXPECT_NEAR(easeValue(e, param, 0), 0, 1e-5) << curve;
        EXPECT_NEAR(easeValue(e, param, 1), 1, 1e-5) << curve;
    }
}

TEST(Ease, EasedActionAndItsMirroredReverse) {
    Harness h(withDt(0.5f));
    Stage s(h);
    auto* eased = EaseIn::create(MoveBy::create(1, Vec2(100, 0)), 2);
    s.node->runAction(Sequence::create(eased, eased->reverse()));
    h.frame();
    // Half of the time squared is 0.25, so a quarter of the 100 units.
    EXPECT_NEAR(s.node->getPositionX(), 25, 1e-3);
    h.frame();
    EXPECT_NEAR(s.node->getPositionX(), 100, 1e-3);
    h.frame();  // the reverse runs 1 - (1 - t)^2 backwards
    // Half way through the reverse, 1 - (1 - 0.5)^2 = 0.75 of the way back is done, so x is 25,
    // the same place as half way out.
    EXPECT_NEAR(s.node->getPositionX(), 25, 1e-3);
    h.frame();
    EXPECT_NEAR(s.node->getPositionX(), 0, 1e-3);
}

TEST(PathActions, BezierAndJumpPositionsFollowTheirFormulas) {
    Harness h(withDt(0.25f));
    Stage s(h);
    Node* jumper = Node::create();
    s.scene->addChild(jumper);
    s.node->setPosition(10, 10);
    // The two control points and the end are offsets from the node's start at (10, 10), hence the
    // 10 added to each expected value.
    s.node->runAction(BezierBy::create(1, BezierConfig{Vec2(0, 100), Vec2(100, 100), Vec2(100, 0)}));
    // Two jumps of height 50 in 1 s take 0.5 s each, so the node is at the top at 0.25 and 0.75 s
    // and on the ground at 0.5 and 1 s, while x moves evenly.
    jumper->runAction(JumpBy::create(1, Vec2(100, 0), 50, 2));
    struct Point {
        float bx, by, jx, jy;
    } expected[] = {
        // t = 0.25: bezier x = 3(.25)(.75)^2*0 + 3(.0625)(.75)100 + .015625*100, y = 3(.25)(.5625)100 +
        // 3(.0625)(.75)100
        {10 + 15.625f, 10 + 56.25f, 25, 50},
        {10 + 50, 10 + 75, 50, 0},
        {10 + 84.375f, 10 + 56.25f, 75, 50},
        {10 + 100, 10, 100, 0},
    };
    for (const Point& p : expected) {
        h.frame();
        EXPECT_NEAR(s.node->getPositionX(), p.bx, 1e-3);
        EXPECT_NEAR(s.node->getPositionY(), p.by, 1e-3);
        EXPECT_NEAR(jumper->getPositionX(), p.jx, 1e-3);
        EXPECT_NEAR(jumper->getPositionY(), p.jy, 1e-3);
    }
}

TEST(PathActions, MovesOnOneNodeAddUp) {
    Harness h(withDt(0.5f));
    Stage s(h);
    // Both moves write the position of the same node. Each has to add its own change; writing back
    // start plus offset would let the later one wipe out the earlier.
    s.node->runAction(MoveBy::create(1, Vec2(100, 0)));
    s.node->runAction(MoveBy::create(1, Vec2(0, 40)));
    h.advance(1);
    EXPECT_NEAR(s.node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(s.node->getPositionY(), 40, 1e-3);
}

TEST(Actions, FadeRotateScaleTintAndBlink) {
    Harness h(withDt(0.5f));
    Stage s(h);
    s.node->setRotation(350);
    s.node->runAction(RotateTo::create(1, 10));  // the short way: +20
    s.node->runAction(FadeTo::create(1, 55));
    s.node->runAction(ScaleBy::create(1, 3, -1));
    s.node->runAction(TintTo::create(1, 55, 155, 255));
    h.frame();
    // The turn passes through 360 without being wrapped to 0.
    EXPECT_NEAR(s.node->getRotation(), 360, 1e-3);
    // Half way from 255 to 55.
    EXPECT_EQ(s.node->getOpacity(), 155);
    EXPECT_NEAR(s.node->getScaleX(), 2, 1e-4);
    // The vertical scale goes from 1 to -1, so it passes through 0 at half time.
    EXPECT_NEAR(s.node->getScaleY(), 0, 1e-4);
    h.frame();
    EXPECT_EQ(s.node->getColor(), Color3B(55, 155, 255));
    EXPECT_NEAR(s.node->getScaleY(), -1, 1e-4);

    s.node->setVisible(true);
    // The earlier actions ended with the last frame, so the two frames of 0.5 s below cover
    // exactly this blink.
    s.node->runAction(Blink::create(1, 2));
    h.frame();
    h.frame();
    EXPECT_TRUE(s.node->isVisible());  // restored at the end
}

}  // namespace
