// The top bar of the map screens: its buttons, the settings fold-out and the one tap handler.
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/ui/button.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "shop/ShopMall.h"
#include "ui/CSelectLevel.h"
#include "ui/CStartLayer.h"

using namespace engine;

namespace {
constexpr float kFoldTime = 0.3f;
// Distance between the fold-out buttons when open.
constexpr float kFoldStep = 70;
constexpr float kFadeSeconds = 1.0f;
constexpr int kBlockerZ = 1000;
constexpr float kShareBlockSeconds = 0.3f;
constexpr int kMusicEvent = 17;
constexpr int kRateEvent = 20;
constexpr const char* kMusicOn = "ui_res/btn_music_on.png";
constexpr const char* kMusicOff = "ui_res/btn_music_off.png";

// Fades the running scene for 1 s through white into `scene`.
void fadeTo(Scene* scene) {
    Director::getInstance()->replaceScene(TransitionFade::create(kFadeSeconds, scene, Color3B::WHITE));
}

// A transparent layer on the running scene at z 1000 that takes every touch.
CSwallowTouchLayer* blockRunningScene() {
    // The blocker is returned even if there was no scene to add it to, and is null if it could not
    // be created, so callers that use it must check.
    Scene* scene = Director::getInstance()->getRunningScene();
    CSwallowTouchLayer* blocker = CSwallowTouchLayer::create(0);
    if (scene && blocker) scene->addChild(blocker, kBlockerZ);
    return blocker;
}
}  // namespace

// Lays out the bar with the settings closed. The music, rate and share buttons wait hidden at the
// corner, beneath the settings button, until SetBtn() slides them out.
void CBuyLayer::InitMyBtn(Node* node, bool /*unused*/) {
    m_bSetBtnOpen = false;
    // Buttons from an earlier bar are dropped first, so that SetBtn() moves just the new ones.
    m_vSetBtns.clear();
    if (!node) return;
    const Vec2 o = visibleOrigin();
    const Vec2 corner(590 - o.x, 910 - o.y);
    struct Spec {
        int tag;
        const char* picture;
        const char* name;
        int z;
    };
    // The order of music, rate and share here is their order in m_vSetBtns and so their place in
    // the fold-out, from top to bottom.
    const Spec specs[] = {
        {kTagMainMenu, "ui_res/btn_mainmenu.png", "ui_mainmenu", 1},
        {kTagShop, "ui_res/btn_shop.png", "btn_shop", 1},
        {kTagMusic, CConfig::GetInstance()->m_bSoundOn ? kMusicOn : kMusicOff, "btn_music", 4},
        {kTagRate, "ui_res/btn_rate.png", "ui_rate", 4},
        {kTagShare, "ui_res/btn_fbshare.png", "ui_share", 4},
        {kTagSet, "ui_res/btn_shezhi.png", "ui_set", 5},
    };
    for (const Spec& spec : specs) {
        ui::Button* button = ui::Button::create(spec.picture);
        button->setPressedActionEnabled(true);
        button->addClickEventListener([this](Ref* sender) { onBtnBackClick(sender); });
        Vec2 at = corner;
        // The main menu button hangs below the settings button with a gap of 5: a height of 60
        // puts it at 845 when the origin is 0.
        if (spec.tag == kTagMainMenu) at.y -= button->getContentSize().height + 5;
        if (spec.tag == kTagShop) at.x = 510 - o.x;
        button->setPosition(at);
        node->addChild(button, spec.z, spec.name);
        button->setTag(spec.tag);
        if (spec.tag == kTagMusic || spec.tag == kTagRate || spec.tag == kTagShare) {
            button->setVisible(false);
            m_vSetBtns.pushBack(button);
        }
    }
}

