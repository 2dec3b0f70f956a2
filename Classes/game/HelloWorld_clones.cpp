// The splitter's split: it takes the clone look of row 13 of the species table (keeping its own
// species and tag) and two clones of row 13's species come out where it stands, each on its own way.
#include "engine/anim/armature.h"
#include "engine/render/sprite.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"

using namespace engine;

namespace {

const char* const kCloneArmature = "ani_animal_13";
const Vec2 kCloneShadowOffset(0, -50);
constexpr int kClones = 2;

}  // namespace

void HelloWorld::AddFenshen(Node* node) {
    auto* splitter = dynamic_cast<Armature*>(node);
    if (!splitter) return;
    const int cloneSpecies = animalField(kAniRowClone, kAniColArmature);
    const int cloneSpeed = animalField(kAniRowClone, kAniColSpeed);
    const float cloneScale = static_cast<float>(animalField(kAniRowClone, kAniColScale10)) / 10.0f;
    const float shadowScale = static_cast<float>(animalField(kAniRowMarked, kAniColScale10)) / 10.0f;

    // The old look goes with its shadow, marker and movement call-back; no movement plays until
    // one is started.
    const Vec2 own = randomVelocity(cloneSpeed);
    loadAnimalArmature(kCloneArmature);
    splitter->removeAllChildrenWithCleanup(true);
    splitter->init(kCloneArmature);
    setCreatureVelocity(splitter, own);
    if (Sprite* shadow = Sprite::create(kShadowPicture)) {
        shadow->setScale(shadowScale);
        shadow->setPosition(creatureLocal(splitter, kCloneShadowOffset));
        splitter->addChild(shadow, kShadowZ, kShadowName);
    }
    if (m_bSlowDown) SpeedJudge(splitter);

    const Vec2 at = splitter->getPosition();
    for (int i = 0; i < kClones; ++i) {
        const Vec2 velocity = randomVelocity(cloneSpeed);
        // A clone comes out of the splitter, not on a start point of the level.
        if (Node* clone = OneBall(static_cast<int>(velocity.x), static_cast<int>(velocity.y), cloneSpecies,
                                  cloneScale, at, ""))
            clone->setPosition(at);
    }
}
