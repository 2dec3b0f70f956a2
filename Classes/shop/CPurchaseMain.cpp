/*
 * Carries a purchase from the request to the grant. requestProducts queues the kind of each
 * request the store accepted, and SucceedCallBack takes kinds off the front, grants them and
 * updates a dialog. Queue and dialogs are not linked: they match by order alone, so a result must
 * reach SucceedCallBack once per accepted request, failures included.
 */
#include "shop/CPurchaseMain.h"

#include <utility>

#include "CLifeValueManager.h"
#include "JniCallHelpers.h"
#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/notification_center.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scheduler/scheduler.h"
#include "engine/storage/user_default.h"
#include "shop/UIPurchaseLayer.h"

using namespace engine;

namespace {
constexpr const char* kActivity = "com/zuvoplay/nativeactivity/AppActivity";
constexpr const char* kDialogName = "UIPurchaseLayer";
constexpr int kLivesPerPurchase = 10;
CPurchaseMain* g_purchase = nullptr;

Scene* runningScene() {
    // Callers get null both without a director and without a scene, so one check covers both.
    return Director::exists() ? Director::getInstance()->getRunningScene() : nullptr;
}
}  // namespace

CPurchaseMain::CPurchaseMain()
    : m_store(
          [](int productId) { return JniCallHelpers::jniTryVoidCall("BuyHandler", kActivity, productId); }) {}

CPurchaseMain* CPurchaseMain::getInstance() {
    if (!g_purchase) g_purchase = new CPurchaseMain();
    return g_purchase;
}

void CPurchaseMain::DestroyInstance() {
    // The global is cleared before the old manager is deleted, so the next getInstance builds a
    // fresh one.
    delete std::exchange(g_purchase, nullptr);
}

void CPurchaseMain::requestProducts(int productId) {
    // An empty store function counts as not asked; calling it would throw.
    const bool asked = m_store && m_store(productId);
    // The kind is copied now, so the caller may set another for the next purchase while this one
    // is open. It is queued only after the store call returns, so a store must not answer from
    // inside that call.
    if (asked) m_vOpenKinds.push_back(m_iPurchaseType);
    UIPurchaseLayer* dialog = showProcessing();
    if (asked) return;
    // No answer will ever come: the dialog, which has no button while processing, must not wait.
    log("CPurchaseMain::requestProducts: the store could not be asked; the purchase fails");
    if (!Director::exists()) return;
    // The reference keeps the dialog alive until the next frame even if its scene drops it. The
    // checks inside then skip a dialog that was never made, has left its parent or has already
    // changed status.
    RefPtr<UIPurchaseLayer> failing(dialog);
    Director::getInstance()->getScheduler()->performInMainThread([failing] {
        if (failing && failing->getParent() && failing->getStatus() == UIPurchaseLayer::kProcessing)
            failing->SetStatusInfo(UIPurchaseLayer::kFailed, "");
    });
}

UIPurchaseLayer* CPurchaseMain::showProcessing() {
    Scene* scene = runningScene();
    if (!scene) {
        log("CPurchaseMain::requestProducts: no running scene for the purchase dialog");
        return nullptr;
    }
    UIPurchaseLayer* dialog = UIPurchaseLayer::create();
    if (!dialog) return nullptr;
    dialog->ShowUI();
    dialog->setName(kDialogName);
    dialog->SetStatusInfo(UIPurchaseLayer::kProcessing, "");
    scene->addChild(dialog, 10);
    return dialog;
}

void CPurchaseMain::SucceedCallBack(bool ok, int type) {
    log("CPurchaseMain::SucceedCallBack type=%d", type);
    if (m_vOpenKinds.empty()) {
        log("CPurchaseMain::SucceedCallBack: no purchase is pending, the result is ignored");
        return;
    }
    const int kind = m_vOpenKinds.front();
    // The request leaves the queue before anything is granted, for a failure too, so one request
    // cannot grant twice.
    m_vOpenKinds.pop_front();
    if (ok) grant(kind);
    showResult(ok);
}

void CPurchaseMain::showResult(bool ok) {
    Scene* scene = runningScene();
    if (!scene) return;
    for (Node* child : scene->getChildren()) {
        auto* dialog = dynamic_cast<UIPurchaseLayer*>(child);
        if (dialog && dialog->getName() == kDialogName &&
            dialog->getStatus() == UIPurchaseLayer::kProcessing) {
            dialog->SetStatusInfo(ok ? UIPurchaseLayer::kSucceeded : UIPurchaseLayer::kFailed, "");
            // Stops at the first match: with two purchases open, the second dialog goes on waiting
            // for its own answer.
            return;
        }
    }
}

void CPurchaseMain::grant(int kind) {
    switch (kind) {
        case ENM_PURCHASE_SHOP_LIVES:
        case ENM_PURCHASE_DIALOG_LIVES: {
            // Granted here for both, so that lives paid for while no shop is open are not lost; an
            // open shop only shows them.
            CLifeValueManager* lives = CLifeValueManager::getInstance();
            lives->m_iCurLifeValue += kLivesPerPurchase;
            // Saved before the notification, whose observers read the new total: 3 lives show as
            // 13.
            lives->onSaveData();
            if (kind == ENM_PURCHASE_SHOP_LIVES)
                NotificationCenter::getInstance()->postNotification("buySucceed");
            break;
        }
        case ENM_PURCHASE_NO_ADS:
            log("CPurchaseMain::SucceedCallBack --- NoADs");
            UserDefault::getInstance()->setBoolForKey("NoADs", true);
            // Must be cleared before "buyAdsSucceed" is posted, because an open shop rebuilds its
            // advert slot from this flag.
            NativeUtils::isAd = false;
            NativeUtils::changeBannerAd(false, nullptr);
            NotificationCenter::getInstance()->postNotification("buyAdsSucceed");
            break;
        default:
            break;
    }
}
