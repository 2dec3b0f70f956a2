// The result panels' figures: the success panel's star reveal and its two coin count-ups, the skip
// that settles stars and star coins at once, the arcade panel's run-coin count-up and the sparks
// that fly into the coin icon. A count-up reaches its target in 36 frames per 0.6 s of its length,
// however small the target: the fraction of a coin is carried from frame to frame.
#include <algorithm>
#include <cmath>
#include <limits>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/particle_system.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "engine/ui/helper.h"
#include "game/GamePopup.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

// Coins for each newly earned star. scoreShow() also passes it as the speed of the sparks, so
// changing it changes their flight too.
constexpr int kStarCoins = 500;
// countUpGold() counts calls and ignores the time step, so at 30 frames per second the same count
// takes 1.2 s.
constexpr float kFramesPerCount = 36;  // 0.6 s at 60 frames per second
constexpr float kSparkScale = 16.0f / 45.0f;
constexpr int kSparkZ = 10;

Node* seek(Node* panel, const char* name) {
    return panel ? ui::seekNodeByName(panel, name) : nullptr;
}

Node* starNode(Node* panel, int k) {
    return seek(panel, formatString("star_%d", k).c_str());
}

// `k` must be 1 to 3. Anything else gets the third threshold, so callers have to stop at 3
// themselves.
int starThreshold(int k) {
    const CConfig* config = CConfig::GetInstance();
    return k == 1 ? config->m_iStarScore1 : k == 2 ? config->m_iStarScore2 : config->m_iStarScore3;
}

// The coin icon's blink stops and turns transparent.
void stopBlink(Node* panel) {
    Node* icon = seek(panel, "game_golden_1_10");
    Node* blink = icon ? icon->getChildByName("blink") : nullptr;
    if (!blink) return;
    // The fades must stop before the opacity is set, or the running one would overwrite the 0 on
    // its next step.
    blink->stopAllActions();
    blink->setOpacity(0);
}

void startBlink(Node* panel) {
    Node* icon = seek(panel, "game_golden_1_10");
    Node* blink = icon ? icon->getChildByName("blink") : nullptr;
    if (!blink) return;
    // One blink takes 0.6 s and repeats until stopBlink() ends it.
    blink->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.3f), FadeOut::create(0.3f))));
}

void showGold(Node* panel, int figure) {
    if (panel) setPopupText(panel, "gold", formatString("%d", figure));
}

}  // namespace

// The highest star whose threshold is met, an exact hit included: with thresholds 100, 200 and
// 300, a score of 200 gives 2 and 99 gives 0.
int HelloWorld::starsEarned() const {
    int stars = 0;
    for (int k = 1; k <= 3; ++k)
        if (m_iScore >= starThreshold(k)) stars = k;
    return stars;
}

// Measured against the stored record, not the m_iSavedStars snapshot, so it falls to 0 once
// cancelShow() has stored the earned stars.
int HelloWorld::newStarCoins() const {
    return starCoinsAbove(savedStarsOfLevel());
}

int HelloWorld::savedStarsOfLevel() const {
    const int saved = CConfig::GetInstance()->ReturnDefault(formatString("tovi_star%d", m_iLevelId));
    // Keeps a stray stored value within the three stars that the panel and the coin sum can
    // handle.
    return std::clamp(saved, 0, 3);
}

int HelloWorld::starCoinsAbove(int savedStars) const {
    // Winning again with fewer stars than saved gives 0, not a negative sum. Saved 1 and earned 3
    // gives 1000.
    return std::max(0, starsEarned() - savedStars) * kStarCoins;
}

// One frame of a count-up; true once the target is reached. `frames` must not be 0. For target 10
// over 36 frames the step is about 0.28: three calls add nothing and carry 0.83, the fourth
// reaches 1.11, adds 1 and carries 0.11. A target of 0 is reached on the first call.
bool HelloWorld::countUpGold(int target, float frames) {
    const float step = static_cast<float>(target) / frames + m_fGoldCarry;
    const int whole = static_cast<int>(std::floor(step));
    m_fGoldCarry = step - static_cast<float>(whole);
    m_iShownGold += whole;
    if (m_iShownGold < target) return false;
    // The last step can overshoot, so the figure is set to the exact target, and the carry is
    // cleared for the next count-up.
    m_iShownGold = target;
    m_fGoldCarry = 0;
    return true;
}

void HelloWorld::stopCoinSound() {
    AudioEngine::getInstance()->stopEffect(m_iCoinSoundId);
}

