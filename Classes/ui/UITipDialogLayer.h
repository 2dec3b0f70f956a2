#pragma once
// UITipDialogLayer: a one-button message: a title, a text and "btn_1". SetInfo fills it (building it
// first when needed); the button hides the dialog, plays the click sound, answers the opener's
// callback with 1 when one is set, and closes. The button's own text stays that of the scene file.
// Openers: the login flow with no network (the running scene, z 50) and the invitation screen.

#include <functional>
#include <string>

#include "ui/UIDialogLayer.h"

class UITipDialogLayer : public UIDialogLayer {
  public:
    // A new dialog, not yet built; null when the engine layer cannot be initialised.
    static UITipDialogLayer* create();
    std::string getDescription() const override { return "UITipDialogLayer"; }

    // Shows `title` in "fnt_lb_title" and `text` in "txt_content" and keeps `callback` (replacing an
    // earlier one); `button` is only logged.
    void SetInfo(const char* title, const char* text, const char* button,
                 const std::function<void(int)>& callback);
    // A touch that ends on "btn_1" first hides the dialog, then acts as every dialog button does.
    void onTouchEvent(engine::Ref* sender, engine::ui::TouchEventType type) override;

  protected:
    UITipDialogLayer() = default;

    std::string sceneFile() const override { return "ui_facebook/UITipDialogLayer.csb"; }
    void buildWidgets(engine::Node* board) override;
    void onButton(const std::string& name) override;

  private:
    std::function<void(int)> m_fnCallback;
};
