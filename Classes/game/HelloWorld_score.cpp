// The settle of a cut: what the cut removed, the score and coins it earns, the progress ring at the
// top of the play field and the win test 0.8 s later; and the switch of the level countdown.
#include <algorithm>
#include <cmath>
#include <memory>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/physics/shape.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kRingZ = 5;
constexpr float kRingTop = 910;
constexpr float kRingLift = 7;
constexpr float kDotRadius = 19;
constexpr float kPi = 3.14159265358979f;
const Color3B kProgressColour(139, 236, 231);
constexpr float kSettleSeconds = 0.8f;
constexpr float kFlashSeconds = 1.0f;
constexpr float kJinbiHookSeconds = 0.4f;
// The length of the progress bar the share is measured on, and how much of it the plate may keep.
constexpr float kBarLength = 533;
constexpr float kBarShare = 0.8f;
// The goal level 1 is won at, whatever its table says.
constexpr float kFirstLevelGoal = 0.45f;
// The highest goal that leaves something to cut.
constexpr float kHighestGoal = 0.99f;
constexpr int kDroppedPieceTag = 777;
const Vec2 kDroppedPieceShift(320, 480);
constexpr int kBadgeZ = 100;
constexpr float kBadgeCellW = 45, kBadgeCellH = 65;
constexpr float kBadgeSeconds = 0.8f;

// The area of every kept piece's polygon, in list order.
float keptArea(const Vector<ClippingNode*>& pieces) {
    float area = 0;
    for (ClippingNode* piece : pieces) {
        PhysicsBody* body = piece->getPhysicsBody();
        if (PhysicsShape* shape = body ? body->getFirstShape() : nullptr) area += shape->getArea();
    }
    return area;
}

// The goal as a share that the division in the progress can use.
float usableGoal(float goal) {
    if (goal < kHighestGoal) return goal;
    log("HelloWorld: a level goal of %f leaves nothing to cut; %f is used", goal, kHighestGoal);
    return kHighestGoal;
}

struct ScoreTier {
    float upToShare;  // percent, inclusive
    float multiplier;
    int coins;
};
constexpr ScoreTier kTiers[] = {{10, 1, 1}, {20, 1.5f, 25}, {30, 2, 40}, {1e30f, 3, 100}};

}  // namespace

Vec2 HelloWorld::ringDotOffset(float percentage) {
    const float a = percentage * kPi / 50;
    return Vec2(kDotRadius * std::sin(a), kDotRadius * std::cos(a));
}

void HelloWorld::InitProgressBarBottom() {
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    Sprite* background = Sprite::create("ui_res/probg.png");
    if (!background) background = Sprite::create();
    background->setPosition(Vec2(320, kRingTop - origin.y));
    addChild(background, kRingZ, "probg");
    const Size backSize = background->getContentSize();

    m_pProgressRing = ProgressTimer::create(Sprite::create("ui_res/pro.png"));
    m_pProgressRing->setType(ProgressTimer::Type::RADIAL);
    m_pProgressRing->setPercentage(0);
    m_pProgressRing->setPosition(Vec2(backSize.width / 2, backSize.height / 2) + Vec2(0, kRingLift));
    background->addChild(m_pProgressRing);
    const Size ringSize = m_pProgressRing->getContentSize();
    const Vec2 centre(ringSize.width / 2, ringSize.height / 2);

    if (Sprite* flash = Sprite::create("ui_res/proget.png")) {
        flash->setPosition(centre - Vec2(0, backSize.height / 2 + flash->getContentSize().height / 2));
        flash->setVisible(false);
        m_pProgressRing->addChild(flash, 0, "eff");
    }
    if (Sprite* dot = Sprite::create("ui_res/prodot.png")) {
        dot->setPosition(centre + ringDotOffset(0));
        m_pProgressRing->addChild(dot, 0, "dot");
    }
    m_pLbProgress = Label::createWithTTF("0", "font.TTF", 18);
    m_pLbProgress->setPosition(centre);
    m_pLbProgress->setColor(kProgressColour);
    m_pLbProgress->setScale(0.9f);
    m_pProgressRing->addChild(m_pLbProgress);
}

