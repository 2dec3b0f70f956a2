#pragma once
// ListView: a ScrollView whose widgets are items laid out one after another along its direction
// (top to bottom, or left to right), a margin apart.
//
// Promises:
// - The items are the inner container's widgets in list order; every change (push, insert, remove,
//   margin, gravity, direction) lays them out again at once: the first item touches the top (left)
//   edge, and the inner container grows to hold them all (at least the view's size).
// - Items are placed by their bounding boxes (scale included), across the list by the gravity
//   (centred by default).
// - setItemModel keeps a model widget (retained); pushBackDefaultItem and insertDefaultItem add
//   clones of it, and do nothing without a model.
// - addChild of a widget appends it as an item; other nodes are plain children of the container.

#include "engine/ui/scroll_view.h"

namespace engine::ui {

class ListView : public ScrollView {
  public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();
    bool init() override;
    std::string getDescription() const override { return "ListView"; }

    // The model of the default items (retained); null clears it.
    void setItemModel(Widget* model);
    Widget* getItemModel() const { return m_model; }
    void pushBackDefaultItem();
    void insertDefaultItem(size_t index);
    void pushBackCustomItem(Widget* item);
    // Inserts at `index` (clamped to the end).
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    // The item at `index`, or null.
    Widget* getItem(size_t index) const;
    const Vector<Widget*>& getItems() const { return m_items; }
    // The index of `item`, or -1.
    long getIndex(Widget* item) const { return m_items.getIndex(item); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return m_margin; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return m_gravity; }
    // Lays the items out again (each change already does).
    void refreshView();

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setContentSize(const Size& size) override;
    void setDirection(Direction direction) override;

  protected:
    ListView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;

  private:
    // Adds `child` to the container, as an item at `index` when it is a widget.
    void adopt(Node* child, int localZOrder, size_t index);

    Vector<Widget*> m_items;
    RefPtr<Widget> m_model;
    float m_margin = 0;
    Gravity m_gravity = Gravity::CENTER_HORIZONTAL;
};

}  // namespace engine::ui
