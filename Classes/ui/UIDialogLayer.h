#pragma once
// UIDialogLayer: the one way the front end's dialogs are built, shown, answered and closed. An
// opener creates a dialog, adds it to a parent at a z order of its choosing and calls ShowUI (in
// either order: the entry animation waits until the dialog is on the stage).
//
// Promises:
// - Nothing is built at creation. The first ShowUI puts an empty container layer at z 3 (tag 0),
//   loads the dialog's scene file into it, finds the board "img_board" under the scene root, lets
//   the dialog find and bind its widgets, scales the board by the dialog's factor of the visible
//   width and starts the entry (by default the slide from just above the design area down to the
//   board's scene-file position). Every ShowUI then makes the dialog visible; later calls build
//   and animate nothing.
// - A scene file that does not load, or has no "img_board", logs and leaves the dialog unbuilt and
//   hidden (a later ShowUI tries again); nothing is left half built.
// - A bound widget acts only when a touch on it ends inside it: the click sound, then the dialog's
//   own handling (which closes it through close()). Began, moved and cancelled touches do nothing.
//   Widgets bound as clicks (bindClickButton) act at the same moment, through the click listener.
// - close() removes the dialog from its parent with clean-up, which destroys it unless someone else
//   holds it; a dialog is never kept hidden for reuse.
// Main thread only.

#include <string>

#include "CBaseLayer.h"
#include "engine/ui/widget.h"

class UIDialogLayer : public CBaseLayer {
  public:
    // The engine layer's own initialisation (full screen); no interface yet.
    bool init() override;
    // Builds the interface on the first call, then makes the dialog visible.
    void ShowUI() override;

    // The board of the built interface, or null before it is built.
    engine::Node* getBoard() const;
    // The handler of every bound widget: when a touch on `sender` ends inside it, the click sound,
    // then onButton with the widget's name. Other phases do nothing.
    virtual void onTouchEvent(engine::Ref* sender, engine::ui::TouchEventType type);

  protected:
    UIDialogLayer() = default;

    // The dialog's scene file.
    virtual std::string sceneFile() const = 0;
    // The board's scale on a visible area `visibleWidth` wide; the visible width / 640 by default.
    virtual float boardScale(float visibleWidth) const;
    // Finds and binds the widgets and sets their first visibility and texts; runs once, before the
    // board is scaled.
    virtual void buildWidgets(engine::Node* board) = 0;
    // Starts the board's entry; by default the slide-in to where the scene file put it.
    virtual void startEntry(engine::Node* board);
    // A touch ended on the bound widget `name` (after the click sound); the dialog acts and closes.
    virtual void onButton(const std::string& name) = 0;
    // Plays the click sound of a handled touch; a dialog may override it to play none.
    virtual void playClickSound();

    // The widget `name` among `parent`'s children with the touch-end handling bound, the engine's
    // pressed zoom switched on when `pressedZoom`; null (logged) when `parent` has none.
    engine::ui::Widget* bindButton(engine::Node* parent, const std::string& name, bool pressedZoom);
    // The same through the widget's click listener instead of its touch listener.
    engine::ui::Widget* bindClickButton(engine::Node* parent, const std::string& name, bool pressedZoom);
    // The slide-in of the board to `target` (a copy: the board's own position changes at the start).
    static void slideIn(engine::Node* board, engine::Vec2 target);
    // Removes the dialog from its parent, with clean-up.
    void close();

    // The layer holding the loaded scene (z 3, tag 0); null until the first ShowUI.
    engine::Layer* m_pContainer = nullptr;
    // The root of the dialog's scene file; null until it has loaded.
    engine::Node* m_pSceneNode = nullptr;

  private:
    // The widget `name` among `parent`'s children with the pressed zoom as asked; null (logged).
    engine::ui::Widget* findButton(engine::Node* parent, const std::string& name, bool pressedZoom);
    // Loads the scene file and builds the board; false (logged, nothing kept) when it cannot.
    bool build();
};
