/*
 * Checks who hears a touch, a custom event or a notification, and in what order. Listeners write
 * lines into a Journal, and the tests compare the whole list, so an extra or missing call shows up
 * as well as a wrong order. For touches, the began phase goes down the ordered listeners, and its
 * return value decides who gets the moved, ended and cancelled phases. Several tests change the
 * listeners, the draw order or the scene while a touch is under way, since claims and dispatch
 * must survive that.
 */
#include <gtest/gtest.h>

#include "engine/input/event_dispatcher.h"
#include "engine/input/notification_center.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "tests/support/harness.h"

using namespace engine;
using testing_support::Harness;

namespace {

// Records which listeners hear which phases.
struct Journal {
    std::vector<std::string> lines;
    EventListenerTouchOneByOne* listen(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [=](Touch*, Event*) {
            lines.push_back(name + " began");
            // Returning true claims the touch. Whether the claim also hides the touch from
            // listeners further down is the separate swallow setting.
            return claim;
        };
        l->onTouchMoved = [=](Touch*, Event*) { lines.push_back(name + " moved"); };
        l->onTouchEnded = [=](Touch*, Event*) { lines.push_back(name + " ended"); };
        l->onTouchCancelled = [=](Touch*, Event*) { lines.push_back(name + " cancelled"); };
        return l;
    }
};

EventDispatcher* dispatcher() {
    return Director::getInstance()->getEventDispatcher();
}

struct Board {
    explicit Board(Harness& h) {
        scene = Scene::create();
        h.runScene(scene);
        bottom = Node::create();
        top = Node::create();
        // Added before the node it is meant to cover, so its higher z, and not the order of
        // adding, puts it on top.
        scene->addChild(top, 2);
        scene->addChild(bottom, 1);
    }
    Scene* scene;
    Node* bottom;
    Node* top;
};

TEST(Touch, OrderIsNegativeFixedThenDrawOrderTopmostFirstThenPositiveFixed) {
    Harness h;
    Board b(h);
    Journal j;
    // Registered out of order on purpose, so the expected order can come only from the priorities.
    // Nobody claims, so each listener hears the beginning and none hears the end.
    dispatcher()->addEventListenerWithFixedPriority(j.listen("fixed+1", false, false), 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("bottom", false, false), b.bottom);
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("top", false, false), b.top);
    dispatcher()->addEventListenerWithFixedPriority(j.listen("fixed-1", false, false), -1);
    dispatcher()->addEventListenerWithFixedPriority(j.listen("fixed-5", false, false), -5);
    h.tap(Vec2(10, 10));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"fixed-5 began", "fixed-1 began", "top began",
                                                 "bottom began", "fixed+1 began"}));
    // A child drawn after its parent is above it; global z lifts a node over the tree order.
    j.lines.clear();
    dispatcher()->removeAllEventListeners();
    Node* child = Node::create();
    b.bottom->addChild(child);
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("top", false, false), b.top);
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("bottom-child", false, false), child);
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("bottom", false, false), b.bottom);
    // The parent and the child get the same global z: both rise above the top node despite its
    // larger local z, and between the two of them the tree order still decides.
    b.bottom->setGlobalZOrder(1);
    child->setGlobalZOrder(1);
    h.tap(Vec2(10, 10));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"bottom-child began", "bottom began", "top began"}));
}

TEST(Touch, SwallowingClaimStopsTheTouchAndLaterPhasesGoOnlyToClaimers) {
    Harness h;
    Board b(h);
    struct Case {
        bool topClaims, topSwallows;
        std::vector<std::string> expected;
    } cases[] = {
        {true, true, {"top began", "top moved", "top ended"}},
        {true,
         false,
         {"top began", "bottom began", "top moved", "bottom moved", "top ended", "bottom ended"}},
        {false, true, {"top began", "bottom began", "bottom moved", "bottom ended"}},
    };
    for (const Case& c : cases) {
        // The listeners of the previous case point at a journal that no longer exists, so they
        // must go before the next touch.
        dispatcher()->removeAllEventListeners();
        Journal j;
        dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("bottom", true, false), b.bottom);
        dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("top", c.topClaims, c.topSwallows),
                                                             b.top);
        h.touchBegan(Vec2(1, 1));
        h.touchMoved(Vec2(2, 2));
        h.touchEnded(Vec2(3, 3));
        EXPECT_EQ(j.lines, c.expected);
    }
}

TEST(Touch, HiddenPausedOrDetachedNodesHearNothing) {
    Harness h;
    Board b(h);
    Journal j;
    Node* inner = Node::create();
    b.top->addChild(inner);
    // This listener claims and swallows, so if it wrongly heard a tap it would also silence the
    // bottom one, and the list would show it.
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("inner", true, true), inner);
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("bottom", true, true), b.bottom);
    b.top->setVisible(false);
    // The inner node is visible itself, but its parent is hidden. The bottom node hears this tap,
    // the only one of the three that leaves lines.
    h.tap(Vec2());
    b.top->setVisible(true);
    // The top node is visible again, so pausing alone has to silence this tap.
    b.bottom->pause();
    inner->pause();
    h.tap(Vec2());
    inner->resume();
    // Keeps the node alive without a parent, so the last tap tests a detached node and not a
    // destroyed one.
    inner->retain();
    inner->removeFromParent();
    h.tap(Vec2());
    inner->release();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"bottom began", "bottom ended"}));
}

