#pragma once
// UILifeValueTipDialogLayer: the out-of-lives dialog. Only its creation and ShowUI exist yet; the
// front-end work builds the dialog's content in it.

#include "engine/scene/layer.h"

class UILifeValueTipDialogLayer : public engine::Layer {
  public:
    // A new dialog, hidden until ShowUI; null when it cannot be initialised.
    static UILifeValueTipDialogLayer* create();

    bool init() override;
    // Slides the dialog in from above the design area (0.2 s, eased out).
    void ShowUI();
    std::string getDescription() const override { return "UILifeValueTipDialogLayer"; }

  protected:
    UILifeValueTipDialogLayer() = default;
};
