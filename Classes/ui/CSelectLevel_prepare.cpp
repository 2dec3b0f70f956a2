// The prepare panel of a level and the start of a level from it.
#include <cstdlib>

#include "CLifeValueManager.h"
#include "CMissionManager.h"
#include "CSwallowTouchLayer.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/action.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/animate.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "ui/CSelectLevel.h"
#include "ui/MapHud.h"
#include "ui/UILifeValueTipDialogLayer.h"
#include "ui/UILoadingScene.h"
#include "ui/UIRankLayer.h"
#include "ui/UIRateDialogLayer.h"

using namespace engine;

namespace {
constexpr const char* kLifeDialogName = "UILifeValueTipDialogLayer";
constexpr int kPanelZ = 10;
constexpr int kRateZ = 20;
constexpr int kRankBoardTag = 10086;
constexpr float kPanelY = 80;

// A name that is missing from the panel, or belongs to another kind of node, is passed over, so a
// changed scene file leaves the text unset without stopping the rest.
void setText(Node* panel, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<ui::LabelWidget*>(SceneFileLoader::seekByName(panel, name)))
        label->setString(text);
}

void moveBy(Node* panel, const char* name, const Vec2& delta) {
    if (Node* node = SceneFileLoader::seekByName(panel, name)) node->setPosition(node->getPosition() + delta);
}

// The level's number, the best score and its stars on `panel`.
void fillPanel(Node* panel, int level) {
    CConfig* config = CConfig::GetInstance();
    moveBy(panel, "level_2", Vec2(-10, 0));
    setText(panel, "level", config->IntToString(level));
    moveBy(panel, "level", Vec2(10, -5));
    // Scores are stored from index 0, so level 1 reads entry 0. A level outside the range shows a
    // score of 0 instead of reading past the list.
    const int score = level >= 1 && level <= CUser::kLevels
                          ? CSNSManager::GetInstance()->GetMySelf()->m_vScore[level - 1]
                          : 0;
    const int stars = config->GetLevelStarByScore(level, score);
    setText(panel, "best", config->IntToString(score));
    // With two stars earned, star_1 and star_2 are shown and star_3 is hidden.
    for (int k = 0; k < 3; ++k) {
        if (Node* star = SceneFileLoader::seekByName(panel, formatString("star_%d", k + 1)))
            star->setVisible(stars > k);
    }
}

// Follows the nesting that AddReadyView builds: a modal layer, a holder of the same name inside
// it, then the panel. The result is null while no panel is open.
Node* openPanel(Node* map) {
    Node* modal = map->getChildByName(CSelectLevel::kPanelName);
    Node* holder = modal ? modal->getChildByName(CSelectLevel::kPanelName) : nullptr;
    return holder ? holder->getChildByName("prepare") : nullptr;
}
}  // namespace

void CSelectLevel::onClick(Ref* sender) {
    CConfig* config = CConfig::GetInstance();
    // Clicks are ignored while a level is starting, until the marker has reached a newly unlocked
    // level, and while a panel is open, so panels never stack through this path.
    if (m_bGameStarting || config->m_bNewLevelUnlocked || getChildByName(kPanelName)) return;
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    const std::vector<std::string> pieces = split(button->getName(), "MyButton_");
    if (pieces.empty()) return;
    // The level comes from the button's name, 12 for MyButton_12. Text without a number gives 0,
    // which the range check rejects.
    const long level = std::strtol(pieces.front().c_str(), nullptr, 10);
    if (level < 1 || level > CUser::kLevels) return;
    if (level > m_iMaxLevel) {
        SoundManager::sharedSoundManager()->PlayEffect("sound/menu_warning.mp3");
        return;
    }
    AddReadyView(static_cast<int>(level));
    if (CMissionManager::getInstance()->getIsRateShow(static_cast<int>(level))) {
        if (UIRateDialogLayer* rate = UIRateDialogLayer::create()) {
            addChild(rate, kRateZ);
            rate->ShowUI();
        }
    }
}

