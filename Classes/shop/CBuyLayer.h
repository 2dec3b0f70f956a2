#pragma once
// CBuyLayer: the one object that builds the in-game prop bar and the sea scenery behind the play
// field on layers of the game scene. It is a layer only by kind: it is never initialised, added to a
// scene or shown; it keeps the state and builds nodes on the layers it is handed.
//
// Prop bar (PropBtn builds it on the game layer at every level start):
// - A bag button (tag 1113, node name "m_pBagArm") fans the saw, balloon and hourglass buttons (tags
//   1114-1116, index = ENMPropType) out and folds them back. Each shows its count, is greyed when
//   none are left and is locked until the player's highest scored level + 1 passes 14, 29 or 44.
// - Using a prop plays its sounds and analytics, disables the three buttons until its end (saw 10 s,
//   balloon 2 s, hourglass 22 s), takes one from CConfig m_vPropNum, saves it as "prop%d" and only
//   then asks the game for the effect, once. The saw and the hourglass carry a draining ring and
//   stay in the running list until their time-up or PropHidde; isPause holds their timers.
// - A fold or fan-out replaces the move a node still runs from the last one, and a prop start
//   always leaves the bag folded.
// - Timers are actions and scheduled calls on the bar's own nodes, so they end with the scene.
// Top bar of the map screens (InitMyBtn builds it on the screen's button layer): settings with a
// fold-out of music, rate and share below it, the shop and the main menu. onBtnBackClick handles
// every tap of the bar and of the shop's panels; on the level map's layer (tag 10086) it only clicks
// while the map's unlock animation is pending. The fold-out moves to fixed places, so taps in quick
// succession always end where the last one sends the buttons.
// Sea scenery: two swaying wave pictures of the theme and an endless stream of fish (InitBackGround,
// NewOneFish), the background switch and the scrolling failure sea.
// Pieces that no screen opens yet: the result button row (InitBtn), the spotlight of the revive
// pop-up (SeeUnityLater), the whale show with its bubble trail (BigFishOnce, Paopao), the loading
// screen's sea (LoadingAction) and the purchase-status panel (BuyLayer and its three states). The
// nodes they keep are CSceneRefs: each reads null once its node has left the stage, so a show or a
// state change after its screen is gone does nothing.
//
// The class spans one file per behaviour: CBuyLayer.cpp (the object and small node helpers),
// CBuyLayer_bar.cpp (building, taps, fan-out and fold), CBuyLayer_props.cpp (prop starts, rings,
// ends, pause and drop), CBuyLayer_tips.cpp (locked tip, count labels, dimming layer),
// CBuyLayer_topbar.cpp (top bar), CBuyLayer_sea.cpp (scenery and the loading sea),
// CBuyLayer_result.cpp (result row and spotlight), CBuyLayer_whale.cpp (whales and bubbles) and
// CBuyLayer_status.cpp (purchase-status panel). Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "CSceneRef.h"
#include "engine/base/geometry.h"
#include "engine/base/ref_ptr.h"
#include "engine/base/vector.h"
#include "engine/scene/layer.h"
#include "shop/CPropBarGame.h"

class CSwallowTouchLayer;

namespace engine {
class Label;
namespace ui {
class Button;
}
}  // namespace engine

// The label the last ShowGameScore built; written there, read by nothing.
extern engine::Label* m_pScore;

class CBuyLayer : public engine::Layer {
  public:
    // Button tags: the bag, then the props in ENMPropType order.
    static constexpr int kBagTag = 1113;
    static constexpr int kFirstPropTag = 1114;
    // Tag of the cool-down ring on a prop button.
    static constexpr int kRingTag = 1031;

    // The one object, created on first use; never null, never added to a scene by this call.
    static CBuyLayer* GetInstance();
    // Drops the object so that the next GetInstance starts afresh (for tests only, between scenes).
    static void DestroyInstance();

    // Puts `game` in place of what the bar asks of the running game (null restores the default).
    void SetPropGame(std::unique_ptr<CPropBarGame> game);
    // What the bar asks of the running game; never null.
    CPropBarGame* GetPropGame() const { return m_pGame.get(); }

    // Purchase hook; does nothing.
    void SucceedCallBack(bool ok, int kind);

