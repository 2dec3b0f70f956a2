#pragma once
// The children of one node that each rebuild of the plate outline makes again: a rebuild asks for
// every child by a key of all it is made from, and gets the child of the last rebuild made from the
// same key, or a new one. A cut changes a few edges of the outline, so most children are kept.
//
// After end(), the parent holds exactly the children taken since begin(), among children of one z
// in the order they were taken, as if all had been made afresh in that order.
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"

class RebuiltChildren {
  public:
    // What a child is made from: its kind, a whole number and up to five points (unused ones zero).
    struct Key {
        int kind = 0;
        int number = 0;
        std::array<engine::Vec2, 5> points{};
        bool operator==(const Key& other) const {
            return kind == other.kind && number == other.number && points == other.points;
        }
    };

    // Starts a rebuild of the children of `parent`; a parent other than the last one starts afresh.
    void begin(engine::Node* parent);
    // The child of the last rebuild made from `key` while it is still under the parent, or else
    // what `make` adds to the parent (which may be null: nothing was made).
    engine::Node* take(const Key& key, const std::function<engine::Node*()>& make);
    // Removes, with clean-up, the parent's children not taken since begin(), and orders the rest.
    void end();

  private:
    engine::Node* m_parent = nullptr;
    std::vector<std::pair<Key, engine::RefPtr<engine::Node>>> m_last;
    std::vector<std::pair<Key, engine::RefPtr<engine::Node>>> m_taken;
    size_t m_next = 0;  // where the next search of m_last starts
};
