// The title screen's nodes, its entry and its buttons.
#include "ui/CStartLayer.h"

#include <algorithm>

#include "CMissionManager.h"
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "resources/CConfig.h"
#include "ui/CSelectLevel.h"
#include "ui/UIDailyDialogLayer.h"
#include "ui/UIGameModeLayer.h"

using namespace engine;

namespace {
// init stores the icon under this name and updateWifiStatusUI looks it up by it, so both must go
// through this constant.
constexpr const char* kNetworkIcon = "pSprNetStatus";
constexpr const char* kNetworkOnPicture = "res/zjm_wifi_1.png";
constexpr const char* kNetworkOffPicture = "res/zjm_wifi_2.png";
constexpr const char* kDailyChange = "sns_daily_change";
constexpr int kIconZ = 10;
constexpr int kButtonZ = 1;
// Higher than the icon's 10 and the buttons' 1, so the layer added in leaveTo lies over both.
constexpr int kBlockerZ = 1000;
constexpr float kFadeSeconds = 1.0f;
// Above the banner while adverts show.
constexpr int kBannerRoom = 30;
// Analytics events of the play buttons.
constexpr int kArcadeEvent = 24;
constexpr int kClassicEvent = 26;

const char* networkPicture(int status) {
    return status != 0 ? kNetworkOnPicture : kNetworkOffPicture;
}
}  // namespace

// Cleared by the destructor and not after the start-up work, because init and, later, InitNetwork
// of the same layer both read it.
bool CStartLayer::bFirstStart = true;

Scene* CStartLayer::createScene() {
    Scene* scene = Scene::create();
    if (CStartLayer* layer = create()) scene->addChild(layer);
    return scene;
}

CStartLayer* CStartLayer::create() {
    return createWithInit(new CStartLayer());
}

// init hands the notification center a bare pointer to this layer, so the registration has to end
// with the layer; a later "sns_daily_change" would otherwise call into a destroyed object.
CStartLayer::~CStartLayer() {
    NotificationCenter::getInstance()->removeAllObservers(this);
    bFirstStart = false;
}

bool CStartLayer::init() {
    if (!CBaseLayer::init()) return false;
    CConfig::GetInstance()->m_iSceneId = 1;
    SoundManager::sharedSoundManager()->PauseMusic();
    if (Sprite* background = Sprite::create("res/ui_mainbg.png")) {
        background->setPosition(320, 480);
        addChild(background, 0);
    }
    if (bFirstStart && CSNSManager::GetInstance()->getIsFBLogined())
        CMissionManager::getInstance()->ActionDailyRequest();
    NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(CStartLayer::OnUpdateDaily),
                                                   kDailyChange);

    // Kept so that updateWifiStatusUI can tell a change from a repeat.
    m_iNetStatus = NativeUtils::checkNet();
    if (Sprite* icon = Sprite::create(networkPicture(m_iNetStatus))) {
        const Vec2 origin = Director::getInstance()->getVisibleOrigin();
        const Size visible = Director::getInstance()->getVisibleSize();
        icon->setName(kNetworkIcon);
        // Measured from the visible area and not the design, so the icon stays in the corner when
        // the screen is cropped: with origin (0, 0) and a visible width of 640 it sits at (602,
        // 38).
        icon->setPosition(origin.x + visible.width - 38, origin.y + 38);
        addChild(icon, kIconZ);
    }
    return true;
}

void CStartLayer::onEnter() {
    CBaseLayer::onEnter();
    // This needs getScene(), which has nothing to return during init because createScene adds the
    // layer to the scene only afterwards.
    NativeUtils::changeBannerAd(false, getScene());
    SoundManager::sharedSoundManager()->PlayMusic("sound/hardlevel.mp3");

    Armature* title = Armature::create("ani_frist");
    addChild(title, 0);
    title->getAnimation()->playWithIndex(0, -1, 1);
    // On a visible area narrower than the design the animation shrinks about the design's centre.
    const float scale = std::min(Director::getInstance()->getVisibleSize().width / 640, 1.0f);
    title->setScale(scale);
    // Moves the shrunk animation back to the middle: a visible width of 576 gives scale 0.9 and
    // position (32, 48), while 640 or more gives scale 1 and (0, 0).
    title->setPosition((1 - scale) * 640 * 0.5f, (1 - scale) * 960 * 0.5f);

    InitBtn();
    InitNetwork();
    UpdateView();
    // Asked for last, when the buttons exist and the start-up duties have run.
    openDailyDialog();
}

