/*
 * Gives creature code access to a node's physics body and armature that tolerates null, and looks
 * up placement by species. Velocity drives the look: playCreatureWalk reads it from the body and
 * picks the movement that playCreatureMovement starts. Species numbers count from 1, and a number
 * outside a table gets a default, so callers need no range check.
 */
#include "game/CreatureNodes.h"

#include "GameTables.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/physics/body.h"
#include "engine/render/draw_node.h"

using namespace engine;

namespace {

// Shadow depths of species 1 to 6; every later species stands 50 above its shadow.
constexpr float kShadowDepths[] = {50, 40, 40, 50, 50, 30};
constexpr float kDefaultShadowDepth = 50;
// The hit circle is drawn as an octagon from this start angle (radians), in green.
constexpr float kHitCircleAngle = 20;
constexpr unsigned int kHitCircleSegments = 8;
const Color4F kHitCircleColour(0, 1, 0, 1);

}  // namespace

Vec2 creatureVelocity(const Node* node) {
    const PhysicsBody* body = node ? node->getPhysicsBody() : nullptr;
    return body ? body->getVelocity() : Vec2::ZERO;
}

void setCreatureVelocity(Node* node, const Vec2& velocity) {
    if (PhysicsBody* body = node ? node->getPhysicsBody() : nullptr) body->setVelocity(velocity);
}

void playCreatureMovement(Node* node, const char* movement, bool loop) {
    if (auto* armature = dynamic_cast<Armature*>(node))
        armature->getAnimation()->play(movement, 0, loop ? 1 : 0);
}

void playCreatureWalk(Node* node, bool special) {
    // Strictly above zero, so a creature at rest or without a body gets the walk ending in 0.
    const bool up = creatureVelocity(node).y > 0;
    if (special) {
        playCreatureMovement(node, up ? "swalk1" : "swalk0", true);
    } else {
        playCreatureMovement(node, up ? "walk1" : "walk0", true);
    }
}

bool isCreatureTurning(const Node* node) {
    const auto* armature = dynamic_cast<const Armature*>(node);
    if (!armature) return false;
    const ArmatureAnimation* animation = armature->getAnimation();
    const std::string& movement = animation->getCurrentMovementID();
    return (movement == "turn" || movement == "sturn") && !animation->isComplete();
}

// With the anchor at (40, 30), an offset of (0, -50) gives (40, -20); a null node gives the bare
// offset.
Vec2 creatureLocal(const Node* node, const Vec2& offset) {
    // Children are laid out from the corner of the content; the creature's position is its anchor.
    return (node ? node->getAnchorPointInPoints() : Vec2::ZERO) + offset;
}

void loadAnimalArmature(const std::string& name) {
    ArmatureDataManager* store = ArmatureDataManager::getInstance();
    if (!store->getArmatureData(name)) store->addArmatureFileInfo("Animal/" + name + ".ExportJson");
}

float creatureWait(int seconds) {
    return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}

Vec2 animalHitOffset(int species) {
    // Species 1 reads entry 0; the upper bound follows the table's current size.
    if (species < 1 || species > static_cast<int>(g_aAnimalHitOffsets.size())) return Vec2::ZERO;
    return g_aAnimalHitOffsets[static_cast<size_t>(species - 1)];
}

float animalShadowDepth(int species) {
    // Counted from the array, so an added depth extends the range by itself: with six entries
    // species 6 gives 30 and species 7 falls back to 50.
    constexpr int known = static_cast<int>(sizeof(kShadowDepths) / sizeof(kShadowDepths[0]));
    return species >= 1 && species <= known ? kShadowDepths[species - 1] : kDefaultShadowDepth;
}

void drawHitCircle(DrawNode* marker, float radius) {
    if (!marker) return;
    // A DrawNode accumulates its shapes, so without this the old circle would stay beside the new
    // one.
    marker->clear();
    marker->drawCircle(Vec2::ZERO, radius, kHitCircleAngle, kHitCircleSegments, false, kHitCircleColour);
}
