#pragma once
// What both loading screens show while they wait: a creature of one of the first ten species,
// walking above the text.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/armature.h"
#include "engine/scene/node.h"

namespace ui_testing {

inline void expectWalkingCreature(engine::Node* layer) {
    engine::Armature* creature = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* found = dynamic_cast<engine::Armature*>(child)) creature = found;
    }
    ASSERT_NE(creature, nullptr);
    ASSERT_TRUE(creature->hasData());
    const std::string name = creature->getArmatureName();
    ASSERT_EQ(name.rfind("ani_animal_", 0), 0u);
    const int species = std::stoi(name.substr(11));
    EXPECT_GE(species, 1);
    EXPECT_LE(species, 10);
    EXPECT_EQ(creature->getPosition(), engine::Vec2(320, 600));
    EXPECT_EQ(creature->getLocalZOrder(), 1);
    EXPECT_TRUE(creature->getAnimation()->isPlaying());
    EXPECT_TRUE(creature->getAnimation()->isLoop());
}

}  // namespace ui_testing
