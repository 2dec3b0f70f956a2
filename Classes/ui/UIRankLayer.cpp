/*
 * Shows the three best players of one level, or of arcade mode, with the player's own rank, and
 * offers a login to guests. The level is fixed at construction and selects the query, the list key
 * and the rank and score fields. A query's answer arrives in OnNetworkNotify, which takes only
 * success or failure from it; UpdateRankUI then draws from the lists CSNSManager holds. UpdateView
 * belongs after UpdateRankUI, since it may hide a tip the latter has shown. The last known rank
 * passes from one board to the next through CConfig, so that a climb can be shown.
 */
#include "ui/UIRankLayer.h"

#include <algorithm>

#include "GameApplication.h"
#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/CUserHeadNode.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "ui/UIConnectingLayer.h"
#include "ui/UILoginTipDialogLayer.h"

using namespace engine;

namespace {
constexpr int kLastLevel = 250;
constexpr int kRows = 3;
constexpr int kArcadeMode = 1;
constexpr int kArcadeRows = 100;
constexpr int kDialogZ = 10;
constexpr int kRetryZ = 5;
constexpr int kLoginEvent = 17;
constexpr int kMenuLogin = 7;
constexpr int kMenuLock = 8;
constexpr float kBuildY = 500;
constexpr float kPictureSide = 63;
constexpr const char* kClimbSound = "sound/game_rank.mp3";
const Color3B kOwnColour(234, 37, 97);
const Color3B kRankColour(202, 113, 24);
const Color3B kNameColour(139, 87, 83);
const Color3B kArcadeScoreColour(251, 154, 55);

// The notifications that make OnNetworkNotify redraw the board.
enum : int {
    kActionAllScores = 3,
    kActionWorldRank = 6,
    kActionWorldRankMine = 7,
    kActionLevelPage = 15,
    kActionArcadePage = 24,
};

// The level of the board: arcade 0; the level just won while the success panel is up; else the
// current level.
int boardLevel() {
    CConfig* config = CConfig::GetInstance();
    if (config->m_iGameMode == ENM_MODE_ARCADE) return 0;
    int level = config->m_iCurrentLevel;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && scene->getName() == "HelloWorld" && scene->getChildByName("success")) {
        const int won = config->m_iRecordLevel;
        // The current level cannot tell a win of 249 from one of 250; the recorded win can.
        if (won >= 1 && won <= kLastLevel) {
            level = won;
        } else if (level < kLastLevel) {
            // Without a usable recorded win, the current level is taken to have moved on already:
            // 13 gives 12, while 250 stays as it is.
            level -= 1;
        }
    }
    // A current level of 0 with the success panel up would give -1; 0 is the lowest value and
    // selects the arcade board.
    return std::max(level, 0);
}

