// The second coin-shop panel: its build, its items and counts, and its end.
#include "shop/CBuyInterface.h"

#include <utility>

#include "CSwallowTouchLayer.h"
#include "NativeUtils.h"
#include "engine/actions/action.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "engine/ui/menu.h"
#include "resources/CConfig.h"
#include "shop/ShopFrames.h"

using namespace engine;

// Set by initShop and cleared by panelGone or the destructor, each time only if it still points to
// the object that is going.
CBuyInterface* myLayer = nullptr;

namespace {
CBuyInterface* g_buyInterface = nullptr;
constexpr const char* kFont = "plist/velmarinto.fnt";
constexpr int kPanelZ = 15;
constexpr int kPanelAlpha = 150;
constexpr float kSlideSeconds = 0.5f;
constexpr float kBadgePulse = 0.4f;

// The items: picture, pressed picture, height and (for the props) price, by ENMPropType, then the video.
struct STPanelItem {
    int tag;
    const char* normal;
    const char* selected;
    float y;
    int price;
};
// The order matters. A prop's place here is also its index in kGreyItems and m_vPrices and the
// number in its "prop%d" setting, and InitBtn takes the last item for the video.
constexpr STPanelItem kItems[] = {
    {CBuyInterface::kTagSaw, "shangcheng_dianju.png", "shangcheng_dianju1.png", 250, 2000},
    {CBuyInterface::kTagBalloon, "shangcheng_qiqiu.png", "shangcheng_qiqiu1.png", 380, 2000},
    {CBuyInterface::kTagHourglass, "shangcheng_shalou.png", "shangcheng_shalou1.png", 510, 1000},
    {CBuyInterface::kTagVideo, "shangcheng_shiping.png", "shangcheng_shiping2.png", 140, 0},
};
constexpr int kProps = 3;
// The pictures of a prop the coins do not reach.
constexpr const char* kGreyItems[kProps] = {"shangcheng_dianju3.png", "shangcheng_qiqiu3.png",
                                            "shangcheng_shalou3.png"};

// Null when the font cannot be loaded, so each caller tests the result before using it.
Label* numberLabel(int number) {
    Label* label = Label::createWithBMFont(kFont, formatString("%d", number));
    if (!label) log("CBuyInterface: no font %s", kFont);
    return label;
}
}  // namespace

CBuyInterface* CBuyInterface::GetInstance() {
    if (!g_buyInterface) {
        g_buyInterface = new CBuyInterface();
        g_buyInterface->init();
    }
    return g_buyInterface;
}

void CBuyInterface::DestroyInstance() {
    if (!g_buyInterface) return;
    // Taking the panel off first lets its exit watch run panelGone while this object still exists.
    if (g_buyInterface->m_pPanel) g_buyInterface->m_pPanel->removeFromParent();
    std::exchange(g_buyInterface, nullptr)->release();
}

CBuyInterface::~CBuyInterface() {
    // The watch's callback holds a bare pointer to this object, so it must not outlive it on a
    // panel that is still there.
    if (m_pPanel) m_pPanel->unwatchExit(m_iPanelWatch);
    NotificationCenter::getInstance()->removeAllObservers(this);
    if (myLayer == this) myLayer = nullptr;
}

void CBuyInterface::initShop(Node* layer) {
    if (!layer) return;
    // An earlier panel has to go before any member is set: its panelGone clears the shared members
    // and hands back the modal layer, which is then saved afresh for the new panel.
    if (m_pPanel) m_pPanel->removeFromParent();
    CSwallowTouchLayer* panel = CSwallowTouchLayer::create(kPanelAlpha);
    if (!panel) return;
    // Starts 960 units below its place and slides up to (0, 0) in half a second.
    panel->setPosition(0, -960);
    layer->addChild(panel, kPanelZ);
    panel->runAction(MoveTo::create(kSlideSeconds, Vec2(0, 0)));
    m_pPanel = panel;
    m_iPanelWatch = panel->watchExit([this] { panelGone(); });
    NativeUtils::IsCanshowUnityAds();
    CConfig* config = CConfig::GetInstance();
    // Saved before the next line overwrites it; panelGone puts this layer back.
    m_pSavedModalLayer = config->m_pModalLayer.get();
    config->m_pModalLayer = panel;
    config->m_bShopOpen = true;
    myLayer = this;

    const Vec2 o = Director::getInstance()->getVisibleOrigin();
    const Size window = Director::getInstance()->getWinSize();
    m_pBackground = Sprite::create("Images/shangcheng_bg.png");
    // An empty sprite stands in for a missing picture, so the background can be positioned and
    // added either way.
    if (!m_pBackground) m_pBackground = Sprite::create();
    m_pBackground->setPosition(window.width / 2, window.height / 2);
    panel->addChild(m_pBackground, 0);
    Sprite* coin = shopFrameSprite("game_golden_1.png");
    coin->setPosition(590 - o.x, 960 - o.y - 47);
    panel->addChild(coin, 9);
    MenuItemSprite* home =
        shopFrameItem("btn_home_1.png", "btn_home_2.png", [this](Ref* sender) { onBtnClick(sender); });
    home->setTag(kTagHome);
    home->setPosition(o.x + 50, 910 - o.y);
    Menu* homeMenu = Menu::create(home);
    homeMenu->setPosition(0, 0);
    panel->addChild(homeMenu, 1);
    if ((m_pCoinLabel = numberLabel(config->m_iJinbiNum))) {
        m_pCoinLabel->setAnchorPoint(Vec2(1, 0.5f));
        m_pCoinLabel->setScale(0.8f);
        m_pCoinLabel->setPosition(550 - o.x, 960 - o.y - 47);
        panel->addChild(m_pCoinLabel, 1);
    }
    // A video watched from the panel pays its coins while the panel is up.
    NotificationCenter::getInstance()->addObserver(this, "sns_gold_change", [this](Ref*) {
        if (m_pCoinLabel) m_pCoinLabel->setString(formatString("%d", CConfig::GetInstance()->m_iJinbiNum));
    });

    InitBtn();
    m_iBestLevel = config->ReturnDefault("bestScore");
}

