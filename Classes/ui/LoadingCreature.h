#pragma once
// The creature that walks on the loading screens while they wait: one of the first ten species,
// drawn at random from CConfig's source, its armature file loaded at once, playing its first
// movement in a loop at (320, 600), z 1 in `parent`.

namespace engine {
class Armature;
class Node;
}  // namespace engine

engine::Armature* AddLoadingCreature(engine::Node* parent);
