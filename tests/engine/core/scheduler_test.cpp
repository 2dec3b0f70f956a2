/*
 * Steps the director's scheduler through frames of a fixed length and checks which callbacks run
 * in which frame, in what order and with what time. Every test builds a Harness before it touches
 * the Director, schedules callbacks or posts functions, and then runs frames with frame(), or with
 * advance() for a span in seconds. The callbacks write into local counters and lists captured by
 * reference, which are then compared with the expected record, so no frame may run once those
 * locals are gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"
#include "tests/engine/core/probe.h"
#include "tests/support/harness.h"

using namespace engine;
using testing_support::Harness;
using testing_support::HarnessOptions;
using testing_support::LifeLog;
using testing_support::ProbeNode;

namespace {

HarnessOptions withDt(float dt) {
    HarnessOptions o;
    o.frameInterval = dt;
    return o;
}

Scene* runningScene(Harness& h) {
    Scene* scene = Scene::create();
    h.runScene(scene);
    return scene;
}

// All three callbacks raise the same counter, so ticks is the total over whichever selectors are
// scheduled. selfStop and selfRemove end their own timer while it is being run, the first directly
// and the second by taking the node out of its parent.
struct Ticker : Node {
    static Ticker* create() { return createWithInit(new Ticker()); }
    void tick(float) { ++ticks; }
    void selfStop(float) {
        ++ticks;
        unschedule(schedule_selector(Ticker::selfStop));
    }
    void selfRemove(float) {
        ++ticks;
        removeFromParent();
    }
    int ticks = 0;
};

TEST(Scheduler, TimerFiresAtMostOnceAFrameAndCarriesTheRemainder) {
    Harness h(withDt(0.25f));
    Scene* scene = runningScene(h);
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> firedAt;
    std::vector<float> passed;
    int frame = 0;
    // The callback captures the loop variable itself, so it reads the number of the frame being
    // run. That is why the loop below counts from 1 in the outer variable instead of declaring its
    // own.
    node->schedule([&](float dt) { firedAt.push_back(frame), passed.push_back(dt); }, 0.4f, "t");
    for (frame = 1; frame <= 8; ++frame) h.frame();
    // 0.25, 0.5 (fire, 0.1 left), 0.35, 0.6 (fire, 0.2), 0.45 (fire, 0.05), 0.3, 0.55 (fire), 0.4 (fire)
    EXPECT_EQ(firedAt, (std::vector<int>{2, 4, 5, 7, 8}));
    // Each call is handed the time since the one before, not the carried remainder on top.
    const std::vector<float> sinceLastCall = {0.5f, 0.5f, 0.25f, 0.5f, 0.25f};
    // The loop indexes both lists by the first one's size, so a differing count has to end the
    // test here.
    ASSERT_EQ(passed.size(), sinceLastCall.size());
    for (size_t i = 0; i < passed.size(); ++i) EXPECT_NEAR(passed[i], sinceLastCall[i], 1e-5) << "call " << i;

    // A tiny interval still fires once per frame, never twice.
    int fast = 0;
    // One second is four frames of 0.25 s, so four calls are expected although a hundred intervals
    // of 0.01 s go by.
    node->schedule([&](float) { ++fast; }, 0.01f, "fast");
    h.advance(1);
    EXPECT_EQ(fast, 4);
}

// One timer set-up and its expected record. firedAt holds frame numbers counted from 1, and handed
// holds the time passed to each of those calls, so the two lists need the same length.
struct HandedCase {
    const char* name;
    float frameDt;
    float timeScale;
    float interval;
    float delay;
    int frames;
    std::vector<int> firedAt;
    std::vector<float> handed;
};

// The time handed over is scaled time: at half speed a 0.1 s frame counts as 0.05 s. In the last
// row the delay of 1.25 s is passed on frame 3, at 1.5 s; the 0.25 s left over and two more frames
// make 1.25 s, enough for the 1 s interval, on frame 5 and again on frame 7.
const HandedCase kHanded[] = {
    {"every_frame", 1.f / 60, 1, 0, 0, 4, {1, 2, 3, 4}, {1.f / 60, 1.f / 60, 1.f / 60, 1.f / 60}},
    {"every_frame_at_half_speed", 0.1f, 0.5f, 0, 0, 3, {1, 2, 3}, {0.05f, 0.05f, 0.05f}},
    {"interval_shorter_than_a_frame", 0.25f, 1, 0.01f, 0, 3, {1, 2, 3}, {0.25f, 0.25f, 0.25f}},
    // 1.5 s reach the delay with 0.25 s over; that remainder is not handed to the next call.
    {"delay_then_interval", 0.5f, 1, 1, 1.25f, 7, {3, 5, 7}, {1.5f, 1, 1}},
};

class TimerCallback : public ::testing::TestWithParam<HandedCase> {};

TEST_P(TimerCallback, IsHandedTheTimeSinceItsOwnLastCall) {
    const HandedCase& c = GetParam();
    Harness h(withDt(c.frameDt));
    Scene* scene = runningScene(h);
    Director::getInstance()->getScheduler()->setTimeScale(c.timeScale);
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> firedAt;
    std::vector<float> handed;
    int frame = 0;
    node->schedule([&](float dt) { firedAt.push_back(frame), handed.push_back(dt); }, c.interval,
                   kRepeatForever, c.delay, "t");
    for (frame = 1; frame <= c.frames; ++frame) h.frame();
    EXPECT_EQ(firedAt, c.firedAt);
    ASSERT_EQ(handed.size(), c.handed.size());
    for (size_t i = 0; i < handed.size(); ++i) EXPECT_NEAR(handed[i], c.handed[i], 1e-5) << "call " << i;
}

INSTANTIATE_TEST_SUITE_P(Timers, TimerCallback, ::testing::ValuesIn(kHanded),
                         [](const ::testing::TestParamInfo<HandedCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be unique, so a new row's name must keep to
                             // that.
                             return std::string(info.param.name);
                         });

// Records which entries run in which frame, in the order they run.
struct RunLog {
    std::vector<std::string> entries;
    void mark(const std::string& name) {
        entries.push_back(name + "@" + std::to_string(Director::getInstance()->getTotalFrames() - start));
    }
    // Taken when the log is constructed, so the next frame to run is numbered 1. Create the log
    // right before the frames it should count.
    unsigned long start = Director::getInstance()->getTotalFrames();
};

TEST(Scheduler, EntriesAddedDuringAPassRunFirstInTheNextPass) {
    Harness h;
    Scene* scene = runningScene(h);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    RunLog log;
    float handedToLate = 0;
    scheduler->scheduleUpdate(a, 0, false, [&](float) {
        log.mark("update");
        // Without this check the update would schedule the key again in every frame; with it, the
        // timer is added in frame 1 only. The check on "fromTimer" below does the same for the two
        // entries made there.
        if (!a->isScheduled("fromUpdate"))
            a->schedule(
                [&](float dt) {
                    log.mark("fromUpdate");
                    handedToLate = dt;
                },
                "fromUpdate");
    });
    a->schedule(
        [&](float) {
            log.mark("timer");
            if (b->isScheduled("fromTimer")) return;
            b->schedule([&](float) { log.mark("fromTimer"); }, "fromTimer");
            scheduler->scheduleUpdate(b, 0, false, [&](float) { log.mark("updateFromTimer"); });
        },
        "timer");
    h.frame();
    h.frame();
    // Nothing added in frame 1 runs in frame 1. In frame 2 the updates come before the timers, so
    // updateFromTimer runs ahead of timer even though a timer created it, and fromUpdate precedes
    // fromTimer because it was scheduled earlier.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"update@1", "timer@1", "update@2", "updateFromTimer@2",
                                                     "timer@2", "fromUpdate@2", "fromTimer@2"}));
    EXPECT_NEAR(handedToLate, h.dt(), 1e-6) << "a late timer's first call is handed one frame";
}

// Updates scheduled, moved or unscheduled during a pass take their place by priority from the next
// pass on, each after the ones of its priority scheduled before it, and never twice.
TEST(Scheduler, UpdatesChangedDuringAPassTakeTheirPlaceByPriorityInTheNextPass) {
    Harness h;
    Scene* scene = runningScene(h);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    std::vector<Node*> nodes;
    for (int i = 0; i < 7; ++i) {
        nodes.push_back(Node::create());
        scene->addChild(nodes.back());
    }
    Node *first = nodes[0], *moved = nodes[1], *early = nodes[2], *tie = nodes[3], *late = nodes[4],
         *gone = nodes[5], *twice = nodes[6];
    RunLog log;
    // Builds a callback that logs a fixed name. The name is kept as a pointer, which is fine for
    // the string literals passed here but not for a temporary string.
    auto marking = [&log](const char* name) { return [&log, name](float) { log.mark(name); }; };
    bool changed = false;
    scheduler->scheduleUpdate(first, 0, false, [&](float) {
        log.mark("first");
        // exchange returns the old value while setting the flag, so the changes below are made in
        // the first frame only.
        if (std::exchange(changed, true)) return;
        // These calls are deliberately out of priority order: late (5) is scheduled before tie (0)
        // and early (-5), so a list that merely appended new entries would give the wrong
        // sequence.
        scheduler->scheduleUpdate(late, 5, false, marking("late"));
        scheduler->scheduleUpdate(tie, 0, false, marking("tie"));
        scheduler->scheduleUpdate(early, -5, false, marking("early"));
        scheduler->scheduleUpdate(gone, 1, false, marking("gone"));
        scheduler->unscheduleUpdate(gone);
        // Three calls for one target must leave a single entry, the last one. Neither "twice" nor
        // "twice again" may appear in the log, and "twice moved" runs at priority -9, ahead of all
        // the others.
        scheduler->scheduleUpdate(twice, 2, false, marking("twice"));
        scheduler->scheduleUpdate(twice, 2, false, marking("twice again"));
        scheduler->scheduleUpdate(twice, -9, false, marking("twice moved"));
        scheduler->scheduleUpdate(moved, 7, false, marking("moved"));
    });
    // Scheduled after first at the same priority, so its turn in frame 1 comes after first has
    // already moved it to priority 7. The old callback must therefore never run, and "before the
    // move" is absent from the log.
    scheduler->scheduleUpdate(moved, 0, false, marking("before the move"));
    h.frame();
    h.frame();
    h.frame();
    EXPECT_EQ(log.entries, (std::vector<std::string>{"first@1", "twice moved@2", "early@2", "first@2",
                                                     "tie@2", "late@2", "moved@2", "twice moved@3", "early@3",
                                                     "first@3", "tie@3", "late@3", "moved@3"}));
    scheduler->unscheduleAllForTarget(tie);
    h.frame();
    // The 13 entries so far are one from frame 1 and six each from frames 2 and 3. With tie gone,
    // the fourth frame adds five.
    EXPECT_EQ(log.entries.size(), 13u + 5u);
}

TEST(Scheduler, TimersRunInTheOrderTheyWereScheduledWhateverTheirTarget) {
    Harness h;
    Scene* scene = runningScene(h);
    auto* a = Ticker::create();
    auto* b = Ticker::create();
    scene->addChild(a);
    scene->addChild(b);
    RunLog log;
    a->schedule([&](float) { log.mark("1"); }, "1");
    b->schedule([&](float) { log.mark("2"); }, "2");
    a->schedule([&](float) { log.mark("3"); }, "3");
    b->schedule(schedule_selector(Ticker::tick));
    b->schedule([&](float) { log.mark("4"); }, "4");
    h.frame();
    // Rescheduling keeps the timer where it was and makes no second one.
    a->schedule([&](float) { log.mark("1"); }, 0, "1");
    // The selector form must also reuse its timer. A second one would bring ticks to 3 after this
    // frame instead of 2.
    b->schedule(schedule_selector(Ticker::tick), 0);
    h.frame();
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"1@1", "2@1", "3@1", "4@1", "1@2", "2@2", "3@2", "4@2"}));
    EXPECT_EQ(b->ticks, 2);
}

TEST(Scheduler, DelayRepeatAndOnce) {
    Harness h(withDt(0.5f));
    Scene* scene = runningScene(h);
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<unsigned long> frames;
    // The repeat count of 2 comes on top of the first fire, which makes three. Frames of 0.5 s are
    // exact in binary, so the 1.5 s delay is met exactly on frame 3, and the 1 s interval gives
    // frames 5 and 7.
    node->schedule([&](float) { frames.push_back(Director::getInstance()->getTotalFrames()); }, 1, 2, 1.5f,
                   "r");
    unsigned long start = Director::getInstance()->getTotalFrames();
    // Ten seconds are 20 frames, far past the last expected fire, so a timer that failed to run
    // out would show up as extra entries.
    h.advance(10);
    // first after 1.5 s, then every 1 s, three fires in all
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0] - start, 3u);
    EXPECT_EQ(frames[1] - start, 5u);
    EXPECT_EQ(frames[2] - start, 7u);
    EXPECT_FALSE(node->isScheduled("r"));
}

TEST(Scheduler, SchedulingAScheduledSelectorKeepsOneTimerWithTheNewInterval) {
    Harness h(withDt(0.5f));
    Scene* scene = runningScene(h);
    auto* t = Ticker::create();
    scene->addChild(t);
    t->schedule(schedule_selector(Ticker::tick), 0.5f);
    t->schedule(schedule_selector(Ticker::tick), 1.f);
    t->schedule(schedule_selector(Ticker::tick), 1.f);
    // Six frames of 0.5 s with a 1 s interval give three ticks. The first interval, had it stayed,
    // would give six, and leftover duplicate timers would add more. The single unschedule below
    // must then stop everything.
    h.advance(3);
    EXPECT_EQ(t->ticks, 3);
    t->unschedule(schedule_selector(Ticker::tick));
    h.advance(3);
    EXPECT_EQ(t->ticks, 3);
}

// A call-back that schedules its own key again, with a new closure, goes on running with what it
// captured; the new closure takes over from the next fire.
TEST(Scheduler, ACallbackSchedulingItsOwnKeyAgainKeepsItsCapturesUntilItReturns) {
    Harness h(withDt(0.5f));
    Scene* scene = runningScene(h);
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> calls;
    // Captures too large to sit inside the function object: they live on the heap.
    const std::string first = "first closure, long enough to be stored apart";
    node->schedule(
        [&calls, node, first](float) {
            // The scheduling has to come before the read of `first`. The other way round, a
            // closure destroyed too early would go unnoticed, because nothing would touch its
            // captures afterwards.
            node->schedule([&calls](float) { calls.push_back("second"); }, 0.5f, "retimed");
            calls.push_back(first);
        },
        0.5f, "retimed");
    h.frame();
    h.frame();
    EXPECT_EQ(calls, (std::vector<std::string>{first, "second"}));
}

TEST(Scheduler, UnschedulingAndRemovingFromInsideTheCallbackAreSafe) {
    Harness h;
    Scene* scene = runningScene(h);
    auto* a = Ticker::create();
    scene->addChild(a);
    a->schedule(schedule_selector(Ticker::selfStop));
    h.advance(0.5f);
    EXPECT_EQ(a->ticks, 1);

    auto* b = Ticker::create();
    // The test still reads b after it has left its parent, so it holds a reference of its own
    // until the release at the end.
    b->retain();
    scene->addChild(b);
    b->schedule(schedule_selector(Ticker::selfRemove));
    b->schedule(schedule_selector(Ticker::tick));  // later in the same pass: must not run
    h.frame();
    // Both selectors raise the same counter, so 1 means that selfRemove ran and the tick scheduled
    // behind it did not.
    EXPECT_EQ(b->ticks, 1);
    EXPECT_EQ(b->getParent(), nullptr);
    h.advance(0.5f);
    EXPECT_EQ(b->ticks, 1);
    b->release();
}

// However a target's other entries ended before (run out, unscheduled in a pass, replaced by a new
// priority), clean-up still finds and stops the ones it has left.
TEST(Scheduler, CleanupStopsWhatATargetHasLeftAfterSomeOfItsEntriesEnded) {
    struct Counter : Ticker {
        static Counter* create() { return createWithInit(new Counter()); }
        void update(float) override { ++updates; }
        int updates = 0;
    };
    const struct Case {
        const char* what;
        std::function<void(Counter*)> endSome;
    } cases[] = {
        {"a one-shot timer ran out",
         [](Counter* c) { c->schedule(schedule_selector(Ticker::tick), 0, 0, 0); }},
        {"a timer unscheduled itself", [](Counter* c) { c->schedule(schedule_selector(Ticker::selfStop)); }},
        {"the update moved to another priority", [](Counter* c) { c->scheduleUpdateWithPriority(3); }},
    };
    // Each case ends or replaces one entry in its own way, while the update and the keyed timer
    // stay in place for the clean-up to find. The retain keeps the counter readable after its
    // removal.
    for (const Case& c : cases) {
        Harness h;
        Scene* scene = runningScene(h);
        auto* counter = Counter::create();
        counter->retain();
        scene->addChild(counter);
        counter->scheduleUpdate();
        int keyed = 0;
        counter->schedule([&keyed](float) { ++keyed; }, 0, kRepeatForever, 0, "keyed");
        c.endSome(counter);
        h.frame();
        h.frame();
        // The count is taken just before the removal and compared afterwards, so the check does
        // not depend on how many updates a case produces.
        const int updates = counter->updates;
        EXPECT_EQ(keyed, 2) << c.what;
        counter->removeFromParent();
        // The node goes back into the running scene with nothing scheduled anew. An entry that was
        // only paused by the removal, not dropped, would get the chance to run in the next frame
        // and raise a count.
        scene->addChild(counter);
        h.frame();
        EXPECT_EQ(counter->updates, updates) << c.what;
        EXPECT_EQ(keyed, 2) << c.what;
        EXPECT_FALSE(counter->isScheduled("keyed")) << c.what;
        counter->release();
    }
}

TEST(Scheduler, UpdatesRunByPriorityWithActionsFirst) {
    Harness h;
    Scene* scene = runningScene(h);
    std::vector<std::string> order;
    struct Updater : Node {
        std::vector<std::string>* order = nullptr;
        void update(float) override { order->push_back(getName()); }
    };
    // The nodes are added as late, early, middle, which is neither the expected order nor its
    // reverse, so only sorting by priority can pass. Each node gets its order pointer before it is
    // scheduled, since update dereferences it unchecked.
    for (auto [name, priority] : {std::pair<const char*, int>{"late", 5}, {"early", -5}, {"middle", 0}}) {
        auto* u = new Updater();
        u->init();
        u->autorelease();
        u->order = &order;
        u->setName(name);
        scene->addChild(u);
        u->scheduleUpdateWithPriority(priority);
    }
    h.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "middle", "late"}));
}

TEST(Scheduler, PostedFunctionsRunFirstInFirstOutOnTheMainThreadInTheNextFrame) {
    Harness h;
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> seen;
    bool offMain = false;
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                scheduler->performInMainThread([&, t, i] {
                    offMain |= std::this_thread::get_id() != mainThread;
                    // The value encodes both thread and position: 403 is post 3 of thread 2, as
                    // 403 / 200 is 2 and 403 % 200 is 3. The list has no lock, which relies on the
                    // functions all running on the main thread. t and i are copied because they
                    // are gone by the time the function runs.
                    seen.push_back(t * kEach + i);
                });
        });
    }
    // Joining first makes sure that all 800 posts are queued before the frame runs, and that none
    // of them ran on the posting threads.
    for (auto& th : threads) th.join();
    EXPECT_TRUE(seen.empty());
    h.frame();
    ASSERT_EQ(seen.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_FALSE(offMain);
    // Each thread's posts keep their order.
    std::vector<int> last(kThreads, -1);
    for (int v : seen) {
        EXPECT_GT(v % kEach, last[v / kEach]);
        last[v / kEach] = v % kEach;
    }

    // A function posted by a posted function waits for the frame after.
    int stage = 0;
    scheduler->performInMainThread([&] {
        stage = 1;
        scheduler->performInMainThread([&] { stage = 2; });
    });
    h.frame();
    EXPECT_EQ(stage, 1);
    h.frame();
    EXPECT_EQ(stage, 2);
}

TEST(Scheduler, StoppedFrameLoopRunsNothing) {
    Harness h;
    int ran = 0;
    Director::getInstance()->getScheduler()->performInMainThread([&] { ++ran; });
    Director::getInstance()->stopAnimation();
    // Time passes while the loop is stopped, yet the posted function is neither run nor lost: it
    // waits and runs once in the first frame after the restart.
    h.advance(1);
    EXPECT_EQ(ran, 0);
    Director::getInstance()->startAnimation();
    h.frame();
    EXPECT_EQ(ran, 1);
}

}  // namespace
