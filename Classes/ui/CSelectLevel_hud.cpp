// The level map's head-up display: the own picture, lives and the time to the next life, coins,
// the notifications that refresh them, and the dialogs the map opens by itself.
#include <algorithm>
#include <string>

#include "CLifeValueManager.h"
#include "SoundManager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "game/CUserHeadNode.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "ui/CSelectLevel.h"
#include "ui/MapHud.h"
#include "ui/UIAdViewLayer.h"
#include "ui/UIDailyDialogLayer.h"
#include "ui/UIUserInfoLayer.h"

using namespace engine;

namespace {
constexpr float kTimerOffset = 110;
constexpr int kUserInfoZ = 10;
}  // namespace

void CSelectLevel::InitButton(Node* node) {
    CBuyLayer::GetInstance()->InitMyBtn(node, false);
}

void CSelectLevel::ShowUI() {
    // The icon node doubles as the mark that the display exists: a second call adds no second
    // avatar, labels or timer.
    if (m_pHeadIcon) return;
    const Vec2 vo = Director::getInstance()->getVisibleOrigin();
    float x = static_cast<int>(vo.x + 50);
    float y = static_cast<int>(910 - vo.y);

    ui::Button* avatar = ui::Button::create("ui_facebook/ui_fb_head_max.png");
    avatar->setScale(0.7f);
    avatar->setPressedActionEnabled(true);
    // onBtnBackClick opens the user card just for a sender with this tag.
    avatar->setTag(kAvatarTag);
    avatar->setPosition(x, y);
    avatar->addClickEventListener([this](Ref* sender) { onBtnBackClick(sender); });
    m_pUILayer->addChild(avatar, 1);
    // An empty holder for the player's picture. UpdateView fills it after a login and empties it
    // otherwise, leaving the button and its border untouched.
    m_pHeadIcon = Node::create();
    avatar->addChild(m_pHeadIcon);
    if (Sprite* frame = Sprite::create("ui_facebook/ui_fb_head_max_border.png")) {
        const Size& size = avatar->getContentSize();
        frame->setPosition(size.width / 2 - 2, size.height / 2 + 2);
        avatar->addChild(frame);
    }

    const MapHud::Labels labels = MapHud::Build(m_pUILayer, Vec2(x + 80, y + 20), kTimerOffset);
    // The labels are kept for the one-second tick and for showGold. OnPlayGame also uses the life
    // label's parent as the life icon.
    m_pLifeLabel = labels.life;
    m_pLifeTimeLabel = labels.lifeTime;
    m_pGoldLabel = labels.gold;
    // One call by hand fills the labels at once, as the schedule first fires after a second.
    onUpdateLifeTime(0);
    schedule(schedule_selector(CSelectLevel::onUpdateLifeTime), 1.0f);
    log("CSelectLevel::ShowUI()===========777");
}

void CSelectLevel::onUpdateLifeTime(float /*dt*/) {
    MapHud::Tick({m_pLifeLabel, m_pLifeTimeLabel, m_pGoldLabel});
}

// Does nothing until ShowUI has made the icon node, so a user change that arrives earlier is
// harmless here.
void CSelectLevel::UpdateView() {
    if (!m_pHeadIcon) return;
    CSNSManager* sns = CSNSManager::GetInstance();
    if (!sns->getIsFBLogined()) {
        m_pHeadIcon->removeAllChildren();
        return;
    }
    CUser* me = sns->GetMySelf();
    log("UIUserInfoLayer::UpdateView() pSelf->m_sName=%s", me->m_sName.c_str());
    CUserHeadNode::SetUserHeadUI(m_pHeadIcon, me);
}

void CSelectLevel::onBtnBackClick(Ref* sender) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || button->getTag() != kAvatarTag) return;
    if (UIUserInfoLayer* card = UIUserInfoLayer::create()) addChild(card, kUserInfoZ);
}

void CSelectLevel::OnUserChange(Ref* /*object*/) {
    CSNSManager* sns = CSNSManager::GetInstance();
    if (sns->getIsFBLogined()) {
        CConfig* config = CConfig::GetInstance();
        // Read before the line below overwrites it, as the level in an open panel may have to be
        // put back.
        const int offered = config->m_iCurrentLevel;
        // The playable limit is one past the account's best level, capped at the last level: a
        // best of 29 gives 30. If the open panel shows level 12, the current level becomes 30 for
        // BigMap and then 12 again. With a best of 5 the limit is 6, so 12 is not restored.
        m_iMaxLevel = std::min(CUser::kLevels, sns->GetMySelf()->m_iMaxLevel + 1);
        config->m_iCurrentLevel = m_iMaxLevel;
        BigMap();
        // A login from the rank board of an open prepare panel: "go" must still start the level the
        // panel shows, while the account has reached it.
        if (getChildByName(kPanelName) && offered <= m_iMaxLevel) config->m_iCurrentLevel = offered;
    }
    UpdateView();
}

void CSelectLevel::OnUpdateGold(Ref* /*object*/) {
    showGold();
}

void CSelectLevel::OnUpdateDaily(Ref* /*object*/) {
    UIDailyDialogLayer::ShowWhenDue(this);
    // The coin label is refreshed whether or not the daily dialog was due.
    showGold();
}

void CSelectLevel::showGold() {
    // There is no label before ShowUI, and a coin notification is then dropped. The tick that
    // ShowUI runs by hand is passed the label afterwards.
    if (m_pGoldLabel) m_pGoldLabel->setString(formatString("%d", CConfig::GetInstance()->m_iJinbiNum));
}

void CSelectLevel::checkPromotion(float /*dt*/) {
    // OnPlayGame sets m_bPlayPressed, so this call passes on whether the player has already
    // started a level.
    UIAdViewLayer::OpenOnce(this, m_bPlayPressed);
}
