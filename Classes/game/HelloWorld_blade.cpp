// The effect of every cut over its chord: a blade that flashes for half a second, or, while the saw
// has the steel rules off, a laser from the corner of the screen with the saw's sound.
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/animate.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/HelloWorld.h"
#include "game/LaserEffect.h"

using namespace engine;

namespace {

constexpr int kBladeZ = 1000;
constexpr float kBladeLength = 1.8f;
constexpr float kBladeWidth = 2.5f;
// A vertical chord is turned as one whose first point lies this much to the right.
constexpr float kVerticalNudge = 3;
const char* const kBladeFrames = "ui_res/o_blade%d.png";
constexpr int kBladeFrameCount = 5;
const char* const kBladeAnimation = "cut_blade";

}  // namespace

std::vector<std::string> HelloWorld::CutPictures() {
    std::vector<std::string> frames;
    for (int i = 1; i <= kBladeFrameCount; ++i) frames.push_back(formatString(kBladeFrames, i));
    return frames;
}

void HelloWorld::laserEffectShow(Vec2 from, Vec2 to) {
    if (!m_bSteelOn) {
        if (Scene* running = Director::getInstance()->getRunningScene()) {
            if (LaserEffect* laser = LaserEffect::createWithPos(from, to)) running->addChild(laser);
        }
        SoundManager::sharedSoundManager()->PlayEffect("sound/item_saw.mp3");
        return;
    }
    if (from.x == to.x) from.x += kVerticalNudge;
    const float angle = chordAngle(from, to);
    Sprite* blade = Sprite::create(formatString(kBladeFrames, 1));
    if (!blade) return;
    blade->setAnchorPoint(Vec2(0.5f, 0.5f));
    blade->setPosition((from + to) / 2);
    blade->setRotation(270 - angle);
    // The frames are put together at the first cut that finds them and kept for the others.
    AnimationCache* animations = AnimationCache::getInstance();
    Animation* frames = animations->getAnimation(kBladeAnimation);
    if (!frames && (frames = effectFrames(kBladeFrames, kBladeFrameCount)))
        animations->addAnimation(frames, kBladeAnimation);
    if (frames) {
        blade->runAction(Sequence::create(Animate::create(frames), RemoveSelf::create()));
    } else {
        blade->runAction(RemoveSelf::create());
    }
    log("angle %.1f", angle);
    const float length = from.distance(to);
    const float height = blade->getContentSize().height;
    const float stretch = height > 0 ? length / height : 0;
    blade->setScaleY(from.x > to.x ? -kBladeLength * stretch : kBladeLength * stretch);
    blade->setScaleX(kBladeWidth * stretch);
    m_pFieldLayer->addChild(blade, kBladeZ);
}
