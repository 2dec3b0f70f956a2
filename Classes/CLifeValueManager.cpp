// TEMPORARY STAND-IN for the lives manager: the count, read once and saved on request.
#include "CLifeValueManager.h"

#include "engine/storage/user_default.h"

namespace {
constexpr const char* kLivesKey = "lifevalue_iCurLifeValue";
}

CLifeValueManager* CLifeValueManager::getInstance() {
    static CLifeValueManager manager;
    return &manager;
}

CLifeValueManager::CLifeValueManager() {
    const int saved = engine::UserDefault::getInstance()->getIntegerForKey(kLivesKey, -1);
    if (saved >= 0) m_iCurLifeValue = saved;
}

void CLifeValueManager::onSaveData() {
    engine::UserDefault::getInstance()->setIntegerForKey(kLivesKey, m_iCurLifeValue);
}
