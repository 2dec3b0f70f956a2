/*
 * Shows the player's account on a card that builds itself during init. Every change of account
 * goes through UpdateView, which reads CSNSManager afresh instead of keeping a copy. Login is
 * handed to a child controller whose outcome comes back as a callback, and logout is done
 * directly. In both cases the card is redrawn before other screens are notified.
 */
#include "ui/UIUserInfoLayer.h"

#include <algorithm>

#include "GameApplication.h"
#include "engine/base/log.h"
#include "engine/input/notification_center.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/CUserHeadNode.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr float kPictureSide = 110;
constexpr int kLoginZ = 3;
constexpr int kLoginEvent = 17;
constexpr float kLevelScale = 0.5f;
constexpr const char* kUserChange = "sns_user_change";
}  // namespace

UIUserInfoLayer* UIUserInfoLayer::create() {
    return createWithInit(new UIUserInfoLayer());
}

bool UIUserInfoLayer::init() {
    if (!UIDialogLayer::init()) return false;
    // These are cleared before ShowUI because building fills them; clearing them afterwards would
    // lose the widgets.
    m_pBoard = nullptr;
    m_pBtnLogin = nullptr;
    m_pBtnLogout = nullptr;
    m_pLevelLabel = nullptr;
    ShowUI();
    return true;
}

void UIUserInfoLayer::ShowUI() {
    // An existing container means the card is already built, so a second call neither rebuilds it
    // nor restarts the slide.
    if (m_pContainer) return;
    UIDialogLayer::ShowUI();
}

float UIUserInfoLayer::boardScale(float visibleWidth) const {
    // A visible width of 480 gives 0.75, while 1280 would give 2 and is held at 1.
    return std::min(UIDialogLayer::boardScale(visibleWidth), 1.0f);
}

void UIUserInfoLayer::buildWidgets(Node* board) {
    m_pBoard = board;
    bindClickButton(board, "btn_close", true);
    m_pBtnLogout = dynamic_cast<ui::Button*>(bindClickButton(board, "btn_logout", true));
    m_pBtnLogin = dynamic_cast<ui::Button*>(bindClickButton(board, "btn_login", true));
    // The scene file's text serves only as a template for position, anchor and colour. It is then
    // hidden so that it does not show beneath the bitmap-font label.
    if (Node* model = board->getChildByName("txt_level")) {
        m_pLevelLabel = Label::createWithBMFont("res/font.fnt", "LEVEL:--");
        if (m_pLevelLabel) {
            m_pLevelLabel->setPosition(model->getPosition());
            m_pLevelLabel->setAnchorPoint(model->getAnchorPoint());
            m_pLevelLabel->setColor(model->getColor());
            m_pLevelLabel->setScale(kLevelScale);
            board->addChild(m_pLevelLabel);
        }
        model->setVisible(false);
    }
    // Comes last because it fills the label and toggles the buttons bound above.
    UpdateView();
}

void UIUserInfoLayer::UpdateView() {
    m_pBoard = getBoard();
    if (!m_pBoard) return;
    Node* head = m_pBoard->getChildByName("spr_head");
    Node* photo = head ? head->getChildByName("node_photo") : nullptr;
    auto* name = dynamic_cast<ui::Text*>(m_pBoard->getChildByName("txt_name"));
    if (name) name->setFontName("");
    // Emptied on every update, so pictures do not pile up and a logout leaves none behind, as the
    // guest branch returns before adding one.
    if (photo) photo->removeAllChildren();

    CSNSManager* sns = CSNSManager::GetInstance();
    CUser* me = sns->GetMySelf();
    log("UIUserInfoLayer::UpdateView() pSelf->m_sName=%s", me->m_sName.c_str());
    if (name) name->setString(me->m_sName);
    // A highest scored level of 41 shows "Level:42", and -1 gives 0, shown as "Level:--". Arcade
    // mode uses the stage without adding one. Guests see the level too, since it is set before the
    // login check.
    const int level =
        CConfig::GetInstance()->m_iGameMode == ENM_MODE_ARCADE ? me->m_iArcadeLevel : me->m_iMaxLevel + 1;
    if (m_pLevelLabel) m_pLevelLabel->setString(level > 0 ? formatString("Level:%d", level) : "Level:--");

    const bool logined = sns->getIsFBLogined();
    if (m_pBtnLogin) m_pBtnLogin->setVisible(!logined);
    if (m_pBtnLogout) m_pBtnLogout->setVisible(logined);
    if (!logined) {
        if (name) name->setString("GUEST");
        return;
    }
    Node* picture = CUserHeadNode::CreateUserPicture(me, kPictureSide, true);
    if (!picture || !photo) return;
    // Half of 110 plus the offset puts the picture at (60, 67) within the photo node.
    picture->setPosition(Vec2(kPictureSide / 2, kPictureSide / 2) + Vec2(5, 12));
    photo->addChild(picture);
}

void UIUserInfoLayer::onButton(const std::string& name) {
    if (name == "btn_login") {
        UILoginLogicLayer* login = UILoginLogicLayer::create();
        if (!login) return;
        // The controller joins the card before its login starts, and its callback refers to the
        // card directly.
        addChild(login, kLoginZ);
        login->initLogic(false, [this](ENMUILOGINLOGIC result) { OnLoginLogicCallback(result); });
        login->OnLoginAction(1);
        GameApplication::uMengSend(kLoginEvent, 0, 0, "");
    } else if (name == "btn_logout") {
        CSNSManager::GetInstance()->ActionLogout();
        UpdateView();
        NotificationCenter::getInstance()->postNotification(kUserChange);
    } else if (name == "btn_close") {
        close();
    }
}

void UIUserInfoLayer::OnLoginLogicCallback(ENMUILOGINLOGIC result) {
    // Only a final outcome matters here. A failure redraws the card, but only a success is
    // announced.
    if (result != ENM_UILOGIN_FAILED && result != ENM_UILOGIN_SUCCEED) return;
    UpdateView();
    if (result == ENM_UILOGIN_SUCCEED) NotificationCenter::getInstance()->postNotification(kUserChange);
}

void UIUserInfoLayer::OnLogined() {
    log("UIUserInfoLayer::OnLogined");
    setVisible(false);
}
