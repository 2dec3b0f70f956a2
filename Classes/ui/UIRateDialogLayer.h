#pragma once
// UIRateDialogLayer: asks the player to rate the game. "btn_1" opens the store's rating page and
// ends all later rate prompts; "btn_0" and "btn_2" only close it. Its board stands 100 points
// higher than in the scene file and is drawn larger (visible width / 640 + 0.3). The level map
// opens it at every 20th level while CMissionManager::getIsRateShow allows.

#include "ui/UIDialogLayer.h"

class UIRateDialogLayer : public UIDialogLayer {
  public:
    // A new dialog, not yet built; null when the engine layer cannot be initialised.
    static UIRateDialogLayer* create();
    std::string getDescription() const override { return "UIRateDialogLayer"; }

  protected:
    UIRateDialogLayer() = default;

    std::string sceneFile() const override { return "ui_facebook/UIRateDialogLayer.csb"; }
    float boardScale(float visibleWidth) const override;
    void buildWidgets(engine::Node* board) override;
    void onButton(const std::string& name) override;
};
