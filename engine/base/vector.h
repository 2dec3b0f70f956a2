/*
 * Wraps a `std::vector` of pointers and ties one reference to each slot: storing a pointer retains
 * it, taking it out releases it, and moves and swaps carry the references along without touching
 * the counts. Elements must not be null, because they are dereferenced unchecked. An object stored
 * twice holds two references.
 */
#pragma once
// A vector of Ref objects that holds one reference to each element while it is stored.

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class Vector {
  public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(const Vector& other) : m_data(other.m_data) { retainAll(); }
    Vector(Vector&& other) noexcept : m_data(std::move(other.m_data)) {}
    ~Vector() { clear(); }
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy retains the incoming elements; after the swap its destructor releases the
            // old ones.
            Vector copy(other);
            m_data.swap(copy.m_data);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        // The old elements land in `other` and keep their references until it is cleared,
        // reassigned or destroyed.
        m_data.swap(other.m_data);
        return *this;
    }

    void pushBack(T object) {
        object->retain();
        m_data.push_back(object);
    }
    void insert(size_t index, T object) {
        object->retain();
        m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    // Removes the first occurrence; returns whether it was there.
    bool eraseObject(T object) {
        auto it = std::find(m_data.begin(), m_data.end(), object);
        if (it == m_data.end()) return false;
        // The slot goes before the release, so a destructor that looks into this vector no longer
        // finds the dying object.
        m_data.erase(it);
        object->release();
        return true;
    }
    void erase(size_t index) {
        T object = m_data[index];
        m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    void popBack() {
        T object = m_data.back();
        m_data.pop_back();
        object->release();
    }
    void clear() {
        // Emptied by a swap first, so destructors run by the releases see an empty vector and
        // cannot disturb the loop.
        std::vector<T> old;
        old.swap(m_data);
        for (T object : old) object->release();
    }
    void replace(size_t index, T object) {
        // Retaining first matters when an object replaces itself: a count of 1 goes to 2 and back
        // to 1 instead of reaching 0.
        object->retain();
        m_data[index]->release();
        m_data[index] = object;
    }

    bool contains(T object) const { return std::find(m_data.begin(), m_data.end(), object) != m_data.end(); }
    long getIndex(T object) const {
        auto it = std::find(m_data.begin(), m_data.end(), object);
        return it == m_data.end() ? -1 : static_cast<long>(it - m_data.begin());
    }
    T at(size_t index) const { return m_data.at(index); }
    T front() const { return m_data.front(); }
    T back() const { return m_data.back(); }
    size_t size() const { return m_data.size(); }
    bool empty() const { return m_data.empty(); }
    void reserve(size_t n) { m_data.reserve(n); }

    // Reordering keeps every reference; callers never insert through the iterators.
    iterator begin() { return m_data.begin(); }
    iterator end() { return m_data.end(); }
    const_iterator begin() const { return m_data.begin(); }
    const_iterator end() const { return m_data.end(); }
    const std::vector<T>& data() const { return m_data; }

  private:
    void retainAll() {
        for (T object : m_data) object->retain();
    }
    std::vector<T> m_data;
};

}  // namespace engine
