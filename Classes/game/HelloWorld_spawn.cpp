// The level's creatures and the respawn chain: the creatures counted by the level built from the
// species table, one respawn template per species that may come back, and from level 3 on the
// train tick, the speed renewal and the chain of flashes that each bring a creature 6 s later.
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "resources/GCCsvHelper.h"

using namespace engine;

namespace {

const Vec2 kScreenCentre(320, 480);
// Species that never come back: the stones, the bee and the chicken.
bool respawns(int species) {
    return species != 11 && species != 14 && species != 15 && species != 16;
}

// The chain stops once the flashes that went ahead, less the moving creatures that left, exceed this.
constexpr int kRespawnLimit = 5;
constexpr float kTrainTick = 0.01f;
constexpr float kSpeedRenewal = 20;
constexpr int kFirstLevelWithTimers = 3;

const char* const kFlashArmature = "ani_flash1";
const char* const kFlashName = "faguang";
const char* const kFlashSound = "sound/ani_shengcheng1.mp3";
constexpr float kFlashScale = 0.66f;
constexpr int kFlashZ = 10;
// The flash's movements by index, and its timing from the tick: it appears for 1 s, beeps five times
// a second apart, brings the creature at 6 s and is gone at 8 s; a cancelled flash vanishes in 1 s.
constexpr int kFlashAppear = 0;
constexpr int kFlashGlow = 1;
constexpr int kFlashVanish = 3;
constexpr float kFlashAppearSeconds = 1;
constexpr int kFlashBeeps = 5;
constexpr float kFlashBeepSeconds = 1;
constexpr float kFlashGlowSeconds = 5;
constexpr float kFlashLinger = 2;
constexpr float kFlashVanishSeconds = 1;
// A flash's tag while it still waits to bring its creature; a spent or cancelled flash has another.
constexpr int kFlashWaiting = 1;
constexpr int kFlashSpent = 0;
// A respawn stands this far above its flash, unless the flash is near the rim or off the plate.
const Vec2 kSpawnLift(0, 25);
const Vec2 kInsideProbe(0, 30);
const Vec2 kRimProbe(0, 5);
constexpr int kRimReach = 17;

}  // namespace

void HelloWorld::InitAllBall() {
    m_vAnimalTemplates.clear();
    m_iNewAniPending = 0;
    m_iAniCreated = 0;
    m_bNewAniHalted = false;
    m_iAniStartIdx = 0;
    m_iStoneStartIdx = 0;
    m_iKind11Count = 0;
    m_vMarkedKind11.clear();
    m_vTrainCars.clear();
    m_vAnimalSpeeds.clear();

    m_pAnimalCsv = std::make_unique<GCCsvHelper>();
    if (!m_pAnimalCsv->openAndResolveFile(kAnimalTable)) log("HelloWorld::InitAllBall: no %s", kAnimalTable);

    CConfig* config = CConfig::GetInstance();
    const std::vector<int> counts = config->m_vAniCounts;
    for (size_t i = 1; i <= counts.size(); ++i) {
        const int species = static_cast<int>(i);
        const int count = counts[i - 1];
        if (count <= 0) continue;
        const int speed = animalField(species, kAniColSpeed);
        const float scale = static_cast<float>(animalField(species, kAniColScale10)) / 10.0f;
        Vec2 velocity;
        for (int n = 0; n < count; ++n) {
            velocity = randomVelocity(speed);
            OneBall(static_cast<int>(velocity.x), static_cast<int>(velocity.y), species, scale, kScreenCentre,
                    "");
        }
        if (respawns(species))
            m_vAnimalTemplates.push_back({species, kScreenCentre, scale, kRespawnName, velocity});
    }

    if (m_iLevelId < kFirstLevelWithTimers) return;
    if (m_vTrainCars.size() > 2) {
        m_vTrainTrail.clear();
        schedule(schedule_selector(HelloWorld::MyHuoChe), kTrainTick);
    }
    schedule(schedule_selector(HelloWorld::SuduTiaoZhen), kSpeedRenewal);
    if (config->m_iNewAniDelay != 0) {
        m_pPlayLayer->runAction(
            Sequence::create(DelayTime::create(static_cast<float>(config->m_iNewAniDelay)),
                             CallFunc::create([this] { nextNewCreature(); })));
    }
}

void HelloWorld::nextNewCreature() {
    InitNewAni(1);
}

