#pragma once
// Small operations on creature nodes that every creature behaviour shares: their velocity, their
// movements, where their children sit, and the per-species tables of hit-circle offsets and shadow
// depths.
//
// Promises:
// - Creature children are placed relative to the creature's own position (the armature's origin),
//   whatever the armature's bounding box; an offset keeps its meaning under the creature's scale and
//   mirroring.
// - Every function takes any node: one without a body has velocity (0, 0) and ignores a new one; one
//   that is not an armature plays nothing. None of them fails.

#include "engine/base/geometry.h"

#include <string>

namespace engine {
class DrawNode;
class Node;
}  // namespace engine

// Names of a creature's children.
constexpr const char* kShadowName = "shadow";
constexpr const char* kHitMarkerName = "shoushang";
constexpr const char* kDustName = "yanyan";
// The picture of every creature's shadow, and its z under the creature.
constexpr const char* kShadowPicture = "Images/ani_shadow.png";
constexpr int kShadowZ = -1;
// The name that marks a respawned creature being built.
constexpr const char* kRespawnName = "shuaXin";
// A train is its leader and two cars, in this order in the train-car list.
constexpr unsigned kCarsPerTrain = 3;

// The velocity of the node's body, (0, 0) without one.
engine::Vec2 creatureVelocity(const engine::Node* node);
// Sets the velocity of the node's body, if it has one.
void setCreatureVelocity(engine::Node* node, const engine::Vec2& velocity);
// Plays a movement of the node's armature without blending, looped or once.
void playCreatureMovement(engine::Node* node, const char* movement, bool loop);
// Loops the walk (or the special walk) that faces the node's vertical velocity: "walk1"/"swalk1"
// while it moves up, "walk0"/"swalk0" otherwise.
void playCreatureWalk(engine::Node* node, bool special);
// The node's armature is playing its turn into the special form or back ("turn" or "sturn", not
// yet complete).
bool isCreatureTurning(const engine::Node* node);
// The point of the node's own coordinates that lies `offset` from its position.
engine::Vec2 creatureLocal(const engine::Node* node, const engine::Vec2& offset);

// Makes sure the data of the armature `name` (file "Animal/<name>.ExportJson") is in the store: the
// loading scene preloads most creatures, not all.
void loadAnimalArmature(const std::string& name);
// The wait of a whole number of seconds drawn from a table range; none for a range below zero.
float creatureWait(int seconds);

// Where species' hit circle sits relative to the creature's position ((0, 0) for species the table
// does not know).
engine::Vec2 animalHitOffset(int species);
// How far below a creature of the species its shadow sits.
float animalShadowDepth(int species);
// Replaces what `marker` draws by the hit circle of `radius` around its origin.
void drawHitCircle(engine::DrawNode* marker, float radius);