void HelloWorld::PicDropDownAvtion(Node* node) {
    if (!node) return;
    Vec2 sum;
    int counted = 0;
    for (Node* child : node->getChildren()) {
        PhysicsBody* body = child->getPhysicsBody();
        if (child->getName() == "none") {
            // the cut's draw node marks the layer; it is no piece
        } else if (child->getTag() == kDroppedPieceTag && body && body->getFirstShape()) {
            sum += body->getFirstShape()->getCenter() + kDroppedPieceShift;
            ++counted;
        } else {
            sum += child->getPosition();
            ++counted;
        }
        if (body) body->removeFromWorld();
    }

    geneNewPercent();
    // Nothing fell: there is no centre to score at or shatter from.
    if (counted > 0) {
        m_ptLastCutCenter = sum / static_cast<float>(counted);
        UseBoon(m_ptLastCutCenter);
    }

    node->setVisible(false);
    if (m_pDownNode1) {
        m_pDownNode1->setVisible(false);
        m_pDownNode1->runAction(RemoveSelf::create());
    }
    // The cut that moves the tutorial on is counted by the tutorial itself, when its last spotlight
    // closes; by the time this settle would count it, the tutorial is a step further.
    const auto tutorialCounts = std::make_shared<bool>(false);
    node->runAction(Sequence::create(CallFuncN::create([this, tutorialCounts](Node* falling) {
                                         falling->setVisible(false);
                                         if (m_iLevelId != 1 || m_iFreshStep != 2) return;
                                         *tutorialCounts = true;
                                         NewLeaderHelp(falling);
                                     }),
                                     DelayTime::create(kSettleSeconds),
                                     CallFunc::create([this, tutorialCounts] {
                                         if (!*tutorialCounts) updateProgress();
                                     }),
                                     RemoveSelf::create()));

    // A stone the cut left off the plate goes with its holder.
    for (size_t i = 0; i < m_vStones.size();) {
        Node* stone = m_vStones.at(i);
        const Vec2 at = stone->getParent() ? stone->getParent()->convertToWorldSpace(stone->getPosition())
                                           : stone->getPosition();
        if (IsPointInsideShape(at, m_vShapePoints)) {
            ++i;
            continue;
        }
        stone->removeFromParent();
        m_vStones.erase(i);
        if (i < m_vStoneHolders.size()) {
            m_vStoneHolders.at(i)->removeFromParent();
            m_vStoneHolders.erase(i);
        }
    }

    if (Node* flash = m_pProgressRing ? m_pProgressRing->getChildByName("eff") : nullptr) {
        flash->stopAllActions();
        flash->setVisible(true);
        flash->runAction(Sequence::create(DelayTime::create(kFlashSeconds), Hide::create()));
    }
    if (counted > 0) runAction(CallFunc::create([this] { burstCutPiece(); }));
    if (m_iLevelId >= 3) {
        node->runAction(Sequence::create(DelayTime::create(kJinbiHookSeconds),
                                         CallFuncN::create([this](Node* n) { JinbiPosition(n); })));
    }
}

void HelloWorld::geneNewPercent() {
    const float kept = keptArea(m_vKeptPieces);
    // What left the plate since the last count: the pieces of this cut that fell, counted once.
    m_fCutArea = m_fLastKeptArea - kept;
    m_fLastKeptArea = kept;
    if (m_fInitArea <= 0) {
        log("HelloWorld::geneNewPercent: the plate had no area; the progress stays %d", m_iProgress);
        return;
    }
    const float goal = usableGoal(CConfig::GetInstance()->m_fLevelGoal);
    int d = static_cast<int>((1 - (1 - kept / m_fInitArea) * kBarShare) * kBarLength);
    const float dGoal = (1 - (1 - goal) * kBarShare) * kBarLength;
    if (d < dGoal) d = static_cast<int>(dGoal);
    int e = static_cast<int>(100 - static_cast<double>(kBarLength - d) /
                                       static_cast<double>(kBarLength - dGoal) * 100);
    e = std::clamp(e, 0, 100);
    m_iProgress = 100 - e;
}

