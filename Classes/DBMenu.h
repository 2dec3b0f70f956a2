#pragma once
// DBMenu: a menu whose touches pass through. It selects and activates its items like the engine's
// menu, but a touch that lands on an item also reaches what lies below (its listener does not
// swallow). Nothing in the game creates one yet.

#include <vector>

#include "engine/ui/menu.h"

class DBMenu : public engine::Menu {
  public:
    // A menu of the given items; a null first item gives an empty menu (later nulls are skipped).
    template <typename... Items>
    static DBMenu* create(engine::MenuItem* first, Items*... rest) {
        return createWithItems(first, {static_cast<engine::MenuItem*>(rest)...});
    }
    static DBMenu* create() { return createWithArray(engine::Vector<engine::MenuItem*>()); }
    static DBMenu* createWithItem(engine::MenuItem* item) { return createWithItems(item, {}); }
    static DBMenu* createWithItems(engine::MenuItem* first, const std::vector<engine::MenuItem*>& rest);
    static DBMenu* createWithArray(const engine::Vector<engine::MenuItem*>& items);

    // An empty menu.
    bool init() override;
    // The engine menu's set-up of the items, with a listener that lets touches through.
    bool initWithArray(const engine::Vector<engine::MenuItem*>& items) override;

    std::string getDescription() const override { return "DBMenu"; }

  protected:
    DBMenu() = default;
};
