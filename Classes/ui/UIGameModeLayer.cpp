// The arcade-mode screen's creation, head-up display, notifications, touches, clicks and the start.
#include "ui/UIGameModeLayer.h"

#include "CLifeValueManager.h"
#include "CMissionManager.h"
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/input/notification_center.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "game/SpriteBlurer.h"
#include "net/CSNSManager.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "ui/MapHud.h"
#include "ui/UIAdViewLayer.h"
#include "ui/UIDailyDialogLayer.h"
#include "ui/UILifeValueTipDialogLayer.h"
#include "ui/UIUserInfoLayer.h"

using namespace engine;

namespace {
constexpr const char* kClickSound = "sound/menu_click.wav";
constexpr const char* kLifeDialogName = "UILifeValueTipDialogLayer";
// The z orders stack the screen: banner 0, screenshot 4, head-up display 5, dialogs 10, then the
// touch blocker at 1000 above them. The daily dialog (50) and the promotion (10000) bring their
// own.
constexpr int kHudZ = 5;
constexpr int kDialogZ = 10;
constexpr int kBlockerZ = 1000;
constexpr float kTimerOffset = 100;
constexpr float kPromotionDelay = 2.0f;
constexpr int kLevelStartEvent = 5;
constexpr int kArcadePlayEvent = 25;
constexpr int kScreenShotZ = 4;
constexpr float kScreenShotBlurRadius = 8;
constexpr float kScreenShotBlurSamples = 8;
}  // namespace

UIGameModeLayer* UIGameModeLayer::Create(int /*unused*/) {
    return createWithInit(new UIGameModeLayer());
}

Scene* UIGameModeLayer::createScene() {
    Scene* scene = Scene::create();
    // The scene is returned even when the layer cannot be created; it is then empty.
    if (UIGameModeLayer* layer = Create(0)) scene->addChild(layer);
    return scene;
}

UIGameModeLayer::~UIGameModeLayer() {
    if (m_pRankRowTemplate) m_pRankRowTemplate->release();
    // Both registries are told to drop this object, so that no later network answer or
    // notification is sent to a destroyed screen.
    CSNSManager::GetInstance()->DelNetworkObserver(this);
    NotificationCenter::getInstance()->removeAllObservers(this);
}

bool UIGameModeLayer::init() {
    if (!Layer::init()) return false;
    SoundManager::sharedSoundManager()->PlayMusic("sound/aracde.mp3");
    CConfig::GetInstance()->m_iGameMode = ENM_MODE_ARCADE;
    m_iLayerState = -1;

    // The file has to be registered first, because the armature is then created by its name alone.
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Animal/ani_wujin.ExportJson");
    if (Armature* banner = Armature::create("ani_wujin")) {
        banner->setPosition(-2, 0);
        addChild(banner, 0);
        // The first movement plays in a loop: -1 leaves the blend time to the armature's data, and
        // the positive last argument asks for repetition.
        banner->getAnimation()->playWithIndex(0, -1, 1);
    }

    Layer* hud = Layer::create();
    addChild(hud, kHudZ);
    const Vec2 vo = Director::getInstance()->getVisibleOrigin();
    // The casts drop fractions before the 20 is added. An origin of (0, 0) gives (35, 930); an
    // origin y of 40.5 gives 869 + 20 = 889.
    const Vec2 at(static_cast<int>(vo.x + 35), static_cast<int>(910 - vo.y) + 20);
    const MapHud::Labels labels = MapHud::Build(hud, at, kTimerOffset);
    m_pLifeLabel = labels.life;
    m_pLifeTimeLabel = labels.lifeTime;
    m_pGoldLabel = labels.gold;
    // Called once by hand because the schedule's first tick comes a second later.
    onUpdateLifeTime(0);
    schedule(schedule_selector(UIGameModeLayer::onUpdateLifeTime), 1.0f);
    CBuyLayer::GetInstance()->InitMyBtn(hud, false);

    ShowUI();

    // The observers are added after the labels and the interface, so a notification finds what it
    // has to update.
    NotificationCenter* centre = NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(UIGameModeLayer::OnUserChange), "sns_user_change");
    centre->addObserver(this, callfuncO_selector(UIGameModeLayer::OnUpdateGold), "sns_gold_change");
    centre->addObserver(this, callfuncO_selector(UIGameModeLayer::OnUpdateDaily), "sns_daily_change");

    auto* listener = EventListenerTouchOneByOne::create();
    // Touches are let through, as this listener only folds the open settings bar and must not take
    // them from other listeners.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void UIGameModeLayer::onEnter() {
    // What follows belongs here and not in init, because it is repeated each time the screen
    // enters the stage, while init runs once.
    CBaseLayer::onEnter();
    InitRankNetwork();
    scheduleOnce(schedule_selector(UIGameModeLayer::OnShowPopAd), kPromotionDelay);
    NativeUtils::changeBannerAd(true, nullptr);
}

void UIGameModeLayer::onUpdateLifeTime(float /*dt*/) {
    MapHud::Tick({m_pLifeLabel, m_pLifeTimeLabel, m_pGoldLabel});
}

void UIGameModeLayer::OnUpdateGold(Ref* /*object*/) {
    if (!m_pGoldLabel) return;
    const int coins = CConfig::GetInstance()->m_iJinbiNum;
    log("UIGameModeLayer::OnUpdateGold = %d", coins);
    m_pGoldLabel->setString(formatString("%d", coins));
}

