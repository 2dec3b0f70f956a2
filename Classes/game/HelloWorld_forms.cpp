// The normal and special forms: the turn into the special form and back, driven by the completion
// of the "turn" and "sturn" movements and by waits on the creature (so stopping its actions stops its
// machine), each kind's reaction to a completed turn, and the afterimages of the sprinting antelope.
#include <algorithm>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

// A sound at the start of a species' turn, some after a delay that fits its movement.
struct TurnSound {
    int species;
    const char* file;
    // In seconds; 0 plays the sound at once.
    float delay;
};
// Species without a row turn silently. Species 6, for example, is heard one second after its turn
// begins.
constexpr TurnSound kTurnSounds[] = {
    {3, "sound/ani_baozi.mp3", 0},  {4, "sound/ani_bianse.mp3", 0},   {5, "sound/ani_dishu1.mp3", 0.9f},
    {6, "sound/ani_bianda.mp3", 1}, {9, "sound/ani_xingxing.mp3", 2},
};
const char* const kDigOutSound = "sound/ani_dishu.mp3";
constexpr float kDigOutDelay = 1.2f;

// The antelope streaks; the chameleon's shadow fades with it; the puffer swells.
constexpr int kAntelopeSpecies = 3;
constexpr int kChameleonSpecies = 4;
constexpr int kPufferSpecies = 6;
constexpr float kPufferSwollenShadow = 1.5f;
constexpr float kPufferShadow = 0.8f;

// Afterimages: three, 0.03 s apart, each gone after 0.8 s.
constexpr float kAfterimageGap = 0.03f;
// Played in this order, so the first image left behind is the faintest and the last the strongest.
constexpr int kAfterimageOpacities[] = {30, 70, 150};
constexpr float kAfterimageScale = 0.7f;
constexpr int kAfterimageZ = 200;
constexpr float kAfterimageLife = 0.8f;

// A delayed sound is an action of the node, so stopping the creature's actions also drops a sound
// that has not started. The callback keeps the bare pointer, so file must outlive the delay, as
// the string constants used here do.
void playDelayed(Node* node, const char* file, float delay) {
    if (delay <= 0) {
        SoundManager::sharedSoundManager()->PlayEffect(file);
        return;
    }
    node->runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([file] {
                                         SoundManager::sharedSoundManager()->PlayEffect(file);
                                     })));
}

}  // namespace

// Starts the turn into the special form. The change itself waits until animationEvent hears that
// "turn" is complete. Pass hook as true for a creature that has no listener yet; the repeat turns
// pass false because the listener stays on the armature.
void HelloWorld::TransForAnimal0(Node* node, bool hook) {
    if (!node) return;
    const int species = speciesOf(node);
    // A species with 0 in this column keeps its form, and the call changes nothing.
    if (animalField(species, kAniColTurns) == 0) return;
    playCreatureMovement(node, "turn", false);
    // The creature stands still while it turns; TurnSpeed is called once the movement has
    // completed.
    setCreatureVelocity(node, Vec2::ZERO);
    if (hook) {
        if (auto* armature = dynamic_cast<Armature*>(node)) {
            armature->getAnimation()->setMovementEventCallFunc(
                [this](Armature* which, MovementEventType type, const std::string& movement) {
                    animationEvent(which, type, movement);
                });
        }
    }
    for (const TurnSound& sound : kTurnSounds) {
        if (sound.species == species) playDelayed(node, sound.file, sound.delay);
    }
}

// Starts the way back, the counterpart of TransForAnimal0. It installs no listener and relies on
// the one already hooked for "turn". A species with 0 in the column stays special, and its cycle
// ends here.
void HelloWorld::TransForAnimal1(Node* node) {
    if (!node) return;
    const int species = speciesOf(node);
    if (animalField(species, kAniColTurnsBack) == 0) return;
    playCreatureMovement(node, "sturn", false);
    setCreatureVelocity(node, Vec2::ZERO);
    if (animalKind(species) == kKindMole) {
        if (Node* dust = node->getChildByName(kDustName)) dust->setVisible(false);
        playDelayed(node, kDigOutSound, kDigOutDelay);
    }
    // The name changes at the start of the way back, whereas "teshu" is given at the end of the
    // way out. A creature in either turn is therefore not named "teshu".
    node->setName("putong");
    // The hit circle shrinks as soon as the puffer starts back, so the larger one applies only
    // from the completed "turn" to this point.
    if (species == kPufferSpecies) redrawHitMarker(node, species, kAniColRadius, kPufferShadow);
}

