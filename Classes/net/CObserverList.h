#pragma once
// CObserverList: the list behind every observer subject of the online services. Observers are raw
// pointers (an observer removes itself before it goes). A pass calls the observers that were listed
// when it began, in the order they were added: one removed during the pass is not called later in
// it, one added during the pass is first called by the next pass, and a pass started from inside
// another one (an observer that causes a new notification) sees the same rules. Entries removed
// during a pass are dropped when the outermost pass ends. Main thread only.

#include <algorithm>
#include <cstddef>
#include <vector>

template <typename T>
class CObserverList {
  public:
    // Appends `observer`; with `unique`, nothing happens when it is listed already. Null is ignored.
    void add(T* observer, bool unique) {
        if (!observer) return;
        if (unique && std::find(m_vEntries.begin(), m_vEntries.end(), observer) != m_vEntries.end()) return;
        m_vEntries.push_back(observer);
    }

    // Stops calling the first entry holding `observer`; an observer not listed (or null) is ignored.
    void remove(T* observer) {
        if (!observer) return;
        auto found = std::find(m_vEntries.begin(), m_vEntries.end(), observer);
        if (found == m_vEntries.end()) return;
        if (m_iPassDepth == 0) {
            m_vEntries.erase(found);
        } else {
            *found = nullptr;
        }
    }

    // Calls `call(observer)` for each observer listed now, in order, skipping those removed meanwhile.
    template <typename Call>
    void forEach(Call call) {
        ++m_iPassDepth;
        const std::size_t end = m_vEntries.size();
        for (std::size_t i = 0; i < end; ++i) {
            if (T* observer = m_vEntries[i]) call(observer);
        }
        if (--m_iPassDepth == 0) {
            m_vEntries.erase(std::remove(m_vEntries.begin(), m_vEntries.end(), nullptr), m_vEntries.end());
        }
    }

    // The entries held, removed ones included until the pass that holds them ends.
    std::size_t size() const { return m_vEntries.size(); }

  private:
    std::vector<T*> m_vEntries;
    // Passes running now (a pass may start from inside another).
    int m_iPassDepth = 0;
};
