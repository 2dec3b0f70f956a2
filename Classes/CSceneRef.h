#pragma once
// CSceneRef<T>: how a singleton holds a node of a screen without keeping it alive and without
// pointing at it once it is gone. A non-owning pointer that reads null from the moment its node
// leaves the running scene (it is removed, or its scene ends) or is destroyed without having
// entered, through the node's exit watch (engine Node::watchExit). Assigning another node (or null),
// or destroying the pointer, takes the old watch back. Main thread only.

#include <utility>

#include "engine/scene/node.h"

template <typename T>
class CSceneRef {
  public:
    CSceneRef() = default;
    CSceneRef(const CSceneRef&) = delete;
    CSceneRef& operator=(const CSceneRef&) = delete;
    ~CSceneRef() { reset(); }

    CSceneRef& operator=(T* node) {
        if (node != m_node) {
            reset();
            if (node) {
                m_node = node;
                m_watched = node;
                m_watch = m_watched->watchExit([this] { m_node = nullptr, m_watched = nullptr; });
            }
        }
        return *this;
    }
    void reset() {
        if (m_watched) std::exchange(m_watched, nullptr)->unwatchExit(m_watch);
        m_node = nullptr;
    }

    T* get() const { return m_node; }
    T* operator->() const { return m_node; }
    operator T*() const { return m_node; }  // NOLINT: reads as the raw pointer it stands for

  private:
    T* m_node = nullptr;
    // m_node as the node it is, and its exit watch, while it is set.
    engine::Node* m_watched = nullptr;
    int m_watch = 0;
};