    // --- prop bar
    // Builds the bar on `gameLayer` for the level just built; the bar of an earlier level is forgotten.
    void PropBtn(engine::Node* gameLayer);
    // Click handler of the bag (1113) and the prop buttons (1114-1116); any other tag only clicks.
    void onPropBtnClick(engine::Ref* sender);
    // Fans the bag out when folded, folds it when open.
    void PropBack();
    // With true stops the running props on the bar and answers which ran: 0 none, 1 the saw,
    // 2 the hourglass, 3 both. With false does nothing and answers 0.
    int PropHidde(bool hide);
    // Holds (true) or releases the timers and ring ticks of the running props.
    void isPause(bool pause);
    // Shows the locked tip with `picture` over the game layer.
    void UnlockTip(const std::string& picture);
    // Starts the hourglass on the bar; non-zero `show` also shows its button above the bag.
    void ShaLouJianxie(int show);
    // Puts a cool-down ring on a running prop's button and starts its tick every 0.1 s.
    void jindutiao(engine::ui::Button* button);
    // The ring ticks scheduled on the hourglass's and the saw's button.
    void scheduleFunc(engine::Node* button);
    void scheduleFuncDianju(engine::Node* button);
    // Refreshes the next level and gives prop `index` its normal picture while any is owned, else grey.
    void PropUseOver(int index);
    // Reloads the counts from the "prop%d" settings into m_vPropNum and the labels.
    void PropNumChange();
    // A dimming layer at z 7 on `parent` that removes itself after 2 s; `text` and `value` are unused.
    void PropStartAction(engine::Node* parent, const char* text, int value);
    // A sprite of the sprite frame `frame` at the origin of `parent`, anchored at its corner.
    void PropOverPic(engine::Node* parent, const std::string& frame);
    // Action call-backs: the first two remove the node from its parent, the third hides it.
    void RemovePaoPao(engine::Node* node);
    void RemoveActionLater(engine::Node* node);
    void BtnActionLater(engine::Node* node);
    // A number label on `parent` at (x, y), z 2; while the bar builds its counts it is a count label.
    void ShowGameScore(engine::Node* parent, int x, int y, int number, float scale);

    // The prop buttons of the current bar in ENMPropType order (the game's touch handling reads them).
    const engine::Vector<engine::ui::Button*>& GetPropBtns() const { return m_vPropBtns; }
    // The count labels of the current bar, in ENMPropType order.
    const engine::Vector<engine::Label*>& GetPropNumLabels() const { return m_vPropNumLabels; }
    // The running props' buttons (the saw and the hourglass), in start order.
    const engine::Vector<engine::ui::Button*>& GetRunningProps() const { return m_vRunningProps; }
    // The bag button of the current bar, or null.
    engine::ui::Button* GetBagArm() const { return m_pBagArm; }
    // The bag is folded.
    bool IsBagClosed() const { return m_bBagClosed; }
    // The player's highest scored level + 1, as last refreshed.
    int GetNextLevel() const { return m_iNextLevel; }

    // --- top bar
    // Tags of the bar's buttons and of the shop panels' buttons this handler also serves.
    enum {
        kTagSet = 1100,
        kTagMusic = 1101,
        kTagRate = 1102,
        kTagShare = 1103,
        kTagShop = 1106,
        kTagReplay = 1107,
        kTagLevelMap = 1108,
        kTagBack = 1109,
        kTagStatusBuy = 1110,
        kTagStatusRestore = 1111,
        kTagMainMenu = 1112,
    };
    // The tag of the level map's button layer.
    static constexpr int kMapLayerTag = 10086;
    // Builds the bar on `node` (the flag is unused); the fold-out starts closed.
    void InitMyBtn(engine::Node* node, bool unused);
    // `open` is the fold-out's current state: true folds it in, false folds it out; flips the state.
    void SetBtn(bool open);
    // Click handler of the bar's buttons and of the shop panels' buttons.
    void onBtnBackClick(engine::Ref* sender);

    // The fold-out is open.
    bool m_bSetBtnOpen = false;
    // The fold-out buttons of the last bar built: music, rate, share (retained until the next bar).
    engine::Vector<engine::ui::Button*> m_vSetBtns;

    // --- sea scenery
    // Lays the swaying wave pictures of `theme` (0-4) on `node` and remembers `node`.
    void InitBackGround(engine::Node* node, int theme);
    // Starts (or continues) the fish stream of `picture` on `node`.
    void NewOneFish(engine::Node* node, const std::string& picture);
    // Shows a new game background (1-5) on the remembered node's child "beijingName".
    void GameLayerBackTurn();
    // Builds the endlessly scrolling failure sea on `node`.
    void InitBackGroundFail(engine::Node* node);
    // A new strip of ten tiles of sea `n` on `node` at (x, 0).
    engine::Node* BoLang(engine::Node* node, int n, int x);
    // End-of-lap steps of the failure sea's strips.
    void ActionLater2(engine::Node* strip);
    void ActionLater1(engine::Node* strip);

    // The background node decorated last (not retained), the fish picture, the last background.
    engine::Node* m_pBackNode = nullptr;
    std::string m_sFishName;
    int m_iLastBackId = 1;
    // The failure sea's layer and the lap times of its two end-of-lap steps.
    engine::Layer* m_pFailSeaLayer = nullptr;
    float m_fSeaMoveTime = 0;
    float m_fSeaMoveTime1 = 0;

    // --- result row and spotlight
    // The result button row on `node`: shop (1106), replay (1107) showing the current level and
    // level map (1108), all handled by onBtnBackClick.
    void InitBtn(engine::Node* node);
    // A dark veil over m_pSpotLayer with a hole at m_vSpotPos that opens up; gone after 1 s. Nothing
    // without a spot layer.
    void SeeUnityLater();
    // The node the spotlight goes on and the hole's place on it (set by the game's revive pop-up).
    CSceneRef<engine::Node> m_pSpotLayer;
    engine::Vec2 m_vSpotPos;
    // The spotlight on show, and the node of the last result row.
    CSceneRef<CSwallowTouchLayer> m_pSpotSwallow;
    CSceneRef<engine::Node> m_pResultNode;

