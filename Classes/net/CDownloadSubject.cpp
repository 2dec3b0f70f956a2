/*
 * Passes each call on to one observer list; a notification hands the same id and state to the
 * observers the list visits.
 */
#include "net/CDownloadSubject.h"

void CDownloadSubject::AddDownloadObserver(INetworkObserver* observer) {
    m_observers.add(observer, true);
}

void CDownloadSubject::DelDownloadObserver(INetworkObserver* observer, bool /*flag*/) {
    m_observers.remove(observer);
}

void CDownloadSubject::NotifyDownloadObserver(int downloadId, STNotifyState state) {
    m_observers.forEach([&](INetworkObserver* observer) { observer->OnNetworkNotify(downloadId, state); });
}
