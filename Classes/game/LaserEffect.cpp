/*
 * Builds a laser from separate sprites and moves it along a chord by elapsed time. init places the
 * parts, works out the duration from the chord's length and starts the updates; update then
 * derives the head's position from the elapsed share of that duration and aims beam and blade at
 * it, so the frame rate does not change the path. Each part may be null, and the code that moves
 * it checks for that. The angle and animation helpers are free functions open to other effects.
 */
#include "game/LaserEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/base/log.h"
#include "engine/render/animate.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

using namespace engine;

namespace {

constexpr float kHeadSpeed = 500;
constexpr float kSourceInset = 50;
constexpr float kFrameSeconds = 0.1f;
constexpr float kDegreesPerRadian = 57.29578f;

// A sprite of `file` added to `parent`, or null (with the sprite's log line) when it is missing.
Sprite* addSprite(Node* parent, const char* file, const Vec2& anchor, const Vec2& at, int z = 0) {
    Sprite* sprite = Sprite::create(file);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

// Stretches the beam from the source to `to`.
void aimBeam(Sprite* beam, const Vec2& source, const Vec2& to) {
    if (!beam) return;
    const float height = beam->getContentSize().height;
    // A picture 200 high and a target 500 away give a scale of 2.5; a picture without height gets
    // 0 instead of a division by zero.
    beam->setScaleY(height > 0 ? source.distance(to) / height : 0);
    beam->setRotation(270 - chordAngle(to, source));
}

void playForever(Sprite* sprite, const char* pattern, int count) {
    // Without any frames the sprite simply keeps its still picture.
    Animation* frames = sprite ? effectFrames(pattern, count) : nullptr;
    if (frames) sprite->runAction(RepeatForever::create(Animate::create(frames)));
}

}  // namespace

float chordAngle(const Vec2& u, const Vec2& v) {
    // Only the slope counts, so swapping u and v changes nothing: (0, 0) to (10, 10) gives 45
    // degrees both ways. Callers that need the direction take it from the points, as update does
    // with its sign.
    if (u.x == v.x) return 90;
    return std::atan((v.y - u.y) / (v.x - u.x)) * kDegreesPerRadian;
}

Animation* effectFrames(const char* pattern, int count) {
    Animation* animation = Animation::create();
    for (int i = 1; i <= count; ++i) animation->addSpriteFrameWithFile(formatString(pattern, i));
    if (animation->getFrames().empty()) return nullptr;
    animation->setDelayPerUnit(kFrameSeconds);
    animation->setRestoreOriginalFrame(true);
    return animation;
}

LaserEffect* LaserEffect::createWithPos(const Vec2& start, const Vec2& end) {
    auto* laser = new LaserEffect(start, end);
    if (!laser->init()) {
        // Deleted directly, since it has not been handed to autorelease yet.
        delete laser;
        return nullptr;
    }
    laser->autorelease();
    return laser;
}

LaserEffect::~LaserEffect() = default;

bool LaserEffect::init() {
    if (!Node::init()) return false;
    Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    m_ptSource = Vec2(origin.x + visible.width - kSourceInset, origin.y + kSourceInset);
    // One level above the beam, so the source picture covers the beam's lower end.
    addSprite(this, "ui_res/laser_source.png", Vec2(0.5f, 0.5f), m_ptSource, 1);

    m_pBeam = addSprite(this, "ui_res/laser.png", Vec2(0.5f, 0), m_ptSource);
    aimBeam(m_pBeam, m_ptSource, m_ptStart);

    m_pHead = addSprite(this, "ui_res/laser1.png", Vec2(0.5f, 1), m_ptStart);
    playForever(m_pHead, "ui_res/laser%d.png", 3);
    if (m_pHead) m_pHead->setRotation(360 - chordAngle(m_ptStart, m_ptEnd));

    m_pBlade = addSprite(this, "ui_res/blade1.png", Vec2(0.5f, 0.6f), m_ptStart);
    if (m_pBlade) {
        m_pBlade->setRotation(270 - chordAngle(m_ptStart, m_ptEnd));
        playForever(m_pBlade, "ui_res/blade%d.png", 5);
        // The blade starts without length, and update lets it grow with the head.
        m_pBlade->setScaleY(0);
    }

    m_fDuration = m_ptStart.distance(m_ptEnd) / kHeadSpeed;
    m_fElapsed = 0;
    scheduleUpdate();
    return true;
}

void LaserEffect::update(float dt) {
    m_fElapsed += dt;
    // Leaving here first also keeps a duration of 0 away from the division below.
    if (m_fElapsed >= m_fDuration) {
        unscheduleUpdate();
        removeFromParentAndCleanup(true);
        return;
    }
    const Vec2 head = m_ptStart + (m_ptEnd - m_ptStart) * (m_fElapsed / m_fDuration);
    if (m_pBlade) {
        // Mirrored for a chord drawn right to left, and never longer than the blade itself either way.
        const float sign = m_ptStart.x > m_ptEnd.x ? -1.0f : 1.0f;
        const float width = m_pBlade->getContentSize().width;
        // For a blade 200 wide and a head 50 along, this is 0.25, or -0.25 for a chord drawn right
        // to left.
        const float stretch = width > 0 ? sign * head.distance(m_ptStart) / width : 0;
        m_pBlade->setScaleY(std::clamp(stretch, -1.0f, 1.0f));
    }
    aimBeam(m_pBeam, m_ptSource, head);
    if (m_pHead) m_pHead->setPosition(head);
}