    // --- whale show
    // Starts the show on `node`: a bubble layer on it, then crossing after crossing of whales at z
    // `z` for as long as the node stays on the stage.
    void BigFishOnce(engine::Node* node, int z);
    // One crossing on `node`: one whale in a random direction, or two, the first swimming left and
    // the second right in another lane. Lanes are 80 points apart: ten when `z` is 0, else three.
    void BigFish(engine::Node* node, int z);
    // A trail of bubbles from `position` on the bubble layer, a new one every 0.1 s to the right (to
    // the left for kind 2) until the layer is cleared; only while the show's z is 0.
    void Paopao(const engine::Vec2& position, int kind);
    // The bubble after `bubble`.
    void Move(engine::Node* bubble);
    // The show's node and bubble layer, its z (also its mode) and its number of lanes.
    CSceneRef<engine::Node> m_pWhaleNode;
    CSceneRef<engine::Layer> m_pWhaleLayer;
    int m_iWhaleZ = 0;
    int m_iWhaleLanes = 3;

    // --- loading sea
    // The loading screen's sea on `node`: a bobbing base picture (lower on the title) with two strips
    // that scroll right at 64 points per second without a gap.
    void LoadingAction(engine::Node* node);
    // The end of a strip's lap: back to x -640; the first strip then takes the endless 20 s laps.
    void ActionLater(engine::Node* strip);
    // 10 until the first strip's first lap ends, then 20.
    float m_fLoadingSeaTime = 0;

    // --- purchase-status panel
    // A swallowing panel on `node` with the pictures of the three states and a menu of buy (1110),
    // restore (1111, hidden) and back (1109, which removes the panel).
    void BuyLayer(engine::Node* node);
    // Show the pieces of a purchase to be made, one in progress and one done.
    void setStatusReady();
    void setStatusWait();
    void setStatusSuccess();
    // The panel on show.
    CSceneRef<CSwallowTouchLayer> m_pStatusPanel;

  protected:
    CBuyLayer();
    ~CBuyLayer() override;

  private:
    // (ox, oy) and the banner's room A of the bar's geometry.
    static engine::Vec2 visibleOrigin();
    static float bannerRoom();
    // The player's highest scored level + 1.
    void refreshNextLevel();
    bool isLocked(int index) const;
    int propCount(int index) const;
    void setButtonsEnabled(bool enabled);
    // Runs `move` (a move, maybe followed by more) as the node's one tagged move, replacing the last.
    static void runMove(engine::Node* node, engine::Action* move);
    // Stops the node's tagged move.
    static void stopMove(engine::Node* node);
    // Keeps the bag from taking a tap for 0.9 s.
    void lockBagTap();
    void fanOut();
    void fold();
    // Starts a prop whose checks passed.
    void startDianju(engine::ui::Button* button);
    void startQiqiu();
    // Ends of the props on the bar; a saw or hourglass button, the balloon's game layer.
    void DianjuTimeUp(engine::ui::Button* button);
    void QiqiuOver(engine::Node* gameLayer);
    void ShaLouTimeUp(engine::ui::Button* button);
    void tickRing(engine::Node* button, double step, const char* key);
    void writeCountLabel(int index);
    void dropRunning(engine::ui::Button* button, float y, const char* tickKey);
    // Runs `step` after `seconds` on `node`.
    static void after(engine::Node* node, float seconds, std::function<void()> step);
    // The end of a lap of the failure or loading sea: back to the left; while `lapTime` says the first
    // lap, it becomes `fullLap` and the strip takes endless laps of that length (`lapEnd` ends them).
    void endSeaLap(engine::Node* strip, float& lapTime, float fullLap,
                   void (CBuyLayer::*lapEnd)(engine::Node*));
    // One whale of a crossing on `node` in `lane`; the `last` one starts the next crossing.
    void swimWhale(engine::Node* node, int z, int lane, float scale, bool right, bool last);
    // A whale's end: the bubbles go, the last whale starts the next crossing, the whale goes.
    void whaleArrived(engine::Node* whale, bool last);
    // Shows a status column: 0 ready, 1 wait, 2 success.
    void showStatus(int column);

    engine::Vector<engine::Label*> m_vPropNumLabels;
    // The game layer the bar stands on (not retained: the bar lives on it).
    engine::Node* m_pGameLayer = nullptr;
    bool m_bBagClosed = true;
    engine::Vector<engine::ui::Button*> m_vPropBtns;
    engine::RefPtr<engine::ui::Button> m_pBagArm;
    bool m_bBuildingLabels = false;
    engine::Vector<engine::ui::Button*> m_vRunningProps;
    int m_iNextLevel = 1;
    bool m_bBagTapEnabled = true;
    std::unique_ptr<CPropBarGame> m_pGame;
};
