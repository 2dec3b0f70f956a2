// The arcade-mode screen's build, its world rank list and the player panel.
#include <algorithm>

#include "SoundManager.h"
#include "UIScrollViewLayout.h"
#include "engine/base/log.h"
#include "engine/scene/layer.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/CUserHeadNode.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "ui/UIGameModeLayer.h"

using namespace engine;

namespace {
constexpr const char* kSceneFile = "ui_facebook/UIGameModeLayer.csb";
constexpr const char* kArcadeKey = "modal1";
constexpr int kArcadeMode = 1;
constexpr int kRankPage = 1;
constexpr int kRankRows = 100;
constexpr int kActionArcadePage = 24;
constexpr int kActionWorldRank = 6;
constexpr int kActionWorldRankMine = 7;
constexpr int kActionArcadeBest = 25;
constexpr float kBoardDrop = 30;
constexpr float kBoardScale = 0.84f;
constexpr float kPlayScale = 0.9f;
constexpr float kRankLabelScale = 0.4f;
constexpr float kRankLabelWidth = 150;
const Color3B kOwnColour(234, 37, 97);
const Color3B kRowColour(202, 113, 24);
const Color3B kPodiumColour(255, 215, 0);

void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<ui::LabelWidget*>(node)) label->setString(text);
}
void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

Node* UIGameModeLayer::boardChild(const std::string& name) const {
    return m_pBoard ? m_pBoard->getChildByName(name) : nullptr;
}

void UIGameModeLayer::ShowUI() {
    log("UIGameModeLayer::ShowUI()==============");
    if (!m_pContainer) {
        m_pContainer = Layer::create();
        addChild(m_pContainer, 3, 0);
    }
    if (!m_pSceneNode && (m_pSceneNode = SceneFileLoader::createNode(kSceneFile))) {
        m_pContainer->addChild(m_pSceneNode);
        m_pBoard = m_pSceneNode->getChildByName("img_board");
        if (!m_pBoard) m_pBoard = m_pSceneNode;
        m_pBoard->setPosition(m_pBoard->getPosition() - Vec2(0, kBoardDrop));

        if (Node* play = boardChild("btn_ok")) play->setScale(kPlayScale);
        for (const char* name : {"btn_ok", "btn_me", "btn_no1", "btn_user"}) {
            auto* button = dynamic_cast<ui::Button*>(boardChild(name));
            if (!button) continue;
            button->setPressedActionEnabled(true);
            button->addClickEventListener([this](Ref* sender) { OnButtonClickEvent(sender); });
        }
        setShown(boardChild("fnt_myrank"), false);
        m_pLoginBtn = dynamic_cast<ui::Button*>(boardChild("btn_login"));
        setShown(m_pLoginBtn, false);

        Node* frame = boardChild("img_bg9");
        auto* model = frame ? dynamic_cast<ui::ListView*>(frame->getChildByName("lv_rank")) : nullptr;
        if (model) {
            const RefPtr<ui::ListView> keep(model);
            model->removeFromParentAndCleanup(false);
            if (ui::Widget* first = model->getItem(0)) {
                m_pRankRowTemplate = first->clone();
                m_pRankRowTemplate->retain();
            }
            model->removeAllItems();
            m_pWorldList = UIScrollViewLayout::create();
            frame->addChild(m_pWorldList);
            const Vec2 place = model->getPosition();
            model->setPosition(0, 0);
            model->setAnchorPoint(Vec2(0, 0));
            m_pWorldList->setScrollView(dynamic_cast<ui::ScrollView*>(model->clone()));
            m_pWorldList->setPosition(place);
            m_pWorldList->SetRequestCallFuncN(
                this, callfuncN_selector(UIGameModeLayer::OnRankViewRequestClickCallback));
            ui::ScrollView* list = m_pWorldList->getScrollView();
            list->removeAllChildren();
            for (int i = 0; m_pRankRowTemplate && i < kPlaceholderRows; ++i) {
                ui::Widget* row = m_pRankRowTemplate->clone();
                row->setTag(i);
                list->addChild(row);
            }
        }
        UpdateView();
    }
    if (m_pBoard) m_pBoard->setScale(kBoardScale);
    setVisible(true);
}

void UIGameModeLayer::InitRankNetwork() {
    log("UIGameModeLayer::InitRankNetwork()");
    CSNSManager::GetInstance()->AddNetworkObserver(this);
    UpdateRankUI(0);
    queryRanks();
}

void UIGameModeLayer::queryRanks() {
    CSNSManager::GetInstance()->ActionArcadeQueryWorldRankByPage(kArcadeMode, kRankPage, kRankRows, 0);
}

void UIGameModeLayer::OnRankViewRequestClickCallback(Node* /*node*/) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    CSNSManager::GetInstance()->setUploadStatus(0);
    UpdateRankUI(0);
    queryRanks();
}

void UIGameModeLayer::OnNetworkNotify(int actionId, STNotifyState state) {
    log("UIGameModeLayer::OnNetworkNotify _RequestAction=%d", actionId);
    const bool listAction =
        actionId == kActionArcadePage || actionId == kActionWorldRank || actionId == kActionWorldRankMine;
    if (listAction) {
        UpdateRankUI(state.errcode == 0 ? 1 : 2);
        UpdateView();
    } else if (actionId == kActionArcadeBest && state.errcode == 0) {
        UpdateView();
    }
    CSNSManager* sns = CSNSManager::GetInstance();
    if (sns->getIsLogined() && sns->getLoginedStatus() == 1) OnLoginedFailure();
}

