#pragma once
// CSubject: the list of Facebook event observers. An observer added twice is listed, and called,
// twice; removing takes away its first entry. Removing or adding during a notification is safe (the
// rules of CObserverList). Main thread only.

#include "net/CObserverList.h"
#include "net/Observer.h"

class CSubject {
  public:
    // Appends `observer`, also when it is listed already.
    void AddObserver(Observer* observer);
    // Removes the first entry of `observer`, if any.
    void DelObserver(Observer* observer);
    // Calls OnNotify(event, error) on every listed observer in list order.
    void NotifyObserver(int event, int error);

  private:
    CObserverList<Observer> m_observers;
};
