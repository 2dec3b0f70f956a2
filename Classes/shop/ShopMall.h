#pragma once
// ShopMall: the coin shop, a modal layer that the top bar's shop button puts on the running screen.
// Five slots in a list that scrolls vertically under a fixed clip window: the saw, the balloon and
// the hourglass for 6000, 9000 and 12000 coins, the removal of the adverts and ten lives. Props are
// settled here at once (coins taken and saved, the count raised and saved, "sns_gold_change"
// posted); the adverts and the lives are bought in the store through CPurchaseMain, which grants
// them and posts "buyAdsSucceed" and "buySucceed", on which an open shop refreshes its slots. A
// locked prop, a full count (99) or too few coins shows a warning picture and changes nothing.
//
// The prices come from the shop's own table; the labels only show them. Every touch is the shop's
// while it is up. ShopMall.cpp builds it, ShopMall_buy.cpp holds the taps and the store results.
// Main thread only.

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class CutNode;

class ShopMall : public engine::Layer {
  public:
    // The coin prices of the saw, the balloon and the hourglass.
    static constexpr int kPrices[] = {6000, 9000, 12000};
    static constexpr int kSlots = 5;
    // Most of one prop the shop sells up to.
    static constexpr int kMaxCount = 99;

    // A new shop, built and sliding in; the caller adds it to the running scene.
    static ShopMall* create();
    // Stops observing the store's results.
    ~ShopMall() override;

    bool init() override;
    // Shows the banner while adverts are on.
    void onEnter() override;
    void onExit() override;
    // Every touch is claimed; a move scrolls the list, within its range and only vertically.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // A slot's buy button: tag 1..3 a prop, 4 no adverts, 5 ten lives.
    void onClick(engine::Ref* sender);
    // The close button.
    void onClickClose(engine::Ref* sender);
    // Shows the owned prop counts (the "prop%d" settings) and the lives.
    void changeNum();
    // Builds the five slots again.
    void initShopUI();
    // A warning with `picture` over the shop until it is tapped.
    void popOutQuestion(const std::string& picture);
    // Removes the warning.
    void cleanSwallowLayer(engine::Node* node);
    // "buySucceed" and "buyAdsSucceed".
    void onBuySucceedCallBack(engine::Ref* sender);
    void onBuyAdsSucceedCallBack(engine::Ref* sender);

    std::string getDescription() const override { return "ShopMall"; }

    // The scene file's root, the clipped list of slots, and the list's lowest and highest places.
    engine::Node* m_pRoot = nullptr;
    CutNode* m_pList = nullptr;
    engine::Vec2 m_ptListOrigin;
    engine::Vec2 m_ptListLimit;

  protected:
    ShopMall() = default;

  private:
    // The child of slot `slot` (0..4) with tag `tag`, or null.
    engine::Node* slotChild(int slot, int tag) const;
    // The player's highest scored level + 1.
    static int nextLevel();
};
