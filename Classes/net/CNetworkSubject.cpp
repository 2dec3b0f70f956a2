#include "net/CNetworkSubject.h"

#include <algorithm>

void CNetworkSubject::AddNetworkObserver(INetworkObserver* observer) {
    if (!observer) return;
    if (std::find(m_vObservers.begin(), m_vObservers.end(), observer) != m_vObservers.end()) return;
    m_vObservers.push_back(observer);
}

void CNetworkSubject::DelNetworkObserver(INetworkObserver* observer, bool /*flag*/) {
    if (!observer) return;
    auto found = std::find(m_vObservers.begin(), m_vObservers.end(), observer);
    if (found != m_vObservers.end()) *found = nullptr;
}

void CNetworkSubject::NotifyNetworkObserver(int actionId, STNotifyState state) {
    // By index: observers may be added or removed by the calls.
    for (size_t i = 0; i < m_vObservers.size();) {
        if (INetworkObserver* observer = m_vObservers[i]) {
            observer->OnNetworkNotify(actionId, state);
            ++i;
        } else {
            m_vObservers.erase(m_vObservers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
