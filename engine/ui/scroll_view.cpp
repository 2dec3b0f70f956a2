/*
 * Moves an inner container inside a clipping view, with the Scroller deciding the offset and this
 * class carrying it to the node. Touches arrive directly or through interceptTouchEvent from
 * widgets inside, and both paths meet in handleTouch, which follows one finger at a time. Timed
 * moves, inertia and bounces advance in update(). Dragging and frame steps both pass through
 * applyOffset, which moves the container and sends the events. The container's position and the
 * scroller's offset must agree before a motion starts, so syncFromContainer runs ahead of drags
 * and timed moves.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/input/touch.h"

namespace engine::ui {

ScrollView* ScrollView::create() {
    return createWithInit(new ScrollView());
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    m_inner = Layout::create();
    m_inner->setName("innerContainer");
    // The qualified call is needed: the class's own addChild would put the container into itself.
    Layout::addChild(m_inner, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    m_scroller.setBounceEnabled(false);
    setDirection(Direction::VERTICAL);
    return true;
}

// --- inner container

void ScrollView::setInnerContainerSize(const Size& size) {
    // Keeps the top edge by moving the bottom-left origin. With a view 300 high, an inner height
    // of 1000 at y -700 has its top at 300; growing to 1200 gives y 300 - 1200 = -900, which still
    // shows the top.
    const Size& view = getContentSize();
    const float oldTop = m_inner->getPositionY() + m_inner->getContentSize().height;
    const Size inner(std::max(size.width, view.width), std::max(size.height, view.height));
    m_inner->setContentSize(inner);
    // The new range must be in place before the clamp below uses it.
    updateRange();
    m_inner->setPosition(m_scroller.clamp(Vec2(m_inner->getPositionX(), oldTop - inner.height)));
    m_scroller.jumpTo(m_inner->getPosition());
}

// Container and scroller are set together, so the next syncFromContainer finds no difference and
// does not cut off a motion started afterwards.
void ScrollView::setInnerContainerPosition(const Vec2& position) {
    m_inner->setPosition(position);
    m_scroller.jumpTo(position);
}

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    if (!m_inner) return;  // Layout::init sets a size before the container exists
    // Passing the present size repeats the minimum, range and clamp steps for the new view size.
    // The argument refers to the container's own size, which is read before it is overwritten.
    setInnerContainerSize(m_inner->getContentSize());
}

void ScrollView::updateRange() {
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    // The inner size is never below the view's here, so the minimum is zero or negative: a view of
    // 300 and an inner height of 1000 give y from -700 to 0.
    m_scroller.setRange(Vec2(view.width - inner.width, view.height - inner.height), Vec2());
}

void ScrollView::setDirection(Direction direction) {
    m_direction = direction;
    m_scroller.setAxes(direction == Direction::HORIZONTAL || direction == Direction::BOTH,
                       direction == Direction::VERTICAL || direction == Direction::BOTH);
}

// --- moving

void ScrollView::syncFromContainer() {
    // A position set on the container by hand wins: the jump stops the scroller's own motion,
    // which would otherwise overwrite that position on its next step.
    if (m_inner->getPosition() != m_scroller.getOffset()) m_scroller.jumpTo(m_inner->getPosition());
}

void ScrollView::moveTo(const Vec2& target, float seconds, bool attenuated) {
    syncFromContainer();
    m_scroller.scrollTo(target, seconds, attenuated);
    // An idle scroller reports no change from step(), so an immediate move has to reach the
    // container here rather than on the next frame.
    if (seconds <= 0) applyOffset();
}

void ScrollView::jumpToTop() {
    scrollToTop(0, false);
}
void ScrollView::jumpToBottom() {
    scrollToBottom(0, false);
}
void ScrollView::jumpToLeft() {
    scrollToLeft(0, false);
}
void ScrollView::jumpToRight() {
    scrollToRight(0, false);
}
void ScrollView::jumpToPercentVertical(float percent) {
    scrollToPercentVertical(percent, 0, false);
}
void ScrollView::jumpToPercentHorizontal(float percent) {
    scrollToPercentHorizontal(percent, 0, false);
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollToPercentVertical(0, seconds, attenuated);
}
void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollToPercentVertical(100, seconds, attenuated);
}
void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollToPercentHorizontal(0, seconds, attenuated);
}
void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollToPercentHorizontal(100, seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    const float minY = m_scroller.getMinOffset().y;
    // Zero percent is the minimum offset because y grows upwards. With minY -700, 25 percent gives
    // -700 + 175 = -525, and 100 percent gives 0.
    const float y = minY - minY * std::clamp(percent, 0.f, 100.f) / 100;
    moveTo(Vec2(m_inner->getPositionX(), y), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    // Here zero percent is offset 0, the left end; with a minimum of -400, 25 percent gives -100.
    const float x = m_scroller.getMinOffset().x * std::clamp(percent, 0.f, 100.f) / 100;
    moveTo(Vec2(x, m_inner->getPositionY()), seconds, attenuated);
}

void ScrollView::applyOffset() {
    const Vec2 before = m_inner->getPosition();
    const Vec2& now = m_scroller.getOffset();
    if (now == before) return;
    m_inner->setPosition(now);
    retain();  // a listener may remove the view
    sendEvent(EventType::SCROLLING);
    const Vec2& min = m_scroller.getMinOffset();
    const Vec2& max = m_scroller.getMaxOffset();
    // An end is reported on landing exactly on it from elsewhere, not while resting there. With a
    // minimum of -700, going from -690 to -720 reports no end; the bounce back to -700 then sends
    // SCROLL_TO_TOP.
    if (now.y == min.y && before.y != min.y) sendEvent(EventType::SCROLL_TO_TOP);
    if (now.y == max.y && before.y != max.y) sendEvent(EventType::SCROLL_TO_BOTTOM);
    if (now.x == max.x && before.x != max.x) sendEvent(EventType::SCROLL_TO_LEFT);
    if (now.x == min.x && before.x != min.x) sendEvent(EventType::SCROLL_TO_RIGHT);
    release();
}

void ScrollView::sendEvent(EventType type) {
    if (!m_eventCallback) return;
    // The copy keeps the running function alive if the listener installs another one during the
    // call.
    EventCallback callback = m_eventCallback;
    callback(this, type);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    // Off the stage the end of a drag is never heard; forget it.
    m_trackedTouch = -1;
    m_scroller.clearDrag();
    Layout::onExit();
}

void ScrollView::update(float dt) {
    if (m_scroller.isAutoMoving()) syncFromContainer();
    // Read after the sync, so a motion given up for a hand-set position sends no AUTOSCROLL_ENDED.
    // Inertia that turns into a bounce stays in motion and reports one end, after the bounce.
    const bool wasMoving = m_scroller.isAutoMoving();
    if (m_scroller.step(dt)) applyOffset();
    if (wasMoving && !m_scroller.isAutoMoving()) {
        // The listener may drop the last reference, and the hook below still needs the view.
        retain();
        sendEvent(EventType::AUTOSCROLL_ENDED);
        onAutoScrollEnded();
        release();
    }
}

void ScrollView::onDragEnded() {
    m_scroller.endDrag();
}

// --- touches

void ScrollView::handleTouch(TouchEventType type, Touch* touch) {
    // Measured in the view's space, not the container's: the container moves with the finger,
    // which would distort the drag distances.
    const Vec2 local = convertToNodeSpace(touch->getLocation());
    switch (type) {
        case TouchEventType::BEGAN:
            // Another finger is ignored; the same finger down again means its end was lost.
            if (m_trackedTouch != -1 && touch->getId() != m_trackedTouch) return;
            if (!isTouchEnabled() || !isEnabledInTree()) return;
            m_trackedTouch = touch->getId();
            // The drag adds to the scroller's offset, so a stale one would make the content jump
            // on the first move.
            syncFromContainer();
            m_scroller.beginDrag(local);
            return;
        case TouchEventType::MOVED:
            if (touch->getId() != m_trackedTouch) return;
            if (m_scroller.dragTo(local)) applyOffset();
            return;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            if (touch->getId() != m_trackedTouch) return;
            m_trackedTouch = -1;
            onDragEnded();
            return;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool claimed = Layout::onTouchBegan(touch, event);
    // An unclaimed touch starts no drag, and its id is not recorded.
    if (claimed) handleTouch(TouchEventType::BEGAN, touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    handleTouch(TouchEventType::MOVED, touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    handleTouch(TouchEventType::ENDED, touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    handleTouch(TouchEventType::CANCELED, touch);
}

// Lets a drag begin on a widget inside the view. The touch is handled first, so the move that
// crosses the threshold already cancels the sender's press. The view is retained because listeners
// run during the handling.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    retain();
    handleTouch(type, touch);
    if (type == TouchEventType::MOVED && sender != this && m_scroller.isTouchMoved()) sender->cancelPress();
    propagateTouchEvent(type, sender, touch);
    release();
}

// --- children

void ScrollView::addChild(Node* child) {
    m_inner->addChild(child);
}
void ScrollView::addChild(Node* child, int localZOrder) {
    m_inner->addChild(child, localZOrder);
}
void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    m_inner->addChild(child, localZOrder, tag);
}
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    m_inner->addChild(child, localZOrder, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    m_inner->removeChild(child, cleanup);
}
void ScrollView::removeChildByTag(int tag, bool cleanup) {
    // Going through the virtual removeChild lets a subclass's override, such as the realignment in
    // PageView, run for these removals too.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}
void ScrollView::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    m_inner->removeAllChildrenWithCleanup(cleanup);
}

// --- cloning

Widget* ScrollView::createCloneInstance() const {
    return createWithInit(new ScrollView());
}

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    setDirection(view->m_direction);
    setBounceEnabled(view->isBounceEnabled());
    setInertiaScrollEnabled(view->isInertiaScrollEnabled());
    setInnerContainerSize(view->getInnerContainerSize());
    // Must follow the size, since setInnerContainerSize moves and clamps the container.
    setInnerContainerPosition(view->getInnerContainerPosition());
    m_eventCallback = view->m_eventCallback;
}

void ScrollView::copyClonedChildren(const Widget* model) {
    const auto* view = dynamic_cast<const ScrollView*>(model);
    if (!view) return;
    // The clone has its own container from init, so only the container's children are copied, each
    // with its z-order.
    for (const Node* child : view->getChildren())
        if (Node* copy = cloneNode(child)) addChild(copy, child->getLocalZOrder());
}

}  // namespace engine::ui
