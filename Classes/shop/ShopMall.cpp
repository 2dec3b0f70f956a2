// The coin shop's build, its slots, counts and scrolling.
#include "shop/ShopMall.h"

#include <algorithm>

#include "CLifeValueManager.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/notification_center.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/storage/user_default.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "shop/CutNode.h"
#include "shop/PropTable.h"

using namespace engine;

namespace {
const Vec2 kListOrigin(65, 170);
const Size kListSize(480, 535);
constexpr float kRowStep = 278;
// Slot numbers count from 0; the button tags that onClick reads are one higher, 4 and 5.
constexpr int kNoAdsSlot = 3;
constexpr int kLivesSlot = 4;
// Tags of a slot's children: the slot index plus these (the buy button is the index + 1).
constexpr int kCountTag = 10;
constexpr int kTimesTag = 20;
constexpr int kCoinTag = 30;
constexpr int kGreyCoinTag = 40;
constexpr int kPriceTag = 50;
constexpr int kDescriptionTag = 60;
constexpr int kIconTag = 70;

// The place of the template's child `name` in a slot; the origin without the template.
Vec2 templatePlace(Node* model, const char* name) {
    Node* child = model ? model->getChildByName(name) : nullptr;
    return child ? child->getPosition() : Vec2(0, 0);
}

void place(Node* slot, Node* child, Node* model, const char* name, int tag) {
    child->setPosition(templatePlace(model, name));
    slot->addChild(child, 0, tag);
}

// The empty sprite stands in for a missing picture, so callers can scale, place and tag the result
// without a check.
Sprite* spriteOr(const std::string& file) {
    Sprite* sprite = Sprite::create(file);
    return sprite ? sprite : Sprite::create();
}
}  // namespace

ShopMall* ShopMall::create() {
    return createWithInit(new ShopMall());
}

ShopMall::~ShopMall() {
    // Without this the notification centre would keep calling a shop that is gone.
    NotificationCenter::getInstance()->removeAllObservers(this);
}

int ShopMall::nextLevel() {
    return CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel + 1;
}

bool ShopMall::init() {
    if (!Layer::init()) return false;
    addChild(LayerColor::create(Color4B(0, 0, 0, 128)));

    // The slide moves this outer node, so the root below it keeps its own scale and place.
    Node* content = Node::create();
    addChild(content);
    m_pRoot = SceneFileLoader::createNode("shop1.csb");
    // Without the scene file the shop still opens on a bare node: its slots are built with their
    // parts at the origin, and no close button is found.
    if (!m_pRoot) m_pRoot = Node::create();
    const float r = CConfig::GetInstance()->getRateUI();
    m_pRoot->setScale(r);
    // Centres the scaled 640 x 960 screen and lifts it by 50: a rate of 0.8 gives x 64 and y 146.
    m_pRoot->setPosition((1 - r) / 2 * 640, (1 - r) / 2 * 960 + 50);
    content->addChild(m_pRoot);

    m_pList = CutNode::create();
    m_pList->setContentSize(kListSize);
    m_pList->setPosition(kListOrigin);
    m_pRoot->addChild(m_pList);
    m_ptListOrigin = kListOrigin;
    // The rectangle is in the root's coordinates, like the list's position, so it starts at the
    // list's origin and stays there while the list scrolls.
    m_pList->setClipRect(Rect(kListOrigin.x, kListOrigin.y, kListSize.width, kListSize.height));

    CConfig::PopupWindowMoveDown(content, Vec2(0, 960), Vec2(0, 0));
    // Needs the root, the list and the list origin set above: it looks up the template, adds the
    // slots and works out the scroll limit from them.
    initShopUI();
    if (auto* close = dynamic_cast<ui::Button*>(SceneFileLoader::seekByName(m_pRoot, "shop_close"))) {
        close->setPressedActionEnabled(true);
        close->addClickEventListener([this](Ref* sender) { onClickClose(sender); });
    }
    // Replaces the placeholder counts that initShopUI puts in the slots.
    changeNum();

    NotificationCenter* centre = NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(ShopMall::onBuySucceedCallBack), "buySucceed");
    centre->addObserver(this, callfuncO_selector(ShopMall::onBuyAdsSucceedCallBack), "buyAdsSucceed");

    auto* listener = EventListenerTouchOneByOne::create();
    // Swallowing the touches the shop claims keeps them from the screen underneath.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void ShopMall::onEnter() {
    Layer::onEnter();
    NativeUtils::changeBannerAd(true, nullptr);
}

void ShopMall::onExit() {
    Layer::onExit();
}

