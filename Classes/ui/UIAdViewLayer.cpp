/*
 * Lays one promotion picture over a screen and turns the first touch that ends on it into opening
 * the target or just closing. OpenOnce decides whether a pop-up may appear, and create runs init,
 * which fixes the picture and its scale. The touch handlers rely on both: they pass the touch's
 * location to tapAt and end through finish. m_bCanTouch is true from a successful init until that
 * one handled touch.
 */
#include "ui/UIAdViewLayer.h"

#include <algorithm>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/touch.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "zuvoads/CAdsManager.h"

using namespace engine;

namespace {

constexpr float kMargin = 40;
constexpr float kCloseSide = 80;
const Vec2 kPicturePosition(320, 480);
const Color4B kShade(0, 0, 0, 90);

// A 1 x 1 square at `point`, the size of a tap.
Rect tapSquare(const Vec2& point) {
    return Rect(point, Size(1, 1));
}

}  // namespace

UIAdViewLayer* UIAdViewLayer::create() {
    return createWithInit(new UIAdViewLayer());
}

bool UIAdViewLayer::OpenOnce(Node* screen, bool startPressed) {
    if (startPressed) return false;
    CAdsManager* ads = CAdsManager::GetInstance();
    // The show counter rises only after the pop-up has been added, so a failed create does not use
    // up the one showing.
    if (!ads->IsPopAdsReady() || ads->m_iShowTimes != 0) return false;
    UIAdViewLayer* popup = create();
    if (!popup) return false;
    screen->addChild(popup, kZOrder);
    ++ads->m_iShowTimes;
    return true;
}

bool UIAdViewLayer::init() {
    if (!CBaseLayer::init()) return false;
    CAdsManager* ads = CAdsManager::GetInstance();
    if (!ads->IsPopAdsReady()) return false;
    const CAdEntity promotion = ads->GetPopAdEntity();
    Sprite* picture = Sprite::create(promotion.m_sPath);
    const Size size = picture ? picture->getContentSize() : Size();
    // A picture that did not load leaves an empty size, so this one test covers both the missing
    // and the zero-sized case.
    if (size.width <= 0 || size.height <= 0) {
        // The layout divides by the picture's size.
        log("UIAdViewLayer: the promotion picture %s cannot be shown", promotion.m_sPath.c_str());
        return false;
    }
    addChild(LayerColor::create(kShade));
    m_bCanTouch = true;
    m_pAdSprite = picture;
    addChild(m_pAdSprite);
    m_pAdSprite->setPosition(kPicturePosition);
    const Size visible = Director::getInstance()->getVisibleSize();
    // The smaller ratio wins so that both sides fit. In a 640 x 960 area, an 800 x 800 picture
    // gives min(560 / 800, 880 / 800) = 0.7.
    m_fScale =
        std::min((visible.width - 2 * kMargin) / size.width, (visible.height - 2 * kMargin) / size.height);
    m_pAdSprite->setScale(m_fScale);

    m_pListener = EventListenerTouchOneByOne::create();
    m_pListener->setSwallowTouches(true);
    m_pListener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    m_pListener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    m_pListener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_pListener, this);
    return true;
}

// Claiming the touch here, with swallowing switched on, is what keeps it from the listeners below.
bool UIAdViewLayer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    return true;
}

UIAdViewLayer::Tap UIAdViewLayer::tapAt(const Vec2& location) const {
    if (!tapSquare(location).intersectsRect(m_pAdSprite->getBoundingBox())) return Tap::Outside;
    const Size shown(m_pAdSprite->getContentSize().width * m_fScale,
                     m_pAdSprite->getContentSize().height * m_fScale);
    // The corner is the shown picture's lower left, which holds for a centred anchor. With the 800
    // x 800 picture at 0.7 it is (40, 200) and the close square is 56 wide from (504, 504); a tap
    // at (560, 720) becomes (520, 520) and closes.
    const Vec2 corner = m_pAdSprite->getPosition() - Vec2(shown.width / 2, shown.height / 2);
    const float side = kCloseSide * m_fScale;
    const Rect close(shown.width - side, shown.height - side, side, side);
    return tapSquare(location - corner).intersectsRect(close) ? Tap::Close : Tap::Open;
}

void UIAdViewLayer::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (!m_bCanTouch) return;
    const Tap tap = tapAt(touch->getLocation());
    if (tap == Tap::Outside) return;
    if (tap == Tap::Open) NativeUtils::onAdHandle(CAdsManager::GetInstance()->GetPopAdEntity().m_sP);
    finish();
}

void UIAdViewLayer::onTouchCancelled(Touch* touch, Event* /*event*/) {
    if (!m_bCanTouch || tapAt(touch->getLocation()) == Tap::Outside) return;
    finish();
}

// The flag drops before the removal, because removal can destroy this object and no member may be
// used after it.
void UIAdViewLayer::finish() {
    m_bCanTouch = false;
    removeFromParentAndCleanup(true);
}
