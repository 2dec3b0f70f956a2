#include "UIScrollViewLayout.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color3B kTextColour(154, 105, 51);
constexpr float kTextScale = 0.52f;
constexpr int kStateZ = 3;
constexpr const char* kLoadingFirstText = "CONNECTING...";
// The text after each step by the step counter; the counter goes back to 0 after the last one, so
// the dots grow one per step and vanish every fourth.
constexpr int kLoadingSteps = 4;
const char* const kLoadingTexts[kLoadingSteps + 1] = {"", "CONNECTING.", "CONNECTING..", "CONNECTING...",
                                                      "CONNECTING"};

// A text of the layout's font and colour; null (logged by the font loader) when the font is missing.
Label* makeText(const std::string& text) {
    Label* label = Label::createWithBMFont(UIScrollViewLayout::kFontFile, text);
    if (!label) return nullptr;
    label->setColor(kTextColour);
    label->setScale(kTextScale);
    return label;
}

}  // namespace

UIScrollViewLayout* UIScrollViewLayout::create() {
    return createWithInit(new UIScrollViewLayout());
}

void UIScrollViewLayout::setScrollView(ScrollView* scrollView) {
    if (!scrollView) return;
    if (scrollView != m_pScrollView) {
        const RefPtr<ScrollView> keep = scrollView;
        if (m_pScrollView) removeChild(m_pScrollView);
        if (scrollView->getParent()) scrollView->removeFromParentAndCleanup(false);
        m_pScrollView = scrollView;
        addChild(scrollView, 0);
    }
    if (!m_pLoadingNode) buildStateWidgets();
    placeStateWidgets(scrollView->getContentSize());
    // The screens listen to the list's items, not to its scrolling.
    scrollView->addEventListener([](Ref*, ScrollView::EventType) {});
}

void UIScrollViewLayout::buildStateWidgets() {
    m_pLoadingNode = Node::create();
    m_pLoadingNode->setVisible(false);
    addChild(m_pLoadingNode, kStateZ);
    m_iLoadingStep = 0;
    m_pLoadingLabel = makeText(kLoadingFirstText);
    if (m_pLoadingLabel) {
        m_pLoadingLabel->setPosition(0, 0);
        m_pLoadingNode->addChild(m_pLoadingLabel);
        m_pLoadingLabel->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(kLoadingStepSeconds), CallFunc::create([this] { stepLoading(); }))));
    }

    m_pMessageLabel = makeText("");
    if (m_pMessageLabel) addChild(m_pMessageLabel);

    m_pRefreshButton = Button::create(kRefreshButtonFile, kRefreshButtonFile, kRefreshButtonFile);
    if (m_pRefreshButton) {
        m_pRefreshButton->setPressedActionEnabled(true);
        m_pRefreshButton->setVisible(false);
        m_pRefreshButton->addClickEventListener([this](Ref*) { m_refreshHandler.call(this); });
        addChild(m_pRefreshButton, kStateZ);
        if (Label* caption = makeText("INTERNET ERROR")) {
            const Size& button = m_pRefreshButton->getContentSize();
            caption->setPosition(button.width / 2, button.height * 1.3f);
            m_pRefreshButton->addChild(caption);
        }
    }
}

void UIScrollViewLayout::placeStateWidgets(const Size& size) {
    const Vec2 centre(size.width / 2, size.height / 2);
    m_pLoadingNode->setPosition(centre);
    if (m_pMessageLabel) m_pMessageLabel->setPosition(centre);
    if (m_pRefreshButton) m_pRefreshButton->setPosition(centre - Vec2(0, 30));
}

void UIScrollViewLayout::stepLoading() {
    ++m_iLoadingStep;
    if (m_pLoadingLabel) m_pLoadingLabel->setString(kLoadingTexts[m_iLoadingStep]);
    if (m_iLoadingStep >= kLoadingSteps) m_iLoadingStep = 0;
}

void UIScrollViewLayout::SetRequestCallFuncN(Ref* target, SEL_CallFuncN handler) {
    m_refreshHandler.set(target, handler);
}

void UIScrollViewLayout::onLoadingBegin() {
    if (m_pLoadingNode) m_pLoadingNode->setVisible(true);
}

void UIScrollViewLayout::onLoadingEnd() {
    if (m_pLoadingNode) m_pLoadingNode->setVisible(false);
}

void UIScrollViewLayout::SetErrStatus(bool failed) {
    if (m_pRefreshButton) m_pRefreshButton->setVisible(failed);
}

void UIScrollViewLayout::setText(const std::string& text) {
    if (m_pMessageLabel) m_pMessageLabel->setString(text);
}

void UIScrollViewLayout::SetScrollBarY(float y) {
    log("UIScrollViewLayout::SetScrollBarY y=%f", static_cast<double>(y));
}

void UIScrollViewLayout::onExit() {
    m_refreshHandler.clear();
    Layout::onExit();
}
