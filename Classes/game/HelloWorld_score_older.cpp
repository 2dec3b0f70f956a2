// Older forms of the scoring display that nothing in the game calls any more: a label countdown, a
// straight progress bar whose cut-off section drops away, a flash along a cut, ripples and the coin
// reward of a cut counted in whole percent. Kept whole, so that they still do what they did.
#include <algorithm>

#include "GameApplication.h"
#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/base/log.h"
#include "engine/render/animate.h"
#include "engine/render/clipping_node.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "engine/text/bmfont.h"
#include "engine/text/label.h"
#include "game/CGameFail.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kCoinCap = 999999;
constexpr int kOldCountdownZ = 9;
constexpr float kBarLength = 533;

}  // namespace

void HelloWorld::TimeAdd() {
    Label* label = Label::createWithBMFont("res/font.fnt", "");
    // Without a label the countdown is not started at all; TimeShow still tests for it, since it
    // looks the label up by name on every tick.
    if (!label) return;
    label->setAnchorPoint(Vec2(0.5f, 0));
    label->setColor(Color3B::WHITE);
    label->setScale(0.8f);
    m_pPlayLayer->addChild(label, kOldCountdownZ, "kengDaojishi");
    schedule(schedule_selector(HelloWorld::TimeShow), 1.0f);
}

// Takes one second off the level's time on each tick and, at zero, ends the level: the creatures
// change movement, touches are blocked and the fail scene follows two seconds later.
void HelloWorld::TimeShow(float /*dt*/) {
    auto* label = m_pPlayLayer->getChildByName<Label*>("kengDaojishi");
    --m_iTimeLeft;
    if (label) label->setString(formatString("%d s", std::max(0, m_iTimeLeft)));
    // The equality makes the warning fire once, on the tick from 11 to 10. The label then swings
    // between 1.1 and 0.8, the scale TimeAdd gave it.
    if (m_iTimeLeft == 10) {
        GameTimeTen();
        if (label) {
            label->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.5f, 1.1f), ScaleTo::create(0.5f, 0.8f))));
        }
    }
    if (m_iTimeLeft > 0) return;

    // The tick is unscheduled first, so the failure below is carried out once and the time does
    // not run on below zero.
    unschedule(schedule_selector(HelloWorld::TimeShow));
    if (Node* bar = getChildByName("zadananniu")) bar->setVisible(false);
    unscheduleUpdate();
    for (Node* animal : m_vAnimals) {
        // The creature tagged 896 plays movement 6, the others movement 2.
        if (auto* armature = dynamic_cast<Armature*>(animal))
            armature->getAnimation()->playWithIndex(animal->getTag() == 896 ? 6 : 2);
    }
    blockTouches(0);
    SoundManager* sound = SoundManager::sharedSoundManager();
    sound->PauseMusic();
    sound->PlayEffect("sound/fail.mp3");
    const bool arcade = CConfig::GetInstance()->m_iGameMode == ENM_MODE_ARCADE;
    // An arcade run is reported as level 0, whatever m_iLevelId holds.
    GameApplication::uMengSend(6, 0, 0, formatString("level_%d", arcade ? 0 : m_iLevelId));
    if (Sprite* failed = Sprite::createWithSpriteFrameName("levelfailed.png")) {
        const Size window = Director::getInstance()->getWinSize();
        failed->setPosition(Vec2(window.width / 2, window.height / 2));
        // The sign goes after one second, a second before the fade to the fail scene begins.
        failed->runAction(Sequence::create(DelayTime::create(1.0f), RemoveSelf::create()));
        addChild(failed, kOldCountdownZ);
    }
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([] {
                                   Director::getInstance()->replaceScene(TransitionFade::create(
                                       1.0f, CGameFail::createScene(), Color3B::WHITE));
                               })));
}

// Cuts the section between two positions out of a copy of the bar and lets it fall. The positions
// may come in either order and are clamped to the bar: 600 and 400 give the stretch from 400 to
// 533.
void HelloWorld::ProgressBarDropDown(int from, int to) {
    Sprite* bar = Sprite::createWithSpriteFrameName("game_jindu_bg.png");
    if (!bar) return;
    const float height = bar->getContentSize().height;
    const float left = std::clamp(static_cast<float>(std::min(from, to)), 0.0f, kBarLength);
    const float right = std::clamp(static_cast<float>(std::max(from, to)), 0.0f, kBarLength);
    DrawNode* stencil = DrawNode::create();
    const std::vector<Vec2> quad = {Vec2(left, 0), Vec2(right, 0), Vec2(right, height), Vec2(left, height)};
    stencil->drawPolygon(quad, Color4F::GREEN, 0, Color4F::GREEN);
    ClippingNode* section = ClippingNode::create(stencil);
    // With its anchor at the lower left corner the bar shares the stencil's origin, so the clip
    // shows exactly the stretch from left to right.
    bar->setAnchorPoint(Vec2::ZERO);
    section->addChild(bar);
    // Centres the bar on a width of 640, its left end at 53.5, with its upper edge at 960 less the
    // visible origin.
    section->setPosition(
        Vec2((640 - kBarLength) / 2, 960 - height - Director::getInstance()->getVisibleOrigin().y));
    addChild(section, kOldCountdownZ);
    PicDropDownAvtion1(section);
}

