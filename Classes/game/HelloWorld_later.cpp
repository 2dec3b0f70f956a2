// STAND-INS of the game layer's behaviours that are still to be built: each body below is the least
// that lets a level open, run and be left, and each is replaced whole by the work that builds its
// behaviour (named on the body). Nothing here is meant to stay.
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/draw_node.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

// STAND-IN (help panels).
void HelloWorld::HelpEveryAnimal() {}

// STAND-IN (first-level tutorial).
void HelloWorld::HelpLevelInit() {}

// STAND-IN (first-level tutorial): the tutorial does not advance.
void HelloWorld::NewLeaderHelp(Node* /*node*/) {}

// STAND-IN (first-level tutorial): the hint's layer closes and the frame update runs again.
void HelloWorld::cleanSwallowLayer(Node* node) {
    scheduleUpdate();
    if (node && node->getParent()) node->getParent()->removeFromParentAndCleanup(true);
}