ui::LabelWidget* labelOf(Node* node) {
    return dynamic_cast<ui::LabelWidget*>(node);
}
// Like setShown below, does nothing for a missing node, so the drawing code need not check each
// child of the scene file.
void setText(Node* node, const std::string& text) {
    if (ui::LabelWidget* label = labelOf(node)) label->setString(text);
}
void setShown(Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

// The level is read once, so the board keeps its level even if CConfig moves on while it is open.
// m_iLastRank starts as the rank the previous board left behind.
UIRankLayer::UIRankLayer() : m_iLevel(boardLevel()), m_iLastRank(CConfig::GetInstance()->m_iPreRank) {}

UIRankLayer* UIRankLayer::create() {
    return createWithInit(new (std::nothrow) UIRankLayer());
}

UIRankLayer::~UIRankLayer() {
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->DelNetworkObserver(this);
    NotificationCenter::getInstance()->removeAllObservers(this);
    // Levels above 250 have no rank, and rankOf would give 0; returning here keeps the stored rank
    // from being overwritten with it.
    if (m_iLevel > kLastLevel) return;
    CConfig::GetInstance()->m_iPreRank = rankOf(sns->GetMySelf());
}

bool UIRankLayer::init() {
    if (!Layer::init()) return false;
    // A negative state means that menu items are accepted; see OnMenuItemClickEvent.
    m_iLayerState = -1;
    ShowUI();
    return true;
}

Node* UIRankLayer::boardChild(const std::string& name) const {
    return m_pBoard ? m_pBoard->getChildByName(name) : nullptr;
}

// Level lists are keyed from zero: level 1 reads "0" and level 250 reads "249". Arcade has a fixed
// key of its own.
std::string UIRankLayer::listKey() const {
    return m_iLevel < 1 ? "modal1" : std::to_string(m_iLevel - 1);
}

// Ranks are indexed from zero, so level 12 reads entry 11. Beyond level 250 the result is 0, which
// the callers treat as unranked, and the vector is not read out of range.
int UIRankLayer::rankOf(const CUser* user) const {
    if (m_iLevel < 1) return user->m_iArcadeSort;
    return m_iLevel <= kLastLevel ? user->m_vWorldRank[m_iLevel - 1] : 0;
}

int UIRankLayer::scoreOf(const CUser* user) const {
    if (m_iLevel < 1) return user->m_iArcadeScore;
    return m_iLevel <= kLastLevel ? user->m_vScore[m_iLevel - 1] : 0;
}

void UIRankLayer::RunBoardMove(float fromY, float toY) {
    if (!m_pBoard) return;
    const float x = m_pBoard->getPositionX();
    // The start has to be set before the action runs, because MoveTo travels from wherever the
    // node stands; x is kept, so the board moves only vertically.
    m_pBoard->setPosition(x, fromY);
    m_pBoard->runAction(EaseOut::create(MoveTo::create(0.1f, Vec2(x, toY)), 0.3f));
}

void UIRankLayer::ShowUI() {
    log("UIRankLayer::ShowUI()==============");
    // The container doubles as the mark that the board is built, so a second call adds no widgets
    // and sends no query.
    if (m_pContainer) return;
    m_pContainer = Layer::create();
    addChild(m_pContainer, 3, 0);
    m_pSceneNode = SceneFileLoader::createNode("ui_facebook/UIRankLayer.csb");
    m_pBoard = m_pSceneNode ? m_pSceneNode->getChildByName("img_board") : nullptr;
    if (!m_pBoard) {
        // Without its interface the board is an empty node that its owner can still move.
        m_pSceneNode = Node::create();
        m_pBoard = Node::create();
        m_pBoard->setPositionX(320);
        m_pSceneNode->addChild(m_pBoard);
    }
    m_pContainer->addChild(m_pSceneNode);
    m_pBoard->setScale(1.0f);
    m_pBoard->setPositionY(kBuildY);
    for (const char* name : {"btn_me", "btn_no1", "btn_login", "btn_refresh", "btn_invite"}) {
        auto* button = dynamic_cast<ui::Button*>(boardChild(name));
        if (!button) continue;
        button->setPressedActionEnabled(std::string(name) != "btn_invite");
        button->addClickEventListener([this](Ref* sender) { OnButtonClickEvent(sender); });
    }
    m_pLoginBtn = dynamic_cast<ui::Button*>(boardChild("btn_login"));
    m_pRefreshBtn = dynamic_cast<ui::Button*>(boardChild("btn_refresh"));
    for (const char* name : {"spr_tips_0", "spr_tips", "btn_me", "btn_no1", "node_myrank"})
        setShown(boardChild(name), false);
    if (Node* mine = boardChild("node_myrank")) setShown(mine->getChildByName("ui_rank_paim_up_my"), false);
    // A missing row node is skipped, so m_vRankNodes can hold fewer than three; later code goes by
    // its size and not by kRows.
    for (int i = 1; i <= kRows; ++i) {
        if (Node* row = boardChild("node_rank" + std::to_string(i))) m_vRankNodes.push_back(row);
    }
    // Has to follow the collection of rows and buttons, because it draws the waiting state, which
    // hides the rows and the refresh button.
    InitRankNetwork();
    CSNSManager* sns = CSNSManager::GetInstance();
    // Catches a login that had already failed before this board began to observe.
    if (sns->getIsFBLogined() && sns->getLoginedStatus() == 1) OnLoginedFailure();
    UpdateView();
    m_pBoard->setVisible(true);
}

void UIRankLayer::InitRankNetwork() {
    log("UIRankLayer::InitRankNetwork()");
    // Observing and drawing the waiting state both come before the query: an answer delivered
    // during the call would otherwise be missed or painted over.
    CSNSManager::GetInstance()->AddNetworkObserver(this);
    UpdateRankUI(0);
    query();
}

void UIRankLayer::query() {
    CSNSManager* sns = CSNSManager::GetInstance();
    if (m_iLevel < 1) {
        // Arcade asks for up to 100 entries and a level for three, but no more are drawn than
        // there are row nodes.
        sns->ActionArcadeQueryWorldRankByPage(kArcadeMode, 1, kArcadeRows, 0);
    } else {
        sns->ActionQueryWorldRankByPage(m_iLevel, 1, kRows, 0);
    }
}

void UIRankLayer::OnRankViewRequestClickCallback(Node* /*node*/) {
    // The rest repeats the opening order: the waiting state first, then the query, so that the
    // answer has the last word.
    CSNSManager::GetInstance()->setUploadStatus(0);
    UpdateRankUI(0);
    UpdateView();
    query();
}

void UIRankLayer::OnNetworkNotify(int actionId, STNotifyState state) {
    log("UIRankLayer::OnNetworkNotify _RequestAction=%d", actionId);
    CSNSManager* sns = CSNSManager::GetInstance();
    switch (actionId) {
        case kActionAllScores:
            // Friend lists are sorted per level with an index from zero, so arcade skips this. The
            // case then falls through, because new scores need a redraw as well.
            if (state.errcode == 0 && m_iLevel >= 1) {
                sns->SortMyFriendRank(m_iLevel - 1);
                log("排序=============");
            }
            [[fallthrough]];
        case kActionLevelPage:
        case kActionArcadePage:
        case kActionWorldRank:
        case kActionWorldRankMine:
            // A failed answer gives state 2, which hides the rows and offers the refresh button.
            UpdateRankUI(state.errcode == 0 ? 1 : 2);
            UpdateView();
            break;
        default:
            break;
    }
    // Stands outside the switch so that a failed login is noticed on whichever notification comes
    // next, not just on those that redraw the board.
    if (sns->getIsFBLogined() && sns->getLoginedStatus() == 1) OnLoginedFailure();
}

// Draws one of three states: 0 waiting, 1 the list, 2 failed. What depends on the state is reset
// first, since the same nodes are reused for each redraw.
void UIRankLayer::UpdateRankUI(int state, int /*unused*/) {
    log("UIRankLayer::UpdateRankUI()");
    if (!m_pBoard) return;
    auto* tips = dynamic_cast<Sprite*>(boardChild("spr_tips"));
    setShown(tips, true);
    setShown(boardChild("fnt_tips_0"), false);
    setShown(boardChild("node_myrank"), false);
    setShown(m_pRefreshBtn, false);
    if (state != 1) {
        if (tips && state == 0) tips->setTexture("ui_facebook/ui_lb_fb_connecting.png");
        if (tips && state == 2) tips->setTexture("ui_facebook/ui_lb_fb_failed.png");
        if (state == 2) setShown(m_pRefreshBtn, true);
        for (Node* row : m_vRankNodes) row->setVisible(false);
        return;
    }

    setShown(tips, false);
    log("level ID = %d", m_iLevel);
    CSNSManager* sns = CSNSManager::GetInstance();
    const std::vector<int> uids = sns->GetVECUIDByKey(listKey());
    // Stays 0 unless the logged-in player is in one of the drawn rows; the praise and the separate
    // own-rank line both depend on it.
    int ownListedRank = 0;
    int lowestScore = 0;
    int lowestStage = 0;
    for (size_t i = 0; i < m_vRankNodes.size(); ++i) {
        Node* row = m_vRankNodes[i];
        // With two entries and three rows, the third row is hidden so that it does not keep an
        // earlier player.
        if (i >= uids.size()) {
            row->setVisible(false);
            continue;
        }
        row->setVisible(true);
        CUser* user = sns->GetUserByUID(uids[i]);
        if (fillRow(row, user)) ownListedRank = rankOf(user);
        // Overwritten on each pass, so the last filled row remains: scores of 900, 700 and 400
        // leave 400 as the one to beat. An empty list leaves 0, which any positive score beats.
        lowestScore = scoreOf(user);
        lowestStage = user->m_iArcadeLevel;
    }
    if (m_iLevel >= 1) lowestStage = 0;

    auto* praise = dynamic_cast<Sprite*>(boardChild("ui_lb_rank_tip"));
    setShown(praise, false);
    // Rank 1 gets the "great" picture, ranks 2 and 3 the "good" one.
    if (praise && ownListedRank >= 1 && ownListedRank <= kRows) {
        praise->setTexture(ownListedRank == 1 ? "ui_facebook/ui_lb_rank_great.png"
                                              : "ui_facebook/ui_lb_rank_good.png");
        praise->setVisible(true);
    }
    const bool praised = praise && praise->isVisible();
    CUser* me = sns->GetMySelf();
    const bool logined = sns->getIsFBLogined();
    // The invitation is for guests who would have made the list. m_bLoginTipArmed limits it to
    // once per board, however often the list is redrawn.
    if (!praised && !m_bLoginTipArmed && !logined && m_iLastRank >= 0) {
        CConfig* config = CConfig::GetInstance();
        // A level compares scores alone. In arcade the stage decides first: a record at stage 8
        // beats a lowest row at stage 7 whatever the scores, while at equal stages 500 beats 400.
        const bool beats =
            m_iLevel >= 1 ? scoreOf(me) > lowestScore
                          : config->m_iRecordLevel > lowestStage || (config->m_iRecordLevel == lowestStage &&
                                                                     config->m_iRecordScore > lowestScore);
        if (beats) {
            m_bLoginTipArmed = true;
            // The delay runs on the board node and so depends on it, which is what lets the
            // callback use this layer directly.
            m_pBoard->runAction(Sequence::create(DelayTime::create(kLoginTipDelay),
                                                 CallFunc::create([this] { ShowLoginTip(); })));
        }
    }

    Node* mine = boardChild("node_myrank");
    setShown(boardChild("fnt_tips_0"), false);
    setShown(mine, false);
    // Guests have no rank of their own to show, and a praised player already appears in the list.
    if (!logined || praised || !mine) return;
    mine->setVisible(true);
    const int ownRank = rankOf(me);
    setText(mine->getChildByName("fnt_myrank"), ownRank <= 0 ? "----" : std::to_string(ownRank));
    // An unranked player gets the tip in place of the own-rank line.
    if (ownRank <= 0) {
        mine->setVisible(false);
        setShown(boardChild("fnt_tips_0"), true);
    }
    Node* mark = mine->getChildByName("ui_rank_paim_up_my");
    setShown(mark, false);
    // Only for a player outside the drawn rows: fillRow has already shown the climb of a listed
    // one, and showClimb can report a climb only once.
    if (ownListedRank == 0 && mark) showClimb(mark, ownRank);
}

// Fills one row and returns true when it belongs to the logged-in player. Rows are reused, so
// whatever an earlier player left has to be reset here.
bool UIRankLayer::fillRow(Node* row, CUser* user) {
    const int rank = rankOf(user);
    Node* rankLabel = row->getChildByName("txt_rank");
    Node* name = row->getChildByName("txt_name");
    Node* score = row->getChildByName("txt_score1");
    setText(rankLabel, std::to_string(rank) + ".");
    setText(row->getChildByName("txt_rank_up"), "");
    setText(name, user->m_sName.empty() ? "-----" : user->m_sName);
    // Removes the stage label cloned by an earlier arcade redraw; without this the labels would
    // pile up on top of each other.
    row->removeChildByName("Levels");
    if (score) {
        setText(score, std::to_string(scoreOf(user)));
        if (m_iLevel < 1) {
            score->setColor(kArcadeScoreColour);
            if (auto* model = dynamic_cast<ui::Widget*>(score)) {
                // The clone takes over the look of the score label and gets the name by which the
                // next redraw removes it.
                ui::Widget* stage = model->clone();
                stage->setName("Levels");
                stage->setColor(kRankColour);
                stage->setPosition(score->getPosition() + Vec2(0, 20));
                setText(stage, std::to_string(user->m_iArcadeLevel));
                row->addChild(stage, 0);
            }
            // Placed relative to the score and not to its own old position, so repeated redraws do
            // not shift it: a score at y 50 puts the stage at 70 and the name at 90.
            if (name) name->setPosition(score->getPosition() + Vec2(0, 40));
        } else {
            score->setColor(kRankColour);
        }
    }
    if (Node* head = row->getChildByName("spr_head")) {
        head->removeAllChildren();
        if (Node* picture = CUserHeadNode::CreateUserPicture(user, kPictureSide)) {
            picture->setPosition(kPictureSide / 2, kPictureSide / 2);
            head->addChild(picture);
        }
    }
    Node* mark = row->getChildByName("ui_rank_paim_up");
    // Mark, border and colours go back to neutral before the ownership check, because this row may
    // have shown the player last time.
    setShown(mark, false);
    setShown(row->getChildByName("spr_head_border"), false);
    if (rankLabel) rankLabel->setColor(kRankColour);
    if (name) name->setColor(kNameColour);

    CSNSManager* sns = CSNSManager::GetInstance();
    // A guest gets false even for a matching id, so no row is highlighted and no praise is given
    // without a Facebook login.
    if (!sns->getIsFBLogined() || user->m_iUID != sns->GetMySelf()->m_iUID) return false;
    if (rankLabel) rankLabel->setColor(kOwnColour);
    if (name) name->setColor(kOwnColour);
    if (mark) showClimb(mark, rank);
    return true;
}

void UIRankLayer::showClimb(Node* mark, int rank) {
    // A smaller rank is better, so only a drop in the number counts as a climb. Zero or less on
    // either side means that there is nothing to compare with.
    if (m_iLastRank <= 0 || rank <= 0 || m_iLastRank <= rank) return;
    if (auto* number = dynamic_cast<ui::Text*>(mark->getChildByName("txt_num"))) {
        // Going from 12 to 9 shows 3.
        number->setString(std::to_string(m_iLastRank - rank));
        number->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    }
    SoundManager::sharedSoundManager()->PlayEffect(kClimbSound);
    // Remembering the new rank makes the climb a one-off: the next redraw at rank 9 finds no
    // difference, plays nothing and leaves the mark hidden. A fall to 15 does not change the
    // stored 9, so a later climb has to beat 9.
    m_iLastRank = rank;
    mark->setVisible(true);
}

void UIRankLayer::UpdateView() {
    setShown(boardChild("btn_invite"), false);
    const bool guest = !CSNSManager::GetInstance()->getIsFBLogined();
    setShown(m_pLoginBtn, guest);
    Node* hint = boardChild("spr_tips_0");
    setShown(hint, guest);
    log("updateView end");
    // Guests see the login button and its hint, so the tip for unranked players gives way to them.
    if ((m_pLoginBtn && m_pLoginBtn->isVisible()) || (hint && hint->isVisible()))
        setShown(boardChild("fnt_tips_0"), false);
}

void UIRankLayer::startLogin() {
    UILoginLogicLayer* login = UILoginLogicLayer::create();
    if (!login) return;
    // The controller becomes a child of this layer and does not outlive it through the scene, so
    // the bare pointer is enough here; OnMenuItemClickEvent has to guard its callback instead.
    login->initLogic(false, [this](ENMUILOGINLOGIC result) { OnLoginLogicCallback(result); });
    addChild(login, kDialogZ);
    login->OnLoginAction(1);
    GameApplication::uMengSend(kLoginEvent, 0, 0, "");
}

void UIRankLayer::ShowLoginTip() {
    UILoginTipDialogLayer* tip = UILoginTipDialogLayer::create();
    if (!tip) return;
    addChild(tip, kDialogZ);
    // The dialog answers only for its login button; closing it calls nothing back, so the
    // invitation simply lapses.
    tip->SetButtonCallback([this](int result) { OnLoginTipAnswer(result); });
    tip->ShowUI();
}

void UIRankLayer::OnLoginTipAnswer(int result) {
    if (result != 0) startLogin();
}

void UIRankLayer::OnLoginLogicCallback(ENMUILOGINLOGIC result) {
    if (result == ENM_UILOGIN_FAILED) {
        UpdateView();
    } else if (result == ENM_UILOGIN_SUCCEED) {
        OnLoginedCallback();
        // Posted after the board has refreshed itself, so listeners react once this board already
        // reflects the login.
        NotificationCenter::getInstance()->postNotification("sns_user_change");
    }
}

void UIRankLayer::OnLoginedCallback() {
    log("发起新的排行榜请求");
    UpdateRankUI(0);
    query();
    // Draws the list CSNSManager already holds instead of leaving the waiting state up; the answer
    // to the query redraws it later.
    UpdateRankUI(1);
    UpdateView();
}

void UIRankLayer::OnLoginedFailure() {
    // Moves the status off 1 before anything else, since the callers open this dialog whenever
    // they see 1 and would open another on the next notification.
    CSNSManager::GetInstance()->setLoginedStatus(2);
    Scene* scene = Director::getInstance()->getRunningScene();
    UIConnectingLayer* dialog = scene ? UIConnectingLayer::create() : nullptr;
    if (!dialog) return;
    dialog->ShowUI();
    dialog->SetStatusInfo(2, "please try again");
    std::weak_ptr<bool> alive = m_pAlive;
    dialog->SetButtonCallback([this, alive](int result) {
        // The dialog stays on the running scene when the panel holding the board closes.
        if (alive.lock()) OnRetryLogin(result);
    });
    scene->addChild(dialog, kRetryZ);
}

// An answer of 1 tries the automatic login again; any other logs out and loads the list afresh.
void UIRankLayer::OnRetryLogin(int result) {
    if (result == 1) {
        UILoginLogicLayer* login = UILoginLogicLayer::create();
        if (!login) return;
        // The controller is created, and so observing, before ActionAutoLogin below. OnLoginAction
        // is not used here because it would clear the automatic-login flag and start a Facebook
        // login.
        login->initLogic(false, [this](ENMUILOGINLOGIC outcome) { OnLoginLogicCallback(outcome); });
        addChild(login, kDialogZ);
        UILoginLogicLayer::ShowConnectingLayer();
        CSNSManager::GetInstance()->ActionAutoLogin();
        return;
    }
    CSNSManager::GetInstance()->ActionLogout();
    UpdateRankUI(0);
    query();
    UpdateView();
}

void UIRankLayer::OnButtonClickEvent(Ref* sender) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const std::string& name = button->getName();
    // btn_me and btn_no1 share this handler but match no branch, so they only make the click
    // sound.
    if (name == "btn_login") {
        startLogin();
    } else if (name == "btn_refresh") {
        OnRankViewRequestClickCallback(button);
    } else if (name == "btn_invite") {
        log("邀请界面，还未制作");
    }
}

void UIRankLayer::OnChangeUserStatus(Ref* /*sender*/) {
    UpdateView();
}

void UIRankLayer::OnMenuItemClickEvent(Ref* sender) {
    // Checked before the sound, so a locked menu stays silent. The state starts at -1; the lock
    // item sets it to 8, and from then on each item is refused here.
    if (m_iLayerState >= 0) return;
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    if (item->getTag() == kMenuLock) {
        m_iLayerState = kMenuLock;
        return;
    }
    if (item->getTag() != kMenuLogin) return;
    Scene* scene = Director::getInstance()->getRunningScene();
    UILoginLogicLayer* login = scene ? UILoginLogicLayer::create() : nullptr;
    if (!login) return;
    // Lets the callback find out whether the board still exists, since this controller belongs to
    // the scene and not to this layer.
    std::weak_ptr<bool> alive = m_pAlive;
    login->initLogic(false, [this, alive](ENMUILOGINLOGIC result) {
        // The controller sits on the running scene and may end its login after the board has gone.
        if (alive.lock()) OnLoginLogicCallback(result);
    });
    scene->addChild(login, kDialogZ);
    login->OnLoginAction(1);
}
