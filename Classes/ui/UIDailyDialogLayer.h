#pragma once
// UIDailyDialogLayer: the daily sign-in reward, shown after CMissionManager has credited today's
// coins (its `m_bShowDailyDialog`, which the opener clears). It shows the reward picture and amount
// of the sign-in step `m_iSignupID` (1..5; other values show step 1 or 5, the nearer) under a
// turning light. The board waits above the screen for 0.3 s, then slides in with the reward sound.
// The button "btn_1" and the full-screen panel "Panel_1" close it; the coins are already credited.

#include "ui/UIDialogLayer.h"

class UIDailyDialogLayer : public UIDialogLayer {
  public:
    // The amount shown for each sign-in step 1..5.
    static constexpr const char* kRewardTexts[] = {"500", "1000", "2000", "4000", "10000"};

    // The z-order a screen shows the dialog at.
    static constexpr int kZOrder = 50;

    // A new dialog, not yet built; null when the engine layer cannot be initialised.
    static UIDailyDialogLayer* create();
    // When CMissionManager has credited a reward still to be shown, clears that mark and shows the
    // dialog on `screen` at kZOrder; otherwise nothing.
    static void ShowWhenDue(engine::Node* screen);
    std::string getDescription() const override { return "UIDailyDialogLayer"; }

  protected:
    UIDailyDialogLayer() = default;

    std::string sceneFile() const override { return "ui_facebook/UIDailyDialogLayer.csb"; }
    void buildWidgets(engine::Node* board) override;
    void startEntry(engine::Node* board) override;
    void onButton(const std::string& name) override;
};
