#pragma once
// UIUserInfoLayer: the player card: the name (or "GUEST" while not logged in with Facebook), the
// level reached ("Level:" and the highest scored level + 1, or the best arcade stage in arcade mode;
// "Level:--" for none), the picture, and buttons to log in with Facebook, to log out and to close.
// It builds itself and starts its slide-in when created, so its openers (the level map's avatar and
// the arcade-mode screen) only add it at z 10. A login runs through a UILoginLogicLayer on the card;
// a logout and a successful login post "sns_user_change". The board never grows above scale 1.

#include <string>

#include "ui/UIDialogLayer.h"
#include "ui/UILoginLogicLayer.h"

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

class UIUserInfoLayer : public UIDialogLayer {
  public:
    // A new card, built and sliding in; null when it cannot be initialised.
    static UIUserInfoLayer* create();
    bool init() override;
    std::string getDescription() const override { return "UIUserInfoLayer"; }

    // Builds the card the first time; later calls do nothing at all.
    void ShowUI() override;
    // Name, level, buttons and picture from the current account state.
    void UpdateView() override;
    // The login controller's outcome: the card is redrawn; a login is also announced.
    void OnLoginLogicCallback(ENMUILOGINLOGIC result);
    // Logs and hides the card.
    void OnLogined();

  protected:
    UIUserInfoLayer() = default;

    std::string sceneFile() const override { return "ui_facebook/UIUserInfoLayer.csb"; }
    float boardScale(float visibleWidth) const override;
    void buildWidgets(engine::Node* board) override;
    void onButton(const std::string& name) override;

  private:
    engine::Node* m_pBoard = nullptr;
    engine::ui::Button* m_pBtnLogin = nullptr;
    engine::ui::Button* m_pBtnLogout = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
};
