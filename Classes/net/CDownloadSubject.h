#pragma once
// CDownloadSubject: the observers of profile-picture downloads, told of each finished download under
// the low 32 bits of the player's 64-bit id. Same rules as CNetworkSubject. Main thread only.

#include "net/CObserverList.h"
#include "net/INetworkObserver.h"

class CDownloadSubject {
  public:
    // Adds `observer` unless it is registered already.
    void AddDownloadObserver(INetworkObserver* observer);
    // Stops calling `observer` (the flag changes nothing); an observer not registered is ignored.
    void DelDownloadObserver(INetworkObserver* observer, bool flag = false);
    // Calls every registered observer with the download's id and its result.
    void NotifyDownloadObserver(int downloadId, STNotifyState state);

  private:
    CObserverList<INetworkObserver> m_observers;
};
