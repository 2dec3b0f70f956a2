// Local notifications of CConfig: cancelled and re-armed whenever the app leaves, or when the Java
// side asks.
#include "CLifeValueManager.h"
#include "NativeUtils.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"

using namespace engine;

// Does nothing without a running scene, because the delay before pushHandle is itself an action of
// that scene.
void CConfig::pushBegin() {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return;
    scene->runAction(
        Sequence::create(DelayTime::create(0.01f), CallFunc::create([] { GetInstance()->pushHandle(); })));
}

void CConfig::pushHandle() {
    log("pushHandle enter");
    // The old alarms go first: cancelling after the calls below would also drop the ones just
    // armed.
    NativeUtils::delAlarm();
    const int lives = CLifeValueManager::getInstance()->m_iCurLifeValue;
    CSNSManager* sns = CSNSManager::GetInstance();
    // GetMySelf is read only behind this login check; logged out, both alarms carry an empty name
    // and the first one takes 2 instead of 1.
    if (sns->getIsFBLogined()) {
        const std::string name = sns->GetMySelf()->m_sName;
        NativeUtils::addAlarm(name, 1);
        NativeUtils::addLifeAlarm(name, lives);
    } else {
        NativeUtils::addAlarm("", 2);
        NativeUtils::addLifeAlarm("", lives);
    }
}
