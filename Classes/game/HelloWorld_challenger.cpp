// The arcade stage's challenger head: made with the HUD just below the screen, asked for the player
// to beat at this stage, and risen into place 1 s later.
#include <cmath>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "game/CUserHeadNode.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr int kHeadZ = 2;
constexpr float kBelowScreen = 72;
}  // namespace

void HelloWorld::addChallengerHead(float bannerRoom) {
    CUserHeadNode* head = CUserHeadNode::create();
    if (!head) return;
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    addChild(head, kHeadZ, "pChallengeUserHead");
    head->setPosition(Vec2(origin.x + 50, -kBelowScreen));
    CConfig* config = CConfig::GetInstance();
    head->requestChallenge(config->m_iArcadeIndex + 1, config->m_iArcadeScore);
    const float rest = std::trunc(origin.y + kBelowScreen);
    head->runAction(Sequence::create(
        DelayTime::create(1.0f), MoveBy::create(0.6f, Vec2(0, rest + kBelowScreen + bannerRoom)),
        CallFunc::create([] { SoundManager::sharedSoundManager()->PlayEffect("sound/touxiang.mp3"); })));
}
