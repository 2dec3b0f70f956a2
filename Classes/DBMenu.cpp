/*
 * Builds menus whose factories all end in createWithArray, and turns touch swallowing off in
 * initWithArray once the base set-up has succeeded.
 */
#include "DBMenu.h"

using namespace engine;

DBMenu* DBMenu::createWithItems(MenuItem* first, const std::vector<MenuItem*>& rest) {
    Vector<MenuItem*> items;
    if (first) {
        items.pushBack(first);
        for (MenuItem* item : rest)
            if (item) items.pushBack(item);
    }
    return createWithArray(items);
}

DBMenu* DBMenu::createWithArray(const Vector<MenuItem*>& items) {
    auto* menu = new DBMenu();
    if (menu->initWithArray(items)) return static_cast<DBMenu*>(menu->autorelease());
    delete menu;
    return nullptr;
}

// Goes through initWithArray so that an empty menu lets touches through too.
bool DBMenu::init() {
    return initWithArray(Vector<MenuItem*>());
}

bool DBMenu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Menu::initWithArray(items)) return false;
    setSwallowTouches(false);
    return true;
}
