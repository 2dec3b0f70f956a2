#pragma once
// UILoginTipDialogLayer: invites the player to log in with Facebook. "btn_1" answers the opener's
// callback with 1 and closes; "btn_close" only closes. The rank board opens it on itself (z 10).

#include <functional>
#include <string>

#include "ui/UIDialogLayer.h"

class UILoginTipDialogLayer : public UIDialogLayer {
  public:
    // A new dialog, not yet built; null when the engine layer cannot be initialised.
    static UILoginTipDialogLayer* create();
    std::string getDescription() const override { return "UILoginTipDialogLayer"; }

    // The callback of "btn_1" (replaces an earlier one).
    void SetButtonCallback(const std::function<void(int)>& callback) { m_fnCallback = callback; }

  protected:
    UILoginTipDialogLayer() = default;

    std::string sceneFile() const override { return "ui_facebook/UILoginTipLayer.csb"; }
    void buildWidgets(engine::Node* board) override;
    void onButton(const std::string& name) override;

  private:
    std::function<void(int)> m_fnCallback;
};