void UIGameModeLayer::OnUpdateDaily(Ref* /*object*/) {
    UIDailyDialogLayer::ShowWhenDue(this);
    // The coins are refreshed even when no dialog was due.
    if (m_pGoldLabel) m_pGoldLabel->setString(formatString("%d", CConfig::GetInstance()->m_iJinbiNum));
}

void UIGameModeLayer::OnUserChange(Ref* /*object*/) {
    UpdateRankUI(0);
    queryRanks();
    UpdateView();
}

void UIGameModeLayer::OnShowPopAd(float /*dt*/) {
    // The flag matters because the start animation lasts 2 s as well: with play pressed at 1 s,
    // this timer fires at 2 s, halfway through it, and the pop-up must stay away.
    UIAdViewLayer::OpenOnce(this, m_bPlayPressed);
}

bool UIGameModeLayer::onTouchBegan(Touch* /*touch*/, Event* /*event*/) {
    CBuyLayer* bar = CBuyLayer::GetInstance();
    if (bar->m_bSetBtnOpen) {
        SoundManager::sharedSoundManager()->PlayEffect(kClickSound);
        bar->SetBtn(true);
    }
    return true;
}

void UIGameModeLayer::OnButtonClickEvent(Ref* sender) {
    CBuyLayer* bar = CBuyLayer::GetInstance();
    SoundManager::sharedSoundManager()->PlayEffect(kClickSound);
    // While the settings bar is open, a click is spent on the bar and the button's own action does
    // not run.
    if (bar->m_bSetBtnOpen) {
        bar->SetBtn(true);
        return;
    }
    auto* button = dynamic_cast<ui::Button*>(sender);
    if (!button) return;
    // Buttons are told apart by their scene-file names; any other name gets the click sound and
    // nothing more.
    if (button->getName() == "btn_ok") {
        OnPlayGame(button, convertToWorldSpace(button->getPosition()));
    } else if (button->getName() == "btn_user") {
        if (UIUserInfoLayer* card = UIUserInfoLayer::create()) addChild(card, kDialogZ);
    }
}

// Without a life this only offers the life dialog. With one, the order matters: the flag holds
// back the promotion, the blocker shuts out further taps, and only then is the life spent and the
// animation started. A second tap getting through could spend another life.
void UIGameModeLayer::OnPlayGame(ui::Button* button, const Vec2& target) {
    if (CLifeValueManager::getInstance()->m_iCurLifeValue < 1) {
        // A second tap while the dialog is up must not stack another one.
        if (getChildByName(kLifeDialogName)) return;
        if (UILifeValueTipDialogLayer* dialog = UILifeValueTipDialogLayer::create()) {
            // The name given here is the one the check above searches for.
            addChild(dialog, kDialogZ, kLifeDialogName);
            dialog->ShowUI();
        }
        return;
    }
    m_bPlayPressed = true;
    GameApplication::uMengSend(kLevelStartEvent, 0, 0, "level_0");
    GameApplication::uMengSend(kArcadePlayEvent, 0, 0, "1");
    if (CSwallowTouchLayer* blocker = CSwallowTouchLayer::create(0)) addChild(blocker, kBlockerZ);
    MapHud::SpendLife();
    // The life label is a child of its icon, so the icon is reached through the label. Without a
    // label the animation starts at (0, 0) with a height of 0.
    const Node* lifeIcon = m_pLifeLabel ? m_pLifeLabel->getParent() : nullptr;
    const Vec2 iconAt = lifeIcon ? lifeIcon->getPosition() : Vec2(0, 0);
    const float iconHeight = lifeIcon ? lifeIcon->getContentSize().height : 0;
    // The splash target depends on the icon's height: an icon 50 high moves it up by 100 - 20 + 86
    // = 166, and always 33.25 to the right. The null callback means that this screen has nothing
    // to do before leaving.
    MapHud::RunStart(this, button, iconAt, target + Vec2(33.25f, 2 * iconHeight - 20 + 86), nullptr);
}

void UIGameModeLayer::OnLoginLogicCallback(ENMUILOGINLOGIC result) {
    // Other login results leave the view as it is.
    if (result == ENM_UILOGIN_FAILED || result == ENM_UILOGIN_SUCCEED) UpdateView();
}

void UIGameModeLayer::OnLoginedCallback() {
    log("发起新的排行榜请求");
    UpdateRankUI(0);
    queryRanks();
    UpdateView();
}

void UIGameModeLayer::OnMenuItemClickEvent(Ref* /*sender*/) {}

void UIGameModeLayer::OnScreenShotCallbackLogic(float /*dt*/) {
    // An empty path means that there is no screenshot to show.
    if (m_sScreenShotPath.empty()) return;
    Sprite* shot = Sprite::create(m_sScreenShotPath);
    RenderTexture* blurred =
        shot ? SpriteBlurer(shot, kScreenShotBlurRadius, kScreenShotBlurSamples) : nullptr;
    // One test covers both a file that did not load and a blur that gave no target.
    if (!blurred) {
        log("UIGameModeLayer: no picture to blur in %s", m_sScreenShotPath.c_str());
        return;
    }
    // The blurer drew the picture upside down into the target, so a plain sprite of the target's
    // texture, whose rows run bottom to top, shows it the right way up.
    Sprite* picture = Sprite::createWithTexture(blurred->getTexture());
    const Size window = Director::getInstance()->getWinSize();
    picture->setPosition(window.width / 2, window.height / 2);
    // At z 4 the picture covers the banner but stays under the head-up display.
    addChild(picture, kScreenShotZ);
}
