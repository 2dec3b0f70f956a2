// The props on the bar: their starts, cool-down rings and ends, holding them while the game is
// paused and dropping them when the level fails.
#include "GameApplication.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "shop/PropTable.h"

using namespace engine;

namespace {
// The same key has to go to schedule() and unschedule(), so jindutiao(), tickRing() and
// dropRunning() share these two constants.
constexpr const char* kDianjuTick = "scheduleFuncDianju";
constexpr const char* kShalouTick = "scheduleFunc";
// The ring carries this name as well as kRingTag: tickRing() finds it by tag, dropRunning()
// removes it by name.
constexpr const char* kRingName = "meifannao";
constexpr const char* kSnowName = "timeprop";
constexpr int kSnowTimerTag = 1;
// Must outlast the ring: at 1.1 percent per 0.1 s tick it empties on tick 91, after about 9.1 s.
constexpr float kDianjuSeconds = 10;
constexpr float kQiqiuSeconds = 2;
// At 0.5 percent per 0.1 s tick the hourglass ring takes 200 ticks, about 20 s, so it is gone
// before this time-up.
constexpr float kShalouSeconds = 22;

// The index goes into kPropTable unchecked, so callers must pass one of the ENM_PROP values.
void sendPropEvent(int index) {
    GameApplication::uMengSend(kPropTable[index].analyticsId, 0, 0,
                               formatString("level_%d", CConfig::GetInstance()->m_iCurrentLevel));
}

void playTimeOver(CPropBarGame& game) {
    if (game.IsPlayRunning()) SoundManager::sharedSoundManager()->PlayEffect("sound/game_timeover.mp3");
}
}  // namespace

// The ring and the time-up run side by side: jindutiao() starts the ticking that drains the ring,
// while the delayed call ends the prop. Both are given the button, the node that isPause() pauses
// through m_vRunningProps.
void CBuyLayer::startDianju(ui::Button* button) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/item_jiguang.mp3");
    sendPropEvent(ENM_PROP_DIANJU);
    setButtonsEnabled(false);
    m_vRunningProps.pushBack(button);
    jindutiao(button);
    after(button, kDianjuSeconds, [this, button] { DianjuTimeUp(button); });
}

// This prop has no ring and does not enter m_vRunningProps, so isPause() and PropHidde() pass it
// by. The layer is copied into a local so that QiqiuOver() releases the very layer that was paused
// here, even if m_pGameLayer has changed by then.
void CBuyLayer::startQiqiu() {
    sendPropEvent(ENM_PROP_QIQIU);
    Node* layer = m_pGameLayer;
    m_pGame->IsTimePause(layer, true);
    setButtonsEnabled(false);
    after(layer, kQiqiuSeconds, [this, layer] { QiqiuOver(layer); });
}

void CBuyLayer::ShaLouJianxie(int show) {
    // The size check makes the at(ENM_PROP_SHALOU) below valid; with no layer or a bar still
    // incomplete nothing is started.
    if (!m_pGameLayer || m_vPropBtns.size() < kPropKinds) {
        log("CBuyLayer::ShaLouJianxie: no prop bar");
        return;
    }
    setButtonsEnabled(false);

    // The loading scene preloads the snow; a level entered another way loads it here.
    ArmatureDataManager* armatures = ArmatureDataManager::getInstance();
    if (!armatures->getArmatureData("ani_snow")) armatures->addArmatureFileInfo("Animal/ani_snow.ExportJson");
    Armature* snow = Armature::create("ani_snow");
    snow->setPosition(320, 480);
    m_pGameLayer->addChild(snow, 4, kSnowName);
    snow->getAnimation()->playWithIndex(0);
    SoundManager::sharedSoundManager()->PlayEffect("sound/FRE.mp3");
    // The delayed steps of the snow hang on a child of the armature, so they end with it and do
    // not reach a removed one. ShaLouTimeUp() finds this node again by its tag.
    Node* timer = Node::create();
    snow->addChild(timer, 0, kSnowTimerTag);
    // Animation 0 opens the effect, and after 1.3 s animation 1 loops until ShaLouTimeUp() plays
    // animation 2.
    after(timer, 1.3f, [snow] { snow->getAnimation()->playWithIndex(1, -1, 1); });
    sendPropEvent(ENM_PROP_SHALOU);

    ui::Button* hourglass = m_vPropBtns.at(ENM_PROP_SHALOU);
    m_vRunningProps.pushBack(hourglass);
    jindutiao(hourglass);
    if (show != 0) {
        const Vec2 o = visibleOrigin();
        // A move still running would carry the button away from the position set below, so it is
        // stopped first.
        stopMove(hourglass);
        hourglass->setVisible(true);
        hourglass->setPosition(600 - o.x, o.y + 190);
    }
    SoundManager::sharedSoundManager()->PlayEffect("sound/item_BOOM.mp3");
    after(hourglass, kShalouSeconds, [this, hourglass] { ShaLouTimeUp(hourglass); });
}

