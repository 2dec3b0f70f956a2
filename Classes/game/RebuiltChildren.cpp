#include "game/RebuiltChildren.h"

#include <algorithm>

using namespace engine;

void RebuiltChildren::begin(Node* parent) {
    if (parent != m_parent) m_taken.clear();
    m_parent = parent;
    m_last.swap(m_taken);
    m_taken.clear();
}

Node* RebuiltChildren::take(const Key& key, const std::function<Node*()>& make) {
    const auto last = std::find_if(m_last.begin(), m_last.end(), [&](const auto& entry) {
        return entry.second && entry.second->getParent() == m_parent && entry.first == key;
    });
    Node* child = nullptr;
    if (last != m_last.end()) {
        child = last->second.get();
        m_taken.emplace_back(key, std::move(last->second));
    } else if ((child = make())) {
        m_taken.emplace_back(key, child);
    }
    return child;
}

void RebuiltChildren::end() {
    m_last.clear();
    if (!m_parent) return;
    std::vector<Node*> taken;
    for (const auto& entry : m_taken) taken.push_back(entry.second.get());
    const Vector<Node*> children = m_parent->getChildren();
    for (Node* child : children) {
        if (child->getParent() == m_parent && std::find(taken.begin(), taken.end(), child) == taken.end())
            m_parent->removeChild(child, true);
    }
    // Setting a child's z moves it behind the other children of that z, as adding it would.
    for (Node* child : taken)
        if (child->getParent() == m_parent) child->setLocalZOrder(child->getLocalZOrder());
}