// Turns and moves the node at the same time. The hop of 0.2 s and the fall of 0.6 s add up to the
// 0.8 s of the rotation, so the node is removed just as the turn ends, 160 below where it began.
void HelloWorld::PicDropDownAvtion1(Node* node) {
    if (!node) return;
    node->runAction(RotateBy::create(0.8f, 50));
    node->runAction(Sequence::create(
        EaseSineOut::create(MoveBy::create(0.2f, Vec2(0, 40))),
        Spawn::create(EaseSineIn::create(MoveBy::create(0.6f, Vec2(0, -200))), FadeOut::create(0.6f)),
        RemoveSelf::create()));
}

// Plays a short flash at the midpoint of the cut from a to b. Frames 2 to 9 at 0.04 s take 0.32 s
// and the fade 0.6 s, so the sprite removes itself after 0.92 s.
void HelloWorld::DaoGuan(Vec2 a, Vec2 b) {
    const char* frames =
        CConfig::GetInstance()->m_iLevelCol2 == 3 ? "qiege/fire_%d.png" : "qiege/water_%d.png";
    Sprite* flash = Sprite::create(formatString(frames, 2));
    if (!flash) return;
    Animation* animation = Animation::create();
    for (int frame = 2; frame <= 9; ++frame) animation->addSpriteFrameWithFile(formatString(frames, frame));
    animation->setDelayPerUnit(0.04f);
    flash->setPosition((a + b) / 2);
    flash->runAction(
        Sequence::create(Animate::create(animation), FadeOut::create(0.6f), RemoveSelf::create()));
    addChild(flash, kOldCountdownZ);
}

// Sizes two ripples by the difference between the last entries of the two area histories. It reads
// the entries without removing them, while JinbiUp takes them off, so for the same cut it has to
// run before JinbiUp.
void HelloWorld::ShuiWen(Vec2 point) {
    if (m_vAreaHistory.empty() || m_vCutAreaHistory.empty()) return;
    // A difference of 6000 gives a scale of 1.5, and from 15000 on the scale stays at 3.
    const float scale =
        std::min(3.0f, static_cast<float>(m_vAreaHistory.back() - m_vCutAreaHistory.back()) / 6000 + 0.5f);
    for (float delay : {0.1f, 0.3f}) {
        Sprite* ripple = Sprite::createWithSpriteFrameName("game_shuiwen.png");
        if (!ripple) return;
        ripple->setPosition(point);
        ripple->setScale(0.1f);
        // Each ripple stays hidden through its delay, or it would stand on the field as a small
        // still image; the second starts 0.2 s after the first.
        ripple->setVisible(false);
        ripple->runAction(Sequence::create(DelayTime::create(delay), Show::create(),
                                           Spawn::create(ScaleTo::create(1.0f, scale), FadeOut::create(1.0f)),
                                           RemoveSelf::create()));
        addChild(ripple, kOldCountdownZ);
    }
}

// Pays for the latest entry in the area histories and then removes it. An empty history or a plate
// without area pays nothing, which also keeps the division below away from zero.
void HelloWorld::JinbiUp(Vec2 /*point*/) {
    if (m_vAreaHistory.empty() || m_vCutAreaHistory.empty() || m_fInitArea <= 0) return;
    const int share =
        static_cast<int>((m_vAreaHistory.back() - m_vCutAreaHistory.back()) * 100 / m_fInitArea);
    int coins = 1;
    if (share > 10) {
        // The square is divided by 10 in whole numbers before the scaling. On a plate of 180000 a
        // share of 20 gives 400 / 10 * 0.5 = 20 coins, and a share of 45 gives 101, cut to 100.
        coins = std::min(100, static_cast<int>(share * share / 10 * 0.5f * m_fInitArea / 180000));
    } else if (share > 5) {
        coins = 2;
    }
    CConfig* config = CConfig::GetInstance();
    // The cap holds for the balance alone; m_iJinbiUpCount grows by the full reward even when the
    // balance is already at 999999.
    config->m_iJinbiNum = std::min(kCoinCap, config->m_iJinbiNum + coins);
    config->m_iJinbiUpCount += coins;
    // Both lists lose their last entry together, so that their ends go on describing the same cut.
    m_vAreaHistory.pop_back();
    m_vCutAreaHistory.pop_back();
}

// Shows one coin of a series, with i setting its place in line: coin 0 rises at once and coin 3
// after 0.3 s. Each rises by 70 in 0.41 s, fades in 0.3 s and then removes itself.
void HelloWorld::JInbiUpTimes(int i, Vec2 point) {
    Armature* coin = Armature::create("ani_coin");
    coin->setPosition(point);
    coin->setScale(0.6f);
    coin->getAnimation()->playWithIndex(0);
    coin->runAction(Sequence::create(DelayTime::create(0.1f * i), MoveBy::create(0.41f, Vec2(0, 70)),
                                     FadeOut::create(0.3f), RemoveSelf::create()));
    addChild(coin, 4);
}
