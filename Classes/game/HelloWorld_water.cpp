// The water along the plate: a strip under every edge that plays the theme's "wave0" frames, in a
// draw node that the level build places under the plate.
#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/render/animate.h"
#include "engine/render/draw_node.h"
#include "engine/render/sprite.h"
#include "game/HelloWorld.h"
#include "game/LineGeometry.h"

using namespace engine;

namespace {

const char* const kWaveAnimation = "wave0";
constexpr int kWaveFrames = 11;
constexpr float kWaveFrameSeconds = 1.0f / 7;
const Vec2 kWaterOffset(0, -22);
// A strip reaches this far past its edge, and its picture is this wide.
constexpr float kWaveOverlap = 20;
constexpr float kWaveWidth = 200;
constexpr int kWaveActionTag = 7;

}  // namespace

void HelloWorld::initShadow() {
    if (!m_pWaterNode) {
        Animation* wave = Animation::create();
        for (int frame = 1; frame <= kWaveFrames; ++frame)
            wave->addSpriteFrameWithFile(formatString("qiege/wave/wave%d_%d.png", m_iTheme, frame));
        wave->setDelayPerUnit(kWaveFrameSeconds);
        AnimationCache::getInstance()->addAnimation(wave, kWaveAnimation);
        m_pWaterNode = DrawNode::create();
        m_pFieldLayer->addChild(m_pWaterNode, -1, "m_pWaterNode");
    }
    m_pWaterNode->setPosition(m_ptPlateOrigin + kWaterOffset);
    m_pWaterNode->stopAllActions();
    m_pWaterNode->removeAllChildrenWithCleanup(true);
    m_pWaterNode->clear();
}

void HelloWorld::drawShadow(std::vector<Vec2> points) {
    m_oWavePieces.begin(m_pWaterNode);
    m_pWaterNode->clear();
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = points[i == 0 ? 0 : i - 1];
        const Vec2& b = points[i == 0 ? n - 1 : i];
        bool made = false;
        Node* strip = m_oWavePieces.take({kWavePiece, 0, {a, b}}, [&] {
            made = true;
            return drawShadowWave(a, b, m_pWaterNode);
        });
        // Every strip starts its waves again with the rebuild, as a new one does.
        if (strip && !made) startWaves(strip);
    }
    m_oWavePieces.end();
}

Sprite* HelloWorld::drawShadowWave(Vec2 a, Vec2 b, Node* parent) {
    Sprite* strip = Sprite::create();
    parent->addChild(strip, -1);
    startWaves(strip);
    strip->setPosition(b + (a - b) / 2);
    strip->setScaleX((a.distance(b) + kWaveOverlap) / kWaveWidth);
    strip->setRotation(360 - getAngle(b.x, b.y, a.x, a.y));
    return strip;
}

void HelloWorld::startWaves(Node* strip) {
    Animation* wave = AnimationCache::getInstance()->getAnimation(kWaveAnimation);
    if (!wave || wave->getFrames().empty()) {
        strip->stopAllActions();
        return;
    }
    // A strip that plays these waves already plays them again from the first frame.
    auto* playing = dynamic_cast<RepeatForever*>(strip->getActionByTag(kWaveActionTag));
    auto* frames = playing ? dynamic_cast<Animate*>(playing->getInnerAction()) : nullptr;
    if (frames && frames->getAnimation() == wave && strip->getNumberOfRunningActions() == 1) {
        const RefPtr<Action> keep(playing);
        strip->stopAction(playing);
        strip->runAction(playing);
        return;
    }
    strip->stopAllActions();
    Action* waves = strip->runAction(RepeatForever::create(Animate::create(wave)));
    waves->setTag(kWaveActionTag);
}
