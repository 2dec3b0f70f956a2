#pragma once
// ScrollView: a clipping layout whose children live in an inner container that the finger (or a
// timed scroll) moves inside the view.
//
// Promises:
// - addChild, removeChild, removeAllChildren and the child look-ups of a ScrollView reach the inner
//   container's children (through a ScrollView pointer; Node's own members see the real children).
// - The inner container is at least as large as the view. Its position is the scroll offset, from
//   (view - inner) (the top or right end shown) up to (0, 0) (the bottom or left end shown); a new
//   scroll view shows the top, and resizing the inner container keeps its top edge where it was.
// - Dragging follows Scroller (engine/ui/scroller.h): a touch that travels past the drag threshold
//   scrolls along the view's direction and cancels the press of the widget inside that it started
//   on; shorter touches leave the offset alone, so buttons inside still click.
// - Scrolling is driven by the view's per-frame update, so it waits while the view is paused or off
//   the stage. jumpTo* moves at once; scrollTo* moves over the given time (easing out when
//   attenuated) and reports AUTOSCROLL_ENDED when it arrives.
// - Events go to one listener: SCROLLING whenever the offset changes, SCROLL_TO_TOP / BOTTOM / LEFT /
//   RIGHT when it arrives at an end, AUTOSCROLL_ENDED when a motion of its own stops.

#include <functional>

#include "engine/ui/layout.h"
#include "engine/ui/scroller.h"

namespace engine::ui {

class ScrollView : public Layout, public TouchInterceptor {
  public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        AUTOSCROLL_ENDED
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static ScrollView* create();
    bool init() override;
    std::string getDescription() const override { return "ScrollView"; }

    // --- the inner container
    Layout* getInnerContainer() const { return m_inner; }
    // Grows to at least the view's size; keeps the top edge where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return m_inner->getContentSize(); }
    // Moves the inner container at once (no clamping), stopping any motion.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const { return m_inner->getPosition(); }

    // --- settings
    virtual void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    void setBounceEnabled(bool enabled) { m_scroller.setBounceEnabled(enabled); }
    bool isBounceEnabled() const { return m_scroller.isBounceEnabled(); }
    void setInertiaScrollEnabled(bool enabled) { m_scroller.setInertiaEnabled(enabled); }
    bool isInertiaScrollEnabled() const { return m_scroller.isInertiaEnabled(); }
    void addEventListener(EventCallback callback) { m_eventCallback = std::move(callback); }

    // --- moving
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 shows the top, 100 the bottom.
    void jumpToPercentVertical(float percent);
    // 0 shows the left end, 100 the right end.
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    // Whether a finger drags the view now (past the threshold).
    bool isDragging() const { return m_scroller.isTouchMoved(); }
    // Whether the view moves by itself (timed scroll, inertia, bounce).
    bool isAutoScrolling() const { return m_scroller.isAutoMoving(); }

    // --- children reach the inner container
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    void removeChildByName(const std::string& name, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const Vector<Node*>& getChildren() const { return m_inner->getChildren(); }
    size_t getChildrenCount() const { return m_inner->getChildrenCount(); }
    Node* getChildByName(const std::string& name) const { return m_inner->getChildByName(name); }
    Node* getChildByTag(int tag) const { return m_inner->getChildByTag(tag); }

    // --- engine hooks
    void setContentSize(const Size& size) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

  protected:
    ScrollView() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedChildren(const Widget* model) override;
    // The finger that dragged went up; the default lets inertia or a bounce follow.
    virtual void onDragEnded();
    // A motion of the view's own has stopped (after AUTOSCROLL_ENDED went out).
    virtual void onAutoScrollEnded() {}
    // Moves the offset to `target` over `seconds` (at once for zero).
    void moveTo(const Vec2& target, float seconds, bool attenuated);
    Scroller& scroller() { return m_scroller; }

  private:
    void handleTouch(TouchEventType type, Touch* touch);
    void updateRange();
    // Takes over a position set on the inner container by hand.
    void syncFromContainer();
    void applyOffset();
    void sendEvent(EventType type);

    Layout* m_inner = nullptr;
    Direction m_direction = Direction::VERTICAL;
    Scroller m_scroller;
    int m_trackedTouch = -1;
    EventCallback m_eventCallback;
};

}  // namespace engine::ui
