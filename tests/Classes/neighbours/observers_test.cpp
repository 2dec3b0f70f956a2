// The observer subjects of the online services: network observers added once, removal and addition
// safe inside a notification (nested ones included), Facebook observers listed as often as added.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "net/CDownloadSubject.h"
#include "net/CNetworkSubject.h"
#include "net/CSubject.h"

namespace {

// Records the ids it is called with, in order, and then runs an optional action, which is how the
// tests change the subject from inside a notification.
class Observer : public INetworkObserver {
  public:
    explicit Observer(std::function<void(Observer&)> onCall = nullptr) : m_onCall(std::move(onCall)) {}
    void OnNetworkNotify(int actionId, STNotifyState state) override {
        ids.push_back(actionId);
        last = state;
        // Runs after the id is recorded, so an action can tell its first call from a later one by
        // the size of ids. The check is needed because calling an empty std::function throws.
        if (m_onCall) m_onCall(*this);
    }
    std::vector<int> ids;
    STNotifyState last;

  private:
    std::function<void(Observer&)> m_onCall;
};

// Builds an answer in which success follows from the error code: 0 is a success, anything else a
// failure.
STNotifyState state(int errcode, int param2) {
    STNotifyState s;
    s.success = errcode == 0;
    s.errcode = errcode;
    s.param2 = param2;
    return s;
}

TEST(NetworkSubject, AnObserverAddedTwiceIsCalledOnce) {
    CNetworkSubject subject;
    Observer observer;
    subject.AddNetworkObserver(&observer);
    subject.AddNetworkObserver(&observer);
    subject.NotifyNetworkObserver(27, state(0, 77));
    EXPECT_EQ(observer.ids, std::vector<int>{27});
    EXPECT_TRUE(observer.last.success);
    EXPECT_EQ(observer.last.param2, 77);
}

// The observer leaves during its own call. The one behind it must still get notification 1, so the
// removal may not shift the pass over it.
TEST(NetworkSubject, AnObserverRemovingItselfIsNotCalledAgain) {
    CNetworkSubject subject;
    Observer* self = nullptr;
    Observer leaving([&](Observer& o) { subject.DelNetworkObserver(&o, false); });
    Observer staying;
    self = &leaving;
    subject.AddNetworkObserver(self);
    subject.AddNetworkObserver(&staying);
    subject.NotifyNetworkObserver(1, state(0, -1));
    subject.NotifyNetworkObserver(2, state(-1, -1));
    EXPECT_EQ(leaving.ids, std::vector<int>{1});
    EXPECT_EQ(staying.ids, (std::vector<int>{1, 2}));
}

// The first observer removes the second before the pass reaches it. A removed observer may already
// be destroyed by its owner, so the pass must not call it from an older view of the list.
TEST(NetworkSubject, AnObserverRemovedInsideAPassIsNotCalledLaterInIt) {
    CNetworkSubject subject;
    Observer second;
    Observer first([&](Observer&) { subject.DelNetworkObserver(&second); });
    subject.AddNetworkObserver(&first);
    subject.AddNetworkObserver(&second);
    subject.NotifyNetworkObserver(15, state(0, -1));
    EXPECT_TRUE(second.ids.empty());
}

// Removal must not leave a mark that blocks a later addition, nor a second entry that would call
// the observer twice.
TEST(NetworkSubject, ARemovedObserverAddedAgainIsCalledOnce) {
    CNetworkSubject subject;
    Observer observer;
    subject.AddNetworkObserver(&observer);
    subject.DelNetworkObserver(&observer);
    subject.AddNetworkObserver(&observer);
    subject.NotifyNetworkObserver(9, state(0, -1));
    EXPECT_EQ(observer.ids, std::vector<int>{9});
}

// Neither an observer that was never added nor a null pointer matches an entry; the notification
// that follows runs and reaches nobody.
TEST(NetworkSubject, RemovingAStrangerOrNothingIsHarmless) {
    CNetworkSubject subject;
    Observer stranger;
    subject.DelNetworkObserver(&stranger);
    subject.DelNetworkObserver(nullptr);
    subject.NotifyNetworkObserver(3, state(0, -1));
    EXPECT_TRUE(stranger.ids.empty());
}

TEST(NetworkSubject, ASelfRemovedObserverLeavesNoEntryAfterThePass) {
    CNetworkSubject subject;
    Observer leaving([&](Observer& o) { subject.DelNetworkObserver(&o); });
    Observer staying;
    subject.AddNetworkObserver(&leaving);
    subject.AddNetworkObserver(&staying);
    subject.NotifyNetworkObserver(1, state(0, -1));
    // Counted after the pass: the entry given up during it is gone by then, and only the staying
    // observer is left.
    EXPECT_EQ(subject.GetNetworkObserverCount(), 1u);
    subject.DelNetworkObserver(&staying);
    EXPECT_EQ(subject.GetNetworkObserverCount(), 0u) << "outside a pass an entry goes at once";
}

// The late observer is not part of the pass that adds it. The second pass runs the same action and
// adds it again, but a duplicate is ignored, so late gets id 2 just once.
TEST(NetworkSubject, AnObserverAddedDuringAPassIsFirstCalledByTheNextOne) {
    CNetworkSubject subject;
    Observer late;
    Observer adding([&](Observer&) { subject.AddNetworkObserver(&late); });
    subject.AddNetworkObserver(&adding);
    subject.NotifyNetworkObserver(1, state(0, -1));
    EXPECT_TRUE(late.ids.empty());
    subject.NotifyNetworkObserver(2, state(0, -1));
    EXPECT_EQ(late.ids, std::vector<int>{2});
    EXPECT_EQ(adding.ids, (std::vector<int>{1, 2}));
}

TEST(NetworkSubject, ANotificationInsideANotificationSkipsNobody) {
    // The first observer leaves and causes a second notification from inside its own call, as a
    // screen does when an answer from the cache arrives inside a request.
    CNetworkSubject subject;
    Observer second;
    Observer third;
    Observer first([&](Observer& o) {
        // The nested notification would come back here if the removal failed; returning then ends
        // the recursion and leaves a second id for the checks below to catch.
        if (o.ids.size() > 1) return;
        subject.DelNetworkObserver(&o);
        subject.NotifyNetworkObserver(2, state(0, -1));
    });
    subject.AddNetworkObserver(&first);
    subject.AddNetworkObserver(&second);
    subject.AddNetworkObserver(&third);
    subject.NotifyNetworkObserver(1, state(0, -1));
    EXPECT_EQ(first.ids, std::vector<int>{1});
    // The nested pass runs to its end before the outer one goes on, hence 2 before 1. If the
    // nested pass erased the first entry while the outer pass was still walking the list, the
    // others would move up and second could miss id 1.
    EXPECT_EQ(second.ids, (std::vector<int>{2, 1}));
    EXPECT_EQ(third.ids, (std::vector<int>{2, 1}));
    EXPECT_EQ(subject.GetNetworkObserverCount(), 2u);
}

// The same rules in one run: a double addition gives one call, an observer may remove itself
// during a pass, and the one behind it gets both ids.
TEST(DownloadSubject, FollowsTheRulesOfTheNetworkSubject) {
    CDownloadSubject subject;
    Observer leaving([&](Observer& o) { subject.DelDownloadObserver(&o); });
    Observer staying;
    subject.AddDownloadObserver(&leaving);
    subject.AddDownloadObserver(&leaving);
    subject.AddDownloadObserver(&staying);
    subject.NotifyDownloadObserver(77, state(0, -1));
    subject.NotifyDownloadObserver(78, state(-1, -1));
    EXPECT_EQ(leaving.ids, std::vector<int>{77});
    EXPECT_EQ(staying.ids, (std::vector<int>{77, 78}));
    EXPECT_FALSE(staying.last.success);
}

// The leading colons pick the global Observer of the Facebook subject; the plain name would mean
// the recording class above, which has a different callback.
class FacebookObserver : public ::Observer {
  public:
    explicit FacebookObserver(std::function<void()> onCall = nullptr) : m_onCall(std::move(onCall)) {}
    void OnNotify(int event, int error) override {
        events.push_back(event);
        errors.push_back(error);
        if (m_onCall) m_onCall();
    }
    std::vector<int> events;
    std::vector<int> errors;

