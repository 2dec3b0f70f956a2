#include "ui/UILifeValueTipDialogLayer.h"

#include "engine/actions/ease.h"
#include "engine/actions/interval_actions.h"

using namespace engine;

UILifeValueTipDialogLayer* UILifeValueTipDialogLayer::create() {
    return createWithInit(new UILifeValueTipDialogLayer());
}

bool UILifeValueTipDialogLayer::init() {
    if (!Layer::init()) return false;
    setVisible(false);
    return true;
}

void UILifeValueTipDialogLayer::ShowUI() {
    setVisible(true);
    setPosition(0, 960);
    runAction(EaseOut::create(MoveTo::create(0.2f, Vec2(0, 0)), 0.3f));
}