void HelloWorld::InitNewAni(float /*dt*/) {
    const int moving = static_cast<int>(m_vAnimals.size());
    if (moving == 0) return;
    const Vec2 at = m_vAnimals.at(static_cast<size_t>(engine::rand() % moving))->getPosition();
    ++m_iNewAniPending;
    if (m_iNewAniPending + moving - m_iAniCreated > kRespawnLimit) {
        m_bNewAniHalted = true;
        return;
    }

    loadAnimalArmature(kFlashArmature);
    Armature* flash = Armature::create(kFlashArmature);
    flash->setPosition(at);
    flash->setScale(kFlashScale);
    flash->setTag(kFlashWaiting);
    m_pPlayLayer->addChild(flash, kFlashZ, kFlashName);
    flash->getAnimation()->playWithIndex(kFlashAppear, 0, 0);

    const int interval = CConfig::GetInstance()->m_iNewAniInterval;
    if (interval == 0) return;  // the flash stays; nothing comes and the chain ends
    flash->runAction(Sequence::create(
        DelayTime::create(kFlashAppearSeconds), CallFunc::create([this, flash] { startSpawnFlash(flash); }),
        DelayTime::create(kFlashGlowSeconds), CallFunc::create([this, flash] { spawnFromFlash(flash); }),
        DelayTime::create(kFlashLinger), RemoveSelf::create()));
    m_pPlayLayer->runAction(Sequence::create(DelayTime::create(static_cast<float>(interval)),
                                             CallFunc::create([this] { nextNewCreature(); })));
}

void HelloWorld::startSpawnFlash(Node* flash) {
    auto* armature = dynamic_cast<Armature*>(flash);
    if (!armature) return;
    armature->getAnimation()->playWithIndex(kFlashGlow, 0, 1);
    armature->runAction(Repeat::create(
        Sequence::create(
            CallFunc::create([] { SoundManager::sharedSoundManager()->PlayEffect(kFlashSound); }),
            DelayTime::create(kFlashBeepSeconds)),
        kFlashBeeps));
}

void HelloWorld::spawnFromFlash(Node* flash) {
    UpdateOneAni(flash, 1, Vec2::ZERO, Vec2::ZERO);
}

void HelloWorld::UpdateOneAni(Node* node, int mode, Vec2 a, Vec2 b) {
    // A flash brings one creature or is cancelled once; a later cut across it changes nothing.
    if (!node || node->getTag() != kFlashWaiting) return;
    const int chosen = CConfig::GetInstance()->GetRandom(0, static_cast<int>(m_vAnimalTemplates.size()) - 1);
    const Vec2 at = node->getPosition();
    const bool clear = IsPointInsideShape(at + kInsideProbe, m_vShapePoints) &&
                       !IsCanDisapear(at + kRimProbe, kRimReach, mode, a, b);

    if (mode == 1) {
        node->setTag(kFlashSpent);
        unschedule(schedule_selector(HelloWorld::MyHuoChe));
        if (chosen >= 0 && chosen < static_cast<int>(m_vAnimalTemplates.size())) {
            const Animal animal = m_vAnimalTemplates[static_cast<size_t>(chosen)];
            OneBall(static_cast<int>(animal.speed.x), static_cast<int>(animal.speed.y), animal.type,
                    animal.scale, clear ? at + kSpawnLift : at, animal.name);
        }
        schedule(schedule_selector(HelloWorld::MyHuoChe), kTrainTick);
        return;
    }
    if (mode == 2 && !clear) {
        node->setTag(kFlashSpent);
        --m_iNewAniPending;
        node->stopAllActions();
        if (auto* armature = dynamic_cast<Armature*>(node))
            armature->getAnimation()->playWithIndex(kFlashVanish, 0, 0);
        node->runAction(Sequence::create(DelayTime::create(kFlashVanishSeconds), RemoveSelf::create()));
    }
}

bool HelloWorld::IsCanDisapear(Vec2 p, int d, int mode, Vec2 a, Vec2 b) {
    const float reach = static_cast<float>(d);
    if (mode != 1) return GetPointToLineDist(a, b, p) < reach;
    const size_t n = m_vShapePoints.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 from = m_vShapePoints[i] + m_ptPlateOrigin;
        const Vec2 to = m_vShapePoints[(i + 1) % n] + m_ptPlateOrigin;
        if (GetPointToLineDist(from, to, p) < reach) return true;
    }
    return false;
}

void HelloWorld::resetHandPos(Node* node) {
    if (!node || !m_pGuideHand) return;
    const Size& size = m_pGuideHand->getContentSize();
    node->setPosition(Vec2(size.width / 2, size.height / 2));
}
