#pragma once
// UIGameModeLayer: the entry screen of arcade play. It plays the arcade music under an animated
// banner and shows a head-up display (lives, the time to the next life, coins) with the shared top
// bar, a player panel (picture, name or a login note, best stage and score), the world rank list of
// arcade mode 1 with the player's own rank, and the play button. Play spends a life and, 2 s later,
// starts an arcade run through the loading scene; with no life left one out-of-lives dialog opens.
// While shown the screen opens the daily reward when one is credited, the player card from
// "btn_user" and, once per run and only before play is pressed, the pop-up promotion.
//
// The list asks CSNSManager for the first 100 arcade ranks on every entry, on the refresh button and
// after a change of player, and draws from its cached list and records: connecting, the rows (at
// most 100 while not logged in with Facebook, opened at the own row), or the error state. The inner
// container's y is kept within [list height - rows' height, 0]. Main thread only.
//
// The class spans UIGameModeLayer.cpp (creation, head-up display, notifications, clicks and the
// start) and UIGameModeLayer_list.cpp (the build, the rank list and the player panel).

#include <string>

#include "CBaseLayer.h"
#include "engine/base/geometry.h"
#include "net/INetworkObserver.h"
#include "ui/UILoginLogicLayer.h"

namespace engine {
class Event;
class Label;
class Layer;
class Scene;
class Touch;
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace engine

class CUser;
class UIScrollViewLayout;

class UIGameModeLayer : public CBaseLayer, public INetworkObserver {
  public:
    // The number of placeholder rows before the first drawing, and of rows shown to a guest.
    static constexpr int kPlaceholderRows = 50;
    static constexpr int kGuestRows = 100;

    // A new screen (`unused` has no effect), or null.
    static UIGameModeLayer* Create(int unused);
    // A new empty scene holding a new screen.
    static engine::Scene* createScene();
    // Releases the row model and stops observing.
    ~UIGameModeLayer() override;

    // Arcade mode, the music, the banner, the head-up display with the top bar, the build, the
    // observers and the screen's touch listener.
    bool init() override;
    // Queries the list, schedules the promotion check and shows the banner advert.
    void onEnter() override;
    // Folds the top bar's settings back in when they are out; claims without swallowing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    // Builds the screen once; every call scales the board and shows the screen.
    void ShowUI() override;
    // The player panel.
    void UpdateView() override;
    // Observes CSNSManager and asks for the list.
    void InitRankNetwork();
    // Draws the list in state 0 (connecting), 1 (rows) or 2 (failed).
    void UpdateRankUI(int state, int unused = 0);
    void OnNetworkNotify(int actionId, STNotifyState state) override;
    // The expired service login: the status becomes 2 (this screen shows no dialog).
    void OnLoginedFailure();
    // Puts `user`'s picture into `node` (emptied first).
    void SetUserHeadUI(engine::Node* node, CUser* user);
    // The list's refresh button.
    void OnRankViewRequestClickCallback(engine::Node* node);
    // The click handler of the board's buttons.
    void OnButtonClickEvent(engine::Ref* sender);
    // Starts a run (or opens the out-of-lives dialog); `target` is where the life pixels fly.
    void OnPlayGame(engine::ui::Button* button, const engine::Vec2& target);
    // The 1 s tick of the lives and the time to the next life.
    void onUpdateLifeTime(float dt);
    // "sns_user_change", "sns_gold_change", "sns_daily_change".
    void OnUserChange(engine::Ref* object);
    void OnUpdateGold(engine::Ref* object);
    void OnUpdateDaily(engine::Ref* object);
    // The pop-up promotion, 2 s after entry.
    void OnShowPopAd(float dt);
    // Handlers no screen calls: a login outcome redraws the panel; a login asks for the list again.
    void OnLoginLogicCallback(ENMUILOGINLOGIC result);
    void OnLoginedCallback();
    // A menu click: nothing.
    void OnMenuItemClickEvent(engine::Ref* sender);
    // When m_sScreenShotPath names a picture, shows it blurred (radius 8, 8 samples) in the middle
    // of the window at z-order 4, above the board and below the head-up display.
    void OnScreenShotCallbackLogic(float dt);

    std::string getDescription() const override { return "UIGameModeLayer"; }

    engine::Layer* m_pContainer = nullptr;
    engine::Node* m_pSceneNode = nullptr;
    UIScrollViewLayout* m_pWorldList = nullptr;
    // The model of a row (retained).
    engine::ui::Widget* m_pRankRowTemplate = nullptr;
    engine::Label* m_pLifeLabel = nullptr;
    engine::Label* m_pLifeTimeLabel = nullptr;
    engine::Label* m_pGoldLabel = nullptr;
    engine::Node* m_pBoard = nullptr;
    engine::ui::Button* m_pLoginBtn = nullptr;
    // Play has been pressed: the promotion no longer opens.
    bool m_bPlayPressed = false;
    // The picture that OnScreenShotCallbackLogic shows blurred; empty for none.
    std::string m_sScreenShotPath;

  protected:
    UIGameModeLayer() = default;

  private:
    // The board's widget `name`, or null.
    engine::Node* boardChild(const std::string& name) const;
    // Asks for the first 100 arcade ranks.
    void queryRanks();
    // Draws the rows of the cached list.
    void drawRows();
    // The play button's start once a life is spent.
    void startRun(engine::ui::Button* button, const engine::Vec2& target);
};