  private:
    std::function<void()> m_onCall;
};

// This subject keeps duplicates, unlike the network one. Two additions give two calls with event
// 8, and one removal takes away one entry, so event 9 arrives once.
TEST(FacebookSubject, AnObserverAddedTwiceIsCalledTwiceAndRemovedOneEntryAtATime) {
    CSubject subject;
    FacebookObserver observer;
    subject.AddObserver(&observer);
    subject.AddObserver(&observer);
    subject.NotifyObserver(8, 0);
    EXPECT_EQ(observer.events, (std::vector<int>{8, 8}));
    subject.DelObserver(&observer);
    subject.NotifyObserver(9, -1);
    EXPECT_EQ(observer.events, (std::vector<int>{8, 8, 9}));
    EXPECT_EQ(observer.errors.back(), -1);
}

// The action runs in both passes: the first removes later before its turn, the second asks to
// remove an observer that is no longer listed.
TEST(FacebookSubject, RemovingDuringANotificationIsSafe) {
    CSubject subject;
    FacebookObserver later;
    FacebookObserver first([&] { subject.DelObserver(&later); });
    subject.AddObserver(&first);
    subject.AddObserver(&later);
    subject.NotifyObserver(0, 0);
    subject.NotifyObserver(3, 0);
    EXPECT_EQ(first.events, (std::vector<int>{0, 3}));
    EXPECT_TRUE(later.events.empty());
}

}  // namespace
