#pragma once
// Node: the element of the scene graph.
//
// Promises:
// - Children are kept in draw order: ascending local z, ties in order of arrival (adding, or the
//   last change of z). Negative z draws before the parent, the rest after it.
// - A child is retained by its parent. Removal with clean-up stops the child's (and its subtree's)
//   actions and timers; removal without clean-up keeps them for re-adding elsewhere.
// - Actions, timers and updates of a node run only while it is in the running scene and not paused;
//   pausing affects the node's own, not its children's.
// - Rotation is in degrees, clockwise; a local point p maps to the parent as
//   position + rotate(skew(scale(p - anchorInPoints))), where anchorInPoints is zero when the anchor is
//   ignored for positioning (layers and scenes). The rotation turns the x axis by the Y rotation and
//   the y axis by the X rotation; both equal the node's rotation unless skewed by rotation.
// - Opacity and colour cascade: a node shows its own value times its parent's shown value, except
//   below a colour layer, whose colour and opacity are its fill's alone (layer.h).
// - An exit watch is called once: when the node leaves the running scene after having entered it,
//   or when it is destroyed, whichever comes first. Watches are not children: they leave the scene
//   graph as it is. A watch taken back before that is never called.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/base/vector.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

class Action;
class ActionManager;
class Renderer;
class Scheduler;
class Touch;
class Scene;
class PhysicsBody;

constexpr int kInvalidTag = -1;

// Something that lives on a node and follows its life (a physics body, for one).
class NodeAttachment : public Ref {
  public:
    // The node entered the running scene.
    virtual void onNodeEnter(class Node*) {}
    // The node left the running scene.
    virtual void onNodeExit(class Node*) {}
    // Position or rotation was set by hand (not by the attachment itself).
    virtual void onNodeTransformSet(class Node*) {}
    // The attachment is taken off the node, or the node is being destroyed.
    virtual void onDetach(class Node*) {}
};

