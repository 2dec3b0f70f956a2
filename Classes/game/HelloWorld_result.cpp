// The result panels over the frozen play field: the success panel of a won classic level and the
// arcade panel at the end of a run. Each hangs under the running scene as three nodes named
// "success" (a swallowing layer, the holder that slides in, the panel of its scene file), carries
// the rank board, and raises the interstitial counter. Their count-ups live in
// HelloWorld_result_count.cpp.
#include "CSwallowTouchLayer.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/anim/particle_system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/helper.h"
#include "game/CreatureNodes.h"
#include "game/GamePopup.h"
#include "game/HelloWorld.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "ui/UIRankLayer.h"

using namespace engine;

namespace {

// resultPanel() walks this name down from the scene, so the layer, the holder and the panel must
// all carry it. Renaming one of them alone would leave the count-up timers without a panel.
constexpr const char* kPanelName = "success";
constexpr int kPanelLayerZ = 10;
constexpr int kRankBoardZ = 10;
constexpr int kRankBoardTag = 10086;
// Compared with m_iAdCounter after the panel has raised it. From 0, successive wins give 1, 2, 3
// and 4: the bonus button can appear at 3, and at 4 the success panel shows the interstitial and
// sets the counter back to 0.
constexpr int kVideoBonusAt = 3;
constexpr float kPanelHeight = 150;
// The armatures are numbered from 1, ani_animal_1 to ani_animal_10.
constexpr int kCreatureArmatures = 10;
const Vec2 kVideoBonusOffset(170, 0);

// Accepts a null panel, so callers can pass resultPanel() straight in and test only the node they
// get back.
Node* seek(Node* panel, const char* name) {
    return panel ? ui::seekNodeByName(panel, name) : nullptr;
}

// The new-record badge pops, with smoke behind it.
void popBadge(Node* badge) {
    if (!badge) return;
    badge->setVisible(true);
    // Read before the actions start, since both targets are relative to it: a badge at scale 1
    // grows to 2.2 and settles at 1.2, not at its old size.
    const float scale = badge->getScale();
    badge->runAction(
        Sequence::create(ScaleTo::create(0.05f, 2.2f * scale), ScaleTo::create(0.05f, 1.2f * scale)));
    if (ParticleSystemQuad* smoke = ParticleSystemQuad::create("ui_res/new_smoke.plist")) {
        // The smoke is a child of the badge, so half the badge's content size is its centre in the
        // child's coordinates.
        smoke->setPosition(Vec2(badge->getContentSize().width / 2, badge->getContentSize().height / 2));
        badge->addChild(smoke, -1);
    }
    SoundManager::sharedSoundManager()->PlayEffect("sound/succeed_new_record.mp3");
}

// A creature of the panel cheering in its holder.
void cheerIn(Node* holder, int number, const Vec2& at) {
    if (!holder) return;
    const std::string name = formatString("ani_animal_%d", number);
    // The armature's data has to be loaded before it can be created by name on the next line.
    loadAnimalArmature(name);
    Armature* creature = Armature::create(name);
    creature->setPosition(at);
    // Anchored at the middle of its bottom edge, so `at` is where the creature stands, not its
    // centre.
    creature->setAnchorPoint(Vec2(0.5f, 0));
    creature->getAnimation()->play("cheer0", -1, 1);
    holder->addChild(creature);
}

}  // namespace

// One step from the scene to the layer, then two more to the holder and the panel; a missing step
// gives null. Timers call this on each tick instead of keeping a pointer, so they notice when the
// panel has gone.
Node* HelloWorld::resultPanel() {
    Scene* running = Director::getInstance()->getRunningScene();
    Node* node = running ? running->getChildByName(kPanelName) : nullptr;
    for (int depth = 0; node && depth < 2; ++depth) node = node->getChildByName(kPanelName);
    return node;
}

// Outcome 0 is the won classic level. Other values go to the arcade panel, where 2 adds a stage
// and changes the title.
void HelloWorld::showResultPanel(int outcome) {
    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    // Cleared together with the removal, because the pointer may dangle once the parent has let
    // the layer go.
    m_pModalLayer = nullptr;
    if (outcome == 0) {
        showSuccessLayer();
    } else {
        showArcadeOverLayer(outcome);
    }
}

Node* HelloWorld::openResultFrame(const std::string& file, int panelZ) {
    Scene* running = Director::getInstance()->getRunningScene();
    CSwallowTouchLayer* layer = running ? CSwallowTouchLayer::create(128) : nullptr;
    if (!layer) return nullptr;
    running->addChild(layer, kPanelLayerZ, kPanelName);
    Node* panel = openGamePopup(layer, 1, kPanelName, file, kPanelName, panelZ);
    // Without its panel the layer would stay on the scene and go on swallowing touches, so it is
    // taken down again and the caller gets null.
    if (!panel) layer->removeFromParent();
    return panel;
}

