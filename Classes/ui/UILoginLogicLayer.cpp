/*
 * Drives a login from the tap to its outcome by reacting to the notifications CSNSManager relays.
 * OnLoginAction or one of the static retries starts a login; OnNetworkNotify then handles the
 * service's answers itself and passes Facebook's to OnNotify, and both report through finish. The
 * connecting dialog is looked up by name on the running scene instead of being held in a member,
 * so static methods and successive controllers work on the same one. initLogic has to come before
 * the login starts, because finish does nothing, not even the removal, while no callback is set.
 */
#include "ui/UILoginLogicLayer.h"

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "net/CSNSConfig.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"
#include "ui/UIConnectingLayer.h"
#include "ui/UITipDialogLayer.h"

using namespace engine;

namespace {
constexpr int kConnectingZ = 20;
constexpr int kTipZ = 50;
constexpr int kServiceFailureZ = 50;
constexpr int kFacebookFailureZ = 5;
constexpr int kFollowerZ = 10;

constexpr int kActionFacebook = 0;
constexpr int kActionLogin = 10;
constexpr int kActionMyScores = 16;

Scene* runningScene() {
    return Director::getInstance()->getRunningScene();
}
}  // namespace

UILoginLogicLayer* UILoginLogicLayer::create() {
    return createWithInit(new UILoginLogicLayer());
}

UILoginLogicLayer::~UILoginLogicLayer() {
    // Pairs with AddNetworkObserver in init, so that no notification goes to a destroyed
    // controller.
    CSNSManager::GetInstance()->DelNetworkObserver(this, false);
    CloseConnectingLayer();
}

bool UILoginLogicLayer::init() {
    if (!CBaseLayer::init()) return false;
    CSNSManager::GetInstance()->AddNetworkObserver(this);
    return true;
}

bool UILoginLogicLayer::initLogic(bool flag, const std::function<void(ENMUILOGINLOGIC)>& callback) {
    m_bLogicFlag = flag;
    m_fnLoginCallback = callback;
    return true;
}

void UILoginLogicLayer::OnLoginAction(int kind) {
    if (!NativeUtils::checkNet()) {
        Scene* scene = runningScene();
        UITipDialogLayer* tip = scene ? UITipDialogLayer::create() : nullptr;
        if (!tip) return;
        scene->addChild(tip, kTipZ);
        tip->SetInfo("", "Internet Error", "", nullptr);
        tip->ShowUI();
        return;
    }
    // Cleared before the login starts because the failure paths read it: while it is set, OnNotify
    // opens no Facebook failure dialog and a refused service login gets the automatic retry
    // instead.
    CSNSManager::GetInstance()->setIsAutoLogin(false);
    if (kind != 1) return;
    ShowConnectingLayer();
    FacebookMgr::GetInstance()->Login();
}

void UILoginLogicLayer::OnNetworkNotify(int actionId, STNotifyState state) {
    log("UILoginLogicLayer::OnNetworkNotify _RequestAction=%d", actionId);
    const RefPtr<UILoginLogicLayer> keep(this);  // an outcome removes the controller
    CSNSManager* sns = CSNSManager::GetInstance();
    if (actionId == kActionFacebook) {
        OnNotify(state.param1, state.errcode);
        return;
    }
    if (state.errcode != 0) {
        // Of the failed service actions, only a refused login during an automatic login is
        // answered here.
        if (!sns->getIsAutoLogin() || actionId != kActionLogin) return;
        // Clearing the flag first means that a second refusal returns at the check above and opens
        // no second dialog.
        sns->setIsAutoLogin(false);
        if (!sns->getIsOffLogin()) openFailureDialog(kServiceFailureZ, "please try again", OnRetryAutoLogin);
        return;
    }
    if (actionId == kActionLogin) {
        if (UIConnectingLayer* connecting = GetConnectingLayer())
            connecting->SetStatusInfo(0, "In the data interaction");
        // The binding result is only logged; the login goes on to the score synchronisation either
        // way.
        const bool bound = CSNSConfig::GetInstance()->BindFacebookID(sns->GetMySelf()->m_i64Id);
        log("UILoginLogicLayer: the Facebook id is %s", bound ? "bound here" : "bound to another player");
    } else if (actionId == kActionMyScores) {
        CloseConnectingLayer();
        // Scores are indexed from zero, so m_vScore[0] belongs to level 1.
        CUser* me = sns->GetMySelf();
        log("UILoginLogicLayer: %s logged in, best of level 1 %d", me->m_sName.c_str(), me->m_vScore[0]);
        NativeUtils::showToast("Successful Login!");
        // Saved before finish, whose callback runs the owner's code at once and may rely on the
        // stored settings.
        CSNSConfig::GetInstance()->OnSaveSNSData();
        finish(ENM_UILOGIN_SUCCEED);
    }
}

