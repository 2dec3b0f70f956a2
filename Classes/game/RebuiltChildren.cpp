#include "game/RebuiltChildren.h"

#include <algorithm>

using namespace engine;

void RebuiltChildren::begin(Node* parent) {
    if (parent != m_parent) m_taken.clear();
    m_parent = parent;
    m_last.swap(m_taken);
    m_taken.clear();
    m_next = 0;
}

Node* RebuiltChildren::take(const Key& key, const std::function<Node*()>& make) {
    // A rebuild asks in about the order of the last one: the search starts behind the last find.
    const size_t count = m_last.size();
    for (size_t step = 0; step < count; ++step) {
        auto& [lastKey, child] = m_last[(m_next + step) % count];
        if (!child || child->getParent() != m_parent || !(lastKey == key)) continue;
        m_next = (m_next + step + 1) % count;
        Node* found = child.get();
        m_taken.emplace_back(key, std::move(child));
        return found;
    }
    Node* made = make();
    if (made) m_taken.emplace_back(key, made);
    return made;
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
