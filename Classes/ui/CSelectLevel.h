#pragma once
// CSelectLevel: the level map of classic play. A vertical strip of 21 pages of 960 points (levels 1
// at the bottom to 250 at the top) in a scroll view, opened at the current level; the page pictures
// stream in three at a time as the view reaches them, under a loading banner that blocks touches.
// The 21 page nodes with the level buttons come from CConfig::m_vLevelNodes (built once per run by
// the loading scene) and keep the state set on them for the run. Buttons above the highest playable
// level are locked; playable ones carry their section's picture and a row of stars. After a win
// that unlocked a level, the new button plays its unlock animation and the UFO marker flies there,
// then the prepare panel and the rate prompt may open. Clouds cover the map beyond the player's
// next section of 50 levels.
//
// Over the map: the head-up display (own picture, lives with the time to the next life, coins) and
// the top bar of CBuyLayer share one layer tagged 10086; picture frames above chosen level buttons
// show the best player of each level as the web service reports them. A level tap opens the
// prepare panel; "go" spends a life at once and leaves for the game scene 2 s later.
//
// Promises kept beyond the plain flow:
// - The player's record is only read: the highest playable level is min(250, scored + 1).
// - A page or level outside the lists is skipped, never indexed; a tap on a name without a level
//   number is ignored.
// - A button shown as locked earlier in the run gets its section picture once it is playable, and
//   CConfig::m_iMaxOfferedLevel only ever rises.
// - The head-up display and the observers are made once per map, however often it enters.
// - At most one out-of-lives dialog is open.
// - A login while a prepare panel is open rebuilds the map at the account's progress but leaves the
//   panel's level the one "go" starts, as long as the account has reached it.
//
// The class spans one file per behaviour: CSelectLevel.cpp (creation, lifecycle, the map build and
// touches), CSelectLevel_pages.cpp (page pictures and streaming), CSelectLevel_nodes.cpp (level
// buttons, stars, unlock animation, marker), CSelectLevel_hud.cpp (head-up display and
// notifications), CSelectLevel_heads.cpp (players' picture frames) and CSelectLevel_prepare.cpp
// (prepare panel and level start). Main thread only.

#include <string>
#include <vector>

#include "CBaseLayer.h"
#include "engine/base/geometry.h"
#include "engine/base/vector.h"
#include "net/INetworkObserver.h"

namespace engine {
class Event;
class Label;
class Layer;
class Scene;
class Sprite;
class Texture2D;
class Touch;
namespace ui {
class Button;
class OffsetScrollView;
}  // namespace ui
}  // namespace engine

class CUser;

class CSelectLevel : public CBaseLayer, public INetworkObserver {
  public:
    // Tag of the head-up display layer (the top bar checks it) and of the prepare panel's rank board.
    static constexpr int kUILayerTag = 10086;
    // Tag of the transparent layer that blocks touches while a page loads.
    static constexpr int kBlockerTag = 6789;
    // Tag of the avatar button.
    static constexpr int kAvatarTag = 1311;
    // Height of a page.
    static constexpr int kPageHeight = 960;
    // Name of the prepare panel's modal layer on the map (and of its sliding holder).
    static constexpr const char* kPanelName = "xuanguan";

    // A new scene holding one new level map.
    static engine::Scene* createScene();
    // A new level map, or null.
    static CSelectLevel* create();
    // Stops observing the notifications and the online services.
    ~CSelectLevel() override;

    // Classic mode, the backdrop, the head-up display layer with the top bar, the map and its touches.
    bool init() override;
    // Music, observers, head-up display, top users, daily dialog, the promotion check, the banner.
    void onEnter() override;
    void onExit() override;

    // --- the map (CSelectLevel.cpp)
    // `text` cut at every character of `separators`, empty pieces dropped.
    static std::vector<std::string> split(const std::string& text, const std::string& separators);
    // The page (1..21) of `level`; 0 for levels below 1, 1 above 250.
    static int GetCsb(int level);
    // Builds (or rebuilds) the scroll view with its pages, buttons, marker, frames and clouds.
    void BigMap();
    // Puts the pages and nodes in place, loads the pictures around `level` and scrolls to it.
    void OnePosition(int level);
    // The bottom edge of page `page` in the scroll content.
    float PageBottom(int page) const;
    // Registers the map's touch listener on the background layer.
    void touchSomeThing();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // --- page pictures and streaming (CSelectLevel_pages.cpp)
    // Loads the pictures of the pages within two of `page`.
    void InitTexture(int page);
    // Puts the picture of `page` at `position` unless it is there already or out of 1..21.
    void seleOneBackPic(const engine::Vec2& position, int page);
    // Completion of a background load of a page picture.
    void OnLoadedTextureCallBack(engine::Texture2D* texture, int page, const engine::Vec2& position);
    // The 0.02 s watcher: starts a streaming step when the view reaches a page not loaded yet.
    void ScheduleScrollOffSet(float dt);
    // The streaming step towards `page`.
    void ScheduleLater(int page);
    // The loading banner at the top (true) or bottom edge.
    void ShowLoadingPic(bool upwards);
    // Removes `node` (may be null) and lets the player scroll again.
    void removeChildOfNode(engine::Node* node);
    // Adds (true) or removes the transparent touch blocker "pingbi".
    void AddTouchEnableLayer(bool block);

