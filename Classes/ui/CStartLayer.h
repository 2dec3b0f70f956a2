#pragma once
// CStartLayer: the title screen: the title picture and its animation, the network icon and the two
// play buttons. Classic play leads straight to the level map, arcade play straight to the
// arcade-mode screen (neither through the loading scene), each through a 1 s fade through white
// under a layer that takes every further touch. The daily reward dialog opens here when
// CMissionManager has one to show, on entry and on "sns_daily_change".
//
// The first title layer of a run also does the online services' start-up: the cached login
// settings, the carrying of the old progress key "bestScore" into the player's record, the service
// client with the product code, and the current level from the record. `bFirstStart` says these
// are still due; destroying a title layer clears it. Every title sets the highest offered level and
// marks itself as the screen last entered (CConfig m_iSceneId 1). Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "CBaseLayer.h"
#include "ui/UILoginLogicLayer.h"

namespace engine {
class Event;
class Scene;
class Touch;
namespace ui {
class Button;
}
}  // namespace engine

class CStartLayer : public CBaseLayer {
  public:
    // The product code the service client starts with.
    static constexpr const char* kProductCode = "20150630QMTX";
    // Tags of the four buttons.
    enum { kTagClassic = 1100, kTagArcade = 1101, kTagFacebook = 1102, kTagLogout = 1103 };

    // A new scene holding a new title layer.
    static engine::Scene* createScene();
    // A new title layer, or null.
    static CStartLayer* create();
    // Stops observing and marks the start-up duties as done.
    ~CStartLayer() override;

    // The backdrop, the daily request of a logged-in first start, the daily observer, the network icon.
    bool init() override;
    // Banner off, the title music and animation, the buttons, the start-up duties, the daily dialog.
    void onEnter() override;
    // Both do nothing on the title.
    void ShowUI() override {}
    void UpdateView() override {}

    // The touch handlers of a touch listener that touchSomeThing registers (nothing calls it).
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void touchSomeThing();

    // Builds the classic, arcade, Facebook and logout buttons (the last two hidden).
    void InitBtn();
    // The start-up duties (first title only) and the highest offered level.
    void InitNetwork();
    // The cached login settings, the "bestScore" migration and the service client's start.
    static void InitSNSNetwork();
    // The four buttons' click handler.
    void onBtnClick(engine::Ref* sender);
    // "sns_daily_change": opens the daily dialog when one is due.
    void OnUpdateDaily(engine::Ref* object);
    // Reads the network state again and shows it in the icon (nothing schedules it).
    void updateWifiStatusUI(float dt);
    // A login's outcome redraws the title (nothing starts one here).
    void OnLoginLogicCallback(ENMUILOGINLOGIC result);
    // A test login as the test identity of the sender's tag (0..4; others are ignored): the own
    // record takes its Facebook id, name and picture, a tip says so, the plug-in's automatic login
    // is announced, and a numbered button with that tag marks the choice (nothing adds the items).
    void onMenuItemClick(engine::Ref* sender);

    // The test identities of onMenuItemClick, and the one chosen last (-1: none).
    static const std::array<int64_t, 5> vFacebookIDs;
    static const std::array<std::string, 5> vNames;
    static const std::array<std::string, 5> vPhotos;
    static int iSelectTestUser;

    // The start-up duties are still due (true until the first title layer is destroyed).
    static bool bFirstStart;

    std::string getDescription() const override { return "CStartLayer"; }

    // The hidden Facebook and logout buttons.
    engine::ui::Button* m_pBtnFacebook = nullptr;
    engine::ui::Button* m_pBtnLogout = nullptr;
    // NativeUtils::checkNet() when the layer was built; non-zero: a network is available.
    int m_iNetStatus = 0;

  protected:
    CStartLayer() = default;

  private:
    // Opens the daily dialog when CMissionManager has one to show (clearing its flag).
    void openDailyDialog();
    // Fades to `scene` under a layer that takes every touch; null stays (the screen is not built).
    void leaveTo(engine::Scene* scene);
};
