/*
 * Keeps two copies of the content offset in step: the one m_scroller computes and the container's
 * position, which is what shows. syncFromContainer carries the position into the scroller before a
 * new movement, and applyOffset writes the scroller's result back and reports it to the scroll
 * call-back. Touches arrive from the view's own listener or, for widgets inside, through
 * interceptTouchEvent, and both routes end in beginTouch, moveTouch and endTouch. Between touches,
 * update advances the scroller each frame. Child operations are forwarded to the container, so
 * initWithViewSize has to run first.
 */
#include "engine/ui/offset_scroll_view.h"

#include <algorithm>

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"

namespace engine::ui {

OffsetScrollView* OffsetScrollView::create() {
    return create(Size(200, 200));
}

OffsetScrollView* OffsetScrollView::create(const Size& viewSize, Node* container) {
    auto* view = new OffsetScrollView();
    if (view->initWithViewSize(viewSize, container))
        return static_cast<OffsetScrollView*>(view->autorelease());
    delete view;
    return nullptr;
}

bool OffsetScrollView::initWithViewSize(const Size& viewSize, Node* container) {
    // Set before setContainer, whose updateRange call already reads it.
    m_viewSize = viewSize;
    setContainer(container ? container : Node::create());
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(m_swallowTouches);
    m_listener->onTouchBegan = [this](Touch* t, Event*) { return beginTouch(t); };
    m_listener->onTouchMoved = [this](Touch* t, Event*) { moveTouch(t); };
    m_listener->onTouchEnded = [this](Touch* t, Event*) { endTouch(t); };
    // A cancelled touch ends like a lifted one, as the view has no tap of its own to tell them
    // apart.
    m_listener->onTouchCancelled = [this](Touch* t, Event*) { endTouch(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_listener, this);
    // The initial value of m_direction does not reach the scroller by itself; this call sets its
    // axes.
    setDirection(Direction::BOTH);
    return true;
}

OffsetScrollView::~OffsetScrollView() {
    // The listener's lambdas point to this view, so it must not outlive it in the dispatcher. The
    // director may already be gone at shutdown.
    if (m_listener && Director::exists())
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
}

// --- geometry

void OffsetScrollView::setViewSize(const Size& size) {
    m_viewSize = size;
    updateRange();
}

void OffsetScrollView::setContainer(Node* container) {
    // Refusing null means that m_container, once set, is never null again, which the methods that
    // use it unchecked rely on.
    if (!container || container == m_container) return;
    // Calls Node's version because this class's removeChild refuses to remove the container.
    if (m_container) Node::removeChild(m_container, true);
    m_container = container;
    m_container->setIgnoreAnchorPointForPosition(false);
    m_container->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    m_container->setPosition(Vec2());
    Node::addChild(m_container, 0);  // the real child, not through the container-forwarding overrides
    m_scroller.jumpTo(Vec2());
    updateRange();
}

void OffsetScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // Before initWithViewSize there is no container to size yet.
    if (!m_container) return;
    m_container->setContentSize(size);
    updateRange();
}

void OffsetScrollView::updateRange() {
    if (!m_container) return;
    const Size& content = m_container->getContentSize();
    // The lowest offset brings the content's top or right edge to the view's edge. A 200 wide view
    // on content 500 wide gives -300, so x runs from -300 to 0; the container's scale counts.
    Vec2 min(m_viewSize.width - content.width * m_container->getScaleX(),
             m_viewSize.height - content.height * m_container->getScaleY());
    Vec2 max;
    if (min.x > 0) min.x = 0;      // narrow content stays at the left
    // Content 120 high in a 200 high view gives min.y = 80. With max.y also 80 the offset is fixed
    // there, which puts the content's top at the view's top.
    if (min.y > 0) max.y = min.y;  // low content stays at the top
    m_scroller.setRange(min, max);
}

Vec2 OffsetScrollView::getContentOffset() const {
    return m_container->getPosition();
}

void OffsetScrollView::setContentOffset(const Vec2& offset, bool animated) {
    setContentOffsetInDuration(offset, animated ? kAnimatedOffsetSeconds : 0);
}

void OffsetScrollView::setContentOffsetInDuration(const Vec2& offset, float seconds) {
    // Starts from where the container really is, in case its position was set directly.
    syncFromContainer();
    // With a range of -300 to 0, an offset of -350 becomes -300 without bouncing; with bouncing it
    // is passed on as given.
    const Vec2 target = isBounceable() ? offset : m_scroller.clamp(offset);
    m_scroller.scrollTo(target, seconds, false);
    // A jump shows at once, while a timed movement is carried out by update frame by frame.
    if (seconds <= 0) applyOffset();
}

void OffsetScrollView::syncFromContainer() {
    if (m_container->getPosition() != m_scroller.getOffset()) m_scroller.jumpTo(m_container->getPosition());
}

void OffsetScrollView::applyOffset() {
    if (m_container->getPosition() == m_scroller.getOffset()) return;
    m_container->setPosition(m_scroller.getOffset());
    if (!m_scrollCallback) return;
    retain();  // the call-back may remove the view
    // The copy lets the call-back replace itself through setScrollCallback while it is running.
    ScrollCallback callback = m_scrollCallback;
    callback(this);
    release();
}

// --- behaviour

void OffsetScrollView::setDirection(Direction direction) {
    m_direction = direction;
    m_scroller.setAxes(direction == Direction::HORIZONTAL || direction == Direction::BOTH,
                       direction == Direction::VERTICAL || direction == Direction::BOTH);
}

void OffsetScrollView::setTouchEnabled(bool enabled) {
    // The flag is kept besides the listener's because touches passed on by widgets reach
    // interceptTouchEvent without going through this listener.
    m_touchEnabled = enabled;
    m_listener->setEnabled(enabled);
}

void OffsetScrollView::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    m_listener->setSwallowTouches(swallow);
}

