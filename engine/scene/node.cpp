#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_manager.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
unsigned long g_arrival = 0;
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}  // namespace

Node::Node() = default;

Node* Node::create() {
    return createWithInit(new Node());
}

Node::~Node() {
    fireExitWatches();
    // Children outlive nothing of ours: drop their back pointers before releasing them.
    for (Node* child : m_children) child->m_parent = nullptr;
    m_children.clear();
    if (m_physicsAttachment) {
        m_physicsAttachment->onDetach(this);
        m_physicsAttachment->release();
    }
    if (m_userObject) m_userObject->release();
    if (Director::exists()) {
        Director* director = Director::getInstance();
        director->getScheduler()->unscheduleAllForTarget(this);
        director->getActionManager()->removeAllActionsFromTarget(this);
        director->getEventDispatcher()->removeEventListenersForTarget(this);
    }
}

Scheduler& Node::scheduler() const {
    return *Director::getInstance()->getScheduler();
}
ActionManager& Node::actionManager() const {
    return *Director::getInstance()->getActionManager();
}

// --- hierarchy

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_localZOrder : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    child->m_tag = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->m_name = name;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->m_parent) {
        log("Node::addChild: the child already has a parent; ignored");
        return;
    }
    insertChild(child, localZOrder);
    child->m_parent = this;
    if (m_running) {
        // Both stay alive through the child's enter call-backs, which may take either away.
        const RefPtr<Node> keep(this), keepChild(child);
        child->onEnter();
        if (m_transitionFinished && child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->stampTransform();  // a new parent is a new world transform
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = ++g_arrival;
    auto& data = m_children.data();
    auto pos = std::upper_bound(data.begin(), data.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->m_localZOrder; });
    child->m_indexHint = static_cast<size_t>(pos - data.begin());
    m_children.insert(child->m_indexHint, child);
}

void Node::setLocalZOrder(int z) {
    if (!m_parent) {
        m_localZOrder = z;
        return;
    }
    Vector<Node*>& siblings = m_parent->m_children;
    const auto self = siblings.begin() + static_cast<std::ptrdiff_t>(indexAmongSiblings());
    m_localZOrder = z;
    m_orderOfArrival = ++g_arrival;
    // The child moves within its parent's list to just behind the last other sibling of its z, as
    // taking it out and adding it again would put it; the others keep their order. A z mostly
    // changes a little (creatures sorted by depth every frame), so the new place is looked for from
    // the old one outwards in doubling strides, reading few siblings.
    const auto higher = [z](const Node* n) { return z < n->m_localZOrder; };
    const auto upperBound = [z](auto from, auto to) {
        return std::upper_bound(from, to, z,
                                [](int value, const Node* n) { return value < n->m_localZOrder; });
    };
    std::ptrdiff_t stride = 1;
    auto front = self;  // everything from here to self is above z
    while (stride <= front - siblings.begin() && higher(front[-stride])) front -= stride, stride *= 2;
    if (front != self) {
        const auto before = upperBound(front - std::min(stride, front - siblings.begin()), front);
        std::rotate(before, self, self + 1);
        m_indexHint = static_cast<size_t>(before - siblings.begin());
        return;
    }
    stride = 1;
    auto back = self + 1;  // everything from self + 1 to here is at or below z
    while (stride <= siblings.end() - back && !higher(back[stride - 1])) back += stride, stride *= 2;
    const auto after = upperBound(back, back + std::min(stride, siblings.end() - back));
    std::rotate(self, self + 1, after);
    m_indexHint = static_cast<size_t>(after - siblings.begin()) - 1;
}

size_t Node::indexAmongSiblings() const {
    // Where the node last stood is checked first, and its neighbours, which a sibling moving past it
    // shifts it to; else it is found by halving its parent's list, which stands in ascending (z, order
    // of arrival), both unique together.
    const auto& siblings = m_parent->m_children.data();
    for (size_t at : {m_indexHint, m_indexHint + 1, m_indexHint - 1})
        if (at < siblings.size() && siblings[at] == this) return m_indexHint = at;
    const auto self =
        std::lower_bound(siblings.begin(), siblings.end(), this, [](const Node* a, const Node* b) {
            return a->m_localZOrder != b->m_localZOrder ? a->m_localZOrder < b->m_localZOrder
                                                        : a->m_orderOfArrival < b->m_orderOfArrival;
        });
    return m_indexHint = static_cast<size_t>(self - siblings.begin());
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children)
        if (child->m_tag == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : m_children)
        if (child->m_name == name) return child;
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::detachChild(Node* child, bool doCleanup) {
    // Both stay alive through the child's exit call-backs, which may take this node away too (unless
    // this node is going already, its destructor taking its children off).
    const RefPtr<Node> keep(getReferenceCount() > 0 ? this : nullptr);
    child->retain();
    if (m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    child->m_parent = nullptr;
    child->stampTransform();
    m_children.eraseObject(child);
    child->release();
}

void Node::removeChild(Node* child, bool doCleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, doCleanup);
}