// GoldUpdatePro() counts the level's coins in about 0.6 s, and the first star comes at 0.8 s. The
// order matters, because GoldUpdate() goes on from the same m_iShownGold and m_fGoldCarry.
void HelloWorld::startSuccessCountUp(float /*dt*/) {
    schedule(schedule_selector(HelloWorld::GoldUpdatePro));
    if (m_iSavedStars < starsEarned()) schedule(schedule_selector(HelloWorld::scoreShow), 0.8f);
    m_iCoinSoundId = SoundManager::sharedSoundManager()->PlayEffect("sound/game_PointUp.mp3");
    Node* panel = resultPanel();
    startBlink(panel);
    if (m_bNewRecord) showNewRecordBadge(0);
}

void HelloWorld::GoldUpdatePro(float /*dt*/) {
    Node* panel = resultPanel();
    if (countUpGold(m_iGoldPro, kFramesPerCount)) {
        unschedule(schedule_selector(HelloWorld::GoldUpdatePro));
        // With new stars to come, sound and blink run on, and GoldUpdate() ends them.
        if (starsEarned() <= m_iSavedStars) {
            stopCoinSound();
            stopBlink(panel);
        }
    }
    showGold(panel, m_iShownGold);
}

void HelloWorld::scoreShow(float /*dt*/) {
    Node* panel = resultPanel();
    if (!panel) {
        // Drops every timer of this node, not just this one, as there is no panel left to update.
        unscheduleAllCallbacks();
        return;
    }
    // Finds the lowest star that is earned but still hidden. Each tick reveals one, so the stars
    // appear 0.8 s apart.
    int k = 1;
    while (k <= 3 &&
           !(m_iScore >= starThreshold(k) && starNode(panel, k) && !starNode(panel, k)->isVisible()))
        ++k;
    if (k > 3) {
        unschedule(schedule_selector(HelloWorld::scoreShow));
        return;
    }
    Node* star = starNode(panel, k);
    if (ParticleSystemQuad* boom = ParticleSystemQuad::create("ui_res/star_boom.plist")) {
        boom->setPosition(Vec2(star->getContentSize().width / 2, star->getContentSize().height / 2));
        star->addChild(boom, -1);
    }
    star->setVisible(true);
    const float scale = star->getScale();
    // Lifted by 30 and enlarged, then dropped back in 0.05 s. The scale was read beforehand, so
    // the star ends at its original size and place.
    star->setPosition(star->getPosition() + Vec2(0, 30));
    star->setScale(scale * 1.8f);
    star->runAction(Spawn::create(MoveBy::create(0.05f, Vec2(0, -30)), ScaleTo::create(0.05f, scale)));
    if (k > m_iSavedStars) {
        schedule(schedule_selector(HelloWorld::GoldUpdate));
        Node* icon = seek(panel, "game_golden_1_10");
        if (icon) AnimateLifeExpend(panel, star->getPosition(), icon->getPosition(), kStarCoins);
    }
    SoundManager::sharedSoundManager()->PlayEffect("sound/succeed_star2.mp3");
    // Stops right after the last earned star. The test for 3 comes first, as starThreshold(4)
    // would return the third star's value again.
    if (k == 3 || m_iScore < starThreshold(k + 1)) unschedule(schedule_selector(HelloWorld::scoreShow));
}

void HelloWorld::GoldUpdate(float /*dt*/) {
    // Keeps the frame count above 0, which countUpGold() divides by.
    const int stars = std::max(1, starsEarned());
    // The full sum, coins already shown included. With 1 star saved, 3 earned and 40 level coins
    // it is 1040 over 108 frames, about 9.6 a frame; starting from 40, it takes 104 frames.
    const int target = starCoinsAbove(m_iSavedStars) + m_iGoldPro;
    Node* panel = resultPanel();
    if (countUpGold(target, kFramesPerCount * static_cast<float>(stars))) {
        unschedule(schedule_selector(HelloWorld::GoldUpdate));
        stopCoinSound();
        stopBlink(panel);
    }
    showGold(panel, m_iShownGold);
}

