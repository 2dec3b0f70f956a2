// The end of a won level, and of an arcade stage either way: play freezes, the records are kept
// locally and sent to the service, the life the level cost comes back, the next classic level opens,
// and then either the next arcade stage starts or a result panel follows. It runs once per level.
#include <algorithm>

#include "CLifeValueManager.h"
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/progress_timer.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/widget.h"
#include "game/CUserHeadNode.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kModalZ = 10;
constexpr int kLastLevel = 250;
// The limit is inclusive: keepClassicRecord still takes 30000, while 30001 is turned into 0 before
// it is compared, uploaded or stored.
constexpr int kHighestValidScore = 30000;
constexpr int kMaxLives = 20;
constexpr int kOutcomeWon = 0, kOutcomeRunLost = 1, kOutcomeRunCleared = 2;

// The life the level cost comes back when it is still owed, never past the cap.
void refundLife() {
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    // The flag is dropped before the cap is tested, so a debt is settled once even when nothing is
    // added: 19 lives become 20 and are saved, 20 stay 20.
    if (!lives->m_bExpendPending) return;
    lives->m_bExpendPending = false;
    if (lives->m_iCurLifeValue < kMaxLives) {
        ++lives->m_iCurLifeValue;
        lives->onSaveData();
    }
}

}  // namespace

// `won` counts only in arcade mode; in any other mode a call is handled as a win. Arcade play
// splits three ways: a lost run, a stage with another after it, and a run with no stage left.
void HelloWorld::GameSuccees(bool won) {
    // A UFO finishing after a winning cut, or a second settle, finds the level already over.
    if (m_bLevelOver) return;
    log("HelloWorld::GameSuccees(%d)", won ? 1 : 0);
    Scene* running = Director::getInstance()->getRunningScene();
    if (Node* warn = running ? running->getChildByName("timewarn") : nullptr) warn->setVisible(false);
    if (auto* pause = dynamic_cast<ui::Widget*>(getChildByTag(kPauseTag))) pause->setEnabled(false);
    m_bPlaying = false;
    if (m_pProgressRing) {
        m_pProgressRing->setPercentage(100);
        const Size ring = m_pProgressRing->getContentSize();
        if (Node* dot = m_pProgressRing->getChildByName("dot"))
            dot->setPosition(Vec2(ring.width / 2, ring.height / 2) + ringDotOffset(100));
    }
    if (m_pLbProgress) m_pLbProgress->setString("100");

    unschedule(schedule_selector(HelloWorld::levelTimeLimit));
    m_bLevelOver = true;
    // ufoFinish tests this flag and m_bLevelOver before it declares a win, and resumeFrameUpdate
    // restarts the frame update only while this one is set. Clearing it keeps a late UFO or a
    // tutorial tap from bringing the ended level back.
    m_bWinCheck = false;
    unscheduleUpdate();
    m_bStrokeArmed = false;
    m_bStrokeCrossed = false;
    // A cut that settled into the win behind the pause menu: the menu closes, play stays ended, and
    // the game layer runs again for the steps below.
    if (Node* overlay = getChildByName("tapToPlay")) backGameFromPause(overlay);

    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    m_pModalLayer = CSwallowTouchLayer::create(0);
    if (m_pModalLayer) addChild(m_pModalLayer.get(), kModalZ);
    removeChildByTag(kTutorialTag);
    // goNextArcadeLevel does nothing while this is false, so the jump to the next stage stays shut
    // until armArcadeSkip opens it.
    m_bTapSkip = false;

    CConfig* config = CConfig::GetInstance();
    // Copied before the index is stepped below, because keepArcadeRecord needs the stage just
    // played.
    const int stage = config->m_iArcadeIndex;
    SoundManager* sound = SoundManager::sharedSoundManager();
    int outcome = kOutcomeWon;
    if (config->m_iGameMode == ENM_MODE_ARCADE) {
        if (auto* head = dynamic_cast<CUserHeadNode*>(getChildByName("pChallengeUserHead")))
            head->doDestroy(won ? 1 : 0);
        if (!won) {
            outcome = kOutcomeRunLost;
        } else {
            // The index is moved on first so that GetCurArcadeLevelID answers for the next stage.
            // An id of 0 or less means there is none, and the index is then put back.
            ++config->m_iArcadeIndex;
            if (config->GetCurArcadeLevelID() > 0) {
                sound->PauseMusic();
                sound->PlayEffect("sound/success.mp3");
                config->m_iArcadeScore += m_iScore;
                // The skip is armed after 1 s and the sequence itself moves on at 3 s. Whichever
                // call of goNextArcadeLevel comes first in between clears the flag, so the later
                // one has no effect.
                runAction(Sequence::create(
                    DelayTime::create(1.0f), CallFunc::create([this] { armArcadeSkip(); }),
                    DelayTime::create(2.0f), CallFunc::create([this] { goNextArcadeLevel(); })));
                // Leaving here skips the result panel and the record keeping: an arcade run is
                // recorded once, when it ends.
                return;
            }
            --config->m_iArcadeIndex;
            log("街机模式通关啦！喜大普奔");
            outcome = kOutcomeRunCleared;
        }
    } else {
        showCheerPose();
    }
    m_iOutcome = outcome;
    if (outcome != kOutcomeRunLost) {
        sound->PauseMusic();
        sound->PlayEffect("sound/success.mp3");
    }
    config->m_bVideoReady = false;
    NativeUtils::IsCanshowUnityAds();
    // The panel opens at least 0.3 s later, while the records below are written within this same
    // call, so they are in place before it appears.
    runAction(Sequence::create(DelayTime::create(outcome == kOutcomeWon ? 1.0f : 0.3f),
                               CallFunc::create([this, outcome] { showResultPanel(outcome); })));
    removeChildByTag(kTutorialTag);
    config->m_iRecordScore = 0;
    config->m_iRecordLevel = 0;
    if (outcome == kOutcomeWon) {
        keepClassicRecord();
    } else {
        keepArcadeRecord(outcome, stage);
    }
}

