#pragma once
// OffsetScrollView: a view of a fixed size onto a larger content node that the finger drags; the
// content's position in the view is the content offset (the level map is one).
//
// Promises:
// - The content offset is the container's position: (0, 0) shows the content's bottom-left corner,
//   and it runs down to (view - content) to show the top or right end. Content smaller than the view
//   stays at the top (and the left).
// - addChild, removeChild and removeAllChildren reach the container; so do getChildren and the child
//   look-ups through an OffsetScrollView pointer.
// - setContentSize sizes the container (the view keeps its view size). setContentOffset jumps, or
//   moves in kAnimatedOffsetSeconds when animated; without bouncing it clamps into range.
// - The view claims a touch that begins inside its rectangle while touch is enabled, without
//   swallowing it (setSwallowTouches changes that), and it hears the touches of the widgets inside it.
//   A drag past Scroller::kDragThreshold scrolls along the direction and cancels the press of a button
//   inside; shorter touches do not scroll. After a release inertia and bounce follow (Scroller).
// - Turning touch off stops new touches from reaching the view but keeps a drag in progress as it was;
//   clearPendingDrag() forgets it (its moved state and distance), so it does not carry on.
// - Scrolling by itself (animated offsets, inertia, bounce) runs in the view's per-frame update, so
//   pausing the view holds it. The scroll call-back hears every change of the offset.
// - Widgets inside are not hit outside the view's rectangle.

#include <functional>

#include "engine/base/ref_ptr.h"
#include "engine/input/event_listener.h"
#include "engine/scene/node.h"
#include "engine/ui/scroller.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class OffsetScrollView : public Node, public TouchInterceptor, public ClippingArea {
  public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };
    using ScrollCallback = std::function<void(OffsetScrollView* view)>;

    static constexpr float kAnimatedOffsetSeconds = 0.15f;

    // A 200 x 200 view with an empty content node.
    static OffsetScrollView* create();
    // A view of `viewSize` onto `container`, or onto a new empty content node when it is null.
    static OffsetScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool initWithViewSize(const Size& viewSize, Node* container);
    ~OffsetScrollView() override;
    std::string getDescription() const override { return "OffsetScrollView"; }

    // --- geometry
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return m_viewSize; }
    Node* getContainer() const { return m_container; }
    // Replaces the content node (the old one is removed with clean-up).
    void setContainer(Node* container);
    // The size of the content (the container's size).
    void setContentSize(const Size& size) override;
    void setContentOffset(const Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const Vec2& offset, float seconds);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const { return m_scroller.getMinOffset(); }
    Vec2 maxContainerOffset() const { return m_scroller.getMaxOffset(); }

    // --- behaviour
    void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_scroller.setBounceEnabled(bounceable); }
    bool isBounceable() const { return m_scroller.isBounceEnabled(); }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    // A finger is down on the view (its touch is being followed).
    bool isDragging() const { return m_scroller.isDragging(); }
    // That finger has travelled past the drag threshold.
    bool isTouchMoved() const { return m_scroller.isTouchMoved(); }
    // Forgets the drag in progress, so the rest of that touch does not scroll.
    void clearPendingDrag();
    void setScrollCallback(ScrollCallback callback) { m_scrollCallback = std::move(callback); }

    // --- children reach the container
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    void removeChildByName(const std::string& name, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const Vector<Node*>& getChildren() const { return m_container->getChildren(); }
    size_t getChildrenCount() const { return m_container->getChildrenCount(); }
    Node* getChildByName(const std::string& name) const { return m_container->getChildByName(name); }
    Node* getChildByTag(int tag) const { return m_container->getChildByTag(tag); }

    // --- engine hooks
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool clipsDescendants() const override { return true; }
    bool clipContainsWorldPoint(const Vec2& worldPoint) const override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

  protected:
    OffsetScrollView() = default;

  private:
    bool beginTouch(Touch* touch);
    void moveTouch(Touch* touch);
    void endTouch(Touch* touch);
    void updateRange();
    void syncFromContainer();
    void applyOffset();

    Size m_viewSize;
    Node* m_container = nullptr;
    Direction m_direction = Direction::BOTH;
    Scroller m_scroller;
    bool m_touchEnabled = true;
    bool m_swallowTouches = false;
    int m_trackedTouch = -1;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    ScrollCallback m_scrollCallback;
};

}  // namespace engine::ui