void UIGameModeLayer::OnLoginedFailure() {
    CSNSManager::GetInstance()->setLoginedStatus(2);
}

void UIGameModeLayer::UpdateRankUI(int state, int /*unused*/) {
    if (!m_pWorldList) return;
    log("UIGameModeLayer::UpdateRankUI()");
    setShown(boardChild("fnt_myrank"), false);
    if (ui::ScrollView* list = m_pWorldList->getScrollView()) list->removeAllChildren();
    m_pWorldList->setText("");
    m_pWorldList->SetErrStatus(false);
    m_pWorldList->onLoadingEnd();
    setShown(boardChild("btn_me"), false);
    setShown(boardChild("btn_no1"), false);
    if (state == 0) {
        m_pWorldList->onLoadingBegin();
    } else if (state == 2) {
        m_pWorldList->SetErrStatus(true);
    } else if (state == 1) {
        drawRows();
    }
}

void UIGameModeLayer::drawRows() {
    CSNSManager* sns = CSNSManager::GetInstance();
    CUser* me = sns->GetMySelf();
    const bool logined = sns->getIsFBLogined();
    if (logined) {
        Node* myRank = boardChild("fnt_myrank");
        setShown(myRank, true);
        setText(myRank, me->m_iArcadeSort < 1 ? "No.----" : formatString("No.%d", me->m_iArcadeSort));
    }
    const std::vector<int> uids = sns->GetVECUIDByKey(kArcadeKey);
    int count = static_cast<int>(uids.size());
    if (count == 0) m_pWorldList->setText("Not data");
    if (!logined) count = std::min(count, kGuestRows);
    ui::ScrollView* list = m_pWorldList->getScrollView();
    if (!list || !m_pRankRowTemplate) return;

    const int rowHeight = static_cast<int>(m_pRankRowTemplate->getContentSize().height);
    int ownIndex = -1;
    int total = 0;
    for (int i = 0; i < count; ++i) {
        CUser* user = sns->GetUserByUID(uids[i]);
        ui::Widget* row = m_pRankRowTemplate->clone();
        row->setTag(i);
        list->addChild(row);
        Node* rank = row->getChildByName("fnt_rank");
        Node* name = row->getChildByName("txt_name");
        setText(rank, user->m_iArcadeSort < 1 ? "--." : formatString("%d.", user->m_iArcadeSort));
        if (rank) {
            const float width = rank->getContentSize().width;
            rank->setScale(kRankLabelScale * (width > 0 ? std::min(1.0f, kRankLabelWidth / width) : 1.0f));
        }
        setText(name, user->m_sName.empty() ? "----------" : user->m_sName);
        setText(row->getChildByName("fnt_level"), formatString("%d", user->m_iArcadeLevel));
        setText(row->getChildByName("fnt_score"), formatString("%d", user->m_iArcadeScore));
        if (Node* head = row->getChildByName("img_head")) {
            Node* photo = head->getChildByName("node_photo");
            if (!photo) {
                photo = Node::create();
                head->addChild(photo, 0, "node_photo");
            }
            SetUserHeadUI(photo, user);
            if (Node* border = head->getChildByName("img_head_border")) {
                border->setLocalZOrder(10);
                if (user->m_iArcadeSort <= 3) border->setColor(kPodiumColour);
            }
        }
        const bool own = logined && user->m_iUID == me->m_iUID;
        if (own) ownIndex = i;
        for (Node* label : {rank, name}) {
            if (label) label->setColor(own ? kOwnColour : kRowColour);
        }
        total += rowHeight;
    }

    const Size viewSize = list->getContentSize();
    list->setInnerContainerSize(Size(viewSize.width, static_cast<float>(total)));
    const int viewHeight = static_cast<int>(viewSize.height);
    int y = viewHeight - total + (ownIndex >= 0 ? ownIndex * rowHeight : 0);
    // The own row near the end would put the container's top below the list's top edge.
    const int lowest = viewHeight - static_cast<int>(list->getInnerContainerSize().height);
    y = std::clamp(y, lowest, 0);
    list->setInnerContainerPosition(Vec2(list->getInnerContainerPosition().x, static_cast<float>(y)));
    log("rankHeight-innerHeight+offsetY = %d", y);
}

void UIGameModeLayer::UpdateView() {
    setShown(m_pWorldList, true);
    setShown(boardChild("btn_me"), false);
    setShown(boardChild("btn_no1"), false);
    Node* head = boardChild("spr_head");
    Node* photo = head ? head->getChildByName("node_photo") : nullptr;
    if (photo) photo->removeAllChildren();
    CSNSManager* sns = CSNSManager::GetInstance();
    CUser* me = sns->GetMySelf();
    setText(boardChild("fnt_best"), formatString("BEST:%d", me->m_iArcadeLevel));
    setText(boardChild("fnt_score"), formatString("SCORE:%d", me->m_iArcadeScore));
    Node* name = boardChild("txt_name");
    const bool logined = sns->getIsFBLogined();
    setShown(name, logined);
    setText(name, logined ? me->m_sName : "");
    setShown(boardChild("fnt_logininfo"), !logined);
    if (!logined) return;
    setShown(m_pLoginBtn, false);
    if (photo) SetUserHeadUI(photo, me);
}

void UIGameModeLayer::SetUserHeadUI(Node* node, CUser* user) {
    CUserHeadNode::SetUserHeadUI(node, user);
}
