#pragma once
// CNetworkSubject: the list of network observers of the online services. Observers are held as raw
// pointers (an observer removes itself before it goes); removing empties the entry, and the next
// notification pass erases empty entries, so removing inside a notification is safe. Main thread only.

#include <vector>

#include "net/INetworkObserver.h"

class CNetworkSubject {
  public:
    // Adds `observer` unless it is registered already.
    void AddNetworkObserver(INetworkObserver* observer);
    // Stops calling `observer` (the flag changes nothing); an observer not registered is ignored.
    void DelNetworkObserver(INetworkObserver* observer, bool flag = false);
    // Calls every registered observer with the action and its result, in the order they were added.
    void NotifyNetworkObserver(int actionId, STNotifyState state);

  private:
    std::vector<INetworkObserver*> m_vObservers;
};
