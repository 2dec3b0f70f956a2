// The popup slide with which dialogs drop into view from above the screen.
#include "engine/actions/ease.h"
#include "engine/actions/interval_actions.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideRate = 0.3f;
constexpr float kDesignCentreX = 320;
constexpr float kDesignTop = 960;
}  // namespace

// The points are taken by value: callers pass the node's own position, which the slide overwrites.
void CConfig::PopupWindowMoveDown(Node* node, Vec2 from, Vec2 to) {
    if (!node) return;
    node->setPosition(from);
    node->runAction(EaseOut::create(MoveTo::create(kSlideSeconds, to), kSlideRate));
}

void CConfig::PopupWindowMoveDown(Node* node, Vec2 to) {
    if (!node) return;
    PopupWindowMoveDown(node, Vec2(kDesignCentreX, node->getContentSize().height / 2 + kDesignTop), to);
}
