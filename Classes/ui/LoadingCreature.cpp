/*
 * Draws a species number, loads that species' armature file and adds the looping creature to the
 * parent, whose child list keeps the returned pointer valid.
 */
#include "ui/LoadingCreature.h"

#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr int kSpecies = 10;
constexpr int kCreatureZ = 1;
}  // namespace

Armature* AddLoadingCreature(Node* parent) {
    const int species = CConfig::GetInstance()->GetRandom(1, kSpecies);
    // Must come before Armature::create, which finds its data by name; the file and the armature
    // share the drawn number.
    ArmatureDataManager::getInstance()->addArmatureFileInfo(
        formatString("Animal/ani_animal_%d.ExportJson", species));
    Armature* creature = Armature::create(formatString("ani_animal_%d", species));
    creature->setPosition(320, 600);
    parent->addChild(creature, kCreatureZ);
    creature->getAnimation()->playWithIndex(0, -1, 1);
    return creature;
}