// Puts a full ring in the middle of the button and starts its ticking every 0.1 s. The button's
// tag picks the speed: the ENM_PROP_DIANJU button drains by 1.1 a tick, any other button by 0.5.
void CBuyLayer::jindutiao(ui::Button* button) {
    ProgressTimer* ring = ProgressTimer::create(Sprite::create("ui_res/daojucd.png"));
    ring->setType(ProgressTimer::Type::RADIAL);
    ring->setReverseDirection(true);
    ring->setPercentage(100);
    const Size& size = button->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    button->addChild(ring, 1, kRingTag);
    ring->setName(kRingName);
    if (button->getTag() == kFirstPropTag + ENM_PROP_DIANJU) {
        button->schedule([this, button](float) { scheduleFuncDianju(button); }, 0.1f, kDianjuTick);
    } else {
        button->schedule([this, button](float) { scheduleFunc(button); }, 0.1f, kShalouTick);
    }
}

void CBuyLayer::scheduleFunc(Node* button) {
    tickRing(button, 0.5, kShalouTick);
}

void CBuyLayer::scheduleFuncDianju(Node* button) {
    tickRing(button, 1.1, kDianjuTick);
}

// Takes one step off the ring and ends the schedule named by key once nothing is left. With step
// 1.1 the ring goes 100, 98.9, 97.8 and so on, and tick 91 reaches about -0.1, which stops the
// ticking and removes the ring.
void CBuyLayer::tickRing(Node* button, double step, const char* key) {
    auto* ring = dynamic_cast<ProgressTimer*>(button->getChildByTag(kRingTag));
    // Without a ring there is nothing left to drain, so the tick cancels itself.
    if (!ring) {
        button->unschedule(key);
        return;
    }
    const float left = static_cast<float>(static_cast<double>(ring->getPercentage()) - step);
    ring->setPercentage(left);
    // The test reads the local value, so it does not depend on how the ring stores a percentage
    // below zero.
    if (left <= 0) {
        button->unschedule(key);
        ring->removeFromParent();
    }
}

void CBuyLayer::DianjuTimeUp(ui::Button* button) {
    // A time-up left over from an earlier level's bar touches nothing of this one.
    if (!m_vPropBtns.contains(button)) return;
    setButtonsEnabled(true);
    writeCountLabel(ENM_PROP_DIANJU);
    PropUseOver(ENM_PROP_DIANJU);
    playTimeOver(*m_pGame);
    // With the bag closed a finished prop does not stay on screen: it is put back at its resting
    // place and hidden.
    if (m_bBagClosed) {
        const Vec2 o = visibleOrigin();
        stopMove(button);
        button->setPosition(600 - o.x, o.y + 60);
        button->setVisible(false);
        // Two running props mean the hourglass is still counting, so it slides to its new place.
        // The count still includes this button, which is why the erase comes last.
        if (m_vRunningProps.size() == 2) {
            runMove(m_vPropBtns.at(ENM_PROP_SHALOU), MoveTo::create(0.5f, Vec2(600 - o.x, o.y + 175)));
        }
    }
    m_vRunningProps.eraseObject(button);
}

