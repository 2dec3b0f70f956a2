/*
 * Shows the reward of the current sign-in step and changes no coins itself. ShowWhenDue uses up
 * the mission manager's mark and opens the dialog; the base class then calls buildWidgets and
 * startEntry while building.
 */
#include "ui/UIDailyDialogLayer.h"

#include <algorithm>

#include "CMissionManager.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {
constexpr float kLightTurnSeconds = 0.5f;
constexpr float kLightTurnDegrees = 30;
constexpr float kEntryDelaySeconds = 0.3f;
constexpr float kDesignCentreX = 320;
constexpr float kDesignTop = 960;
constexpr int kSteps = 5;
constexpr const char* kRewardSound = "sound/game_reward.mp3";
}  // namespace

UIDailyDialogLayer* UIDailyDialogLayer::create() {
    return createWithInit(new UIDailyDialogLayer());
}

void UIDailyDialogLayer::ShowWhenDue(Node* screen) {
    CMissionManager* mission = CMissionManager::getInstance();
    if (!screen || !mission->m_bShowDailyDialog) return;
    // With the mark cleared first, another call while the dialog is up opens no second one.
    mission->m_bShowDailyDialog = false;
    UIDailyDialogLayer* dialog = create();
    if (!dialog) return;
    dialog->ShowUI();
    screen->addChild(dialog, kZOrder);
}

void UIDailyDialogLayer::buildWidgets(Node* board) {
    if (Node* light = board->getChildByName("daily_light_1")) {
        // At 30 degrees each half second, a full turn takes 6 s.
        light->runAction(RepeatForever::create(RotateBy::create(kLightTurnSeconds, kLightTurnDegrees)));
    }
    const int signup = CMissionManager::getInstance()->m_iSignupID;
    // The clamp also keeps the index into kRewardTexts within 0..4: a sign-in step of 7 becomes 5
    // and shows "daily_5.png" with "10000".
    const int step = std::clamp(signup, 1, kSteps);
    if (step != signup) log("UIDailyDialogLayer: sign-in step %d shown as step %d", signup, step);
    if (auto* content = dynamic_cast<Sprite*>(board->getChildByName("spr_daily_content"))) {
        content->setTexture(formatString("ui_facebook/daily_%d.png", step));
    }
    if (auto* amount = dynamic_cast<ui::LabelWidget*>(board->getChildByName("fnt_tips"))) {
        amount->setString(kRewardTexts[step - 1]);
    }
    bindButton(board, "btn_1", false);
    bindButton(m_pSceneNode, "Panel_1", false);
}

void UIDailyDialogLayer::startEntry(Node* board) {
    // The board waits out of sight until its slide starts.
    const Vec2 target = board->getPosition();
    // For a centred anchor at scale 1, a board 600 high goes to y 1260, so its lower edge lies on
    // the design top of 960.
    board->setPosition(kDesignCentreX, board->getContentSize().height / 2 + kDesignTop);
    // The dialog runs the wait, and the board is below it in the tree, so the captured pointer
    // stays valid while the action can fire. The target is captured by value because the board has
    // already been moved.
    runAction(Sequence::create(DelayTime::create(kEntryDelaySeconds), CallFunc::create([board, target] {
                                   slideIn(board, target);
                                   SoundManager::sharedSoundManager()->PlayEffect(kRewardSound);
                               })));
}

void UIDailyDialogLayer::onButton(const std::string& /*name*/) {
    close();
}
