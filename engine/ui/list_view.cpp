/*
 * Lays widgets out in a row or column inside a scroll view's inner container. The order comes from
 * m_items, kept beside the container's children, so an item's z-order does not affect its place.
 * Insertions pass through adopt and removals through removeChild or removeAllChildrenWithCleanup;
 * these update the list and the container together and then call refreshView, which recomputes the
 * inner size and all item positions from scratch.
 */
#include "engine/ui/list_view.h"

#include <algorithm>

namespace engine::ui {

ListView* ListView::create() {
    return createWithInit(new ListView());
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    refreshView();
    return true;
}

void ListView::setItemModel(Widget* model) {
    m_model = model;
}

void ListView::pushBackDefaultItem() {
    insertDefaultItem(m_items.size());
}

void ListView::insertDefaultItem(size_t index) {
    // Adds a fresh clone, so the model itself stays out of the list.
    if (m_model) insertCustomItem(m_model->clone(), index);
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, m_items.size());
}

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item) return;
    adopt(item, item->getLocalZOrder(), index);
}

void ListView::adopt(Node* child, int localZOrder, size_t index) {
    if (!child) return;
    auto* item = dynamic_cast<Widget*>(child);
    if (!item) {
        // Plain nodes stay out of m_items, so refreshView does not count or move them.
        ScrollView::addChild(child, localZOrder);
        return;
    }
    if (item->getParent()) return;  // Node::addChild would refuse it; keep the list consistent
    // An index past the end appends: with 3 items, index 10 becomes 3.
    m_items.insert(std::min(index, m_items.size()), item);
    ScrollView::addChild(item, localZOrder);
    refreshView();
}

void ListView::removeItem(size_t index) {
    if (Widget* item = getItem(index)) removeChild(item, true);
}

void ListView::removeLastItem() {
    // On an empty list size() - 1 would wrap round to a huge index.
    if (!m_items.empty()) removeItem(m_items.size() - 1);
}

void ListView::removeAllItems() {
    removeAllChildrenWithCleanup(true);
}

Widget* ListView::getItem(size_t index) const {
    return index < m_items.size() ? m_items.at(index) : nullptr;
}

void ListView::setItemsMargin(float margin) {
    m_margin = margin;
    refreshView();
}

void ListView::setGravity(Gravity gravity) {
    m_gravity = gravity;
    refreshView();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    refreshView();
}

void ListView::setContentSize(const Size& size) {
    // The base goes first because refreshView reads the new size for the view and the cross axis.
    ScrollView::setContentSize(size);
    refreshView();
}

void ListView::refreshView() {
    // With no inner container there is nothing to size or place, so a size or direction change
    // that early has no effect on layout.
    if (!getInnerContainer()) return;
    const bool horizontal = getDirection() == Direction::HORIZONTAL;
    float total = 0;
    for (Widget* item : m_items) {
        const Size box = item->getBoundingBox().size;
        total += horizontal ? box.width : box.height;
    }
    // There is one gap fewer than items: three items 50 high with margin 10 need 150 + 20 = 170.
    if (m_items.size() > 1) total += m_margin * float(m_items.size() - 1);
    const Size& view = getContentSize();
    setInnerContainerSize(horizontal ? Size(total, view.height) : Size(view.width, total));
    // Read back rather than reusing total, because the container is at least as large as the view.
    // If the three items above sit in a view 200 high, inner.height is 200 and their lower edges
    // land at 150, 90 and 30, leaving the spare room at the bottom.
    const Size& inner = getInnerContainerSize();

    // Each item's bounding box is placed; its position follows from where its anchor sits in the box.
    float cursor = horizontal ? 0 : inner.height;
    for (Widget* item : m_items) {
        const Rect box = item->getBoundingBox();
        // A 40 x 50 item anchored at its centre gives (20, 25), so a corner at (0, 150) becomes
        // position (20, 175).
        const Vec2 anchorInBox = item->getPosition() - box.origin;
        Vec2 corner;
        if (horizontal) {
            corner.x = cursor;
            cursor += box.size.width + m_margin;
            // A gravity meant for the other direction, such as LEFT here, falls to the default and
            // centres the item.
            switch (m_gravity) {
                case Gravity::TOP:
                    corner.y = inner.height - box.size.height;
                    break;
                case Gravity::BOTTOM:
                    corner.y = 0;
                    break;
                default:
                    corner.y = (inner.height - box.size.height) / 2;
                    break;
            }
        } else {
            // Vertical lists fill downwards from the top while y grows upwards, so the item's
            // height is subtracted before placing it and the margin after.
            corner.y = cursor - box.size.height;
            cursor = corner.y - m_margin;
            switch (m_gravity) {
                case Gravity::LEFT:
                    corner.x = 0;
                    break;
                case Gravity::RIGHT:
                    corner.x = inner.width - box.size.width;
                    break;
                default:
                    corner.x = (inner.width - box.size.width) / 2;
                    break;
            }
        }
        item->setPosition(corner + anchorInBox);
    }
}

void ListView::addChild(Node* child) {
    // The null test is needed here because the z-order is read before adopt can reject a null
    // child.
    adopt(child, child ? child->getLocalZOrder() : 0, m_items.size());
}
void ListView::addChild(Node* child, int localZOrder) {
    adopt(child, localZOrder, m_items.size());
}
void ListView::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->setTag(tag);
    adopt(child, localZOrder, m_items.size());
}
void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->setName(name);
    adopt(child, localZOrder, m_items.size());
}

void ListView::removeChild(Node* child, bool cleanup) {
    auto* item = dynamic_cast<Widget*>(child);
    // Erasing first also tells whether the child was an item; removing a plain node leaves the
    // layout as it was.
    const bool wasItem = item && m_items.eraseObject(item);
    ScrollView::removeChild(child, cleanup);
    if (wasItem) refreshView();
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    // Emptied before the refresh, which then finds a total of 0 and lets the container fall back
    // to the view's size.
    m_items.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    refreshView();
}

Widget* ListView::createCloneInstance() const {
    return createWithInit(new ListView());
}

void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) return;
    // The clone gets its own model, so later changes to one list's model do not show in the
    // other's new items.
    m_model = list->m_model ? list->m_model->clone() : nullptr;
    // Margin and gravity are set without a layout pass; items pushed by copyClonedChildren trigger
    // it.
    m_margin = list->m_margin;
    m_gravity = list->m_gravity;
}

void ListView::copyClonedChildren(const Widget* model) {
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) return;
    // Walks m_items rather than the children so the clone keeps the list order, whatever the draw
    // order is.
    for (Widget* item : list->m_items) pushBackCustomItem(item->clone());
    for (const Node* child : list->getChildren()) {
        // Widgets were already cloned as items above; cloning them here would duplicate them.
        if (dynamic_cast<const Widget*>(child)) continue;
        if (Node* copy = cloneNode(child)) ScrollView::addChild(copy, child->getLocalZOrder());
    }
}

}  // namespace engine::ui
