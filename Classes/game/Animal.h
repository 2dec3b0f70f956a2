#pragma once
// Animal: the respawn template of one creature species present at level start. The game layer keeps
// one per species that may come back and builds a new creature from a random one at each spawn
// flash. A plain value, copied freely.

#include <string>

#include "engine/base/geometry.h"

struct Animal {
    // The species: row of the species table, counted from 1.
    int type = 0;
    // A start position; always the screen centre, never read back.
    engine::Vec2 pos;
    // Scale of the creatures made from it.
    float scale = 1.0f;
    // "shuaXin": the creature is a respawn.
    std::string name;
    // Velocity given to the creatures made from it.
    engine::Vec2 speed;
};