void CBuyLayer::QiqiuOver(Node* layer) {
    // The pause is lifted before the check, so the layer that was paused gets released even when
    // the bar now belongs to another one.
    m_pGame->IsTimePause(layer, false);
    if (layer != m_pGameLayer) return;
    setButtonsEnabled(true);
    writeCountLabel(ENM_PROP_QIQIU);
    PropUseOver(ENM_PROP_QIQIU);
}

void CBuyLayer::ShaLouTimeUp(ui::Button* button) {
    if (!m_vPropBtns.contains(button)) return;
    setButtonsEnabled(true);
    writeCountLabel(ENM_PROP_SHALOU);
    PropUseOver(ENM_PROP_SHALOU);
    playTimeOver(*m_pGame);
    if (auto* snow = dynamic_cast<Armature*>(m_pGameLayer->getChildByName(kSnowName))) {
        snow->getAnimation()->playWithIndex(2);
        if (Node* timer = snow->getChildByTag(kSnowTimerTag)) {
            // The closing animation gets one second, then the armature goes and takes its timer
            // child along.
            after(timer, 1, [snow] { snow->removeFromParentAndCleanup(true); });
        }
    }
    m_vRunningProps.eraseObject(button);
    if (m_bBagClosed) {
        const Vec2 o = visibleOrigin();
        stopMove(button);
        button->setPosition(600 - o.x, o.y + 60);
        button->setVisible(false);
    }
}

void CBuyLayer::writeCountLabel(int index) {
    // A negative index turns into a huge size_t and fails this test too.
    if (static_cast<size_t>(index) < m_vPropNumLabels.size()) {
        m_vPropNumLabels.at(index)->setString(CConfig::GetInstance()->IntToString(propCount(index)));
    }
}

// Refreshes the next-level state for whatever index comes in, then swaps the button's picture: a
// count of 0 gives the grey one, 1 or more the normal one. The index is checked against both the
// table and the buttons built so far.
void CBuyLayer::PropUseOver(int index) {
    refreshNextLevel();
    if (index < 0 || index >= kPropKinds || static_cast<size_t>(index) >= m_vPropBtns.size()) return;
    const STPropInfo& prop = kPropTable[index];
    m_vPropBtns.at(index)->loadTextureNormal(propCount(index) > 0 ? prop.normal : prop.grey);
}

// Pausing the buttons themselves holds the ring ticks scheduled on them; resuming lets the rings
// go on from the percentage they had.
void CBuyLayer::isPause(bool pause) {
    for (ui::Button* button : m_vRunningProps) {
        if (pause) {
            button->pause();
        } else {
            button->resume();
        }
    }
}

// Ends the running props early and reports which they were: 1 for the ENM_PROP_DIANJU button, 2
// for the hourglass, 3 for both, 0 for none or when hide is false.
int CBuyLayer::PropHidde(bool hide) {
    if (!hide || m_vPropBtns.size() < kPropKinds) return 0;
    ui::Button* saw = m_vPropBtns.at(ENM_PROP_DIANJU);
    ui::Button* hourglass = m_vPropBtns.at(ENM_PROP_SHALOU);
    // dropRunning() shrinks m_vRunningProps, so each branch returns right after its drops and the
    // size is not tested again on the changed list.
    if (m_vRunningProps.size() == 1) {
        if (m_vRunningProps.at(0) == saw) {
            dropRunning(saw, 90, kDianjuTick);
            return 1;
        }
        if (m_vRunningProps.at(0) == hourglass) {
            dropRunning(hourglass, 90, kShalouTick);
            return 2;
        }
        return 0;
    }
    if (m_vRunningProps.size() == 2) {
        dropRunning(saw, 75, kDianjuTick);
        dropRunning(hourglass, 60, kShalouTick);
        return 3;
    }
    return 0;
}

// Takes a prop off without the label, picture and sound updates of a normal time-up. The tick is
// cancelled together with the ring it drains.
void CBuyLayer::dropRunning(ui::Button* button, float y, const char* tickKey) {
    const Vec2 o = visibleOrigin();
    stopMove(button);
    button->setPosition(600 - o.x, o.y + y);
    button->setVisible(false);
    m_vRunningProps.eraseObject(button);
    button->unschedule(tickKey);
    button->removeChildByName(kRingName, true);
}