void HelloWorld::cancelShow(Node* /*node*/) {
    // The arcade panel has no stars to settle, and its count-up runs on a timer of its own.
    if (CConfig::GetInstance()->m_iGameMode == ENM_MODE_ARCADE) return;
    // The pending one-shot start is cancelled too, or it would start counting over the settled
    // figures.
    for (SEL_SCHEDULE timer :
         {schedule_selector(HelloWorld::startSuccessCountUp), schedule_selector(HelloWorld::scoreShow),
          schedule_selector(HelloWorld::GoldUpdate), schedule_selector(HelloWorld::GoldUpdatePro)})
        unschedule(timer);
    stopCoinSound();
    Node* panel = resultPanel();
    stopBlink(panel);
    if (panel) setPopupText(panel, "score", formatString("%d", m_iScore));
    // Summed afresh from 0 on each call, so calling this twice does not pay the stars twice.
    m_iStarGold = 0;
    for (int k = 1; k <= 3; ++k) {
        if (m_iScore < starThreshold(k)) continue;
        if (Node* star = starNode(panel, k)) star->setVisible(true);
        // Stars already on record are neither stored nor paid again. With 1 saved and 3 earned, 2
        // and then 3 are written, so the highest remains, and 1000 coins are added.
        if (k <= m_iSavedStars) continue;
        CConfig::GetInstance()->SetDefault(formatString("tovi_star%d", m_iLevelId), k);
        m_iStarGold += kStarCoins;
    }
    m_iShownGold = m_iStarGold + m_iGoldPro;
    m_fGoldCarry = 0;
    showGold(panel, m_iShownGold);
}

// The saved total plus the last stage's coins, less the total at the start of the run: 500 + 30 -
// 420 gives 110.
int HelloWorld::arcadeRunCoins() const {
    const CConfig* config = CConfig::GetInstance();
    // Summed wide: a saved total near the largest int plus the last stage's coins must not overflow.
    const long long coins =
        static_cast<long long>(config->m_iJinbiNum) + m_iGoldPro - config->m_iArcadeStartGold;
    return static_cast<int>(
        std::clamp<long long>(coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void HelloWorld::startArcadeCountUp(float /*dt*/) {
    // A run without coins gets no sound, blink or sparks, and the figure stays at the "0" the
    // panel was opened with.
    if (arcadeRunCoins() <= 0) return;
    Node* panel = resultPanel();
    m_iCoinSoundId = SoundManager::sharedSoundManager()->PlayEffect("sound/game_PointUp.mp3");
    startBlink(panel);
    Node* from = seek(panel, "score");
    Node* icon = seek(panel, "game_golden_1_10");
    if (from && icon) AnimateLifeExpend(panel, from->getPosition(), icon->getPosition(), 300);
    schedule(schedule_selector(HelloWorld::GoldArcadeUpdate));
}

void HelloWorld::GoldArcadeUpdate(float /*dt*/) {
    Node* panel = resultPanel();
    if (!panel) {
        unscheduleAllCallbacks();
        return;
    }
    if (countUpGold(arcadeRunCoins(), kFramesPerCount)) {
        unschedule(schedule_selector(HelloWorld::GoldArcadeUpdate));
        stopCoinSound();
        stopBlink(panel);
    }
    showGold(panel, m_iShownGold);
}

// Sends four sparks, each a sprite with a streak, along curves from `from` to `to`, both in the
// parent's coordinates. `speed` is distance per second: 450 at speed 500 takes 0.9 s, and short
// ways still take 0.3 s.
void HelloWorld::AnimateLifeExpend(Node* parent, Vec2 from, Vec2 to, float speed) {
    if (!parent || speed <= 0) return;
    CConfig* config = CConfig::GetInstance();
    const float seconds = std::max(0.3f, from.distance(to) / speed);
    for (int i = 0; i < 4; ++i) {
        const float x1 = static_cast<float>(config->GetRandom(300, 500));
        const float x2 = static_cast<float>(config->GetRandom(-300, -100));
        const float y = static_cast<float>(config->GetRandom(-200, 300));
        BezierConfig path;
        // The first two sparks swing out to the right and then left, the other two the opposite
        // way.
        path.controlPoint_1 = from + (i < 2 ? Vec2(x1, y) : Vec2(x2, y));
        path.controlPoint_2 = from + (i < 2 ? Vec2(x2, y + 100) : Vec2(x1, y + 100));
        path.endPosition = to;
        // Varied by up to 0.2 s either way, so the sparks do not all arrive together.
        const float length = std::max(0.0f, seconds + static_cast<float>(config->GetRandom(-2, 2)) * 0.1f);
        Node* flyers[2] = {Sprite::create("ui_res/stareff.png"),
                           MotionStreak::create(0.3f, 1, 16, Color3B::WHITE, "ui_res/stareff1.png")};
        if (flyers[0]) flyers[0]->setScale(kSparkScale);
        for (Node* flyer : flyers) {
            if (!flyer) continue;
            flyer->setPosition(from);
            // Sprite and streak get the same path and length, so the streak follows its sprite.
            // Each removes itself on arrival, so no one has to keep track of them.
            flyer->runAction(Sequence::create(BezierTo::create(length, path), RemoveSelf::create()));
            parent->addChild(flyer, kSparkZ);
        }
    }
}
