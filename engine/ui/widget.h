#pragma once
// Widget: the base of the UI controls (namespace engine::ui).
//
// Promises:
// - A touch-enabled widget registers one touch listener with scene-graph priority (draw order,
//   topmost first) and claims a touch that begins inside its content rectangle, unless it is hidden
//   (itself or through an ancestor), disabled (itself or an ancestor widget), or the point lies outside
//   a clipping ancestor. A widget of zero width or height is never hit. A claimed touch is swallowed
//   unless setSwallowTouches(false).
// - Touch events: BEGAN when claimed, MOVED for each move, then exactly one of ENDED (the touch ended
//   inside the widget while it was still enabled) or CANCELED (ended outside, cancelled by the
//   system, or the press was cancelled by a dragging container). A click fires right after ENDED, and
//   only then. The sender stays alive (retained) through its own call-backs.
// - Every phase of a claimed touch is also handed to the nearest ancestor that is a TouchInterceptor
//   (scroll and page views), which may cancel the press once the finger drags.
// - A widget's look (images, title) lives in renderer nodes that are drawn with the widget but are
//   not among its children, so getChildren() holds only what the game or a scene file added.
// - clone() copies the widget, its settings, its listeners and its children (widgets, plain nodes and
//   sprites; other node kinds are not copied).

#include <functional>
#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/input/event_listener.h"
#include "engine/scene/node.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// Where an image name is looked up: a file, or a frame of the sprite-frame cache.
enum class TextureResType { LOCAL, PLIST };

class Widget;

// One image of a widget: the name it was loaded from and its sprite (held by the widget's renderers).
struct ImageSlot {
    std::string file;
    TextureResType type = TextureResType::LOCAL;
    Sprite* sprite = nullptr;
};

// A node that hears every phase of the touches claimed by the widgets inside it (a drag of the
// container may cancel their press). Implemented by the scrolling views.
class TouchInterceptor {
  public:
    virtual ~TouchInterceptor() = default;
    // `sender` is the widget that claimed the touch.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) = 0;
};

// A node that shows its descendants only inside a rectangle; widgets are not hit outside it.
class ClippingArea {
  public:
    virtual ~ClippingArea() = default;
    // Whether clipping is on now.
    virtual bool clipsDescendants() const = 0;
    // Whether a point in world (design) coordinates lies in the shown rectangle.
    virtual bool clipContainsWorldPoint(const Vec2& worldPoint) const = 0;
};

class Widget : public Node {
  public:
    // The touch phases and image sources, also reachable as Widget::TouchEventType and so on.
    using TouchEventType = ui::TouchEventType;
    using TextureResType = ui::TextureResType;
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;
    std::string getDescription() const override { return "Widget"; }

    // --- touch
    // Registers (or drops) the widget's touch listener.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Whether a claimed touch stops the listeners below (true by default).
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    // Whether touches are handed to the nearest TouchInterceptor ancestor (true by default).
    void setPropagateTouchEvents(bool propagate) { m_propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return m_propagateTouchEvents; }
    // A disabled widget (or one under a disabled widget) takes no touch.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // A widget that is not bright shows its disabled look.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // Pressed look; set while a claimed touch is inside the widget.
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    // Whether a world point lies in the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // False when a clipping ancestor hides the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // Whether this widget and every ancestor widget are enabled.
    bool isEnabledInTree() const;

    // The call-back of every touch phase (replaces the previous one).
    void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }
    // The call-back of a click: a touch that ended inside the widget (replaces the previous one).
    void addClickEventListener(ClickCallback callback) { m_clickCallback = std::move(callback); }

    // Locations of the current or last touch, in world coordinates.
    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }
    // Cancels the press of the touch in progress: CANCELED now, no ENDED and no click later.
    void cancelPress();
    // Whether a claimed touch is in progress and not cancelled.
    bool isPressed() const { return m_pressed; }

    // A copy of the widget and its children (autoreleased).
    Widget* clone() const;

    // With `ignore` true (the default for image and text widgets) the content size follows the
    // widget's image or text; with false it keeps the size set by hand.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_ignoreSize; }

    // The listener's call-backs; public so that a container may drive them in tests and tools.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onExit() override;

  protected:
    Widget() = default;

    // A new, initialised widget of the same kind (not autoreleased); clone() fills it.
    virtual Widget* createCloneInstance() const;
    // Copies the kind's own settings from `model`.
    virtual void copySpecialProperties(const Widget* model);
    // Adds clones of `model`'s children; containers override to copy their items.
    virtual void copyClonedChildren(const Widget* model);
    // The look for the current state; image widgets override.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // Calls the look hook for the current enabled, bright and highlighted state.
    void updateLook();
    // Hands a touch phase to the nearest TouchInterceptor ancestor.
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // A click was made (touch ended inside); CheckBox adds its toggle.
    virtual void releaseUpEvent();

    // Renderer nodes: drawn in the widget's own draw step by ascending `z` (then order added); they
    // are not children.
    void addRendererNode(Node* node, int z = 0);
    void removeRendererNode(Node* node);
    // Replaces the image of `slot` with `name` (none for ""), as a renderer at `z`; logs as `owner` when
    // it cannot be loaded. The new sprite starts hidden.
    void loadImage(ImageSlot& slot, const std::string& name, TextureResType type, int z, const char* owner);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool m_ignoreSize = false;

  private:
    void sendTouchEvent(TouchEventType type);
    void copyProperties(const Widget* model);
    void finishPress(bool clicked);

    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    bool m_propagateTouchEvents = true;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_pressed = false;
    int m_touchId = -1;
    Vec2 m_touchBeganPosition, m_touchMovePosition, m_touchEndPosition;
    TouchCallback m_touchCallback;
    ClickCallback m_clickCallback;
    RefPtr<EventListenerTouchOneByOne> m_listener;
    Vector<Node*> m_rendererNodes;
};

// A copy of `node` the way clone() copies children (autoreleased): a widget clones itself, a plain
// node or a sprite is copied (transform, look, identity, shown frame) with its children; other kinds
// (labels, armatures, ...) give null.
Node* cloneNode(const Node* node);

}  // namespace engine::ui