    // --- level buttons (CSelectLevel_nodes.cpp)
    // Places page node `page` at `position` and sets up the buttons of levels first..last.
    void SeleOneCsb(const engine::Vec2& position, int first, int last, int page);
    // Gives a playable button its section's picture and shows its number.
    void LevelBtnLoad(int level, engine::ui::Button* button);
    // The star row under a playable button.
    void InitEveStar(engine::ui::Button* button, int level);
    // The unlock animation of the newly unlocked `level`.
    void InitBeatLevelAnimation(int level);
    void removeMyChild(engine::Node* node);
    // The UFO marker over `to`; with `animate` it flies there from `from` after 3 s.
    void FeiDieMove(int from, int to, bool animate);
    // The position of the button of `level` in the scroll content, (0, 0) when it is not there.
    engine::Vec2 GetBottonPos(int level) const;

    // --- head-up display (CSelectLevel_hud.cpp)
    // The top bar on `node`.
    void InitButton(engine::Node* node);
    // Builds the head-up display (once per map).
    void ShowUI() override;
    // Puts the player's own picture on the avatar.
    void UpdateView() override;
    // The 1 s tick of the lives and the time to the next life.
    void onUpdateLifeTime(float dt);
    // The avatar's click.
    void onBtnBackClick(engine::Ref* sender);
    // Notification handlers of "sns_user_change", "sns_gold_change" and "sns_daily_change".
    void OnUserChange(engine::Ref* object);
    void OnUpdateGold(engine::Ref* object);
    void OnUpdateDaily(engine::Ref* object);
    // The pop-up promotion, 2 s after entry.
    void checkPromotion(float dt);

    // --- players' picture frames (CSelectLevel_heads.cpp)
    // Levels whose frame has the special front: every 15th up to 150, every 10th from 160 to 250.
    static bool IsSpecialHeadLevel(int level);
    void InitRankNetwork();
    void OnNetworkNotify(int actionId, STNotifyState state) override;
    void InitFacebookHead(const std::vector<int>& levels);
    // The picture holder "headpic%d" of `level`, built with its frame when missing.
    engine::Node* GetHeadNode(int level);
    void UpdateLevelHeadInfo(int level, CUser* user);
    void UpdateLevelTopUsers();
    void UpdateLevelFriendUsers();

    // --- prepare panel (CSelectLevel_prepare.cpp)
    // A level button's click.
    void onClick(engine::Ref* sender);
    // Opens the prepare panel of `level` and makes it the current level.
    void AddReadyView(int level);
    // Click of the panel's "go" and "close".
    void MyonClick(engine::Ref* sender);
    // Starts the level (or opens the out-of-lives dialog); `target` is where the life pixels fly.
    void OnPlayGame(engine::ui::Button* goButton, const engine::Vec2& target);
    // Shows the current level's number, best score and stars on an open panel again.
    void OnUpdateReadyView();

    std::string getDescription() const override { return "CSelectLevel"; }

    // Fields, in the order the screen describes them. Node pointers point into the tree.
    engine::Layer* m_pBackLayer = nullptr;
    engine::Sprite* m_pBackSprite = nullptr;
    engine::Label* m_pLifeLabel = nullptr;
    engine::Label* m_pLifeTimeLabel = nullptr;
    engine::Label* m_pGoldLabel = nullptr;
    // A level start has begun: level and panel buttons are ignored.
    bool m_bGameStarting = false;
    // Background loads of page pictures delivered, and awaited (0: pictures load at once).
    int m_iLoadedNum = 0;
    int m_iTotalNum = 0;
    engine::ui::OffsetScrollView* m_pScrollView = nullptr;
    engine::Node* m_pMapRoot = nullptr;
    // The page the streaming last put the view on.
    int m_iCurPage = 1;
    // The page nodes in page order.
    engine::Vector<engine::Node*> m_vPageNodes;
    // The highest playable level, 1..250.
    int m_iMaxLevel = 0;
    engine::Layer* m_pUILayer = nullptr;
    engine::Node* m_pHeadIcon = nullptr;
    // Levels with a players' picture frame, all within 1..250.
    std::vector<int> m_vHeadLevels;
    // Pages whose pictures are on the map, in loading order.
    std::vector<int> m_vLoadedPages;
    // The lock picture of the running unlock animation, or null.
    engine::Sprite* m_pLockSprite = nullptr;
    // A level start has begun: no pop-up promotion.
    bool m_bPlayPressed = false;

  protected:
    CSelectLevel() = default;

  private:
    // The visible origin's y: the map stands on it.
    static float visibleOriginY();
    // The coin count on the head-up display.
    void showGold();
    // The steps when the marker arrives over the new level.
    void onMarkerArrived();
    // Adds the clouds beyond the player's next section.
    void addClouds();
    // The three nodes of a picture frame over `level` at `at`; gives the holder.
    engine::Node* buildHeadFrame(int level, const engine::Vec2& at);

    // The head-up display and the observers are in place.
    bool m_bUIBuilt = false;
};
