/*
 * Takes one login dialog through its states by changing the title, tip and buttons of a single
 * board. SetStatusInfo builds the interface when there is none yet, then dresses it for the state.
 * While connecting, a repeating action on the title calls LoadingUI, until a change of state stops
 * it.
 */
#include "ui/UIConnectingLayer.h"

#include <algorithm>

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {
constexpr const char* kOkPicture = "ui_facebook/btn_dialog_ok.png";
constexpr float kDotSeconds = 0.2f;
}  // namespace

UIConnectingLayer* UIConnectingLayer::create() {
    return createWithInit(new UIConnectingLayer());
}

float UIConnectingLayer::boardScale(float visibleWidth) const {
    // Only enlargement is cut off: a width of 768 would give 1.2 and becomes 1, while 480 keeps
    // its 0.75.
    return std::min(UIDialogLayer::boardScale(visibleWidth), 1.0f);
}

void UIConnectingLayer::buildWidgets(Node* board) {
    if (auto* tip = dynamic_cast<ui::LabelWidget*>(board->getChildByName("txt_tip"))) tip->setString("");
    for (const char* name : {"btn_1", "btn_2"}) {
        if (ui::Widget* button = bindClickButton(board, name, true)) button->setVisible(false);
    }
}

void UIConnectingLayer::SetStatusInfo(int state, std::string text) {
    // Since a new dialog already counts as state 0, asking for 0 first neither builds it nor shows
    // the text.
    if (state == m_iStatus) return;
    m_iStatus = state;
    if (!m_pSceneNode) ShowUI();
    Node* board = getBoard();
    if (!board) return;
    auto* title = dynamic_cast<ui::LabelWidget*>(board->getChildByName("fnt_lb_title"));
    Node* tipLabel = board->getChildByName("fnt_lb_tip");
    auto* ok = dynamic_cast<ui::Button*>(board->getChildByName("btn_1"));
    Node* other = board->getChildByName("btn_2");
    if (auto* tip = dynamic_cast<ui::LabelWidget*>(board->getChildByName("txt_tip"))) tip->setString(text);
    if (tipLabel) tipLabel->setVisible(false);
    if (ok) ok->setVisible(true);
    if (other) other->setVisible(false);
    if (!title) return;
    // The dots' action would otherwise go on and write over the result title within 0.2 s.
    title->stopAllActions();
    if (state == 0) {
        title->setString("CONNECTING...");
        if (ok) ok->setVisible(false);
        if (tipLabel) tipLabel->setVisible(true);
        RefPtr<ui::LabelWidget> label(title);
        title->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(kDotSeconds), CallFunc::create([this, label] { LoadingUI(label.get()); }))));
        return;
    }
    if (state != 1 && other) other->setVisible(true);
    title->setString(state == 1 ? "CONNECTED!" : "CONNECTION FAILED!");
    if (ok) ok->loadTextures(kOkPicture, kOkPicture, "");
}

void UIConnectingLayer::LoadingUI(ui::LabelWidget* label) {
    // The step rises before it is used, so from 0 the ticks show two dots, three dots, then none
    // with a reset to 0: a cycle of three ticks, or 0.6 s.
    ++m_iDotStep;
    switch (m_iDotStep) {
        case 0:
            label->setString("CONNECTING.");
            break;
        case 1:
            label->setString("CONNECTING..");
            break;
        case 2:
            label->setString("CONNECTING...");
            break;
        case 3:
            label->setString("CONNECTING");
            m_iDotStep = 0;
            break;
        default:
            m_iDotStep = 0;
            break;
    }
}

void UIConnectingLayer::onButton(const std::string& name) {
    // The callback runs before close(), which can destroy the dialog and the stored function with
    // it.
    if (name == "btn_1" && m_fnCallback) m_fnCallback(1);
    close();
}