// The panel must not be null: the button is added to it unchecked. Both result panels return early
// when openResultFrame() fails, and raise the counter before they call this.
void HelloWorld::offerVideoBonus(Node* panel) {
    CConfig* config = CConfig::GetInstance();
    if (config->m_iAdCounter != kVideoBonusAt || !config->m_bVideoReady) return;
    Node* gold = seek(panel, "gold");
    ui::Button* bonus = ui::Button::create("ui_res/btn_3000.png");
    // Sits 170 to the right of the gold figure, or of the panel's origin if the panel has no such
    // node.
    bonus->setPosition((gold ? gold->getPosition() : Vec2::ZERO) + kVideoBonusOffset);
    bonus->addClickEventListener([this](Ref* sender) { onClick(sender); });
    bonus->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.5f, 1.2f), ScaleTo::create(0.5f, 1.0f))));
    panel->addChild(bonus, 0, "videoAward");
}

void HelloWorld::addCoinBlink(Node* panel) {
    Node* icon = seek(panel, "game_golden_1_10");
    if (!icon) return;
    Sprite* blink = Sprite::create("ui_res/over_jinbi1.png");
    if (!blink) return;
    blink->setPosition(Vec2(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
    // Starts transparent. startBlink() later finds it by the name "blink" and fades it in and out;
    // stopBlink() makes it transparent again.
    blink->setOpacity(0);
    icon->addChild(blink, 0, "blink");
}

void HelloWorld::finishResultFrame(Node* panel) {
    if (Node* icon = seek(panel, "game_golden_1_10")) icon->setScale(1.3f);
    panel->setPositionY(kPanelHeight);
    // The panel's parent is the holder and the holder's parent is the swallowing layer. The rank
    // board goes on the layer, so it does not move with the holder.
    Node* layer = panel->getParent() ? panel->getParent()->getParent() : nullptr;
    if (UIRankLayer* board = layer ? UIRankLayer::create() : nullptr) {
        layer->addChild(board, kRankBoardZ, kRankBoardTag);
        board->RunBoardMove(-10, kPanelHeight + 80 - 30);
    }
    // Scheduled on this node, as the count-ups are, and not on the play layer, which is paused two
    // lines below.
    scheduleOnce(schedule_selector(HelloWorld::stopRecordingLater), 1.6f);
    // The layer's pause is not relied on to reach its children: the flash gets its own call here,
    // and showSuccessLayer() pauses the creatures and clouds one by one.
    if (Node* flash = m_pPlayLayer->getChildByName("faguang")) flash->pause();
    m_pPlayLayer->pause();
}

// `middle` is the one button in which the panels differ, "success_next" or "success_retry". All
// four buttons end in onClick().
void HelloWorld::bindResultButtons(Node* panel, const char* middle) {
    const auto click = [this](Ref* sender) { onClick(sender); };
    for (const char* name : {"success_back", middle, "success_share"})
        bindPopupButton(panel, name, true, click);
    bindPopupButton(panel, "success_share_0", false, click);
}

void HelloWorld::showSuccessLayer() {
    CConfig* config = CConfig::GetInstance();
    // Raised before the panel is opened, so a win whose panel cannot be opened still counts.
    config->m_iAdCounter += 1;
    m_bOutsideShape = false;
    SoundManager::sharedSoundManager()->PlayMusic("sound/win.mp3");
    // A snapshot from before cancelShow() can store this win's stars. The reveal, the star coins
    // and cancelShow() all measure new stars against it, so it has to be taken first.
    m_iSavedStars = savedStarsOfLevel();

    Node* panel = openResultFrame("Succeed.csb", 0);
    if (!panel) return;
    if (Node* decoration = seek(panel, "zhuangshi_2")) decoration->setLocalZOrder(-1);
    if (auto* icon = dynamic_cast<Sprite*>(seek(panel, "game_golden_1_10")))
        icon->setTexture("ui_res/over_jinbi.png");
    if (Node* arma = seek(panel, "arma")) {
        loadAnimalArmature("ani_ufo1");
        Armature* ufo = Armature::create("ani_ufo1");
        ufo->getAnimation()->playWithIndex(0, -1, 1);
        arma->addChild(ufo);
    }
    const int first = engine::rand() % kCreatureArmatures + 1;
    cheerIn(seek(panel, "ani1"), first, Vec2(0, -3));
    // The neighbour of the first creature, wrapping from 10 to 1, so the two always differ: 4
    // gives 4 and 5, 10 gives 10 and 1.
    cheerIn(seek(panel, "ani2"), first + 1 > kCreatureArmatures ? 1 : first + 1, Vec2(0, -10));
    // Stars from earlier wins are visible at once. scoreShow() looks for hidden stars only, so it
    // reveals just the ones this win adds.
    for (int k = m_iSavedStars; k >= 1; --k)
        if (Node* star = seek(panel, formatString("star_%d", k).c_str())) star->setVisible(true);

    m_iCoinSoundId = 0;
    // countUpGold() adds to these two, so anything left from an earlier panel would be counted
    // into this one.
    m_iShownGold = 0;
    m_fGoldCarry = 0;
    m_iStarGold = 0;
    setPopupText(panel, "gold", "0");
    if (config->m_iAdCounter <= kVideoBonusAt) {
        offerVideoBonus(panel);
        addCoinBlink(panel);
        scheduleOnce(schedule_selector(HelloWorld::startSuccessCountUp), 1.0f);
    } else {
        if (m_bNewRecord) {
            if (Node* badge = seek(panel, "new_1")) badge->setVisible(true);
        }
        // With the interstitial on screen nothing is counted up: stars and coins are settled at
        // once. The panel must already hang in the scene, as cancelShow() ignores its argument and
        // looks the panel up itself.
        cancelShow(panel);
        NativeUtils::showAds(true);
        config->m_iAdCounter = 0;
    }
    // Level ids start at 1 and m_vScore at 0, so level 1 reads entry 0. An id outside the table
    // shows 0 instead of reading past it.
    const bool known = m_iLevelId >= 1 && m_iLevelId <= CUser::kLevels;
    const CUser* me = CSNSManager::GetInstance()->GetMySelf();
    setPopupText(panel, "best", formatString("%d", known ? me->m_vScore[m_iLevelId - 1] : 0));
    setPopupText(panel, "score", formatString("%d", m_iScore));
    bindResultButtons(panel, "success_next");
    if (config->m_iPreRank < 0) config->m_iPreRank = 0;
    finishResultFrame(panel);

    for (Node* animal : m_vAnimals) {
        if (PhysicsBody* body = animal->getPhysicsBody()) body->setEnabled(false);
        animal->pause();
    }
    for (ParticleSystem* cloud : m_vPiClouds) cloud->pause();
}

void HelloWorld::showArcadeOverLayer(int outcome) {
    CConfig* config = CConfig::GetInstance();
    config->m_iAdCounter += 1;
    for (const char* name : {"m_pLbScore", "m_pLbLevel"})
        if (Node* label = getChildByName(name)) label->setVisible(false);
    m_bOutsideShape = false;
    SoundManager::sharedSoundManager()->PlayMusic("sound/win.mp3");

    Node* panel = openResultFrame("ui_facebook/UIGameOverLayer.csb", 1);
    if (!panel) return;
    if (auto* layer = dynamic_cast<CSwallowTouchLayer*>(panel->getParent()->getParent()))
        layer->setSelectorAndTarget(this, callfuncN_selector(HelloWorld::cancelShow), panel);
    offerVideoBonus(panel);

    int stages = config->m_iArcadeIndex;
    if (auto* title = dynamic_cast<Sprite*>(seek(panel, "ui_lb_result"))) {
        title->setVisible(true);
        if (outcome == 2) title->setTexture("ui_res/ui_lb_congrats.png");
    }
    // Outcome 2 counts the current stage as well: at index 4 the panel shows 5, otherwise 4.
    if (outcome == 2) ++stages;
    const CUser* me = CSNSManager::GetInstance()->GetMySelf();
    setPopupText(panel, "score", formatString("%d", stages));
    setPopupText(panel, "best", formatString("%d", me->m_iArcadeLevel));
    setPopupText(panel, "score_0", formatString("%d", config->m_iArcadeScore));
    setPopupText(panel, "score_1", formatString("%d", me->m_iArcadeScore));
    log("街机模式结束m_iGoldPro = %d", m_iGoldPro);

    addCoinBlink(panel);
    setPopupText(panel, "gold", "0");
    m_iShownGold = 0;
    m_fGoldCarry = 0;
    // Hidden at first; only showNewRecordBadge() brings it up, when its timer fires.
    if (Node* badge = seek(panel, "new_1")) badge->setVisible(false);
    // A new record gets the first 0.6 s to itself: the badge pops at 0.6 s and the coins start at
    // 1.2 s. Without one the coins start at 0.6 s.
    if (m_bNewRecord) {
        scheduleOnce(schedule_selector(HelloWorld::showNewRecordBadge), 0.6f);
        scheduleOnce(schedule_selector(HelloWorld::startArcadeCountUp), 1.2f);
    } else {
        scheduleOnce(schedule_selector(HelloWorld::startArcadeCountUp), 0.6f);
    }
    bindResultButtons(panel, "success_retry");
    finishResultFrame(panel);
}

// Finds the panel anew, as a timer passes only its time step. If the panel has gone, the null runs
// through seek() and popBadge() without effect. startSuccessCountUp() also calls it directly.
void HelloWorld::showNewRecordBadge(float /*dt*/) {
    popBadge(seek(resultPanel(), "new_1"));
}

void HelloWorld::stopRecordingLater(float /*dt*/) {
    NativeUtils::stopRecording();
}