void UILoginLogicLayer::OnNotify(int event, int error) {
    // Only -1 counts as a failure here; another non-zero error goes on to the event checks below.
    if (error == -1) {
        log("UILoginLogicLayer: Facebook event %d failed", event);
        if (event == FBACTION_LOGIN || event == FBACTION_REQ_MYINFO || event == FBACTION_REQ_FRIENDINFO) {
            CloseConnectingLayer();
            // During an automatic login these three failures end here, with neither a dialog nor a
            // report.
            if (CSNSManager::GetInstance()->getIsAutoLogin()) return;
            openFailureDialog(kFacebookFailureZ, "", OnRetryFacebookLogin);
        }
        finish(ENM_UILOGIN_FAILED);
        return;
    }
    if (event == FBACTION_LOGOUT) {
        log("UILoginLogicLayer: logged out of Facebook");
    } else if (event == FBACTION_REQ_USERINFO) {
        finish(ENM_UILOGIN_FAILED);
    }
}

void UILoginLogicLayer::finish(ENMUILOGINLOGIC result) {
    if (!m_fnLoginCallback) return;
    // The local copy keeps the callable alive while it runs, even if the owner's code calls
    // initLogic again and replaces the member.
    const std::function<void(ENMUILOGINLOGIC)> callback = m_fnLoginCallback;
    callback(result);
    // Comes after the report and may drop the last owning reference, so no member may be touched
    // afterwards; OnNetworkNotify holds its own reference for this reason.
    removeFromParentAndCleanup(true);
}

UIConnectingLayer* UILoginLogicLayer::GetConnectingLayer() {
    Scene* scene = runningScene();
    return scene ? dynamic_cast<UIConnectingLayer*>(scene->getChildByName(kConnectingName)) : nullptr;
}

UIConnectingLayer* UILoginLogicLayer::ShowConnectingLayer() {
    // Reusing a dialog that is already up keeps a second one of the same name off the scene.
    UIConnectingLayer* connecting = GetConnectingLayer();
    if (!connecting) {
        Scene* scene = runningScene();
        connecting = scene ? UIConnectingLayer::create() : nullptr;
        if (!connecting) return nullptr;
        scene->addChild(connecting, kConnectingZ, kConnectingName);
    }
    connecting->ShowUI();
    return connecting;
}

void UILoginLogicLayer::CloseConnectingLayer() {
    if (Scene* scene = runningScene()) scene->removeChildByName(kConnectingName, true);
}

void UILoginLogicLayer::openFailureDialog(int z, const std::string& text, void (*retry)(int)) {
    Scene* scene = runningScene();
    UIConnectingLayer* failure = scene ? UIConnectingLayer::create() : nullptr;
    if (!failure) return;
    failure->ShowUI();
    failure->SetStatusInfo(2, text);
    failure->SetButtonCallback(retry);
    // Added without a name, so GetConnectingLayer does not find it and CloseConnectingLayer leaves
    // it open when the controller goes.
    scene->addChild(failure, z);
}

void UILoginLogicLayer::followRetry() {
    Scene* scene = runningScene();
    UILoginLogicLayer* follower = scene ? create() : nullptr;
    if (!follower) return;
    // An empty lambda, not an empty function: finish returns early without a callback, and the
    // follower would then stay on the scene after its login.
    follower->initLogic(false, [](ENMUILOGINLOGIC) {});
    scene->addChild(follower, kFollowerZ);
}

void UILoginLogicLayer::OnRetryAutoLogin(int result) {
    if (result != 1) return;
    ShowConnectingLayer();
    // The follower observes CSNSManager from its creation, so it has to exist before the login
    // starts or it could miss the first notifications.
    followRetry();
    CSNSManager::GetInstance()->ActionAutoLogin();
}

void UILoginLogicLayer::OnRetryFacebookLogin(int result) {
    if (result != 1) return;
    ShowConnectingLayer();
    followRetry();
    FacebookMgr::GetInstance()->Login();
}