void Node::removeChildByTag(int tag, bool doCleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, doCleanup);
}

void Node::removeChildByName(const std::string& name, bool doCleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, doCleanup);
}

void Node::removeAllChildrenWithCleanup(bool doCleanup) {
    const RefPtr<Node> keep(getReferenceCount() > 0 ? this : nullptr);
    Vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this) detachChild(child, doCleanup);
}

Scene* Node::getScene() const {
    const Node* node = this;
    while (node->m_parent) node = node->m_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::setUserObject(Ref* object) {
    if (object) object->retain();
    if (m_userObject) m_userObject->release();
    m_userObject = object;
}

// --- transform

void Node::setPosition(const Vec2& position) {
    m_position = position;
    transformChanged();
    transformSetByHand();
}

void Node::setRotation(float degrees) {
    m_rotationX = m_rotationY = degrees;
    transformChanged();
    transformSetByHand();
}

void Node::transformSetByHand() {
    if (m_physicsAttachment) m_physicsAttachment->onNodeTransformSet(this);
}

void Node::setPositionAndRotationFromAttachment(const Vec2& position, float rotation) {
    m_position = position;
    m_rotationX = m_rotationY = rotation;
    transformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    transformChanged();
}
void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    transformChanged();
}

const Node::AxisTurn& Node::axisTurn() const {
    // Angles change far less often than transforms are asked for: the sines, cosines and tangents
    // are kept with the angles they were taken from, so the memo can never disagree with them.
    AxisTurn& turn = m_axisTurn;
    if (turn.rotationX != m_rotationX || turn.rotationY != m_rotationY || turn.skewX != m_skewX ||
        turn.skewY != m_skewY) {
        // Clockwise degrees; the x axis turns by the Y rotation, the y axis by the X rotation.
        turn.cx = std::cos(-m_rotationX * kDegToRad), turn.sx = std::sin(-m_rotationX * kDegToRad);
        turn.cy = std::cos(-m_rotationY * kDegToRad), turn.sy = std::sin(-m_rotationY * kDegToRad);
        turn.kx = std::tan(m_skewX * kDegToRad), turn.ky = std::tan(m_skewY * kDegToRad);
        turn.rotationX = m_rotationX, turn.rotationY = m_rotationY;
        turn.skewX = m_skewX, turn.skewY = m_skewY;
    }
    return turn;
}

const AffineTransform& Node::keepNodeToParentTransform() const {
    const Vec2 anchor = m_ignoreAnchor ? Vec2() : getAnchorPointInPoints();
    AffineTransform& t = m_localTransform;
    m_localTransformValid = true;
    if (m_rotationX == 0 && m_rotationY == 0 && m_skewX == 0 && m_skewY == 0) {
        // Most nodes are neither turned nor skewed: their transform is the scale and the offset.
        t = AffineTransform();
        t.a = m_scaleX, t.d = m_scaleY;
        t.tx = m_position.x - t.a * anchor.x;
        t.ty = m_position.y - t.d * anchor.y;
        return t;
    }
    const AxisTurn& turn = axisTurn();
    // scale, then skew [1 kx; ky 1], then rotation
    const float sa = m_scaleX, sb = turn.ky * m_scaleX, sc = turn.kx * m_scaleY, sd = m_scaleY;
    t.a = turn.cy * sa - turn.sy * sb;
    t.b = turn.sy * sa + turn.cy * sb;
    t.c = turn.cx * sc - turn.sx * sd;
    t.d = turn.sx * sc + turn.cx * sd;
    t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->getNodeToParentTransform());
    return t;
}

std::uint64_t Node::worldTransformStamp() const {
    std::uint64_t stamp = 0;
    for (const Node* n = this; n; n = n->m_parent) stamp = std::max(stamp, n->m_transformStamp);
    return stamp;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().invert();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, m_contentSize.width, m_contentSize.height));
}

// --- appearance

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->m_visible) return false;
    return true;
}

uint8_t Node::getDisplayedOpacity() const {
    unsigned int value = m_opacity;
    if (m_cascadeOpacity && m_parent) value = value * m_parent->opacityForChildren() / 255;
    return static_cast<uint8_t>(value);
}

Color3B Node::getDisplayedColor() const {
    if (!m_cascadeColor || !m_parent) return m_color;
    Color3B p = m_parent->colorForChildren();
    return Color3B(static_cast<uint8_t>(m_color.r * p.r / 255), static_cast<uint8_t>(m_color.g * p.g / 255),
                   static_cast<uint8_t>(m_color.b * p.b / 255));
}