void ShopMall::initShopUI() {
    // Old slots go first, as a rebuild uses the same tags and slotChild must find the new ones.
    m_pList->removeAllChildren();
    const int next = nextLevel();
    Node* model = m_pRoot->getChildByName("model");
    for (int i = 0; i < kSlots; ++i) {
        Sprite* slot = spriteOr("ui_res/shop_sale_bg.png");
        const bool prop = i < kPropKinds;
        // The test for a prop comes first because the table has only three rows; slots 3 and 4
        // would read past its end. The saw, with unlockAbove 14, is locked at next = 14 and open
        // at 15.
        const bool locked = prop && next <= kPropTable[i].unlockAbove;

        ui::Button* buy = ui::Button::create("ui_res/shop_btn_bg.png");
        place(slot, buy, model, "button", i + 1);
        buy->addClickEventListener([this](Ref* sender) { onClick(sender); });
        if (prop) {
            buy->setName(formatString("buy%d", i + 1));
            if (locked) buy->loadTextureNormal("ui_res/shop_btn_bg_2.png");
        } else if (i == kNoAdsSlot) {
            buy->setName("buyAds");
            buy->loadTextureNormal(NativeUtils::isAd ? "ui_res/btn_sale_5.png"
                                                     : "ui_res/shop_btn_bg_2_ok.png");
            // Once adverts are off the button shows the finished picture and takes no more taps.
            buy->setEnabled(NativeUtils::isAd);
        } else {
            buy->loadTextureNormal("ui_facebook/btn_tenlives.png");
        }

        auto* count = ui::TextAtlas::create("3", "ui_res/number.png", 45, 65, "/");
        count->setScale(0.4f);
        count->setAnchorPoint(Vec2(0, 0.55f));
        place(slot, count, model, "contain", i + kCountTag);
        // The advert slot gets a count and a times sign as well, but hidden, since it has nothing
        // to count.
        count->setVisible(i != kNoAdsSlot);
        Sprite* times = spriteOr("ui_res/shop_x.png");
        place(slot, times, model, "shenghao", i + kTimesTag);
        times->setVisible(i != kNoAdsSlot);
        Sprite* coin = spriteOr("ui_res/coin.png");
        coin->setScale(0.6f);
        place(slot, coin, model, "white", i + kCoinTag);
        // At most one of the two coins shows: the coloured one on an open prop, the grey one on a
        // locked prop, none on the store slots.
        coin->setVisible(prop && !locked);
        Sprite* grey = spriteOr("ui_res/shop_btn_jinbi.png");
        grey->setScale(0.9f);
        place(slot, grey, model, "gray", i + kGreyCoinTag);
        grey->setVisible(locked);
        // Only props have an entry in kPrices; the other two slots get an empty label.
        Label* price = Label::createWithTTF(prop ? std::to_string(kPrices[i]) : "", "font.TTF", 22);
        if (!price) price = Label::create();
        place(slot, price, model, "price", i + kPriceTag);
        if (prop) price->setName(formatString("Text%d", i + 1));
        if (locked) price->setTextColor(Color4B(191, 191, 191, 255));
        place(slot, spriteOr(formatString("ui_res/shop_sale_%d_ms.png", i + 1)), model, "desc",
              i + kDescriptionTag);
        place(slot,
              spriteOr(formatString(locked ? "ui_res/shop_sale_%d_2.png" : "ui_res/shop_sale_%d.png", i + 1)),
              model, "icon", i + kIconTag);

        // Two columns, filled row by row: slot 0 lies at (120, 380), slot 1 at (370, 380), slot 2
        // at (120, 102) and slot 4 at (120, -176).
        slot->setPosition(i % 2 == 0 ? 120 : 370, 380 - (i / 2) * kRowStep);
        m_pList->addChild(slot, 0, i + 1);
        const Size& size = slot->getContentSize();
        // Overwritten on each turn, so the last slot decides. It is the list position at which
        // that slot's lower left corner meets the window's: with a height of 260, slot 4 ends at y
        // -306, so the list may rise from 170 to 476. Only the y part is used for scrolling.
        m_ptListLimit = m_ptListOrigin - (slot->getPosition() - Vec2(size.width / 2, size.height / 2));
    }
}

Node* ShopMall::slotChild(int slot, int tag) const {
    // Slots are tagged from 1, so slot 0 is found under tag 1.
    Node* background = m_pList->getChildByTag(slot + 1);
    return background ? background->getChildByTag(tag) : nullptr;
}

// Shows the stored "prop%d" settings, not the counts held in CConfig, so a new count has to be
// stored before this is called. A slot or label that is not found is skipped.
void ShopMall::changeNum() {
    for (int i = 0; i < kPropKinds; ++i) {
        if (auto* count = dynamic_cast<ui::LabelWidget*>(slotChild(i, i + kCountTag)))
            count->setString(formatString(
                "%d", UserDefault::getInstance()->getIntegerForKey(formatString("prop%d", i).c_str(), 0)));
    }
    if (auto* lives = dynamic_cast<ui::LabelWidget*>(slotChild(kLivesSlot, kLivesSlot + kCountTag)))
        lives->setString(std::to_string(CLifeValueManager::getInstance()->m_iCurLifeValue));
}

bool ShopMall::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    // Claiming the touch is what brings its later moves to onTouchMoved.
    return true;
}

void ShopMall::onTouchMoved(Touch* touch, Event* /*event*/) {
    const float y = m_pList->getPositionY() + touch->getLocation().y - touch->getPreviousLocation().y;
    // The list rests at its origin and can only rise from there, up to the limit that brings the
    // last slot into view. The clamp needs the limit to be no lower than the origin, which the
    // five slots ensure.
    m_pList->setPositionY(std::clamp(y, m_ptListOrigin.y, m_ptListLimit.y));
}

void ShopMall::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}

void ShopMall::onClickClose(Ref* /*sender*/) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    // Must stay last, since the removal may destroy this shop.
    removeFromParentAndCleanup(true);
}
