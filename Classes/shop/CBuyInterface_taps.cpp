// The second coin-shop panel's taps, tips and purchase marks.
#include "CSwallowTouchLayer.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/ui/menu_item.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "shop/CBuyInterface.h"
#include "shop/CBuyLayer.h"

using namespace engine;

namespace {
// Handles taps on the coin-shop panel: home closes the shop, video starts a rewarded ad, and a
// prop tap passes the level lock and the price check before coins and stock change. Both refusals
// end in showTip, which lays a self-removing picture over the panel. Coins and counts live in
// CConfig and are saved at once, and goHome relies on that when it makes the prop bar reload its
// counts. What is drawn goes on m_pPanel, so it leaves with the panel.
constexpr int kGameScene = 2;
constexpr int kTipZ = 10;
constexpr int kTipAlpha = 150;
constexpr float kTipDropSeconds = 0.5f;
constexpr float kTipSeconds = 2;
constexpr float kTipFadeSeconds = 0.5f;
// Below kTipZ, so a tip covers the purchase marks.
constexpr int kMarkZ = 7;

// A prop is sold once the best level is above `lockedTo`; until then a tap shows `tip`.
struct STPropLock {
    int lockedTo;
    const char* tip;
};
// Indexed by tag minus kTagSaw, so the rows must keep the order of the prop buttons. At best level
// 17 the second prop still shows its tip; at 18 it is sold.
constexpr STPropLock kLocks[] = {
    {22, "Images/Unlock_22.png"},
    {17, "Images/Unlock_17.png"},
    {10, "Images/Unlock_10.png"},
};
}  // namespace

void CBuyInterface::onBtnClick(Ref* sender) {
    SoundManager* sound = SoundManager::sharedSoundManager();
    sound->PlayEffect("sound/menu_click.wav");
    auto* item = dynamic_cast<Node*>(sender);
    const int tag = item ? item->getTag() : 0;
    CConfig* config = CConfig::GetInstance();
    if (tag == kTagHome) {
        goHome();
        return;
    }
    if (tag == kTagVideo) {
        if (!config->m_bVideoReady) return;
        item->setVisible(false);
        // Recorded before the ad opens, so the reward's source is already known when the ad ends.
        config->m_iVideoReward = ENM_VIDEO_COINSHOP;
        NativeUtils::showUnityAds();
        sound->PauseMusic();
        return;
    }
    const int prop = tag - kTagSaw;
    if (prop < 0 || prop >= static_cast<int>(m_vPrices.size())) return;
    // The lock is tested before the price, so a player short of coins sees the unlock tip for a
    // locked prop, not the coin tip.
    if (m_iBestLevel <= kLocks[prop].lockedTo) {
        UnlockTip(kLocks[prop].tip);
        return;
    }
    const int price = m_vPrices[prop];
    // Having exactly the price is enough: 30 coins buy a prop at 30 and leave 0.
    if (config->m_iJinbiNum < price) {
        sound->PlayEffect("sound/menu_warning.mp3");
        CionCannot();
        return;
    }
    config->m_iJinbiNum -= price;
    config->SetDefault("bestjinbi", config->m_iJinbiNum);
    if (m_pCoinLabel) m_pCoinLabel->setString(config->IntToString(config->m_iJinbiNum));
    // The stock list can be shorter than the prop's index. With one entry and prop 2 it grows to
    // three, the new ones 0, and the purchase then makes the last one 1.
    if (config->m_vPropNum.size() <= static_cast<size_t>(prop)) config->m_vPropNum.resize(prop + 1, 0);
    const int count = ++config->m_vPropNum[prop];
    config->SetDefault(formatString("prop%d", prop), count);
    if (static_cast<size_t>(prop) < m_vCountLabels.size())
        m_vCountLabels.at(prop)->setString(config->IntToString(count));
}

// Leaves the shop: the game's pause is released and the bar refreshed just in the game scene, then
// the saved modal layer is put back, and the panel goes last.
void CBuyInterface::goHome() {
    CConfig* config = CConfig::GetInstance();
    config->m_bShopOpen = false;
    if (config->m_iSceneId == kGameScene) {
        CBuyLayer* bar = CBuyLayer::GetInstance();
        // PropNumChange reads the saved "prop%d" settings, so purchases reach the bar's labels
        // because onBtnClick saved them first.
        bar->GetPropGame()->IsTimePause(config->m_pGameLayer, false);
        bar->PropNumChange();
    }
    // In every scene, so the modal place never names the panel once it is gone.
    config->m_pModalLayer = m_pSavedModalLayer.get();
    if (m_pPanel) m_pPanel->removeFromParent();
}

// Returns the tip layer, or null without a panel or layer. The caller need not remove it: it goes
// after 2 s of waiting and 0.5 s of fading.
Layer* CBuyInterface::showTip(const char* picture) {
    if (!m_pPanel) return nullptr;
    CSwallowTouchLayer* tip = CSwallowTouchLayer::create(kTipAlpha);
    if (!tip) return nullptr;
    m_pPanel->addChild(tip, kTipZ, "unlocknametips");
    Sprite* sprite = Sprite::create(picture);
    // A picture that fails to load is replaced by an empty sprite, so the tip still runs its
    // course.
    if (!sprite) sprite = Sprite::create();
    // Puts the picture's lower edge at y 970 whatever its height: one 200 high starts centred at
    // 1070, then drops to the window's centre.
    sprite->setPosition(320, sprite->getContentSize().height / 2 + 970);
    tip->addChild(sprite);
    const Size window = Director::getInstance()->getWinSize();
    sprite->runAction(
        EaseElasticOut::create(MoveTo::create(kTipDropSeconds, Vec2(window.width / 2, window.height / 2))));
    tip->runAction(Sequence::create(DelayTime::create(kTipSeconds), FadeOut::create(kTipFadeSeconds),
                                    CallFuncN::create([this](Node* node) { removeChildOfNode(node); })));
    return tip;
}

void CBuyInterface::UnlockTip(const char* picture) {
    showTip(picture);
}

void CBuyInterface::CionCannot() {
    m_pNoCoinTip = showTip("Images/shangcheng_buzhu.png");
}

void CBuyInterface::removeChildOfNode(Node* node) {
    if (node) node->removeFromParent();
}

// Kinds 10 to 12 become the numbers 1 to 3, drawn at x 220, 320 and 420. Other kinds, or a result
// arriving with no panel on show, leave no mark.
void CBuyInterface::SucceedCallBack(int kind) {
    if (kind < 10 || kind > 12 || !myLayer || !myLayer->m_pPanel) return;
    const int number = kind - 9;
    Label* mark = Label::createWithBMFont("plist/velmarinto.fnt", formatString("%d", number));
    if (!mark) return;
    mark->setPosition(120.0f + 100 * number, 800);
    myLayer->m_pPanel->addChild(mark, kMarkZ);
}

void CBuyInterface::touchSomeThing() {
    if (!m_pPanel) return;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, m_pPanel);
}

bool CBuyInterface::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    // Claiming the touch is what makes the listener receive its later move and end events.
    return true;
}

void CBuyInterface::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}

void CBuyInterface::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}
