// The shatter of a cut: the cut-off part breaks into fragments and a few coins that fly into the
// progress ring. The coins are only shown; the level's coins come from the scoring.
#include "engine/base/random.h"

#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"

using namespace engine;

namespace {

// The whole flight: a quarter (0.2 s) for the kick, an eighth (0.1 s) hanging still and five
// eighths (0.5 s) along the curve. The burst is removed after the same time, so the shares must
// keep adding up to one for both to end together.
constexpr float kFlightSeconds = 0.8f;
constexpr float kRingTop = 910;
constexpr int kPieceZ = 3;
constexpr int kBurstZ = 2;
const char* const kBurstArmature = "duang1";

struct ShatterSize {
    int fragments;
    int coinChoices;  // coins are engine::rand() % this (none for 0)
};

// By the share of the plate the cut removed.
ShatterSize shatterSize(float share) {
    // The bounds differ: a share equal to 0.05f still gets the smallest shatter, one equal to 0.1f
    // already gets nine fragments.
    if (share <= 0.05f) return {3, 0};
    if (share < 0.1f) return {6, 2};
    if (share < 0.3f) return {9, 3};
    return {12, 4};
}

// An offset from -100 to 99, given a non-negative random number.
int spread() {
    return engine::rand() % 200 - 100;
}

}  // namespace

void HelloWorld::burstCutPiece() {
    // Without an initial area the share counts as 0, which avoids a division by zero and gives
    // three fragments and no coins.
    const float share = m_fInitArea > 0 ? m_fCutArea / m_fInitArea : 0;
    const ShatterSize size = shatterSize(share);
    // The test keeps the modulo from dividing by zero. Four choices mean 0 to 3 coins, so even the
    // largest cut may show none.
    const int coins = size.coinChoices > 0 ? engine::rand() % size.coinChoices : 0;
    const Vec2 from = m_ptLastCutCenter;
    const Vec2 ring(320, kRingTop - Director::getInstance()->getVisibleOrigin().y);

    const auto fly = [&](Sprite* sprite, const char* name) {
        if (!sprite) return;
        sprite->setPosition(from);
        sprite->setRotation(static_cast<float>(engine::rand() % 100));
        addChild(sprite, kPieceZ, name);
        const Vec2 kick(static_cast<float>(spread()), static_cast<float>(spread()));
        BezierConfig path;
        // The kick has already moved the sprite here when the curve starts, so this control point
        // coincides with the curve's start; the second lies halfway to the ring, shifted sideways
        // only.
        path.controlPoint_1 = from + kick;
        path.controlPoint_2 = (ring + path.controlPoint_1) / 2 + Vec2(static_cast<float>(spread()), 0);
        path.endPosition = ring;
        sprite->runAction(Sequence::create(EaseSineOut::create(MoveBy::create(kFlightSeconds / 4, kick)),
                                           DelayTime::create(kFlightSeconds / 8),
                                           EaseSineIn::create(BezierTo::create(kFlightSeconds * 5 / 8, path)),
                                           RemoveSelf::create()));
    };
    for (int i = 0; i < size.fragments; ++i) {
        Sprite* fragment = Sprite::create(formatString("ui_res/cube%d_%d.png", m_iTheme, engine::rand() % 3));
        // Scales run from 0.8 to 1.3 in steps of 0.1.
        if (fragment) fragment->setScale(static_cast<float>(engine::rand() % 6 + 8) / 10);
        fly(fragment, "fragment");
    }
    for (int i = 0; i < coins; ++i) fly(Sprite::create("ui_res/coin.png"), "coin");

    // Sounds 1, 2 and 3 take turns: a count of 4 plays number 2.
    SoundManager::sharedSoundManager()->PlayEffect(
        formatString("sound/game_suilie%d.mp3", m_iShatterCount % 3 + 1));
    loadAnimalArmature(kBurstArmature);
    if (Armature* burst = Armature::create(kBurstArmature)) {
        burst->setPosition(from);
        addChild(burst, kBurstZ, kBurstArmature);
        burst->getAnimation()->playWithIndex(0);
        burst->runAction(Sequence::create(DelayTime::create(kFlightSeconds), RemoveSelf::create()));
    }
    ++m_iShatterCount;
}