void HelloWorld::keepClassicRecord() {
    CConfig* config = CConfig::GetInstance();
    CSNSManager* sns = CSNSManager::GetInstance();
    CUser* me = sns->GetMySelf();
    const int level = m_iLevelId;
    const bool known = me && level >= 1 && level <= kLastLevel;
    if (!known) log("HelloWorld::GameSuccees: level %d has no record", level);
    // Level 1 sits in slot 0 and level 250 in slot 249. The 0 given to an unknown level is only a
    // filler, since each use of the slot tests `known` first.
    const size_t index = known ? static_cast<size_t>(level - 1) : 0;
    // Read ahead of the upload further down, so it holds the rank from before this win.
    config->m_iPreRank = known ? me->m_vWorldRank[index] : 0;
    GameApplication::uMengSend(7, 0, 0, formatString("level_%d", level));
    m_bNewRecord = false;
    if (m_iScore > kHighestValidScore) {
        m_iScore = 0;
        NativeUtils::showToast("invalid data!");
    }
    // Only a strictly better score counts: with a best of 1200, another 1200 uploads nothing and
    // is no new record, while 1201 is both uploaded and stored.
    if (known && me->m_vScore[index] < m_iScore) {
        sns->ActionUploadScore(level, m_iScore);
        m_bNewRecord = true;
        me->m_vScore[index] = m_iScore;
    }
    // Progress is read from the best scores: a win whose score counted as nothing still passes the
    // level, with the least score (nothing is uploaded for it).
    if (known && me->m_vScore[index] < 1) me->m_vScore[index] = 1;
    config->m_iRecordLevel = level;
    config->m_iRecordScore = m_iScore;
    sns->OnSaveUserCacheData();
    refundLife();
    config->m_iOverLevel = level;
    config->m_iOverScore = m_iScore;
    if (level >= 1 && level < kLastLevel) config->m_iCurrentLevel = level + 1;
    // True only when the win opens the level right after the highest one offered. With 12 offered,
    // winning 12 makes the current level 13 and sets it; replaying 5 makes it 6 and does not.
    config->m_bNewLevelUnlocked = config->m_iCurrentLevel == config->m_iMaxOfferedLevel + 1;
}

void HelloWorld::keepArcadeRecord(int outcome, int stage) {
    CConfig* config = CConfig::GetInstance();
    CSNSManager* sns = CSNSManager::GetInstance();
    CUser* me = sns->GetMySelf();
    config->m_iPreRank = me ? me->m_iArcadeSort : 0;
    log("CConfig::GetInstance()->m_iPreRank == %d", config->m_iPreRank);
    // Stages count from 0, so the index equals the number of stages already cleared. Losing on
    // index 3 gives 3, and clearing the run there gives 4.
    int count = outcome == kOutcomeRunCleared ? stage + 1 : stage;
    const int total = config->m_iArcadeScore;
    m_bNewRecord = false;
    const int bestStage = me ? me->m_iArcadeLevel : 0;
    const int bestTotal = me ? me->m_iArcadeScore : 0;
    // More stages than the arcade list holds cannot be a real result; the count falls to 1 and
    // goes through the comparison below like any other.
    if (count > static_cast<int>(config->m_vArcadeLevels.size())) {
        count = 1;
        NativeUtils::showToast("invalid data!");
    }
    // A run shorter than the best one is reported but leaves the user's record alone. A missing
    // user is sent this way too, which is why the other branch uses `me` without a test.
    if (count < bestStage || !me) {
        config->m_iRecordLevel = count;
        config->m_iRecordScore = total;
    } else {
        // The stored total never drops. With a best of 5 stages and 9000 points, a run of 6 stages
        // and 8000 points is a new record by stages, yet 9000 is uploaded and kept.
        const int kept = std::max(total, bestTotal);
        sns->ActionArcadeUploadScore(1, count, kept);
        m_bNewRecord = count > bestStage || total > bestTotal;
        me->m_iArcadeLevel = count;
        me->m_iArcadeScore = kept;
        config->m_iRecordLevel = count;
        config->m_iRecordScore = kept;
    }
    sns->OnSaveUserCacheData();
    if (outcome == kOutcomeRunCleared) refundLife();
    config->m_iOverLevel = count;
    config->m_iOverScore = total;
    GameApplication::uMengSend(outcome == kOutcomeRunLost ? 6 : 7, 0, 0, "level_0");
}

void HelloWorld::armArcadeSkip() {
    m_bTapSkip = true;
}

void HelloWorld::goNextArcadeLevel() {
    if (!m_bTapSkip) return;
    m_bTapSkip = false;
    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    CConfig* config = CConfig::GetInstance();
    // The config is shared and outlives this scene, so points left in it would still be there when
    // the next stage starts.
    config->m_vDrawPoints.clear();
    config->m_vGangbanPoints.clear();
    config->m_bNewLevelUnlocked = false;
    stopEverything();
    goToNewGameScene();
}

void HelloWorld::showCheerPose() {
    for (Node* animal : m_vAnimals) {
        const int species = speciesOf(animal);
        // With the body disabled below, a creature that has no cheer walks on the spot.
        playCreatureMovement(animal, speciesCheers(species) ? "cheer0" : "walk0", true);
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(false);
        if (species == 5) {
            if (Node* dust = animal->getChildByName(kDustName)) dust->setVisible(false);
        }
    }
}