void OffsetScrollView::clearPendingDrag() {
    m_scroller.clearDrag();
    // From here moveTouch and endTouch ignore the rest of that touch, since its id no longer
    // matches.
    m_trackedTouch = -1;
}

bool OffsetScrollView::clipContainsWorldPoint(const Vec2& worldPoint) const {
    // Tests the view size and not getContentSize(), which holds the size of the whole content: in
    // a 200 wide view on content 500 wide, a point at x = 300 is outside.
    return Rect(Vec2(), m_viewSize).containsPoint(convertToNodeSpace(worldPoint));
}

// --- touches

bool OffsetScrollView::beginTouch(Touch* touch) {
    if (!m_touchEnabled || isPaused()) return false;
    // Another finger is ignored; the same finger down again means its end was lost.
    if (m_trackedTouch != -1 && touch->getId() != m_trackedTouch) return false;
    if (!clipContainsWorldPoint(touch->getLocation())) return false;
    m_trackedTouch = touch->getId();
    syncFromContainer();
    // Measured in the view's space, which stays put while scrolling. In the container's space each
    // scroll step would change the finger's coordinates and feed back into the drag.
    m_scroller.beginDrag(convertToNodeSpace(touch->getLocation()));
    return true;
}

void OffsetScrollView::moveTouch(Touch* touch) {
    if (touch->getId() != m_trackedTouch) return;
    if (m_scroller.dragTo(convertToNodeSpace(touch->getLocation()))) applyOffset();
}

void OffsetScrollView::endTouch(Touch* touch) {
    if (touch->getId() != m_trackedTouch) return;
    m_trackedTouch = -1;
    m_scroller.endDrag();
}

void OffsetScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!m_touchEnabled || isPaused()) return;
    // moveTouch can run the scroll call-back, which may remove the view, yet m_trackedTouch and
    // m_scroller are read after it.
    retain();
    switch (type) {
        case TouchEventType::BEGAN:
            beginTouch(touch);
            break;
        case TouchEventType::MOVED:
            moveTouch(touch);
            // Checked after moveTouch so that this very move counts. The id test keeps a second
            // finger on another button from losing its press to the first finger's drag.
            if (touch->getId() == m_trackedTouch && m_scroller.isTouchMoved()) sender->cancelPress();
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            endTouch(touch);
            break;
    }
    release();
}

void OffsetScrollView::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void OffsetScrollView::onExit() {
    clearPendingDrag();  // off the stage the end of a drag is never heard
    Node::onExit();
}

void OffsetScrollView::update(float dt) {
    // If the container was repositioned directly during an automatic movement, that position is
    // taken over first; otherwise applyOffset would overwrite it.
    if (m_scroller.isAutoMoving()) syncFromContainer();
    if (m_scroller.step(dt)) applyOffset();
}

// --- children

void OffsetScrollView::addChild(Node* child) {
    m_container->addChild(child);
}
void OffsetScrollView::addChild(Node* child, int localZOrder) {
    m_container->addChild(child, localZOrder);
}
void OffsetScrollView::addChild(Node* child, int localZOrder, int tag) {
    m_container->addChild(child, localZOrder, tag);
}
void OffsetScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    m_container->addChild(child, localZOrder, name);
}
void OffsetScrollView::removeChild(Node* child, bool cleanup) {
    if (child == m_container) return;  // the content node stays; setContainer replaces it
    m_container->removeChild(child, cleanup);
}
void OffsetScrollView::removeChildByTag(int tag, bool cleanup) {
    // The look-up searches the container's children, and a tag that is not found removes nothing.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}
void OffsetScrollView::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}
void OffsetScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    // Empties the container but leaves it in the view, so children can be added again right away.
    m_container->removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine::ui
