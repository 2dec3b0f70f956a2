/*
 * Plays, pauses, reloads and removes armatures on a simulated clock and compares what they report
 * with exact expectations. A file loaded through ArmatureDataManager lands in a store that
 * outlives a single test; Armature::create looks its data up there by name, and the armature's
 * player walks through a movement and calls back on starts, ends and marked frames. Tests put an
 * armature in the fixture's scene, start a movement, move time on with the harness's frame() and
 * advance(), then read the `events` journal. Further tests cover malformed files, extreme speeds
 * and asynchronous loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/scene/director.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "tests/support/harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

// The store starts empty and the fixture armature "ani_ufo1" is loadable: movements "hover" (1 s,
// looped), "intro" (1 s, looped, blend 5) and "fall" (1.5 s, once, frame event "hit" at frame 15).
class ArmatureTest : public testing_support::EngineTest {
  protected:
    // The store is dropped before the base class sets up, so tests that count its contents, such
    // as the malformed files expecting getArmatureCount() to be 0, start from nothing. The search
    // path comes before any load, since ufo() names its file without a folder.
    void SetUp() override {
        ArmatureDataManager::destroyInstance();
        EngineTest::SetUp();
        FileUtils::getInstance()->addSearchPath(std::string(PLATECUT_FIXTURES) + "/anim");
        scene = Scene::create();
        harness().runScene(scene);
    }
    // Call-backs queued by an asynchronous test hold references to its locals, so the store that
    // would run them goes before the base class takes its own part down.
    void TearDown() override {
        ArmatureDataManager::destroyInstance();
        EngineTest::TearDown();
    }
    // A UFO on the stage whose movement events are journalled as "START hover" and so on.
    Armature* ufo() {
        // EXPECT and not ASSERT, because gtest's fatal macros return void and cannot stand in a
        // function with a result. Loading the same file again also gives true, which lets one test
        // call ufo() several times.
        EXPECT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("ani_ufo1.ExportJson"));
        Armature* a = Armature::create("ani_ufo1");
        // A player has one movement call-back. A test that sets its own replaces this one, and
        // `events` then gets only what the new one writes.
        a->getAnimation()->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& id) {
                // Indexed by the enum's value, so the texts must stay in the order START 0,
                // COMPLETE 1, LOOP_COMPLETE 2.
                static const char* names[] = {"START", "COMPLETE", "LOOP_COMPLETE"};
                events.push_back(std::string(names[static_cast<int>(type)]) + " " + id);
            });
        scene->addChild(a);
        return a;
    }

    Scene* scene = nullptr;
    std::vector<std::string> events;
};

// With steps of 1/60 s the 1.5 s are 90 frames: the first brings START, 88 more leave the movement
// playing, and the 90th brings COMPLETE. An end one frame early or late fails.
TEST_F(ArmatureTest, AMovementPlayedOnceCompletesExactlyAtItsDuration) {
    Armature* a = ufo();
    // The last argument decides looping: 0 plays once, 1 repeats, and leaving it out takes the
    // movement's own setting.
    a->getAnimation()->play("fall", -1, 0);
    EXPECT_TRUE(events.empty());  // nothing inside play()
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "fall");
    harness().frame();
    EXPECT_EQ(events, std::vector<std::string>{"START fall"});
    harness().advance(1.5f - harness().dt() * 2);  // one frame short of 1.5 s
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(a->getAnimation()->isPlaying());
    harness().frame();
    EXPECT_EQ(events, (std::vector<std::string>{"START fall", "COMPLETE fall"}));
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    EXPECT_TRUE(a->getAnimation()->isComplete());
    // Two more seconds, longer than the whole movement, show that an ended one neither starts over
    // nor reports again.
    harness().advance(2);
    EXPECT_EQ(events.size(), 2u);
}

// A pass that ends in a loop is reported as LOOP_COMPLETE, not COMPLETE. Two passes of 1 s
// therefore leave three entries, START and two LOOP_COMPLETE, and the player still counts as
// playing.
TEST_F(ArmatureTest, ALoopedMovementSendsLoopCompleteAfterEachPass) {
    Armature* a = ufo();
    a->getAnimation()->play("hover", 0, 1);
    harness().advance(1);
    EXPECT_EQ(events, (std::vector<std::string>{"START hover", "LOOP_COMPLETE hover"}));
    harness().advance(1);
    EXPECT_EQ(events.back(), "LOOP_COMPLETE hover");
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(a->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, PlayWithIndexTakesTheMovementsOwnSettingsAndSpeedScaleShortensIt) {
    Armature* a = ufo();
    a->getAnimation()->setSpeedScale(2.5f);
    a->getAnimation()->playWithIndex(1);  // "intro": looped, blend 5
    EXPECT_EQ(a->getAnimation()->getDurationTo(), 5);
    EXPECT_TRUE(a->getAnimation()->isLoop());
    harness().advance(0.4f);  // 1 s at 2.5 times the speed
    EXPECT_EQ(events, (std::vector<std::string>{"START intro", "LOOP_COMPLETE intro"}));

    // Values passed by the caller win over the movement's own: blend 0 and looped, although the
    // file has "fall" play once. It replaces "intro" at once, without waiting for the end of a
    // pass.
    a->getAnimation()->playWithIndex(2, 0, 1);  // "fall" looped by the caller
    EXPECT_FALSE(a->getAnimation()->getDurationTo());
    EXPECT_TRUE(a->getAnimation()->isLoop());
    a->getAnimation()->playWithIndex(9);  // no such movement: logs, keeps playing "fall"
    EXPECT_TRUE(harness().log().contains("no movement 9"));
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "fall");
    EXPECT_EQ(a->getAnimation()->getMovementCount(), 3);
}

// Of the 11.5 s that go by, 0.5 s and the last 1 s may count, which is just the length of "fall".
// Each wait of 5 s is longer than the second still left, so time leaking through a pause would
// show as an early COMPLETE.
TEST_F(ArmatureTest, PausingTheNodeOrThePlayerHoldsTheMovement) {
    Armature* a = ufo();
    a->getAnimation()->play("fall", -1, 0);
    harness().advance(0.5f);
    a->pause();
    harness().advance(5);
    EXPECT_EQ(events, std::vector<std::string>{"START fall"});
    // The node runs again before the player is held, so the second wait depends on the player's
    // own pause alone.
    a->resume();
    a->getAnimation()->pause();
    harness().advance(5);
    EXPECT_EQ(events.size(), 1u);
    a->getAnimation()->resume();
    harness().advance(1);
    EXPECT_EQ(events.back(), "COMPLETE fall");
}

// Looped, "fall" reaches frame 15 at 0.5 s and again at 1.5 + 0.5 = 2 s. The steps end near 0.49,
// 0.54 and 2.04 s, so no hit, one and then two are due; a third would come at 3.5 s.
TEST_F(ArmatureTest, FrameEventsArriveWhenTheirFrameIsReached) {
    Armature* a = ufo();
    std::vector<int> hits;
    a->getAnimation()->setFrameEventCallFunc([&](Armature*, const std::string& name, int frame) {
        EXPECT_EQ(name, "hit");
        hits.push_back(frame);
    });
    a->getAnimation()->play("fall", -1, 1);
    harness().advance(0.49f);  // frame 15 of 30 per second is at 0.5 s
    EXPECT_TRUE(hits.empty());
    harness().advance(0.05f);
    EXPECT_EQ(hits, std::vector<int>{15});
    harness().advance(1.5f);  // once per pass
    EXPECT_EQ(hits.size(), 2u);
}

// However "fall" came to be playing, its frame-15 event arrives when the movement, at its speed,
// reaches 0.5 s, and only then.
TEST_F(ArmatureTest, AFrameEventFollowsPlaysSpeedChangesAndALateCallback) {
    // `before` brings the player into the state under test. The event is then awaited in a window
    // from 0.04 s ahead of `hitAt` to 0.04 s after it, which leaves room for rounding to whole
    // frames.
    const struct Case {
        const char* what;
        std::function<void(ArmatureAnimation*, Harness&)> before;  // ends with "fall" playing
        float hitAt;                                               // seconds from the end of `before`
        size_t hitsBefore;
    } cases[] = {
        {"after a movement without events",
         [](ArmatureAnimation* p, Harness& h) {
             p->play("hover", 0, 1);
             h.advance(0.8f);
             // "hover" is already at 0.8 s here. Its position must not carry over, or frame 15 of
             // "fall" would count as passed and its event would be lost.
             p->play("fall", -1, 0);
         },
         0.5f, 0},
        {"at twice the speed from 0.2 s",
         [](ArmatureAnimation* p, Harness& h) {
             p->play("fall", -1, 0);
             h.advance(0.2f);
             // After 0.2 s of movement, 0.3 s are left to frame 15; at double speed they take 0.3
             // / 2 = 0.15 s.
             p->setSpeedScale(2);
         },
         0.15f, 0},
        {"played again after its event",
         [](ArmatureAnimation* p, Harness& h) {
             p->play("fall", -1, 0);
             h.advance(0.6f);
             // The first play sent its event at 0.5 s, hence one hit beforehand. Playing the same
             // movement again starts it from the beginning and must make the event due once more.
             p->play("fall", -1, 0);
         },
         0.5f, 1},
        {"played again after another movement's pass",
         [](ArmatureAnimation* p, Harness& h) {
             p->play("fall", -1, 0);
             h.advance(0.6f);
             p->play("intro", 0, 1);
             h.advance(0.3f);
             // Neither the 0.6 s reached in the first "fall" nor the 0.3 s reached in "intro" may
             // shift the event: it is due 0.5 s after this call.
             p->play("fall", -1, 0);
         },
         0.5f, 1},
    };
    for (const Case& c : cases) {
        Armature* a = ufo();
        std::vector<int> hits;
        a->getAnimation()->setFrameEventCallFunc(
            [&hits](Armature*, const std::string&, int frame) { hits.push_back(frame); });
        c.before(a->getAnimation(), harness());
        EXPECT_EQ(hits.size(), c.hitsBefore) << c.what;
        harness().advance(c.hitAt - 0.04f);
        EXPECT_EQ(hits.size(), c.hitsBefore) << c.what;
        harness().advance(0.08f);
        EXPECT_EQ(hits.size(), c.hitsBefore + 1) << c.what;
        harness().advance(2);
        EXPECT_EQ(hits.size(), c.hitsBefore + 1) << c.what << ": played once";
        // Takes the armature off the stage before `hits`, which its call-back holds by reference,
        // goes out of scope at the end of the turn.
        a->removeFromParent();
    }

    // A call-back set while the movement runs still gets the frame reached after it.
    Armature* a = ufo();
    std::vector<int> hits;
    a->getAnimation()->play("fall", -1, 0);
    harness().advance(0.3f);
    a->getAnimation()->setFrameEventCallFunc(
        [&hits](Armature*, const std::string&, int frame) { hits.push_back(frame); });
    // 0.3 + 0.16 = 0.46 s is just short of the event, and the next 0.08 s carry the movement past
    // 0.5 s.
    harness().advance(0.16f);
    EXPECT_TRUE(hits.empty());
    harness().advance(0.08f);
    EXPECT_EQ(hits, std::vector<int>{15});
}

// A node of 120 by 80, anchored at its middle and placed at (300, 300), has its corner at 300 - 60
// = 240 and 300 - 40 = 260.
TEST_F(ArmatureTest, TheBoundingBoxOfTheDataSizesAndAnchorsTheNode) {
    Armature* a = ufo();
    EXPECT_EQ(a->getContentSize(), Size(120, 80));
    EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0.5f));
    a->setPosition(300, 300);
    EXPECT_EQ(a->getBoundingBox(), Rect(240, 260, 120, 80));
    EXPECT_EQ(a->getName(), "ani_ufo1");
    EXPECT_TRUE(a->hasBone("beam"));
    harness().frame();
    const auto& commands = Director::getInstance()->getRenderer()->commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, "Armature");
    EXPECT_EQ(commands[0].vertices, 12u);
}

// A failed lookup gives an object, not null, so a caller can add, play and step it without a
// check. It has no size, draws nothing and calls nobody; the log line and hasData() tell of the
// wrong name.
TEST_F(ArmatureTest, AnUnknownNameGivesASilentEmptyArmature) {
    Armature* a = Armature::create("ani_nobody");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(harness().log().contains("ani_nobody"));
    EXPECT_FALSE(a->hasData());
    EXPECT_EQ(a->getContentSize(), Size());
    int heard = 0;
    a->getAnimation()->setMovementEventCallFunc(
        [&](Armature*, MovementEventType, const std::string&) { ++heard; });
    scene->addChild(a);
    a->getAnimation()->play("walk0");
    a->getAnimation()->playWithIndex(0);
    harness().advance(2);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(a->getAnimation()->isPlaying());
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "");
    EXPECT_TRUE(Director::getInstance()->getRenderer()->commands().empty());
}

// Calling init() on a live armature swaps the data and the player. The running movement and the
// call-back belong to the player and go with it, so a caller has to set them again and must fetch
// getAnimation() anew.
TEST_F(ArmatureTest, InitAgainTakesNewDataAndDropsTheOldPlayer) {
    Armature* a = ufo();
    a->getAnimation()->play("hover");
    harness().resources().write(
        "ani_jump1.ExportJson",
        R"({"armatures":[{"boundingBox":[0,0,10,20],"movements":[{"name":"jump","frames":6}]}]})");
    ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("ani_jump1.ExportJson"));
    a->init("ani_jump1");  // the armature is named after its file
    EXPECT_EQ(a->getArmatureName(), "ani_jump1");
    EXPECT_EQ(a->getContentSize(), Size(10, 20));
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "");  // nothing plays until started
    a->getAnimation()->play("jump");
    harness().advance(1);
    EXPECT_TRUE(events.empty());  // the old player's call-back went with it
}

// The armature has to stay alive until the call-back returns, although its parent has let go of
// it: the lambda still reads its name after the removal.
TEST_F(ArmatureTest, ACallBackMayRemoveItsArmature) {
    Armature* a = ufo();
    a->getAnimation()->setMovementEventCallFunc(
        [&](Armature* armature, MovementEventType type, const std::string&) {
            if (type != MovementEventType::LOOP_COMPLETE) return;
            Armature* next = Armature::create("ani_ufo1");
            // The new armature is added first, while getParent() still leads to the scene. It has
            // no call-back of its own, so its start adds nothing to the journal.
            armature->getParent()->addChild(next);
            next->getAnimation()->playWithIndex(2);
            armature->removeFromParentAndCleanup(true);  // the parent held the only reference
            events.push_back(armature->getArmatureName());
        });
    a->getAnimation()->playWithIndex(0);
    harness().advance(1.1f);
    EXPECT_EQ(events, std::vector<std::string>{"ani_ufo1"});
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    // `a` may be destroyed by now, so its address is compared and not followed.
    EXPECT_NE(scene->getChildren().at(0), a);
}

// The lambda is stored in the very player that init() replaces, so that player must last until the
// call returns. Had the old one run on, 2.5 s of "hover" would give "again" twice, at 1 s and at 2
// s.
TEST_F(ArmatureTest, ACallBackMayInitItsArmatureAgainAndSoDropThePlayerThatCalledIt) {
    Armature* a = ufo();
    a->getAnimation()->setMovementEventCallFunc(
        [&](Armature* armature, MovementEventType type, const std::string&) {
            if (type != MovementEventType::LOOP_COMPLETE) return;
            events.push_back("again");
            armature->init("ani_ufo1");  // the player running this call-back held the only reference to it
        });
    a->getAnimation()->playWithIndex(0);
    harness().advance(2.5f);
    EXPECT_EQ(events, std::vector<std::string>{"again"});
    EXPECT_EQ(a->getAnimation()->getCurrentMovementID(), "");  // the new player waits to be started
}

// An armature keeps hold of the data it was made with. Removing the file affects later lookups:
// this one still plays "fall" to its end, while a new create() comes back empty.
TEST_F(ArmatureTest, DataOutlivesItsRemovalFromTheStore) {
    Armature* a = ufo();
    ArmatureDataManager::getInstance()->removeArmatureFileInfo("ani_ufo1.ExportJson");
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("ani_ufo1"), nullptr);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isFileLoaded("ani_ufo1.ExportJson"));
    a->getAnimation()->play("fall");
    harness().advance(1.5f);
    EXPECT_EQ(events.back(), "COMPLETE fall");
    EXPECT_FALSE(Armature::create("ani_ufo1")->hasData());
}

// A malformed text and a part of the log line it must cause, naming the element at fault and the
// rule it breaks.
struct BadFile {
    const char* text;
    const char* place;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second testing::Test base.
class MalformedArmatureFile : public ArmatureTest, public ::testing::WithParamInterface<BadFile> {};

// A file is taken whole or not at all. Where an armature named "ok" is followed by one with the
// name 7, the good first one must not stay in the store either.
TEST_P(MalformedArmatureFile, AddsNothingAndLogsWhere) {
    harness().resources().write("bad.ExportJson", GetParam().text);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("bad.ExportJson"));
    EXPECT_TRUE(harness().log().contains(GetParam().place)) << GetParam().place;
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureCount(), 0u);
}

// The 2000000000 frames are refused under `duration`, because a movement without one gets its
// length from frames and rate: even at the highest rate, 1000, that is 2000000 s against a limit
// of 3600. 1e300 and 1e39 are beyond what a float can hold, while 2.4e11 fits a float and fails on
// the limit for rates.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedArmatureFile,
    ::testing::Values(
        BadFile{"{\"armatures\": [", "not JSON"}, BadFile{"{}", "armatures: missing"},
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":0}]}]})",
                "armatures[0].movements[0].frames: not above 0"},
        BadFile{R"({"armatures":[{"movements":[{"frames":3}]}]})", "movements[0].name: missing"},
        BadFile{R"({"armatures":[{"boundingBox":[1,2,3]}]})", "boundingBox: not a list of 4"},
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":3,"loop":"yes"}]}]})",
                "loop: not true or false"},
        BadFile{R"({"armatures":[{"name":"ok"},{"name":7}]})", "armatures[1].name: not a text"},
        // Absurd rates and durations, each of which once made the frame arithmetic overflow.
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":3,"frameRate":2.4e11}]}]})",
                "movements[0].frameRate: not above 0 and at most 1000"},
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":3,"frameRate":0}]}]})",
                "movements[0].frameRate: not above 0 and at most 1000"},
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":3,"frameRate":1e300}]}]})",
                "movements[0].frameRate: out of range"},
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":3,"duration":1e-12}]}]})",
                "movements[0].duration: not 0 or between 0.001 and 3600 seconds"},
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":3,"duration":-1}]}]})",
                "movements[0].duration: not 0 or between 0.001 and 3600 seconds"},
        BadFile{R"({"armatures":[{"movements":[{"name":"a","frames":2000000000}]}]})",
                "movements[0].duration: not 0 or between 0.001 and 3600 seconds"},
        BadFile{R"({"armatures":[{"boundingBox":[0,0,1e39,1]}]})", "boundingBox: not a list of 4"}));

// 300000 lists opened and none closed. A parser that calls itself once per level without a limit
// could use up the stack before it found the text incomplete.
TEST_F(ArmatureTest, ADeeplyNestedFileIsRefusedWithoutExhaustingTheStack) {
    harness().resources().write("deep.ExportJson", std::string(300000, '['));
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("deep.ExportJson"));
    EXPECT_TRUE(harness().log().contains("not JSON"));
}

// "hover" has the frames 0 to 29. One step at this speed covers about 1e30 / 60 s, far more than
// an int can hold as a frame number, and C++ leaves such a conversion undefined, so the position
// must be brought into range first. Forwards it ends on 29, backwards on 0.
TEST_F(ArmatureTest, AHugeStepKeepsTheFrameWithinTheMovement) {
    Armature* a = ufo();
    a->getAnimation()->play("hover", 0, 1);  // 30 frames, looped
    a->getAnimation()->setSpeedScale(1e30f);
    harness().frame();
    EXPECT_EQ(a->getAnimation()->getCurrentFrameIndex(), 29);
    a->getAnimation()->setSpeedScale(-1e30f);
    harness().frame();
    EXPECT_EQ(a->getAnimation()->getCurrentFrameIndex(), 0);
}

TEST_F(ArmatureTest, AMissingFileGivesFalseAndALogLine) {
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("Animal/ani_none.ExportJson"));
    EXPECT_TRUE(harness().log().contains("Animal/ani_none.ExportJson"));
}

// --- asynchronous loads

TEST_F(ArmatureTest, AsynchronousLoadsReportEachRequestOnceInALaterFrameInOrder) {
    harness().resources().write("b.ExportJson", R"({"armatures":[{"movements":[{"name":"m","frames":1}]}]})");
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    ASSERT_TRUE(manager->addArmatureFileInfo("b.ExportJson"));  // already loaded before the batch
    std::vector<std::string> reports;
    std::vector<float> percents;
    // Makes one call-back per request. `file` is copied because it refers to a temporary that is
    // gone after the call; the two lists are shared by reference and outlive the frames run here.
    auto report = [&](const std::string& file) {
        return [&, file](float percent) {
            reports.push_back(file);
            percents.push_back(percent);
        };
    };
    manager->addArmatureFileInfoAsync("ani_ufo1.ExportJson", report("ufo"));
    manager->addArmatureFileInfoAsync("b.ExportJson", report("b"));
    manager->addArmatureFileInfoAsync("missing.ExportJson", report("missing"));
    EXPECT_TRUE(reports.empty());  // never inside the call
    // Waits for the reading to be done, so that the one frame below can deliver all three reports.
    // Without it the result would depend on timing.
    manager->waitForQueuedLoads();
    EXPECT_TRUE(reports.empty());  // read, but reported from the main loop only
    harness().frame();
    EXPECT_EQ(reports, (std::vector<std::string>{"ufo", "b", "missing"}));
    // `percent` is the part of the batch reported so far, as a fraction up to 1. The file loaded
    // beforehand and the missing one count like the others, so a batch reaches 1 even when a load
    // fails.
    EXPECT_EQ(percents, (std::vector<float>{1.f / 3, 2.f / 3, 1.f}));
    EXPECT_NE(manager->getArmatureData("ani_ufo1"), nullptr);
    EXPECT_TRUE(harness().log().contains("missing.ExportJson"));
    harness().advance(1);
    EXPECT_EQ(reports.size(), 3u);

    // A file already loaded is reported at the next frame without a new read.
    manager->addArmatureFileInfoAsync("ani_ufo1.ExportJson", report("again"));
    EXPECT_EQ(reports.size(), 3u);
    harness().frame();
    EXPECT_EQ(reports.back(), "again");
    // The batch of three is over, so this request forms one of its own: 1 / 1.
    EXPECT_EQ(percents.back(), 1.f);
}

// The store goes before any frame could deliver the report. The half second of frames afterwards
// gives a late call-back time to show itself.
TEST_F(ArmatureTest, DestroyingTheStoreWithLoadsPendingReportsNothing) {
    int reports = 0;
    ArmatureDataManager::getInstance()->addArmatureFileInfoAsync("ani_ufo1.ExportJson",
                                                                 [&](float) { ++reports; });
    ArmatureDataManager::destroyInstance();
    harness().advance(0.5f);
    EXPECT_EQ(reports, 0);
}

}  // namespace