void CStartLayer::InitBtn() {
    const int y0 = static_cast<int>(Director::getInstance()->getVisibleOrigin().y) +
                   (NativeUtils::isAd ? kBannerRoom : 0);
    // The row stands 100 above the visible bottom, or 130 while adverts show.
    const float y = 480 - 380 + y0;
    struct Spec {
        const char* picture;
        const char* name;
        int tag;
        float x;
        bool zoom;
    };
    const Spec specs[] = {{"res/btn_classic.png", "btnplay", kTagClassic, 320 - 130, true},
                          {"res/btn_arcade.png", "btnplay_endless", kTagArcade, 320 + 130, true},
                          {"res/btn_facebook.png", "btnfacebook", kTagFacebook, 320 + 130, false},
                          {"res/btn_logout.png", "btnfacebookout", kTagLogout, 320 + 130, false}};
    for (const Spec& spec : specs) {
        ui::Button* button = ui::Button::create(spec.picture);
        button->setName(spec.name);
        button->setTag(spec.tag);
        button->setPosition(spec.x, y);
        button->setPressedActionEnabled(spec.zoom);
        button->addClickEventListener([this](Ref* sender) { onBtnClick(sender); });
        addChild(button, kButtonZ);
        // The members only point at the buttons; the layer's child list keeps them alive. Both
        // rows must stay in the table, since the lines after the loop use the two pointers without
        // a test.
        if (spec.tag == kTagFacebook) m_pBtnFacebook = button;
        if (spec.tag == kTagLogout) m_pBtnLogout = button;
    }
    m_pBtnFacebook->setVisible(false);
    m_pBtnLogout->setVisible(false);
}

void CStartLayer::onBtnClick(Ref* sender) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* button = dynamic_cast<Node*>(sender);
    // A sender that is not a node counts as tag 0, which matches no case, so only the click sound
    // is heard.
    switch (button ? button->getTag() : 0) {
        case kTagClassic:
            GameApplication::uMengSend(kClassicEvent, 0, 0, "1");
            CSNSManager::GetInstance()->ActionUploadModal(0);
            // The next scene is built in full here, before the fade begins.
            leaveTo(CSelectLevel::createScene());
            break;
        case kTagArcade:
            GameApplication::uMengSend(kArcadeEvent, 0, 0, "1");
            CSNSManager::GetInstance()->ActionUploadModal(1);
            leaveTo(UIGameModeLayer::createScene());
            break;
        case kTagLogout:
            CSNSManager::GetInstance()->ActionLogout();
            UpdateView();
            break;
        default:
            break;
    }
}

// A null scene returns before the blocker is added, so the buttons stay usable. Otherwise the
// blocker must be in place for the whole fade, because the title is still on screen then and a
// second press would ask for another scene.
void CStartLayer::leaveTo(Scene* scene) {
    if (!scene) return;
    addChild(CSwallowTouchLayer::create(0), kBlockerZ);
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, scene, Color3B::WHITE));
}

// The notification's object is not used; ShowWhenDue decides whether a dialog opens.
void CStartLayer::OnUpdateDaily(Ref* /*object*/) {
    openDailyDialog();
}

void CStartLayer::openDailyDialog() {
    UIDailyDialogLayer::ShowWhenDue(this);
}

void CStartLayer::updateWifiStatusUI(float /*dt*/) {
    const int status = NativeUtils::checkNet();
    // Compares the raw status, not the picture: a change from one non-zero value to another is
    // stored and sets the same "on" picture again.
    if (status == m_iNetStatus) return;
    m_iNetStatus = status;
    if (auto* icon = getChildByName<Sprite*>(kNetworkIcon)) icon->setTexture(networkPicture(status));
}

// Returning true claims the touch, which is what makes the listener deliver its later moves and
// its end.
bool CStartLayer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    return true;
}

void CStartLayer::onTouchMoved(Touch* /*touch*/, Event* /*event*/) {}

void CStartLayer::onTouchEnded(Touch* /*touch*/, Event* /*event*/) {}

// The three lambdas forward to the members of the same names through a bare `this`, so the
// listener must not outlive the layer.
void CStartLayer::touchSomeThing() {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}