class Node : public Ref {
  public:
    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // --- hierarchy
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // The first direct child with this tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const {
        return dynamic_cast<T>(getChildByName(name));
    }
    template <typename T>
    T getChildByTag(int tag) const {
        return dynamic_cast<T>(getChildByTag(tag));
    }
    const Vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // The scene this node is in (through its ancestors), or null.
    Scene* getScene() const;

    // --- identity
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    // Opaque user pointer (not owned) and retained user object.
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }
    Ref* getUserObject() const { return m_userObject; }
    void setUserObject(Ref* object);
    // A short kind name for dumps and logs ("Node", "Sprite", ...).
    virtual std::string getDescription() const { return "Node"; }

    // --- order
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    // Drawing sorts by global z first (default 0), then by tree order.
    void setGlobalZOrder(float z) { m_globalZOrder = z; }
    float getGlobalZOrder() const { return m_globalZOrder; }

    // --- transform (in the parent's space)
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    // Anchor as a fraction of the content size.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale) { setScaleX(scale), setScaleY(scale); }
    virtual void setScale(float scaleX, float scaleY) { setScaleX(scaleX), setScaleY(scaleY); }
    virtual void setScaleX(float scale) {
        m_scaleX = scale;
        transformChanged();
    }
    virtual void setScaleY(float scale) {
        m_scaleY = scale;
        transformChanged();
    }
    // The x scale (equal scales are assumed by callers that use it).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotationX; }
    // Turns only the node's y axis (X) or x axis (Y), which skews it; setRotation turns both.
    void setRotationSkewX(float degrees) {
        m_rotationX = degrees;
        transformChanged();
    }
    void setRotationSkewY(float degrees) {
        m_rotationY = degrees;
        transformChanged();
    }
    float getRotationSkewX() const { return m_rotationX; }
    float getRotationSkewY() const { return m_rotationY; }
    void setSkewX(float degrees) {
        m_skewX = degrees;
        transformChanged();
    }
    void setSkewY(float degrees) {
        m_skewY = degrees;
        transformChanged();
    }
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }
    void setIgnoreAnchorPointForPosition(bool ignore) {
        m_ignoreAnchor = ignore;
        transformChanged();
    }
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }

    // Kept from one call to the next until a transform property changes.
    const AffineTransform& getNodeToParentTransform() const {
        return m_localTransformValid ? m_localTransform : keepNodeToParentTransform();
    }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- appearance
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    // Visible itself and through every ancestor.
    bool isVisibleInTree() const;
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    // Own opacity times what the parent passes on (0..255).
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    // What the node passes on to its children: its displayed opacity and colour, unless it keeps
    // them to itself (a colour layer's fill).
    virtual uint8_t opacityForChildren() const { return getDisplayedOpacity(); }
    virtual Color3B colorForChildren() const { return getDisplayedColor(); }
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }

    // --- life in the running scene
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops this subtree's actions and timers.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // --- drawing
    // Visits the subtree in draw order, recording what draws; hidden subtrees are skipped. A class
    // that overrides it sets m_ownVisit in its constructor: a walk draws a child that has no children
    // of its own in place, calling its visit only when that flag is set (children that such a draw
    // gave its own node would first be walked in the next frame; no draw adds any).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Records this node's own drawing; nothing for a plain node.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // --- actions
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers and updates
    // Calls update(dt) every frame.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    void schedule(SEL_SCHEDULE selector) { schedule(selector, 0, kRepeatForever, 0); }
    void schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForever, 0); }
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }
    void schedule(const std::function<void(float)>& callback, const std::string& key) {
        schedule(callback, 0, kRepeatForever, 0, key);
    }
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
        schedule(callback, interval, kRepeatForever, 0, key);
    }
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
        schedule(callback, 0, 0, delay, key);
    }
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Holds this node's actions and timers (not its children's) until resume().
    virtual void pause();
    virtual void resume();
    // Paused by pause(), whether or not it is running.
    bool isPaused() const { return m_paused; }

    // --- physics (defined by the physics module)
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const;
    // Attachments are told about enter, exit and hand-set transforms.
    NodeAttachment* getPhysicsAttachment() const { return m_physicsAttachment; }
    void setPhysicsAttachment(NodeAttachment* attachment);
    // Sets position and rotation without telling the attachment (for the physics step).
    void setPositionAndRotationFromAttachment(const Vec2& position, float rotation);

    // --- exit watches
    // Adds a watch that calls `gone` once (see the promises above); the id takes it back.
    int watchExit(std::function<void()> gone);
    // Takes the watch `id` back without calling it; an id that fired or is unknown does nothing.
    void unwatchExit(int id);

    // --- transform stamps
    // Every change of a node's own transform (any property above, a pose from its attachment) and
    // every change of its parent takes the next value of one clock. The world transform of a node
    // whose worldTransformStamp() is at most a value `t` of currentTransformStamp() has not changed
    // since `t` was read: nothing of it or of its ancestors was set since.
    static std::uint64_t currentTransformStamp() { return s_transformClock; }
    std::uint64_t worldTransformStamp() const;
    // The stamp of the node's own last change (its transform or its parent).
    std::uint64_t getTransformStamp() const { return m_transformStamp; }

    // Where this node stands in the last traversal order (for touch priority); larger is on top.
    unsigned long getTraversalOrder() const { return m_traversalOrder; }
    void setTraversalOrder(unsigned long order) { m_traversalOrder = order; }

  protected:
    Node();
    Scheduler& scheduler() const;
    ActionManager& actionManager() const;
    // Inserts child in draw order.
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);
    // Paused for the scheduler: not running, or paused by hand.
    bool isHeld() const { return !m_running || m_paused; }
    void transformSetByHand();

    // What a frame's walk reads and writes of every node comes first: these, then the kept transform
    // and its properties below, all within the node's first 128 bytes, so that the walk touches two
    // or three cache lines of each; what it does not touch comes after.
    int m_localZOrder = 0;
    Vector<Node*> m_children;
    Node* m_parent = nullptr;
    unsigned long m_traversalOrder = 0;
    float m_globalZOrder = 0;
    bool m_visible = true;
    bool m_ownVisit = false;  // its class overrides visit (see there)

  private:
    // The trigonometry of the rotation and skew angles, memoised with the angles it came from.
    struct AxisTurn {
        float rotationX = 0, rotationY = 0, skewX = 0, skewY = 0;
        float cx = 1, sx = -0.f, cy = 1, sy = -0.f, kx = 0, ky = 0;  // as taken from 0 degrees
    };
    // The transform's properties are written only through their setters, which keep the cache true.
    mutable bool m_localTransformValid = false;
    bool m_ignoreAnchor = false;
    mutable AffineTransform m_localTransform;
    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotationX = 0, m_rotationY = 0;
    float m_skewX = 0, m_skewY = 0;
    std::uint64_t m_transformStamp = ++s_transformClock;
    static inline std::uint64_t s_transformClock = 0;
    mutable AxisTurn m_axisTurn;

  protected:
    uint8_t m_opacity = 255;
    Color3B m_color;
    bool m_cascadeOpacity = true;
    bool m_cascadeColor = true;
    NodeAttachment* m_physicsAttachment = nullptr;
    unsigned long m_orderOfArrival = 0;
    mutable size_t m_indexHint = 0;  // where it last stood among its parent's children
    int m_tag = kInvalidTag;
    bool m_running = false;
    bool m_paused = false;
    bool m_transitionFinished = false;
    std::string m_name;
    void* m_userData = nullptr;
    Ref* m_userObject = nullptr;

  private:
    // Calls and drops every exit watch.
    void fireExitWatches();
    // Its place in its parent's list of children (it has a parent).
    size_t indexAmongSiblings() const;
    const AxisTurn& axisTurn() const;
    // Computes the transform from the properties and keeps it.
    const AffineTransform& keepNodeToParentTransform() const;
    // Drops the kept transform and stamps the change.
    void transformChanged() {
        m_localTransformValid = false;
        stampTransform();
    }
    void stampTransform() { m_transformStamp = ++s_transformClock; }

    std::vector<std::pair<int, std::function<void()>>> m_exitWatches;
    int m_lastWatchId = 0;
};

}  // namespace engine
