#include "ui/UIRankLayer.h"

#include <algorithm>

#include "engine/actions/ease.h"
#include "engine/actions/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr int kLastLevel = 250;

// The level of the board: arcade 0; the level just won while the success panel is up (a win below
// 250 has advanced the current level); else the current level.
int boardLevel() {
    CConfig* config = CConfig::GetInstance();
    if (config->m_iGameMode == ENM_MODE_ARCADE) return 0;
    int level = config->m_iCurrentLevel;
    Scene* scene = Director::getInstance()->getRunningScene();
    const bool wonPanel = scene && scene->getName() == "HelloWorld" && scene->getChildByName("success");
    if (wonPanel && level < kLastLevel) level -= 1;
    return std::max(level, 0);
}
}  // namespace

UIRankLayer::UIRankLayer() : m_iLevel(boardLevel()), m_iLastRank(CConfig::GetInstance()->m_iPreRank) {}

UIRankLayer* UIRankLayer::create() {
    return createWithInit(new UIRankLayer());
}

bool UIRankLayer::init() {
    if (!Layer::init()) return false;
    m_pBoard = Node::create();
    m_pBoard->setPosition(320, 500);
    addChild(m_pBoard, 3, 0);
    return true;
}

void UIRankLayer::RunBoardMove(float fromY, float toY) {
    const float x = m_pBoard->getPositionX();
    m_pBoard->setPosition(x, fromY);
    m_pBoard->runAction(EaseOut::create(MoveTo::create(0.1f, Vec2(x, toY)), 0.3f));
}
