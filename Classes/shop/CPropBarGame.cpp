/*
 * Forwards the prop bar's requests to a game layer that is looked up or checked anew on each call,
 * so no pointer is kept here.
 */
#include "shop/CPropBarGame.h"

#include "game/HelloWorld.h"
#include "resources/CConfig.h"

namespace {
HelloWorld* runningGame() {
    return CConfig::GetInstance()->m_pGameLayer;
}
}  // namespace

void CPropBarGame::InitAllProps(int type) {
    if (HelloWorld* game = runningGame()) game->InitAllProps(type);
}

void CPropBarGame::IsTimePause(engine::Node* gameLayer, bool stop) {
    // The cast gives null for a null node or another kind of layer.
    if (auto* game = dynamic_cast<HelloWorld*>(gameLayer)) game->IsTimePause(stop);
}

void CPropBarGame::JinbiGengxin() {
    if (HelloWorld* game = runningGame()) game->JinbiGengxin();
}

bool CPropBarGame::IsPlayRunning() {
    const HelloWorld* game = runningGame();
    return game && game->m_bPlaying;
}