void CBuyInterface::InitBtn() {
    if (!m_pPanel) return;
    CConfig* config = CConfig::GetInstance();
    // Has to be empty before the loop, because its size supplies the prop index: the saw gets 0,
    // the balloon 1, the hourglass 2.
    m_vPrices.clear();
    m_vCountLabels.clear();
    m_vPropItems.clear();
    for (const STPanelItem& spec : kItems) {
        MenuItemSprite* item =
            shopFrameItem(spec.normal, spec.selected, [this](Ref* sender) { onBtnClick(sender); });
        item->setTag(spec.tag);
        item->setPosition(320, spec.y);
        m_vPropItems.pushBack(item);
        // The video leaves here with neither price nor count, so m_vPrices holds just the props
        // while m_vPropItems holds the video as well.
        if (spec.tag == kTagVideo) continue;
        const int prop = static_cast<int>(m_vPrices.size());
        m_vPrices.push_back(spec.price);
        item->setScale(config->m_fScreenRatio);
        ShowPropNum(item, 110, 30, prop, 0.6f);
    }
    MenuItem* video = m_vPropItems.back();
    // Readiness is read once, while the items are built; a later change of m_bVideoReady does not
    // by itself show or hide the item.
    video->setVisible(config->m_bVideoReady);
    Node* face = static_cast<MenuItemSprite*>(video)->getNormalImage();
    Sprite* badge = shopFrameSprite("shangcheng_1000.png");
    badge->setPosition(175, face->getContentSize().height / 2);
    face->addChild(badge, 1);
    // One pulse takes 0.8 s: 0.4 s up to 1.05 and 0.4 s back to 1.0.
    badge->runAction(RepeatForever::create(
        Sequence::create(ScaleTo::create(kBadgePulse, 1.05f), ScaleTo::create(kBadgePulse, 1.0f))));

    Menu* menu = Menu::createWithArray(m_vPropItems);
    menu->setPosition(0, 0);
    m_pPanel->addChild(menu, 1);
}

void CBuyInterface::ShowPropNum(Node* node, int x, int y, int prop, float scale) {
    Label* label =
        node ? numberLabel(CConfig::GetInstance()->ReturnDefault(formatString("prop%d", prop))) : nullptr;
    // Without a label nothing is stored, so a place in m_vCountLabels matches the prop index only
    // if each earlier label was made.
    if (!label) return;
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setScale(scale);
    label->setPosition(x, y);
    node->addChild(label, 2);
    m_vCountLabels.pushBack(label);
}

void CBuyInterface::ShowCoinsPrice(Node* node, int price, float scale) {
    Label* label = node ? numberLabel(price) : nullptr;
    if (!label) return;
    // Anchored at its left middle, so a longer price grows to the right from x = 20, whereas the
    // counts grow to the left.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setScale(scale);
    label->setPosition(20, node->getContentSize().height / 2);
    node->addChild(label, 2);
}

void CBuyInterface::PropStadus() {
    const int coins = CConfig::GetInstance()->m_iJinbiNum;
    // Stopping at kProps leaves the video's picture alone, and the size test ends the loop at once
    // while no panel is open. With 1500 coins the saw and the balloon (2000) turn grey and the
    // hourglass (1000) keeps its own picture; coins equal to the price count as enough.
    for (int i = 0; i < kProps && static_cast<size_t>(i) < m_vPropItems.size(); ++i) {
        auto* item = static_cast<MenuItemSprite*>(m_vPropItems.at(i));
        item->setNormalImage(shopFrameSprite(coins < m_vPrices[i] ? kGreyItems[i] : kItems[i].normal));
    }
}

void CBuyInterface::panelGone() {
    // CConfig may already be gone when the panel leaves, so its members are restored only if it
    // still exists.
    if (CConfig::Exists()) {
        CConfig* config = CConfig::GetInstance();
        // The panel gave the modal place back already when its home button closed it.
        if (!config->m_pModalLayer || config->m_pModalLayer == m_pPanel)
            config->m_pModalLayer = m_pSavedModalLayer.get();
        config->m_bShopOpen = false;
    }
    // The coin observer writes to m_pCoinLabel, a child of the departing panel, so it is dropped
    // along with the pointer.
    NotificationCenter::getInstance()->removeAllObservers(this);
    if (myLayer == this) myLayer = nullptr;
    // Cleared only after the comparison with m_pModalLayer above, which needs the old value. From
    // here a null m_pPanel means closed: InitBtn returns early and initShop has no panel to
    // remove.
    m_pPanel = nullptr;
    m_pBackground = nullptr;
    m_pCoinLabel = nullptr;
    m_vCountLabels.clear();
    m_vPropItems.clear();
    m_pNoCoinTip.reset();
    m_pSavedModalLayer.reset();
}
