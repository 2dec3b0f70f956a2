#pragma once
// CNetworkSubject: the network observers of the online services, told of every finished service
// action. An observer is added once however often it is added; removing it, also from inside its
// own OnNetworkNotify, is safe, and the rules of a notification pass are those of CObserverList.
// Main thread only.

#include <cstddef>

#include "net/CObserverList.h"
#include "net/INetworkObserver.h"

class CNetworkSubject {
  public:
    // Adds `observer` unless it is registered already.
    void AddNetworkObserver(INetworkObserver* observer);
    // Stops calling `observer` (the flag changes nothing); an observer not registered is ignored.
    void DelNetworkObserver(INetworkObserver* observer, bool flag = false);
    // Calls every registered observer with the action and its result, in the order they were added.
    void NotifyNetworkObserver(int actionId, STNotifyState state);
    // The entries held (for tests: removed observers stay until their pass ends).
    std::size_t GetNetworkObserverCount() const { return m_observers.size(); }

  private:
    CObserverList<INetworkObserver> m_observers;
};
