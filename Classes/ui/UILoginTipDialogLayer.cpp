/*
 * Turns the invitation's button clicks into an optional answer for its opener, then closes the
 * dialog.
 */
#include "ui/UILoginTipDialogLayer.h"

using namespace engine;

UILoginTipDialogLayer* UILoginTipDialogLayer::create() {
    return createWithInit(new UILoginTipDialogLayer());
}

void UILoginTipDialogLayer::buildWidgets(Node* board) {
    bindButton(board, "btn_1", false);
    bindButton(board, "btn_close", false);
}

void UILoginTipDialogLayer::onButton(const std::string& name) {
    // Answers before closing, and copes with no callback being set.
    if (name == "btn_1" && m_fnCallback) m_fnCallback(1);
    close();
}