// Listeners of nodes kept away from the running scene stay out of its touches; a claim ends with its
// touch even when the claimer's node has left the scene in between, so the node hears nothing of a
// later touch of that finger when it comes back; a listener added during a touch hears the next one.
TEST(Touch, NodesAwayFromTheSceneHearNothingAndClaimsEndWithTheirTouch) {
    Harness h;
    Board b(h);
    Journal j;
    Node* kept = Node::create();  // a page built for later, never added
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("kept", true, false), kept);
    Node* leaving = Node::create();
    b.top->addChild(leaving);
    auto* leaver = j.listen("leaving", true, false);
    int leaverTouches = 0;
    leaver->onTouchBegan = [&](Touch*, Event*) {
        j.lines.push_back("leaving began");
        // Refuses its second touch, so any later moved line from this node could come only from a
        // claim left over from the first.
        return ++leaverTouches == 1;  // claims its first touch only
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(leaver, leaving);
    auto* adder = j.listen("bottom", true, false);
    Node* late = Node::create();
    b.scene->addChild(late, 3);
    adder->onTouchBegan = [&](Touch*, Event*) {
        j.lines.push_back("bottom began");
        // Adds the listener once, during the first touch. Its node is drawn above the others, so
        // it leads the second touch but must be absent from the first.
        if (!late->getChildrenCount()) {
            Node* child = Node::create();
            late->addChild(child);
            dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("late", true, false), child);
        }
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(adder, b.bottom);

    h.touchBegan(Vec2());
    leaving->retain();
    // The node leaves after claiming, so the move and the end reach the bottom node alone. The
    // listener stays registered, as its line in the second touch shows.
    leaving->removeFromParent();
    h.touchMoved(Vec2(1, 1));
    h.touchEnded(Vec2(1, 1));
    b.top->addChild(leaving);
    leaving->release();
    h.touchBegan(Vec2(2, 2));
    h.touchMoved(Vec2(3, 3));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"leaving began", "bottom began", "bottom moved",
                                                 "bottom ended", "late began", "leaving began",
                                                 "bottom began", "late moved", "bottom moved"}));
}

TEST(Touch, ListenerRemovedDuringDispatchIsNotCalledAgainAndLocationsTrack) {
    Harness h;
    Board b(h);
    Journal j;
    auto* second = j.listen("second", true, false);
    auto* first = EventListenerTouchOneByOne::create();
    Vec2 start, previous, now;
    first->onTouchBegan = [&](Touch*, Event*) {
        // The second listener's turn has not come yet in this same dispatch, so the removal must
        // take effect at once and not from the next touch.
        dispatcher()->removeEventListener(second);
        return true;
    };
    first->onTouchMoved = [&](Touch* t, Event*) {
        start = t->getStartLocation();
        previous = t->getPreviousLocation();
        now = t->getLocation();
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(first, b.top);
    dispatcher()->addEventListenerWithSceneGraphPriority(second, b.bottom);
    h.touchBegan(Vec2(1, 1));
    h.touchMoved(Vec2(5, 5));
    // After this move the start is still (1, 1) and the previous place is (5, 5), that of the move
    // before. The first listener sets no call-back for the end, which is allowed.
    h.touchMoved(Vec2(9, 7));
    h.touchEnded(Vec2(9, 7));
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(start, Vec2(1, 1));
    EXPECT_EQ(previous, Vec2(5, 5));
    EXPECT_EQ(now, Vec2(9, 7));
}

// Later phases keep the order of the claims even when the draw order changes under the finger; a
// claim lasts as long as its touch and its registration: a finger down again without an end, or a
// listener removed and registered again, starts over.
TEST(Touch, ClaimsKeepTheirOrderAndEndWithTheTouchOrTheRegistration) {
    Harness h;
    Board b(h);
    Journal j;
    auto* top = j.listen("top", true, false);
    auto* bottom = j.listen("bottom", true, false);
    dispatcher()->addEventListenerWithSceneGraphPriority(top, b.top);
    dispatcher()->addEventListenerWithSceneGraphPriority(bottom, b.bottom);
    h.touchBegan(Vec2(1, 1));
    // Raises the bottom node above the top one after both have claimed. The next move still goes
    // by the order of the claims; the next began uses the new order.
    b.bottom->setLocalZOrder(5);
    h.touchMoved(Vec2(2, 2));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"top began", "bottom began", "top moved", "bottom moved"}));

    j.lines.clear();
    // The bottom listener claimed the lost touch but refuses the next one, so a bottom moved line
    // would betray a claim that was not cleared.
    bottom->onTouchBegan = [&](Touch*, Event*) {
        j.lines.push_back("bottom began");
        return false;
    };
    h.touchBegan(Vec2(3, 3));  // the end of the last touch was lost
    h.touchMoved(Vec2(4, 4));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"bottom began", "top began", "top moved"}));

    j.lines.clear();
    // Unregistering may drop the last reference, so the listener is held until it has been
    // registered again.
    top->retain();
    dispatcher()->removeEventListener(top);
    dispatcher()->addEventListenerWithSceneGraphPriority(top, b.top);
    top->release();
    // Nobody is left to hear this touch: the bottom listener refused it, and the claim of the top
    // one went with its old registration.
    h.touchMoved(Vec2(5, 5));
    h.touchEnded(Vec2(5, 5));
    EXPECT_TRUE(j.lines.empty()) << "the touch was claimed under the old registration";
    h.tap(Vec2(6, 6));
    EXPECT_EQ(j.lines, (std::vector<std::string>{"bottom began", "top began", "top ended"}));
}

