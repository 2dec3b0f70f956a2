/*
 * Gives a scene node touch handling, press looks, renderer nodes of its own and cloning. Each
 * touch phase goes first to the nearest interceptor among the ancestors, then to the widget's own
 * call-backs if m_pressed still holds. m_touchId outlives a press ended by cancelPress, so later
 * phases of that finger still reach the interceptor. Renderer nodes are kept apart from the
 * children, so cloning does not copy them with the children; the text widgets rebuild theirs in
 * copySpecialProperties.
 */
#include "engine/ui/widget.h"

#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/texture_source.h"

namespace engine::ui {

Widget* Widget::create() {
    return createWithInit(new Widget());
}

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Widget::~Widget() {
    // The listener's functions hold a bare pointer to this widget, so it must be removed before
    // the widget goes. The check on the director covers a widget destroyed after it.
    if (m_listener && Director::exists())
        Director::getInstance()->getEventDispatcher()->removeEventListener(m_listener);
}

// --- touch settings

void Widget::setTouchEnabled(bool enabled) {
    // Enabling twice would register a second listener and lose the pointer needed to remove the
    // first.
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!enabled) {
        dispatcher->removeEventListener(m_listener);
        m_listener.reset();
        return;
    }
    m_listener = EventListenerTouchOneByOne::create();
    // Each enabling makes a new listener, so the stored setting has to be handed over again.
    m_listener->setSwallowTouches(m_swallowTouches);
    m_listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    m_listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    m_listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    m_listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(m_listener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    m_swallowTouches = swallow;
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    updateLook();
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    updateLook();
}

void Widget::setHighlighted(bool highlighted) {
    // Moves report the highlight on each event; this keeps the look from being redone when nothing
    // changed.
    if (highlighted == m_highlighted) return;
    m_highlighted = highlighted;
    updateLook();
}

void Widget::updateLook() {
    // Disabled wins over highlighted. Only the widget's own flag counts here, while touches also
    // ask the ancestors through isEnabledInTree.
    if (!m_bright || !m_enabled)
        onPressStateChangedToDisabled();
    else if (m_highlighted)
        onPressStateChangedToPressed();
    else
        onPressStateChangedToNormal();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    if (getContentSize().width <= 0 || getContentSize().height <= 0) return false;  // nothing to hit
    // In the widget's own space its box starts at 0, 0, whatever the anchor, scale or rotation.
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // The point must lie inside each ancestor that clips, since a part cut off by any one of them
    // cannot be seen.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        const auto* area = dynamic_cast<const ClippingArea*>(node);
        if (area && area->clipsDescendants() && !area->clipContainsWorldPoint(worldPoint)) return false;
    }
    return true;
}

bool Widget::isEnabledInTree() const {
    for (const Node* node = this; node; node = node->getParent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && !widget->m_enabled) return false;
    }
    return true;
}

// --- touch phases

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (m_pressed && touch->getId() != m_touchId) return false;  // one finger at a time
    const Vec2& at = touch->getLocation();
    if (!isVisibleInTree() || !isEnabledInTree() || !hitTest(at) || !isClippingParentContainsPoint(at))
        return false;
    m_touchId = touch->getId();
    // Set before the interceptor is told, because cancelPress does nothing unless a press is on.
    m_pressed = true;
    m_touchBeganPosition = m_touchMovePosition = at;
    setHighlighted(true);
    retain();  // the sender stays alive through its call-backs
    propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    // The interceptor may have ended the press, and then BEGAN is not sent.
    if (m_pressed) sendTouchEvent(TouchEventType::BEGAN);
    release();
    // The touch stays claimed even if the press was cancelled, so its later phases still come here
    // and are passed up.
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch->getId() != m_touchId) return;
    m_touchMovePosition = touch->getLocation();
    retain();
    propagateTouchEvent(TouchEventType::MOVED, this, touch);
    if (m_pressed) {
        // The highlight follows the finger: off when it slides out of the widget or its clipping
        // area, on again when it returns.
        setHighlighted(hitTest(m_touchMovePosition) && isClippingParentContainsPoint(m_touchMovePosition));
        sendTouchEvent(TouchEventType::MOVED);
    }
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (touch->getId() != m_touchId) return;
    m_touchEndPosition = touch->getLocation();
    // The finger is let go here, but m_pressed stays set until finishPress, so the interceptor can
    // still cancel the click.
    m_touchId = -1;
    retain();
    propagateTouchEvent(TouchEventType::ENDED, this, touch);
    if (m_pressed) {
        const bool inside = hitTest(m_touchEndPosition) && isClippingParentContainsPoint(m_touchEndPosition);
        // A click needs the finger lifted inside and the widget still enabled; a widget disabled
        // during the press gets CANCELED instead.
        finishPress(inside && isEnabledInTree());
    }
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (touch->getId() != m_touchId) return;
    m_touchEndPosition = touch->getLocation();
    m_touchId = -1;
    retain();
    propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    if (m_pressed) finishPress(false);
    release();
}

void Widget::cancelPress() {
    // A press that has already finished is left alone, so CANCELED is not sent a second time.
    if (!m_pressed) return;
    retain();
    finishPress(false);
    release();
}

void Widget::finishPress(bool clicked) {
    // The press is closed before any call-back runs, so a call-back that calls cancelPress has no
    // effect.
    m_pressed = false;
    setHighlighted(false);
    if (clicked)
        releaseUpEvent();
    else
        sendTouchEvent(TouchEventType::CANCELED);
}

