#pragma once
// An ordered map whose Ref values hold one reference each while stored.

#include <map>
#include <utility>

namespace engine {

template <typename K, typename V>
class Map {
  public:
    Map() = default;
    Map(const Map& other) : m_data(other.m_data) {
        for (auto& entry : m_data) entry.second->retain();
    }
    Map& operator=(const Map& other) {
        if (this != &other) {
            Map copy(other);
            m_data.swap(copy.m_data);
        }
        return *this;
    }
    ~Map() { clear(); }

    // Stores value under key, replacing (and releasing) what was there.
    void insert(const K& key, V value) {
        value->retain();
        auto it = m_data.find(key);
        if (it != m_data.end()) {
            it->second->release();
            it->second = value;
        } else {
            m_data.emplace(key, value);
        }
    }
    // The value under key, or null.
    V at(const K& key) const {
        auto it = m_data.find(key);
        return it == m_data.end() ? nullptr : it->second;
    }
    bool erase(const K& key) {
        auto it = m_data.find(key);
        if (it == m_data.end()) return false;
        V value = it->second;
        m_data.erase(it);
        value->release();
        return true;
    }
    void clear() {
        // Released after the map is empty: a release may run code that reads or changes this map.
        std::map<K, V> old = std::exchange(m_data, {});
        for (auto& entry : old) entry.second->release();
    }
    size_t size() const { return m_data.size(); }
    bool empty() const { return m_data.empty(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

  private:
    std::map<K, V> m_data;
};

}  // namespace engine
