/*
 * Turns the common dialog into a message box with one answer. SetInfo must come before the tap,
 * since the callback it stores is what onButton later calls.
 */
#include "ui/UITipDialogLayer.h"

#include "engine/base/log.h"
#include "engine/ui/text.h"

using namespace engine;

UITipDialogLayer* UITipDialogLayer::create() {
    return createWithInit(new UITipDialogLayer());
}

void UITipDialogLayer::buildWidgets(Node* board) {
    if (Node* tip = board->getChildByName("txt_tip")) tip->setVisible(false);
    bindButton(board, "btn_1", false);
}

void UITipDialogLayer::SetInfo(const char* title, const char* text, const char* button,
                               const std::function<void(int)>& callback) {
    log("UITipDialogLayer::SetInfo title=%s text=%s button=%s", title, text, button);
    // The labels exist only once the board is built, so building has to precede the lookups below.
    if (!m_pSceneNode) ShowUI();
    if (Node* board = getBoard()) {
        if (auto* label = dynamic_cast<ui::LabelWidget*>(board->getChildByName("fnt_lb_title"))) {
            label->setString(title);
            label->setVisible(true);
        }
        if (auto* content = dynamic_cast<ui::LabelWidget*>(board->getChildByName("txt_content")))
            content->setString(text);
    }
    m_fnCallback = callback;
}

void UITipDialogLayer::onTouchEvent(Ref* sender, ui::TouchEventType type) {
    // Hiding comes first, so the message is already gone from view while the callback runs.
    // Touches that have not ended leave it visible.
    if (type == ui::TouchEventType::ENDED) setVisible(false);
    UIDialogLayer::onTouchEvent(sender, type);
}

void UITipDialogLayer::onButton(const std::string& name) {
    if (name == "btn_1" && m_fnCallback) m_fnCallback(1);
    close();
}