// --- life

void Node::onEnter() {
    m_transitionFinished = false;
    m_running = true;
    if (!m_paused) {
        scheduler().resumeTarget(this);
        actionManager().resumeTarget(this);
    }
    if (m_physicsAttachment) m_physicsAttachment->onNodeEnter(this);
    // A child's enter may take this node off the stage again: the children after it stay off too.
    Vector<Node*> children = m_children;
    for (Node* child : children)
        if (m_running && child->m_parent == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    m_transitionFinished = true;
    Vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    Vector<Node*> children = m_children;
    for (Node* child : children)
        if (child->m_parent == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
    m_running = false;
    if (m_physicsAttachment) m_physicsAttachment->onNodeExit(this);
    // A child's exit may bring this node back on the stage: the children after it stay on too.
    Vector<Node*> children = m_children;
    for (Node* child : children)
        if (!m_running && child->m_parent == this) child->onExit();
    fireExitWatches();
}

int Node::watchExit(std::function<void()> gone) {
    m_exitWatches.emplace_back(++m_lastWatchId, std::move(gone));
    return m_lastWatchId;
}

void Node::unwatchExit(int id) {
    for (auto it = m_exitWatches.begin(); it != m_exitWatches.end(); ++it) {
        if (it->first == id) {
            m_exitWatches.erase(it);
            return;
        }
    }
}

void Node::fireExitWatches() {
    // One at a time, each taken out before it runs, so a watch may take back another that has not
    // run yet.
    while (!m_exitWatches.empty()) {
        std::function<void()> gone = std::move(m_exitWatches.front().second);
        m_exitWatches.erase(m_exitWatches.begin());
        if (gone) gone();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Vector<Node*> children = m_children;
    for (Node* child : children) child->cleanup();
}

// --- drawing

namespace {
// Asks for the first two cache lines of `node`, which hold most of what a walk reads of it.
void prefetchForWalk(const Node* node) {
    const char* at = reinterpret_cast<const char*>(node);
    __builtin_prefetch(at);
    __builtin_prefetch(at + 64);
}
}  // namespace

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!m_visible) return;
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    // Each sibling is asked for from memory while the one before it is walked. Indexes, not
    // iterators: a draw may add or remove children.
    const auto& children = m_children.data();
    const auto visitChild = [&](size_t i) {
        if (i + 1 < children.size()) prefetchForWalk(children[i + 1]);
        Node* child = children[i];
        if (child->m_ownVisit || !child->m_children.empty()) return child->visit(renderer, toWorld);
        // Most nodes are leaves (sprites, edges): their visit, done here, saves a call for each.
        if (!child->m_visible) return;
        child->m_traversalOrder = renderer.nextOrder();
        child->draw(renderer, child->getNodeToParentTransform().concat(toWorld));
    };
    size_t i = 0;
    for (; i < children.size() && children[i]->m_localZOrder < 0; ++i) visitChild(i);
    m_traversalOrder = renderer.nextOrder();
    draw(renderer, toWorld);
    for (; i < children.size(); ++i) visitChild(i);
}

void Node::draw(Renderer&, const AffineTransform&) {}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager().addAction(action, this, isHeld());
    return action;
}

void Node::stopAction(Action* action) {
    actionManager().removeAction(action);
}
void Node::stopAllActions() {
    actionManager().removeAllActionsFromTarget(this);
}
void Node::stopActionByTag(int tag) {
    actionManager().removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    actionManager().removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return actionManager().getActionByTag(tag, this);
}
size_t Node::getNumberOfRunningActions() const {
    return actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- timers

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdate(this, priority, isHeld(), [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    scheduler().schedule(selector, this, interval, repeat, delay, isHeld());
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    scheduler().schedule(callback, this, interval, repeat, delay, isHeld(), key);
}

void Node::unschedule(SEL_SCHEDULE selector) {
    scheduler().unschedule(selector, this);
}
void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}
bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return scheduler().isScheduled(selector, this);
}
bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
    m_paused = true;
    scheduler().pauseTarget(this);
    actionManager().pauseTarget(this);
}

void Node::resume() {
    m_paused = false;
    if (!m_running) return;
    scheduler().resumeTarget(this);
    actionManager().resumeTarget(this);
}

void Node::setPhysicsAttachment(NodeAttachment* attachment) {
    if (attachment == m_physicsAttachment) return;
    if (attachment) attachment->retain();
    if (m_physicsAttachment) {
        m_physicsAttachment->onDetach(this);
        m_physicsAttachment->release();
    }
    m_physicsAttachment = attachment;
    if (m_physicsAttachment && m_running) m_physicsAttachment->onNodeEnter(this);
}

}  // namespace engine
