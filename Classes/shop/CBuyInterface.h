#pragma once
// CBuyInterface: a second coin-shop panel, which no screen opens yet. initShop(layer) slides a
// swallowing panel onto `layer` with the coin total, a home button and four items: the saw, the
// balloon and the hourglass for 2000, 2000 and 1000 coins, each showing its saved count, and a
// rewarded video (shown while one is ready) whose badge promises the 1000 coins that
// CConfig::UnityAdsLater grants once the video has been watched. A prop is locked until the best
// level (the setting "bestScore") is above 22, 17 or 10: a tap then only shows its unlock tip. Too
// few coins show the no-coin tip; otherwise the coins are taken and saved ("bestjinbi") and the count
// raised and saved ("prop%d"). The prices come from the panel's own table.
//
// While the panel is open it stands in CConfig m_pModalLayer (the layer it found there comes back
// when it goes), CConfig m_bShopOpen is set, the global myLayer points to this object and the coin
// label follows "sns_gold_change". All of that is undone when the panel leaves the stage, whether by
// its home button or with its screen. The home button in the game scene (CConfig m_iSceneId 2) also
// restarts the level countdown and reloads the prop bar's counts.
//
// A singleton made on first use with plain members, null or empty while no panel is open; one panel
// at a time (opening another closes the first). CBuyInterface.cpp builds and closes the panel,
// CBuyInterface_taps.cpp answers its taps and shows its tips. Main thread only.

#include <vector>

#include "CSceneRef.h"
#include "engine/base/vector.h"
#include "engine/scene/layer.h"

namespace engine {
class Event;
class Label;
class MenuItem;
class Sprite;
class Touch;
}  // namespace engine

class CSwallowTouchLayer;

class CBuyInterface : public engine::Layer {
  public:
    // The items' tags.
    enum { kTagSaw = 3457, kTagBalloon = 3458, kTagHourglass = 3459, kTagHome = 3461, kTagVideo = 3463 };

    // The panel object, made on first use.
    static CBuyInterface* GetInstance();
    // Closes an open panel and drops the object (for tests only).
    static void DestroyInstance();

    // Builds the panel on `layer` and slides it in from below.
    void initShop(engine::Node* layer);
    // The four items on the panel, with the props' counts.
    void InitBtn();
    // Gives each prop item its grey picture while the coins are below its price, else its own.
    void PropStadus();
    // `price` on `node` in the number font, from its left middle.
    void ShowCoinsPrice(engine::Node* node, int price, float scale);
    // The saved count of prop `prop` on `node` at (x, y), ending there; kept as the prop's count label.
    void ShowPropNum(engine::Node* node, int x, int y, int prop, float scale);
    // A tip with `picture` that drops in over the panel and fades away after 2 s.
    void UnlockTip(const char* picture);
    // The click handler of the items and the home button.
    void onBtnClick(engine::Ref* sender);
    // The tip about too few coins.
    void CionCannot();
    // Kinds 10 to 12 put the number 1 to 3 on the open panel; other kinds do nothing.
    void SucceedCallBack(int kind);
    // Gives the open panel a touch listener with the handlers below.
    void touchSomeThing();
    // Removes `node` from its parent.
    void removeChildOfNode(engine::Node* node);
    // Every touch begun is claimed; moves and ends do nothing.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    std::string getDescription() const override { return "CBuyInterface"; }

    // The open panel's background and coin label (children of the panel; null while closed).
    engine::Sprite* m_pBackground = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    // The props' prices in ENMPropType order.
    std::vector<int> m_vPrices;
    // The props' count labels and the items (the three props, then the video), while open.
    engine::Vector<engine::Label*> m_vCountLabels;
    engine::Vector<engine::MenuItem*> m_vPropItems;
    // The last tip about too few coins while it is up.
    CSceneRef<engine::Layer> m_pNoCoinTip;
    // The open panel, or null.
    CSwallowTouchLayer* m_pPanel = nullptr;
    // What CConfig m_pModalLayer held when the panel opened (null once that layer is gone).
    CSceneRef<engine::Layer> m_pSavedModalLayer;
    // The setting "bestScore" when the panel opened.
    int m_iBestLevel = 0;

  protected:
    CBuyInterface() = default;
    ~CBuyInterface() override;

  private:
    // The home button: the game's countdown and bar in the game scene, the modal layer back, the
    // panel gone.
    void goHome();
    // Undoes what the open panel set; runs once when the panel leaves the stage.
    void panelGone();
    // A tip layer with `picture` on the panel, or null without a panel.
    engine::Layer* showTip(const char* picture);

    // The panel's exit watch that runs panelGone.
    int m_iPanelWatch = 0;
};

// The panel object while its panel is open, else null.
extern CBuyInterface* myLayer;
