// The final failure: the revival is given up and the failure popup opens with its rank board, once
// per level. In arcade mode the run ends through the level end instead.
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/base/log.h"
#include "engine/ui/helper.h"
#include "game/CreatureNodes.h"
#include "game/GamePopup.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "ui/UIRankLayer.h"

using namespace engine;

namespace {

constexpr int kModalZ = 800;
constexpr int kRankBoardTag = 10086;
constexpr int kRankBoardZ = 10;
// The test is strictly greater, so a counter of 3 passes without an ad, while 4 shows one and sets
// the counter back to 0.
constexpr int kInterstitialAfter = 3;
constexpr float kPopupY = 200;
const char* const kUfo = "ani_ufo1";

// The UFO's landing on the failure popup: straight down, or after its fast intro.
void landUfo(Node* holder, bool intro) {
    // The armature's data has to be loaded before create looks it up by name. With the intro this
    // function runs twice, and the second pass builds a fresh UFO, so the speed scale set below
    // does not carry over to the landing.
    loadAnimalArmature(kUfo);
    Armature* ufo = Armature::create(kUfo);
    holder->addChild(ufo);
    if (!intro) {
        ufo->getAnimation()->playWithIndex(2);
        SoundManager::sharedSoundManager()->PlayEffect("sound/fail_down.mp3");
        return;
    }
    ufo->getAnimation()->playWithIndex(1);
    ufo->getAnimation()->setSpeedScale(2.5f);
    ufo->getAnimation()->setMovementEventCallFunc(
        [holder](Armature* first, MovementEventType type, const std::string&) {
            if (type == MovementEventType::START) return;
            first->getAnimation()->setMovementEventCallFunc(nullptr);
            landUfo(holder, false);
            // The first UFO leaves through an action rather than at once, because this callback is
            // still running inside its animation. The second one is already in the holder by then,
            // so there is no gap between them.
            first->runAction(RemoveSelf::create());
        });
}

}  // namespace

// Gives up the revival for good. The flag lets the body run once, however many paths lead here. A
// non-zero ufoIntro plays the UFO's fast intro before it lands.
void HelloWorld::SkipToFail(int ufoIntro) {
    if (m_bFinalFailure) return;
    m_bFinalFailure = true;
    m_bWaitVideo = false;
    unschedule(schedule_selector(HelloWorld::ShowTime));
    m_pReviveCountLabel = nullptr;
    // The layer may still be there from an earlier popup, in which case it is emptied and used
    // again. Creation can fail, so later uses test the pointer.
    if (!m_pModalLayer) {
        m_pModalLayer = CSwallowTouchLayer::create(128);
        if (m_pModalLayer) addChild(m_pModalLayer.get(), kModalZ);
    }
    if (m_pModalLayer) m_pModalLayer->removeAllChildrenWithCleanup(true);

    CConfig* config = CConfig::GetInstance();
    // Arcade leaves here, after the modal layer was emptied but before the ad, the popup and the
    // stored result.
    if (config->m_iGameMode == ENM_MODE_ARCADE) {
        GameSuccees(false);
        return;
    }
    if (config->m_iAdCounter > kInterstitialAfter) {
        NativeUtils::showAds(true);
        config->m_iAdCounter = 0;
    }
    GameApplication::uMengSend(6, 0, 0, formatString("level_%d", m_iLevelId));
    m_bCanCut = true;
    m_bFailStop = true;
    m_bStrokeArmed = true;

    Node* popup = openGamePopup(m_pModalLayer.get(), 0, "Lose2", "Lose_2.csb", "Lose2", 0);
    if (popup) {
        if (Node* title = ui::seekNodeByName(popup, "failed_2")) {
            title->setScale(0.7f);
            title->setPositionX(title->getPositionX() - 15);
        }
        if (Node* arma = ui::seekNodeByName(popup, "arma")) landUfo(arma, ufoIntro != 0);
        for (const char* name : {"lose2_back", "lose2_retry", "lose2_share"})
            bindPopupButton(popup, name, true, [this](Ref* sender) { onClick(sender); });
        popup->setPositionY(kPopupY);
    }
    SoundManager::sharedSoundManager()->PlayMusic("sound/lose.mp3");
    config->m_iPreRank = -1;
    if (UIRankLayer* board = m_pModalLayer ? UIRankLayer::create() : nullptr) {
        m_pModalLayer->addChild(board, kRankBoardZ, kRankBoardTag);
        // The second argument works out as 200 + 80 - 100 + 27 = 207, so the board follows kPopupY
        // when the popup is moved.
        board->RunBoardMove(-10, kPopupY + 80 - 100 + 27);
    }
    config->m_iOverLevel = m_iLevelId;
    config->m_iOverScore = m_iScore;
    // The delayed stop is an action of this layer. Leaving through onHomeClicked cancels it with
    // stopAllActions, which is why that method stops the recording itself.
    runAction(
        Sequence::create(DelayTime::create(0.2f), CallFunc::create([] { NativeUtils::stopRecording(); })));
}
