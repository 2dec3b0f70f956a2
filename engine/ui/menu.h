#pragma once
// Menu (namespace engine): a layer of menu items that dispatches taps to the item under the finger.
//
// Promises:
// - The menu registers one touch listener with scene-graph priority, swallowing by default
//   (setSwallowTouches(false) lets touches through). It claims a touch that begins on an enabled,
//   visible item of some size (the topmost one where items overlap) while the menu is enabled and
//   visible.
// - The item under the finger is selected; moving onto another item moves the selection; the item
//   under the finger when the touch ends is activated (its call-back runs); a cancelled touch
//   activates nothing.
// - A menu is created full-screen: anchor ignored for positioning, positioned at the window's centre,
//   items added in order with their index as local z.

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"
#include "engine/ui/menu_item.h"

namespace engine {

class Menu : public Layer {
  public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    // A menu of the given items (nulls are skipped).
    template <typename... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        Vector<MenuItem*> items;
        for (MenuItem* item : {first, static_cast<MenuItem*>(rest)...})
            if (item) items.pushBack(item);
        return createWithArray(items);
    }
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);
    ~Menu() override;
    std::string getDescription() const override { return "Menu"; }

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // The item selected by the touch in progress, or null.
    MenuItem* getSelectedItem() const { return m_selectedItem.get(); }
    State getState() const { return m_state; }

    // Stacks the items from top to bottom around the menu's origin, `padding` apart.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    // Lines the items up from left to right around the menu's origin, `padding` apart.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    // The listener's call-backs.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    void onExit() override;

    static constexpr float kDefaultPadding = 5;

  protected:
    Menu() = default;
    // The topmost enabled, visible item under the touch, or null.
    MenuItem* getItemForTouch(const Touch* touch) const;

    bool m_enabled = false;
    // Held: the item may be taken out of the menu while a finger is still on it.
    RefPtr<MenuItem> m_selectedItem;
    State m_state = State::WAITING;

  private:
    void select(MenuItem* item);
    void finishTouch(bool activate);

    int m_touchId = -1;
    RefPtr<EventListenerTouchOneByOne> m_listener;
};

}  // namespace engine