TEST(Touch, ListenersDieWithTheirNode) {
    Harness h;
    Board b(h);
    Journal j;
    Node* temp = Node::create();
    b.scene->addChild(temp);
    dispatcher()->addEventListenerWithSceneGraphPriority(j.listen("temp", true, true), temp);
    temp->removeFromParent();
    // The removed node lives on until the frame lets go of the last reference, so the step is
    // needed before the tap.
    h.frame();  // the node is gone
    h.tap(Vec2());
    EXPECT_TRUE(j.lines.empty());
    // The tap alone would not tell a skipped listener from a removed one; the empty list shows
    // that it is gone.
    EXPECT_TRUE(dispatcher()->touchListenersInOrder().empty());
}

TEST(CustomEvents, ReachListenersInRegistrationOrderWithTheirData) {
    Harness h;
    std::vector<int> heard;
    int payload = 42;
    dispatcher()->addCustomEventListener(
        "go", [&](EventCustom* e) { heard.push_back(*static_cast<int*>(e->getUserData())); });
    dispatcher()->addCustomEventListener("go", [&](EventCustom*) { heard.push_back(2); });
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { heard.push_back(3); });
    dispatcher()->dispatchCustomEvent("go", &payload);
    EXPECT_EQ(heard, (std::vector<int>{42, 2}));
    // Removal by name drops both listeners of that name, so the second dispatch adds nothing.
    dispatcher()->removeCustomEventListeners("go");
    dispatcher()->dispatchCustomEvent("go", &payload);
    EXPECT_EQ(heard.size(), 2u);
}

struct Watcher : Ref {
    // The object comes autoreleased, so it lasts until the pool is next cleared; this test runs no
    // frame in between.
    static Watcher* make() { return static_cast<Watcher*>((new Watcher())->autorelease()); }
    void heard(Ref* object) {
        ++count;
        // Stored without a reference, for comparing only.
        last = object;
    }
    int count = 0;
    Ref* last = nullptr;
};

TEST(Notifications, DeliverInOrderFilterBySenderAndSurviveRemovalDuringAPost) {
    Harness h;
    NotificationCenter* center = NotificationCenter::getInstance();
    Watcher* a = Watcher::make();
    Watcher* b = Watcher::make();
    Watcher* sender = Watcher::make();
    std::vector<std::string> order;
    // An observer is known by an address, so that of any object can serve as the key for a plain
    // call-back; removing it later takes the same address.
    center->addObserver(&order, "n", [&](Ref*) {
        order.push_back("first");
        center->removeAllObservers(b);        // removes a later observer mid-post
        center->removeObserver(&order, "n");  // and itself
    });
    center->addObserver(b, callfuncO_selector(Watcher::heard), "n");
    center->addObserver(a, callfuncO_selector(Watcher::heard), "n");
    center->addObserver(a, callfuncO_selector(Watcher::heard), "n");  // kept once
    // Four registrations lead to two deliveries: the first call-back runs and removes itself and
    // b, and a hears the post once because its repeated registration was not kept.
    center->postNotification("n", sender);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    EXPECT_EQ(b->count, 0);
    EXPECT_EQ(a->count, 1);
    EXPECT_EQ(a->last, sender);

    center->addObserver(b, callfuncO_selector(Watcher::heard), "from", sender);
    // Posted by a different sender, so the filtered observer must ignore it; the next post matches
    // and brings its count to 1.
    center->postNotification("from", a);
    center->postNotification("from", sender);
    EXPECT_EQ(b->count, 1);
    // The result is the number of registrations removed, and 1 confirms again that the duplicate
    // was not stored.
    EXPECT_EQ(center->removeAllObservers(a), 1);
    EXPECT_EQ(center->observerCount("n"), 0u);
}

}  // namespace