// The engine of the form cycle. A finished "turn" applies the special form and waits, then
// TransForAnimal1 plays "sturn"; a finished "sturn" restores the normal form and waits, then
// TransForAnimal0 plays "turn" again. The waits are actions of the creature, so pausing it freezes
// the cycle where it stands.
void HelloWorld::animationEvent(Armature* armature, MovementEventType type, const std::string& name) {
    if (!armature || type != MovementEventType::COMPLETE) return;
    Node* node = armature;
    const int species = speciesOf(node);
    randomTime(species);
    const int kind = animalKind(species);
    CConfig* config = CConfig::GetInstance();
    // Both waits are drawn on each completed movement, and a branch uses at most one of them.
    const float special = creatureWait(config->GetRandom(m_iSpecialTimeMin, m_iSpecialTimeMax));
    const float normal = creatureWait(config->GetRandom(m_iTurnDelayMin, m_iTurnDelayMax));

    // The comparison relies on the order of the kind constants: a new kind numbered at or below
    // kKindFader joins the two-way cycle.
    if (kind <= kKindFader || kind == kKindMole) {
        if (name == "turn") {
            node->runAction(Sequence::create(
                CallFunc::create([this, node, species] { PuTongTurnTeshu(node, species); }),
                DelayTime::create(special), CallFunc::create([this, node] { TransForAnimal1(node); })));
        } else if (name == "sturn") {
            node->runAction(Sequence::create(
                CallFunc::create([this, node, species] { TeshuTurnPuTong(node, species); }),
                DelayTime::create(normal), CallFunc::create([this, node] { TransForAnimal0(node, false); })));
        }
        return;
    }
    if (name != "turn") return;
    // This kind has no way back: a finished "turn" calls AddPi, waits, and plays "turn" again.
    if (kind == kKindSkunk) {
        node->runAction(Sequence::create(CallFunc::create([this, node, species] { AddPi(node, species); }),
                                         DelayTime::create(normal),
                                         CallFunc::create([this, node] { TransForAnimal0(node, false); })));
    } else if (kind == kKindChicken) {
        // A single change: no further turn is queued, so the chicken keeps this speed.
        TurnSpeed(node, species, true);
        // Its fence stays listed (it names its chicken), so that a cut can still take it away.
        m_vFencedAnimals.eraseObject(node);
    }
}

void HelloWorld::PuTongTurnTeshu(Node* node, int species) {
    if (!node) return;
    if (animalKind(species) == kKindMole) {
        if (Node* dust = node->getChildByName(kDustName)) dust->setVisible(true);
    }
    if (species == kChameleonSpecies) {
        if (Node* shadow = node->getChildByName(kShadowName)) shadow->setVisible(false);
    }
    if (species == kPufferSpecies) redrawHitMarker(node, species, kAniColSpecialRadius, kPufferSwollenShadow);
    TurnSpeed(node, species, true);
    if (species == kAntelopeSpecies) Canyin(node);
    // The name has to be tested before the next line overwrites it.
    if (node->getName() != "baozi" && node->getName() != "chicken") playCreatureWalk(node, true);
    node->setName("teshu");
}

// Completes the way back. The mole's dust and the puffer's circle were already reset when "sturn"
// began, so only the chameleon's shadow, the speed and the walk are left.
void HelloWorld::TeshuTurnPuTong(Node* node, int species) {
    if (!node) return;
    if (species == kChameleonSpecies) {
        if (Node* shadow = node->getChildByName(kShadowName)) shadow->setVisible(true);
    }
    TurnSpeed(node, species, false);
    playCreatureWalk(node, false);
}

void HelloWorld::redrawHitMarker(Node* node, int species, int radiusColumn, float shadowScale) {
    if (Node* shadow = node->getChildByName(kShadowName)) shadow->setScale(shadowScale);
    // The marker is a child and is scaled along with the creature, so the radius is divided by
    // that scale first. With a column value of 5 the scale is 0.5, and a radius of 60 is drawn as
    // 120, which appears as 60. A scale of 0 skips the division.
    const float scale = static_cast<float>(animalField(species, kAniColScale10)) / 10.0f;
    const float radius = static_cast<float>(animalField(species, radiusColumn));
    drawHitCircle(node->getChildByName<DrawNode*>(kHitMarkerName), scale > 0 ? radius / scale : radius);
}

// A gap precedes each image, so they appear about 0.03, 0.06 and 0.09 s after the call, each at
// the place the creature has reached by then.
void HelloWorld::Canyin(Node* node) {
    if (!node) return;
    Vector<FiniteTimeAction*> steps;
    for (int opacity : kAfterimageOpacities) {
        steps.pushBack(DelayTime::create(kAfterimageGap));
        steps.pushBack(CallFunc::create([this, node, opacity] { InitCanyin(node, opacity); }));
    }
    node->runAction(Sequence::create(steps));
}

void HelloWorld::InitCanyin(Node* node, int opacity) {
    // The image goes into the creature's parent, so it stays behind while the creature runs on,
    // and the creature's position can be used unconverted.
    Node* parent = node ? node->getParent() : nullptr;
    if (!parent) return;
    Sprite* image =
        Sprite::create(creatureVelocity(node).y > 0 ? "LevelMap/canying2.png" : "LevelMap/canying1.png");
    if (!image) return;
    image->setPosition(node->getPosition());
    image->setScale(kAfterimageScale);
    // Clamped before the cast, since a value such as 300 would otherwise wrap to 44.
    image->setOpacity(static_cast<uint8_t>(std::min(255, std::max(0, opacity))));
    parent->addChild(image, kAfterimageZ);
    // The removal runs on the image itself, so it still happens when the creature is stopped or
    // taken away.
    image->runAction(Sequence::create(DelayTime::create(kAfterimageLife), RemoveSelf::create()));
}
