#pragma once
// How finished service actions reach the screens: an observer interface and its result record.

// The result of one finished action, passed by value.
struct STNotifyState {
    // The action succeeded.
    bool success = false;
    // 0 success; -1 transfer, JSON or Facebook failure; 100 no network; else the reply's "errcode".
    int errcode = 0;
    // Values whose meaning depends on the action; -1 when it has none.
    int param1 = -1;
    int param2 = -1;
};

class INetworkObserver {
  public:
    // Action `actionId` finished with `state` (id 0: a Facebook event).
    virtual void OnNetworkNotify(int actionId, STNotifyState state) = 0;

  protected:
    INetworkObserver() = default;
    ~INetworkObserver() = default;
};
