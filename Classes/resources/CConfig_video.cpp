// The rewarded-video state of CConfig and the purchase-availability log.
#include "CLifeValueManager.h"
#include "engine/base/log.h"
#include "engine/input/notification_center.h"
#include "engine/storage/user_default.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

namespace {
constexpr int kMaxLives = 20;
// The coins the coin shop's video badge promises.
constexpr int kVideoCoins = 1000;
}  // namespace

void CConfig::IsUnityAdsCanShow(bool canShow) {
    m_bVideoReady = canShow;
}

void CConfig::UnityAdsLater() {
    // The reward is taken before it is granted, so a second report of the same video grants nothing.
    const int reward = m_iVideoReward;
    m_iVideoReward = ENM_VIDEO_NONE;
    switch (reward) {
        case ENM_VIDEO_REVIVE:
            if (m_pGameLayer) m_pGameLayer->UnityBackGame();
            break;
        case ENM_VIDEO_COINSHOP:
            m_iJinbiNum += kVideoCoins;
            SetDefault("bestjinbi", m_iJinbiNum);
            engine::NotificationCenter::getInstance()->postNotification("sns_gold_change");
            break;
        case ENM_VIDEO_LIFE: {
            CLifeValueManager* lives = CLifeValueManager::getInstance();
            if (lives->m_iCurLifeValue < kMaxLives) {
                ++lives->m_iCurLifeValue;
                lives->onSaveData();
            }
            break;
        }
        default:
            break;
    }
}

void CConfig::CanNotBuy() {
    engine::log("CConfig::CanNotBuy CanBuy=%d",
                engine::UserDefault::getInstance()->getIntegerForKey("CanBuy", 0));
}