// Subclasses extend this to act on a click, as the text field does to attach itself. ENDED is sent
// before the click call-back.
void Widget::releaseUpEvent() {
    sendTouchEvent(TouchEventType::ENDED);
    if (m_clickCallback) {
        ClickCallback callback = m_clickCallback;  // the call-back may replace itself
        callback(this);
    }
}

void Widget::sendTouchEvent(TouchEventType type) {
    if (!m_touchCallback) return;
    TouchCallback callback = m_touchCallback;
    callback(this, type);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!m_propagateTouchEvents) return;
    for (Node* node = getParent(); node; node = node->getParent()) {
        // Only the nearest interceptor is told; passing the event further up is left to it.
        if (auto* interceptor = dynamic_cast<TouchInterceptor*>(node)) {
            interceptor->interceptTouchEvent(type, sender, touch);
            return;
        }
    }
}

// Ends the press without sending CANCELED, unlike cancelPress.
void Widget::onExit() {
    // A widget taken off the stage mid-press never hears the end of that touch.
    m_pressed = false;
    m_touchId = -1;
    setHighlighted(false);
    Node::onExit();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    m_ignoreSize = ignore;
}

// --- renderers

void Widget::addRendererNode(Node* node, int z) {
    if (!node) return;
    node->setLocalZOrder(z);
    // Keeps the list sorted by z, with equal values in the order they were added: adding 0 to -1,
    // 0, 1 inserts at index 2.
    size_t index = 0;
    while (index < m_rendererNodes.size() && m_rendererNodes.at(index)->getLocalZOrder() <= z) ++index;
    m_rendererNodes.insert(index, node);
}

void Widget::removeRendererNode(Node* node) {
    if (node) m_rendererNodes.eraseObject(node);
}

void Widget::loadImage(ImageSlot& slot, const std::string& name, TextureResType type, int z,
                       const char* owner) {
    if (slot.sprite) removeRendererNode(slot.sprite);
    // The name and type are recorded before loading, so they stay in the slot even when the load
    // fails.
    slot.file = name;
    slot.type = type;
    slot.sprite = createSprite(name, type, owner);
    if (!slot.sprite) return;
    // Starts hidden, so the caller has to show it when its look applies.
    slot.sprite->setVisible(false);
    addRendererNode(slot.sprite, z);
}

void Widget::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    for (size_t i = 0; i < m_rendererNodes.size(); ++i) m_rendererNodes.at(i)->visit(renderer, nodeToWorld);
}

// --- cloning

Widget* Widget::createCloneInstance() const {
    return createWithInit(new Widget());
}

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    if (!copy) return nullptr;
    // Common properties come first because the special ones rely on them: fitLabel, for one, reads
    // m_ignoreSize.
    copy->copyProperties(this);
    copy->copySpecialProperties(this);
    copy->copyClonedChildren(this);
    // Needed last, since copyProperties writes m_enabled and m_bright directly without refreshing
    // the look.
    copy->updateLook();
    return copy;
}

namespace {
// Shared by widgets, sprites and plain nodes. Children are left out, as the callers clone and add
// them.
void copyNodeProperties(Node* to, const Node* from) {
    to->setName(from->getName());
    to->setTag(from->getTag());
    to->setLocalZOrder(from->getLocalZOrder());
    to->setGlobalZOrder(from->getGlobalZOrder());
    to->setIgnoreAnchorPointForPosition(from->isIgnoreAnchorPointForPosition());
    to->setAnchorPoint(from->getAnchorPoint());
    to->setContentSize(from->getContentSize());
    to->setPosition(from->getPosition());
    to->setScaleX(from->getScaleX());
    to->setScaleY(from->getScaleY());
    to->setRotation(from->getRotation());
    to->setSkewX(from->getSkewX());
    to->setSkewY(from->getSkewY());
    to->setVisible(from->isVisible());
    to->setOpacity(from->getOpacity());
    to->setColor(from->getColor());
    to->setUserData(from->getUserData());
}

}  // namespace

void Widget::copyProperties(const Widget* model) {
    copyNodeProperties(this, model);
    m_ignoreSize = model->m_ignoreSize;
    setSwallowTouches(model->m_swallowTouches);
    m_propagateTouchEvents = model->m_propagateTouchEvents;
    m_enabled = model->m_enabled;
    m_bright = model->m_bright;
    m_touchCallback = model->m_touchCallback;
    m_clickCallback = model->m_clickCallback;
    // Can also switch touch off: a cloned text field is enabled by its init, and a model with
    // touch disabled removes that listener again.
    setTouchEnabled(model->m_touchEnabled);
}

void Widget::copySpecialProperties(const Widget*) {}

void Widget::copyClonedChildren(const Widget* model) {
    // A child that cannot be cloned is skipped together with everything below it.
    for (const Node* child : model->getChildren())
        if (Node* copy = cloneNode(child)) addChild(copy, child->getLocalZOrder());
}

Node* cloneNode(const Node* node) {
    // Tested first, so that a widget goes through its own virtual clone steps.
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->clone();
    Node* copy = nullptr;
    // A class derived from Sprite also matches and comes back as a plain Sprite; one without a
    // frame becomes an empty sprite.
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        SpriteFrame* frame = sprite->getSpriteFrame();
        copy = frame ? Sprite::createWithSpriteFrame(frame) : Sprite::create();
    } else if (node->getDescription() == "Node") {
        copy = Node::create();
    }
    // Any other kind of node has no copy here.
    if (!copy) return nullptr;
    copyNodeProperties(copy, node);
    for (const Node* child : node->getChildren())
        if (Node* childCopy = cloneNode(child)) copy->addChild(childCopy, child->getLocalZOrder());
    return copy;
}

}  // namespace engine::ui
