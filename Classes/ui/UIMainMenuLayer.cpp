/*
 * Shows the menu and turns its two taps into a change of scene or a login. init readies the
 * sheets, settings and client before ShowUI draws anything, and both buttons share one touch
 * handler that tells them apart by node name. loginLogic supplies a controller on demand, whose
 * outcome comes back through OnLoginLogicCallback and ends in UpdateView. m_bLeaving is set by
 * play and shuts out later taps while the scene fades.
 */
#include "ui/UIMainMenuLayer.h"

#include "engine/actions/ease.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/scenefile/scene_file_loader.h"
#include "net/CSNSConfig.h"
#include "net/CSNSManager.h"
#include "ui/CSelectLevel.h"
#include "ui/CStartLayer.h"

using namespace engine;

namespace {
constexpr const char* kSceneFile = "res/UIMainMenuLayer.csb";
constexpr const char* kSheets[] = {"res/ui_fb_connect.plist", "res/Ui_gameover.plist", "res/snsHeads.plist"};
constexpr int kContainerZ = 3;
constexpr int kLoginZ = 10;
constexpr int kRotateTag = 10086;
constexpr float kBoardStartScale = 0.5f;
constexpr float kBounceSeconds = 0.1f;
constexpr float kFadeSeconds = 1.0f;
}  // namespace

Scene* UIMainMenuLayer::createScene() {
    Scene* scene = Scene::create();
    // If the menu cannot be created, the caller still gets a scene, only an empty one.
    if (UIMainMenuLayer* layer = create()) scene->addChild(layer);
    return scene;
}

UIMainMenuLayer* UIMainMenuLayer::create() {
    return createWithInit(new UIMainMenuLayer());
}

bool UIMainMenuLayer::init() {
    if (!CBaseLayer::init()) return false;
    for (const char* sheet : kSheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

    // Settings and client come before ShowUI, which asks the client about the Facebook login to
    // decide whether btn_login is visible.
    CSNSConfig::GetInstance()->OnLoadSNSData();
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->setIsTest(true);
    sns->InitSNS(CStartLayer::kProductCode, false);

    // The controller observes CSNSManager from here on, so an outcome can reach the menu before
    // the login button is tapped.
    loginLogic();
    ShowUI();
    return true;
}

UILoginLogicLayer* UIMainMenuLayer::loginLogic() {
    if (!m_pLoginLogic) {
        UILoginLogicLayer* login = UILoginLogicLayer::create();
        if (!login) return nullptr;
        // Capturing the bare pointer relies on the controller being a child of this menu.
        login->initLogic(false, [this](ENMUILOGINLOGIC result) { OnLoginLogicCallback(result); });
        addChild(login, kLoginZ);
        m_pLoginLogic = login;
    }
    return m_pLoginLogic;
}

void UIMainMenuLayer::ShowUI() {
    if (!m_pContainer) {
        m_pContainer = Layer::create();
        addChild(m_pContainer, kContainerZ);
    }
    // Stays null unless the scene file is loaded in this very call, so a later ShowUI neither
    // binds the buttons twice nor replays the bounce.
    Node* board = nullptr;
    if (!m_pSceneNode) {
        m_pSceneNode = SceneFileLoader::createNode(kSceneFile);
        if (m_pSceneNode) {
            m_pContainer->addChild(m_pSceneNode);
            board = m_pSceneNode->getChildByName("pnl_board");
        } else {
            log("UIMainMenuLayer: the interface %s cannot be loaded", kSceneFile);
        }
    }
    if (board) {
        // Gives null when the node is missing or is not a widget, which is why m_pBtnLogin is
        // checked before each use.
        const auto bind = [this, board](const char* name) {
            auto* button = dynamic_cast<ui::Widget*>(board->getChildByName(name));
            if (button) {
                button->addTouchEventListener(
                    [this](Ref* sender, ui::TouchEventType type) { onTouchEvent(sender, type); });
            }
            return button;
        };
        m_pBtnLogin = bind("btn_login");
        bind("btn_play");
        if (m_pBtnLogin && CSNSManager::GetInstance()->getIsFBLogined()) m_pBtnLogin->setVisible(false);
        board->setScale(kBoardStartScale);
        board->runAction(EaseBounceIn::create(ScaleTo::create(kBounceSeconds, 1)));
    }
    setVisible(true);
}

void UIMainMenuLayer::UpdateView() {
    CSNSManager* sns = CSNSManager::GetInstance();
    if (m_pBtnLogin) m_pBtnLogin->setVisible(!sns->getIsLogined() && !sns->getIsFBLogined());
}

void UIMainMenuLayer::onTouchEvent(Ref* sender, ui::TouchEventType type) {
    auto* widget = dynamic_cast<ui::Widget*>(sender);
    if (!widget || type != ui::TouchEventType::ENDED || m_bLeaving) return;
    const std::string& name = widget->getName();
    if (name == "btn_play") {
        m_bLeaving = true;
        // Done before the scene changes: the controller's destructor looks for the connecting
        // dialog on the running scene, and a login outcome should not reach a menu that is fading
        // out.
        if (m_pLoginLogic) m_pLoginLogic->removeFromParentAndCleanup(true);
        Director::getInstance()->replaceScene(
            TransitionFade::create(kFadeSeconds, CSelectLevel::createScene(), Color3B::WHITE));
    } else if (name == "btn_login") {
        if (UILoginLogicLayer* login = loginLogic()) login->OnLoginAction(1);
    }
}

void UIMainMenuLayer::OnLoginLogicCallback(ENMUILOGINLOGIC result) {
    // Both outcomes are treated alike, because UpdateView reads the login state from CSNSManager
    // and not from the result.
    if (result == ENM_UILOGIN_FAILED || result == ENM_UILOGIN_SUCCEED) UpdateView();
}

void UIMainMenuLayer::update(float /*dt*/) {
    updateRotate(getChildByTag(kRotateTag));
}

void UIMainMenuLayer::updateRotate(Node* /*node*/) {}
