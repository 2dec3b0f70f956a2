#include "shop/CPurchaseMain.h"

#include "CLifeValueManager.h"
#include "JniCallHelpers.h"
#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/input/notification_center.h"
#include "engine/storage/user_default.h"

using namespace engine;

namespace {
constexpr const char* kActivity = "com/zuvoplay/nativeactivity/AppActivity";
constexpr int kLivesPerPurchase = 10;
}  // namespace

CPurchaseMain* CPurchaseMain::getInstance() {
    static CPurchaseMain purchase;
    return &purchase;
}

void CPurchaseMain::requestProducts(int productId) {
    m_bPending = true;
    m_iPendingType = m_iPurchaseType;
    JniCallHelpers::jniCommonVoidCall("BuyHandler", kActivity, productId);
}

void CPurchaseMain::SucceedCallBack(bool ok, int type) {
    log("CPurchaseMain::SucceedCallBack type=%d", type);
    if (!m_bPending) {
        log("CPurchaseMain::SucceedCallBack: no purchase is pending, the result is ignored");
        return;
    }
    m_bPending = false;
    if (ok) grant(m_iPendingType);
}

void CPurchaseMain::grant(int kind) {
    switch (kind) {
        case ENM_PURCHASE_SHOP_LIVES:
            NotificationCenter::getInstance()->postNotification("buySucceed");
            break;
        case ENM_PURCHASE_DIALOG_LIVES: {
            CLifeValueManager* lives = CLifeValueManager::getInstance();
            lives->m_iCurLifeValue += kLivesPerPurchase;
            lives->onSaveData();
            break;
        }
        case ENM_PURCHASE_NO_ADS:
            log("CPurchaseMain::SucceedCallBack --- NoADs");
            UserDefault::getInstance()->setBoolForKey("NoADs", true);
            NativeUtils::isAd = false;
            NativeUtils::changeBannerAd(false, nullptr);
            NotificationCenter::getInstance()->postNotification("buyAdsSucceed");
            break;
        default:
            break;
    }
}
