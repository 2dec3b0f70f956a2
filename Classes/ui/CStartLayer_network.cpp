// The title screen's start-up duties of the online services and the player's current level.
#include <algorithm>

#include "engine/base/log.h"
#include "engine/render/sprite_frame.h"
#include "net/CSNSConfig.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "ui/CStartLayer.h"

using namespace engine;

namespace {
// The score a level carried over from the old progress key gets.
constexpr int kMigratedScore = 100;

// The level after the record's highest passed one, within 1..250.
int nextLevelOf(const CUser* record) {
    return std::min(record->m_iMaxLevel + 1, CUser::kLevels);
}
}  // namespace

void CStartLayer::InitNetwork() {
    CConfig* config = CConfig::GetInstance();
    CUser* record = CSNSManager::GetInstance()->GetMySelf();
    if (bFirstStart) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
        InitSNSNetwork();
        config->m_iCurrentLevel = nextLevelOf(record);
    }
    config->m_iMaxOfferedLevel = nextLevelOf(record);
}

void CStartLayer::InitSNSNetwork() {
    CSNSConfig::GetInstance()->OnLoadSNSData();
    CSNSManager* sns = CSNSManager::GetInstance();
    // The old progress key: the level the player had reached before the records existed.
    const int reached = std::min(CConfig::GetInstance()->ReturnDefault("bestScore"), CUser::kLevels);
    CUser* record = sns->GetMySelf();
    if (record->m_iMaxLevel + 1 < reached) {
        record->m_iMaxLevel = reached - 1;
        for (int i = 0; i < reached; ++i) {
            if (record->m_vScore[i] <= 0) record->m_vScore[i] = kMigratedScore;
        }
        log("CStartLayer: the progress up to level %d is carried into the record", reached);
        sns->OnSaveUserCacheData();
    }
    sns->setIsTest(false);
    sns->InitSNS(kProductCode, sns->getIsTest());
}
