#pragma once
// UIMainMenuLayer: a menu with a play and a Facebook login button, laid out by
// "res/UIMainMenuLayer.csb" (the board "pnl_board" holding "btn_play" and "btn_login"). Building it
// loads its sprite sheets and the cached login settings and starts the online services' client in
// test mode; the board bounces in from half size. Play fades for 1 s through white to the level
// map; login starts a Facebook login through a UILoginLogicLayer, whose outcome redraws the menu.
// As built, the login button is hidden by a Facebook login alone; UpdateView (and so a login's
// outcome) shows it exactly while the player is logged in neither with an account nor with Facebook.
//
// Promises:
// - The menu leaves once: taps after play (a second play, a login) do nothing.
// - A login controller reports once and removes itself, so a login after an earlier one ended
//   gets a controller of its own.
// - A scene file that does not load is logged and leaves the menu empty (a later ShowUI tries
//   again).
// Nothing in the game opens this screen. Main thread only.

#include <string>

#include "CBaseLayer.h"
#include "CSceneRef.h"
#include "engine/ui/widget.h"
#include "ui/UILoginLogicLayer.h"

namespace engine {
class Scene;
}  // namespace engine

class UIMainMenuLayer : public CBaseLayer {
  public:
    // A new scene holding a new menu; not run, no transition.
    static engine::Scene* createScene();
    // A new menu, built and shown, or null.
    static UIMainMenuLayer* create();

    // The sheets, the login settings and the client, the login controller, then ShowUI.
    bool init() override;
    // Builds the menu the first time (and while its scene file has not loaded); shows the layer.
    void ShowUI() override;
    // Shows the login button exactly while the player is not logged in at all.
    void UpdateView() override;
    // Both buttons' handler: acts when a touch on `sender` ends.
    void onTouchEvent(engine::Ref* sender, engine::ui::TouchEventType type);
    // A login's outcome redraws the menu.
    void OnLoginLogicCallback(ENMUILOGINLOGIC result);
    // Hands the child of tag 10086 to updateRotate (nothing schedules it).
    void update(float dt) override;
    // Does nothing.
    void updateRotate(engine::Node* node);

    std::string getDescription() const override { return "UIMainMenuLayer"; }

  protected:
    UIMainMenuLayer() = default;

  private:
    // The login controller, made (z 10) when there is none.
    UILoginLogicLayer* loginLogic();

    engine::Layer* m_pContainer = nullptr;
    engine::Node* m_pSceneNode = nullptr;
    // Reads null once the controller has reported and removed itself.
    CSceneRef<UILoginLogicLayer> m_pLoginLogic;
    engine::ui::Widget* m_pBtnLogin = nullptr;
    bool m_bLeaving = false;
};