void HelloWorld::UseBoon(Vec2 centre) {
    if (m_bLevelOver) return;
    float share = m_fInitArea > 0 ? m_fCutArea * 100 / m_fInitArea : 0;
    share = std::trunc(share * 1000) / 1000;

    Scene* running = Director::getInstance()->getRunningScene();
    if (running) running->removeChildByName("scoreLb");

    const ScoreTier* tier = kTiers;
    while (share > tier->upToShare) ++tier;
    m_iGoldPro += tier->coins;
    const float product = m_fScoreBase * share * tier->multiplier;
    const int gain = std::max(1, static_cast<int>(static_cast<double>(product) / 100));
    m_iScore += gain;
    if (m_pLbScore) m_pLbScore->setString(formatString("%d", m_iScore + m_iArcadeScoreIn));

    // A cut of more than a tenth shows what it earned where it fell, until the next scoring.
    if (share <= kTiers[0].upToShare || !running) return;
    const bool large = share > kTiers[2].upToShare;
    Label* badge =
        Label::createWithCharMap(large ? "ui_res/num3.png" : "ui_res/num2.png", static_cast<int>(kBadgeCellW),
                                 static_cast<int>(kBadgeCellH), '/');
    if (!badge) return;
    badge->setString(formatString("/%d", gain));
    if (!large) badge->setScale(0.8f);
    if (Label* under = Label::createWithCharMap("ui_res/num4.png", static_cast<int>(kBadgeCellW),
                                                static_cast<int>(kBadgeCellH), '/')) {
        under->setString(badge->getString());
        under->setAnchorPoint(Vec2::ZERO);
        under->setPosition(Vec2(0, 1));
        badge->addChild(under, -1, 1);
    }
    badge->setPosition(centre);
    badge->runAction(Sequence::create(MoveBy::create(kBadgeSeconds, Vec2(0, 40)), RemoveSelf::create()));
    running->addChild(badge, kBadgeZ, "scoreLb");
}

void HelloWorld::updateProgress() {
    m_fRemainArea = keptArea(m_vKeptPieces);
    ShowProgressBar(0, 0);
}

void HelloWorld::ShowProgressBar(int /*from*/, int /*to*/) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/game_score.mp3");
    const float goal = m_iLevelId == 1 ? kFirstLevelGoal : usableGoal(CConfig::GetInstance()->m_fLevelGoal);
    if ((m_iProgress > 99 || m_fRemainArea <= m_fInitArea * goal) && m_bWinCheck && m_bFailStop) {
        // The win is declared once, whatever settles after it.
        m_bWinCheck = false;
        m_iProgress = 100;
        GameSuccees(true);
    }
    if (!m_pProgressRing) return;
    m_pProgressRing->setPercentage(static_cast<float>(m_iProgress));
    const Size ringSize = m_pProgressRing->getContentSize();
    if (Node* dot = m_pProgressRing->getChildByName("dot"))
        dot->setPosition(Vec2(ringSize.width / 2, ringSize.height / 2) +
                         ringDotOffset(static_cast<float>(m_iProgress)));
    if (m_pLbProgress) m_pLbProgress->setString(formatString("%d", m_iProgress));
    if (Node* background = m_pProgressRing->getParent()) {
        background->stopAllActions();
        background->setScale(1);
        background->runAction(Sequence::create(ScaleBy::create(0.2f, 1.2f), ScaleBy::create(0.2f, 1 / 1.2f)));
    }
}

void HelloWorld::IsTimePause(bool pause) {
    if (!m_bTimeLimitOn) return;
    if (pause) {
        unschedule(schedule_selector(HelloWorld::levelTimeLimit));
    } else {
        schedule(schedule_selector(HelloWorld::levelTimeLimit), 1.0f);
    }
}

void HelloWorld::JinbiPosition(Node* /*node*/) {}
