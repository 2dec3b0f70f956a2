#pragma once
// UIConnectingLayer: the state of a Facebook login: 0 connecting (the title's dots turn every 0.2 s,
// no buttons), 1 connected and anything else failed ("btn_1" takes the OK picture; failed also
// shows "btn_2"). A new dialog is in state 0 with the texts of its scene file. The text given with a
// state shows in "txt_tip". Each button closes it; "btn_1" first answers the opener's callback with
// 1 when one is set. Its board never grows above scale 1.

#include <functional>
#include <string>

#include "ui/UIDialogLayer.h"

namespace engine::ui {
class LabelWidget;
}

class UIConnectingLayer : public UIDialogLayer {
  public:
    // A new dialog in state 0, not yet built; null when the engine layer cannot be initialised.
    static UIConnectingLayer* create();
    std::string getDescription() const override { return "UIConnectingLayer"; }

    // Shows `state` with `text`; asking for the state already shown changes nothing.
    void SetStatusInfo(int state, std::string text);
    // The callback of "btn_1" (replaces an earlier one).
    void SetButtonCallback(const std::function<void(int)>& callback) { m_fnCallback = callback; }
    // One step of the title's dots: "CONNECTING..", "CONNECTING...", "CONNECTING", again.
    void LoadingUI(engine::ui::LabelWidget* label);
    // The state shown.
    int getStatus() const { return m_iStatus; }

  protected:
    UIConnectingLayer() = default;

    std::string sceneFile() const override { return "ui_facebook/UIConnectingLayer.csb"; }
    float boardScale(float visibleWidth) const override;
    void buildWidgets(engine::Node* board) override;
    void onButton(const std::string& name) override;

  private:
    int m_iDotStep = 0;
    std::function<void(int)> m_fnCallback;
    int m_iStatus = 0;
};
