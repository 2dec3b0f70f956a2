/*
 * Supplies the rating prompt's share of the common dialog. The base class sizes and shows the
 * board, while the overrides here enlarge it, place it and act on the answer.
 */
#include "ui/UIRateDialogLayer.h"

#include "CMissionManager.h"
#include "NativeUtils.h"
#include "engine/ui/widget.h"

using namespace engine;

namespace {
constexpr float kExtraScale = 0.3f;
constexpr float kRaise = 100;
constexpr float kAnswerScale = 0.84f;
}  // namespace

UIRateDialogLayer* UIRateDialogLayer::create() {
    return createWithInit(new UIRateDialogLayer());
}

float UIRateDialogLayer::boardScale(float visibleWidth) const {
    // A visible width of 640 gives 1 + 0.3 = 1.3.
    return UIDialogLayer::boardScale(visibleWidth) + kExtraScale;
}

void UIRateDialogLayer::buildWidgets(Node* board) {
    // The shift is relative, so running this twice on one board would raise it twice.
    board->setPosition(board->getPosition() + Vec2(0, kRaise));
    bindButton(board, "btn_0", true);
    for (const char* name : {"btn_1", "btn_2"}) {
        if (ui::Widget* button = bindButton(board, name, true)) button->setScale(kAnswerScale);
    }
}

void UIRateDialogLayer::onButton(const std::string& name) {
    if (name == "btn_1") {
        NativeUtils::rateHandle();
        CMissionManager::getInstance()->onShowRate();
    }
    close();
}
