#pragma once
// UILifeValueTipDialogLayer: the out-of-lives dialog, opened when a level is started with no life
// left. It counts down to the next life (once a second, through CLifeValueManager::UpdateTime) and
// closes itself at the first tick that finds a life; until then it offers a rewarded video for one
// life ("btn_1_0") and the purchase of ten lives ("btn_1_1") when a video was ready as it was
// shown, else the purchase alone ("btn_1"). "btn_close" only closes it.
//
// Creating it asks the Java side afresh whether a video can be shown (CConfig::m_bVideoReady is
// false until the answer comes); the answer found at ShowUI decides the buttons, and a later answer
// does not change an open dialog. The video and purchase results are handled elsewhere; the
// dialog closes as soon as either is asked for.

#include "ui/UIDialogLayer.h"

namespace engine {
class Label;
}

class UILifeValueTipDialogLayer : public UIDialogLayer {
  public:
    // A new dialog, not yet built; null when the engine layer cannot be initialised.
    static UILifeValueTipDialogLayer* create();

    // The engine layer, and the question to the Java side whether a video can be shown.
    bool init() override;
    // Takes the video availability, then builds (once) and shows the dialog.
    void ShowUI() override;
    // The countdown's tick: credits regenerated lives, shows the time to the next one, and closes
    // the dialog once there is a life.
    void updateTime(float dt);

    std::string getDescription() const override { return "UILifeValueTipDialogLayer"; }

    // The countdown label (bitmap font, in place of the scene file's "countdown"); null until built
    // or when the font cannot be loaded.
    engine::Label* m_pCountdownLabel = nullptr;
    // CConfig::m_bVideoReady as read at the last ShowUI.
    bool m_bVideoReadyAtShow = false;

  protected:
    UILifeValueTipDialogLayer() = default;

    std::string sceneFile() const override { return "ui_facebook/UIILifeValueTipDialogLayer.csb"; }
    void buildWidgets(engine::Node* board) override;
    void onButton(const std::string& name) override;
};