// The argument is the present state, not the wanted one: true folds the buttons in, false folds
// them out. The flag is flipped at the end whatever was passed, so callers hand in m_bSetBtnOpen
// itself.
void CBuyLayer::SetBtn(bool open) {
    const Vec2 o = visibleOrigin();
    const Vec2 corner(590 - o.x, 910 - o.y);
    for (size_t i = 0; i < m_vSetBtns.size(); ++i) {
        ui::Button* button = m_vSetBtns.at(i);
        if (open) {
            // The buttons first travel back to the corner; BtnActionLater() is called for each
            // once it has arrived.
            runMove(button, Sequence::create(MoveTo::create(kFoldTime, corner),
                                             CallFuncN::create([this](Node* n) { BtnActionLater(n); })));
        } else {
            button->setVisible(true);
            // The first button stops 70 points below the corner, the next ones at 140 and 210,
            // which is y 840, 770 and 700 with an origin of 0.
            runMove(button, MoveTo::create(kFoldTime, corner - Vec2(0, kFoldStep * (i + 1))));
        }
    }
    m_bSetBtnOpen = !m_bSetBtnOpen;
}

// The shared handler of the top bar, the result row and the status panel, which tells them apart
// by tag alone. A tag used for a new button must therefore not clash with one used elsewhere. The
// click sounds before any check, so ignored taps are heard too.
void CBuyLayer::onBtnBackClick(Ref* sender) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    CConfig* config = CConfig::GetInstance();
    // The level map's unlock animation and marker flight are not to be cut short.
    if (button->getParent() && button->getParent()->getTag() == kMapLayerTag && config->m_bNewLevelUnlocked)
        return;
    switch (button->getTag()) {
        case kTagSet:
            SetBtn(m_bSetBtnOpen);
            break;
        case kTagMusic: {
            config->m_bSoundOn = !config->m_bSoundOn;
            // The cast is unchecked and relies on kTagMusic being set on a ui::Button, as
            // InitMyBtn() does. The result and status buttons are menu items and must not carry
            // this tag.
            auto* music = static_cast<ui::Button*>(button);
            // The flag has already been flipped, so this asks for the new state. Switching on
            // starts the track that fits the game mode; switching off pauses the music.
            if (config->m_bSoundOn) {
                music->loadTextures(kMusicOn, kMusicOn, "");
                SoundManager::sharedSoundManager()->PlayMusic(
                    config->m_iGameMode == ENM_MODE_CLASSIC ? "sound/zhujiemian.mp3" : "sound/aracde.mp3");
            } else {
                SoundManager::sharedSoundManager()->PauseMusic();
                music->loadTextures(kMusicOff, kMusicOff, "");
            }
            GameApplication::uMengSend(kMusicEvent, 0, 0, "");
            break;
        }
        case kTagRate:
            NativeUtils::rateHandle();
            GameApplication::uMengSend(kRateEvent, 0, 0, "");
            break;
        case kTagShare:
            // Touches are held off for 0.3 s around the call to the share function, then the
            // blocker removes itself.
            if (CSwallowTouchLayer* blocker = blockRunningScene())
                blocker->runAction(
                    Sequence::create(DelayTime::create(kShareBlockSeconds), RemoveSelf::create()));
            NativeUtils::shareHandle(1, 0);
            break;
        case kTagShop:
            if (Scene* scene = Director::getInstance()->getRunningScene()) {
                if (ShopMall* shop = ShopMall::create()) scene->addChild(shop);
            }
            break;
        case kTagReplay:
            config->m_bReplayFromMenu = true;
            // The stored points of the last attempt are emptied before the new game scene is
            // created.
            config->m_vDrawPoints.clear();
            config->m_vGangbanPoints.clear();
            fadeTo(HelloWorld::createScene());
            break;
        case kTagLevelMap:
            fadeTo(CSelectLevel::createScene());
            break;
        case kTagBack:
            if (m_pStatusPanel) m_pStatusPanel->removeFromParent();
            break;
        case kTagMainMenu:
            // Takes further taps during the one second fade, so a second button cannot start
            // another scene change. It needs no timer because it goes away with the old scene.
            blockRunningScene();
            fadeTo(CStartLayer::createScene());
            break;
        default:
            // The purchase-status panel's buy (1110) and restore (1111) do nothing.
            break;
    }
}