// Opens the panel for a level and makes that level the current one. The modal layer's name on the
// map is the sign, read by onClick and OnUserChange, that a panel is open. Removing that layer
// closes everything inside it.
void CSelectLevel::AddReadyView(int level) {
    CConfig* config = CConfig::GetInstance();
    CSwallowTouchLayer* modal = CSwallowTouchLayer::create(128);
    if (!modal) return;
    addChild(modal, kPanelZ, kPanelName);
    Node* holder = Node::create();
    modal->addChild(holder, 0, kPanelName);
    Node* panel = SceneFileLoader::createNode("prepare.csb");
    // An empty node takes the place of a scene that cannot be loaded, so the steps below have a
    // valid parent to search and position.
    if (!panel) panel = Node::create();
    holder->addChild(panel, 5, "prepare");
    CConfig::PopupWindowMoveDown(holder, Vec2(0, 960), Vec2(0, 0));

    fillPanel(panel, level);
    // OnUpdateReadyView refills the panel from this value, so it must name the level shown.
    config->m_iCurrentLevel = level;
    for (const char* name : {"go", "close"}) {
        auto* button = dynamic_cast<ui::Button*>(SceneFileLoader::seekByName(panel, name));
        if (!button) continue;
        if (button->getName() == "go") button->setScale(0.9f);
        button->setPressedActionEnabled(true);
        button->addClickEventListener([this](Ref* sender) { MyonClick(sender); });
    }
    config->OnInitGameOverDataInfo();
    panel->setPositionY(kPanelY);

    if (UIRankLayer* board = UIRankLayer::create()) {
        // The board hangs on the modal layer, not on the panel, so OnPlayGame can remove it by its
        // tag while the panel stays.
        modal->addChild(board, 10, kRankBoardTag);
        // The panel's height must be set before this: 80 plus 110 puts the board's target at 190.
        board->RunBoardMove(-10, panel->getPositionY() + 110);
    }
}

void CSelectLevel::MyonClick(Ref* sender) {
    // Once a level is starting, neither button reacts, so the panel cannot be closed under the
    // start animation.
    if (m_bGameStarting) return;
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* button = dynamic_cast<ui::Button*>(sender);
    if (!button) return;
    if (button->getName() == "go") {
        OnPlayGame(button, convertToWorldSpace(button->getPosition()));
    } else if (button->getName() == "close") {
        removeChildByName(kPanelName);
    }
}

// Starts the current level if a life is left. Otherwise it opens the life dialog, at most one at a
// time, and returns with the flags untouched, so "go" can be pressed again later.
void CSelectLevel::OnPlayGame(ui::Button* goButton, const Vec2& target) {
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    if (lives->m_iCurLifeValue < 1) {
        if (getChildByName(kLifeDialogName)) return;
        if (UILifeValueTipDialogLayer* dialog = UILifeValueTipDialogLayer::create()) {
            addChild(dialog, kPanelZ, kLifeDialogName);
            dialog->ShowUI();
        }
        return;
    }
    m_bPlayPressed = true;
    // Set before the life is spent: MyonClick checks it, so a second press cannot spend another
    // life.
    m_bGameStarting = true;
    MapHud::SpendLife();
    // The life label sits on its icon, so its parent gives the start point. Before ShowUI there is
    // no label, and the point and height fall back to 0.
    const Node* lifeIcon = m_pLifeLabel ? m_pLifeLabel->getParent() : nullptr;
    const Vec2 iconAt = lifeIcon ? lifeIcon->getPosition() : Vec2(0, 0);
    const float iconHeight = lifeIcon ? lifeIcon->getContentSize().height : 0;
    // The end point depends on the icon's height: 40 lifts it by 60 above the target.
    MapHud::RunStart(this, goButton, iconAt, target + Vec2(0, 2 * iconHeight - 20), [this]() {
        if (Node* modal = getChildByName(kPanelName)) modal->removeChildByTag(kRankBoardTag);
        // Counterpart of the registration in InitRankNetwork. From here on, the service's answers
        // no longer update this map's picture frames.
        CSNSManager::GetInstance()->DelNetworkObserver(this);
    });
}

void CSelectLevel::OnUpdateReadyView() {
    // Without an open panel nothing happens, so this may be called at any time the map exists.
    if (Node* panel = openPanel(this)) fillPanel(panel, CConfig::GetInstance()->m_iCurrentLevel);
}
