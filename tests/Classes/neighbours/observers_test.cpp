// CNetworkSubject: observers added once, removal safe inside a notification.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "net/CNetworkSubject.h"

namespace {

class Observer : public INetworkObserver {
  public:
    explicit Observer(std::function<void(Observer&)> onCall = nullptr) : m_onCall(std::move(onCall)) {}
    void OnNetworkNotify(int actionId, STNotifyState state) override {
        ids.push_back(actionId);
        last = state;
        if (m_onCall) m_onCall(*this);
    }
    std::vector<int> ids;
    STNotifyState last;

  private:
    std::function<void(Observer&)> m_onCall;
};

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

TEST(NetworkSubject, AnObserverRemovedInsideAPassIsNotCalledLaterInIt) {
    CNetworkSubject subject;
    Observer second;
    Observer first([&](Observer&) { subject.DelNetworkObserver(&second); });
    subject.AddNetworkObserver(&first);
    subject.AddNetworkObserver(&second);
    subject.NotifyNetworkObserver(15, state(0, -1));
    EXPECT_TRUE(second.ids.empty());
}

TEST(NetworkSubject, ARemovedObserverAddedAgainIsCalledOnce) {
    CNetworkSubject subject;
    Observer observer;
    subject.AddNetworkObserver(&observer);
    subject.DelNetworkObserver(&observer);
    subject.AddNetworkObserver(&observer);
    subject.NotifyNetworkObserver(9, state(0, -1));
    EXPECT_EQ(observer.ids, std::vector<int>{9});
}

TEST(NetworkSubject, RemovingAStrangerOrNothingIsHarmless) {
    CNetworkSubject subject;
    Observer stranger;
    subject.DelNetworkObserver(&stranger);
    subject.DelNetworkObserver(nullptr);
    subject.NotifyNetworkObserver(3, state(0, -1));
    EXPECT_TRUE(stranger.ids.empty());
}

}  // namespace
