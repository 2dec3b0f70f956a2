/*
 * Forwards observers and events to the list, where the false passed on adding lets duplicates in.
 */
#include "net/CSubject.h"

void CSubject::AddObserver(Observer* observer) {
    m_observers.add(observer, false);
}

void CSubject::DelObserver(Observer* observer) {
    m_observers.remove(observer);
}

void CSubject::NotifyObserver(int event, int error) {
    m_observers.forEach([&](Observer* observer) { observer->OnNotify(event, error); });
}
