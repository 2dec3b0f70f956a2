/*
 * Passes registration and notification straight to the shared list; the true given to add is what
 * refuses a second entry for an observer.
 */
#include "net/CNetworkSubject.h"

void CNetworkSubject::AddNetworkObserver(INetworkObserver* observer) {
    m_observers.add(observer, true);
}

void CNetworkSubject::DelNetworkObserver(INetworkObserver* observer, bool /*flag*/) {
    m_observers.remove(observer);
}

void CNetworkSubject::NotifyNetworkObserver(int actionId, STNotifyState state) {
    m_observers.forEach([&](INetworkObserver* observer) { observer->OnNetworkNotify(actionId, state); });
}
