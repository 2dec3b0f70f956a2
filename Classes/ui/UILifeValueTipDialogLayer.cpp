/*
 * Fits the dialog's board with a running countdown and one of two sets of buttons, and turns a
 * press into a video or purchase request. Video readiness passes through three steps that must
 * stay in order: init clears the shared flag and asks the platform, ShowUI copies the answer, and
 * buildWidgets chooses the buttons from that copy. After that a one-second tick and the button
 * handler run independently, and either can close the dialog.
 */
#include "ui/UILifeValueTipDialogLayer.h"

#include "CLifeValueManager.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/text/label.h"
#include "resources/CConfig.h"
#include "shop/CPurchaseMain.h"

using namespace engine;

namespace {
constexpr float kTickSeconds = 1;
constexpr float kCountdownScale = 0.5f;
constexpr const char* kCountdownFont = "res/font.fnt";
// The purchase of ten lives.
constexpr int kLivesProduct = 1;
// The analytics event of the video button.
constexpr int kVideoLifeEvent = 22;

void setShown(Node* board, const char* name, bool shown) {
    if (Node* node = board->getChildByName(name)) node->setVisible(shown);
}
}  // namespace

UILifeValueTipDialogLayer* UILifeValueTipDialogLayer::create() {
    return createWithInit(new UILifeValueTipDialogLayer());
}

bool UILifeValueTipDialogLayer::init() {
    if (!UIDialogLayer::init()) return false;
    m_pCountdownLabel = nullptr;
    // Cleared before the question is asked, so an answer left from an earlier dialog does not
    // count and one that comes during the call is not wiped.
    CConfig::GetInstance()->m_bVideoReady = false;
    NativeUtils::IsCanshowUnityAds();
    return true;
}

void UILifeValueTipDialogLayer::ShowUI() {
    // Must precede the base call, which builds the board from this value.
    m_bVideoReadyAtShow = CConfig::GetInstance()->m_bVideoReady;
    UIDialogLayer::ShowUI();
}

void UILifeValueTipDialogLayer::buildWidgets(Node* board) {
    // The scene's own node serves as a placeholder: its position, anchor and colour go to the
    // bitmap label, and it is hidden below. Without the font no time is shown, but the tick still
    // runs and closes the dialog.
    if (Node* countdown = board->getChildByName("countdown")) {
        m_pCountdownLabel = Label::createWithBMFont(kCountdownFont, "");
        if (m_pCountdownLabel) {
            m_pCountdownLabel->setPosition(countdown->getPosition());
            m_pCountdownLabel->setAnchorPoint(countdown->getAnchorPoint());
            m_pCountdownLabel->setColor(countdown->getColor());
            m_pCountdownLabel->setScale(kCountdownScale);
            board->addChild(m_pCountdownLabel);
        } else {
            log("UILifeValueTipDialogLayer: the countdown font %s cannot be loaded", kCountdownFont);
        }
    }
    for (const char* name : {"countdown", "txt_tip", "txt_2"}) setShown(board, name, false);

    for (const char* name : {"btn_1", "btn_1_0", "btn_1_1", "btn_close", "btn_1_2"})
        bindButton(board, name, true);
    setShown(board, "btn_1_2", false);
    setShown(board, "btn_1_0", m_bVideoReadyAtShow);
    setShown(board, "btn_1_1", m_bVideoReadyAtShow);
    setShown(board, "btn_1", !m_bVideoReadyAtShow);

    schedule(schedule_selector(UILifeValueTipDialogLayer::updateTime), kTickSeconds);
}

void UILifeValueTipDialogLayer::updateTime(float /*dt*/) {
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    const int seconds = lives->UpdateTime();
    // 125 seconds read "02:05". The label is empty until the first tick.
    if (m_pCountdownLabel)
        m_pCountdownLabel->setString(formatString("%02d:%02d", seconds / 60, seconds % 60));
    if (lives->m_iCurLifeValue >= 1) {
        // Stopped first, so no further tick calls close again.
        unschedule(schedule_selector(UILifeValueTipDialogLayer::updateTime));
        close();
    }
}

void UILifeValueTipDialogLayer::onButton(const std::string& name) {
    CConfig* config = CConfig::GetInstance();
    if (name == "btn_1_0") {
        // Set before the video starts, so the kind of reward is on record whenever a result
        // arrives.
        config->m_iVideoReward = ENM_VIDEO_LIFE;
        NativeUtils::showUnityAds();
        GameApplication::uMengSend(kVideoLifeEvent, 0, 0, "");
    } else if (name == "btn_1" || name == "btn_1_1") {
        CPurchaseMain* purchase = CPurchaseMain::getInstance();
        purchase->m_iPurchaseType = ENM_PURCHASE_DIALOG_LIVES;
        purchase->requestProducts(kLivesProduct);
    }
    // Reached for each name, which is why the close button needs no branch of its own.
    close();
}
