// The coin shop's buy buttons, its warnings and the store's results.
#include "CSwallowTouchLayer.h"
#include "SoundManager.h"
#include "engine/base/log.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "resources/CConfig.h"
#include "shop/CPurchaseMain.h"
#include "shop/CutNode.h"
#include "shop/PropTable.h"
#include "shop/ShopMall.h"

using namespace engine;

namespace {
// These match the tags initShopUI gives the buttons, the slot index plus one.
constexpr int kNoAdsTag = 4;
constexpr int kLivesTag = 5;
constexpr int kNoAdsProduct = 2;
constexpr int kLivesProduct = 1;
}  // namespace

void ShopMall::onClick(Ref* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    // A sender that is not a node gets tag 0, which the range check below turns away.
    const int tag = button ? button->getTag() : 0;
    SoundManager* sound = SoundManager::sharedSoundManager();
    if (tag == kLivesTag || tag == kNoAdsTag) {
        sound->PlayEffect("sound/menu_click.wav");
        CPurchaseMain* purchase = CPurchaseMain::getInstance();
        // Must be set before the request, which copies the kind into its queue.
        purchase->m_iPurchaseType = tag == kLivesTag ? ENM_PURCHASE_SHOP_LIVES : ENM_PURCHASE_NO_ADS;
        purchase->requestProducts(tag == kLivesTag ? kLivesProduct : kNoAdsProduct);
        return;
    }
    if (tag < 1 || tag > kPropKinds) return;
    const int prop = tag - 1;
    CConfig* config = CConfig::GetInstance();
    // The button of a locked prop still takes taps, so that a tap can show which level is needed.
    if (nextLevel() <= kPropTable[prop].unlockAbove) {
        popOutQuestion(config->m_iGameMode == ENM_MODE_CLASSIC ? kPropTable[prop].tipClassic
                                                               : kPropTable[prop].tipArcade);
        return;
    }
    // The list may be shorter than the prop's index: a tap on the hourglass, index 2, grows an
    // empty list to three zeros.
    if (config->m_vPropNum.size() <= static_cast<size_t>(prop)) config->m_vPropNum.resize(prop + 1, 0);
    // At 98 one more is sold; at 99 the tap is refused before any coins are taken.
    if (config->m_vPropNum[prop] >= kMaxCount) {
        popOutQuestion("ui_res/ts_shop_shangxian.png");
        return;
    }
    const int price = kPrices[prop];
    // Exactly the price is enough: 6000 coins buy a saw and leave 0.
    if (config->m_iJinbiNum < price) {
        sound->PlayEffect("sound/menu_warning.mp3");
        popOutQuestion("ui_res/ts_shop_nomoney.png");
        return;
    }
    sound->PlayEffect("sound/store_cost.mp3");
    config->m_iJinbiNum -= price;
    config->SetDefault("bestjinbi", config->m_iJinbiNum);
    // The count is raised first and the new value stored, before changeNum reads the setting.
    config->SetDefault(formatString("prop%d", prop), ++config->m_vPropNum[prop]);
    changeNum();
    // Posted last, so observers see the coins and the count already settled.
    NotificationCenter::getInstance()->postNotification("sns_gold_change");
}

void ShopMall::popOutQuestion(const std::string& picture) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_warning.mp3");
    CSwallowTouchLayer* warn = CSwallowTouchLayer::create(128);
    if (!warn) return;
    addChild(warn, 0, "warn");
    const float r = CConfig::GetInstance()->getRateUI();
    // The background is added first at the same z, so the message is drawn over it. A picture that
    // fails to load is skipped, and the warning can still be tapped away.
    for (const std::string& file : {std::string("ui_res/tishi_bg.png"), picture}) {
        Sprite* sprite = Sprite::create(file);
        if (!sprite) continue;
        sprite->setPosition(320, 480);
        sprite->setScale(r);
        warn->addChild(sprite, 1);
    }
    warn->setSelectorAndTarget(this, callfuncN_selector(ShopMall::cleanSwallowLayer), warn);
}

void ShopMall::cleanSwallowLayer(Node* /*node*/) {
    // Finds the warning by the name popOutQuestion gave it; the node passed in is not used.
    removeChildByName("warn", true);
}

void ShopMall::onBuySucceedCallBack(Ref* /*sender*/) {
    // CPurchaseMain has granted the lives, whether or not a shop was open; the slot only shows them.
    changeNum();
}

void ShopMall::onBuyAdsSucceedCallBack(Ref* /*sender*/) {
    log("更新购买之后的UI布局");
    // Draws the advert button again from NativeUtils::isAd, which CPurchaseMain cleared before
    // posting. The rebuild also brings back the placeholder counts, so changeNum has to follow.
    initShopUI();
    changeNum();
}
