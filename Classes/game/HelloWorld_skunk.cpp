// The skunk's turn: a cloud left where it stood, which stops puffing after 2.5 s and is gone 6.1 s
// later, and a new way at its normal speed.
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/particle_system.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"

using namespace engine;

namespace {

const char* const kCloudFile = "Animal/pi.plist";
const char* const kCloudSound = "sound/ani_fangpi.mp3";
constexpr float kCloudScale = 2;
constexpr int kCloudZ = 10004;
constexpr float kCloudPuffing = 2.5f;
constexpr float kCloudFading = 6.1f;

}  // namespace

void HelloWorld::AddPi(Node* node, int species) {
    if (!node) return;
    TurnSpeed(node, species, false);
    SoundManager::sharedSoundManager()->PlayEffect(kCloudSound);
    playCreatureWalk(node, false);
    ParticleSystemQuad* cloud = ParticleSystemQuad::create(kCloudFile);
    if (!cloud) return;
    cloud->setPosition(node->getPosition());
    cloud->setScale(kCloudScale);
    m_pPlayLayer->addChild(cloud, kCloudZ);
    m_vPiClouds.pushBack(cloud);
    cloud->runAction(Sequence::create(
        DelayTime::create(kCloudPuffing), CallFunc::create([cloud] { cloud->stopSystem(); }),
        DelayTime::create(kCloudFading), CallFunc::create([this, cloud] { m_vPiClouds.eraseObject(cloud); }),
        RemoveSelf::create()));
}
