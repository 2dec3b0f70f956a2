/*
 * Runs a timed change of scenes while being the running scene itself: it holds references to both
 * scenes and passes enter, exit and draw calls on to them. update() adds up frame time,
 * getProgress() turns the sum into a fraction, and the drawing code picks scenes and opacity from
 * that fraction. finish() is the normal end, while onExit() also covers a transition replaced
 * before its time; event dispatch stays off between onEnter() and onExit().
 */
#include "engine/scene/transition.h"

#include <algorithm>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/renderer.h"

namespace engine {

namespace {
// Slack for rounding in the summed frame times, so that a sum just short of the duration ends the
// transition now and not a frame later.
constexpr float kEpsilon = 1e-6f;
}

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
    auto* t = new TransitionScene();
    if (t->initWithDuration(duration, incoming)) return static_cast<TransitionScene*>(t->autorelease());
    delete t;
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    // Nothing is retained before these checks, so create() can delete a failed object whose scene
    // pointers are still null.
    if (!incoming || !Scene::init()) return false;
    m_duration = std::max(0.f, duration);
    m_inScene = incoming;
    m_inScene->retain();
    m_outScene = Director::getInstance()->getRunningScene();
    if (m_outScene == incoming) m_outScene = nullptr;
    if (m_outScene) m_outScene->retain();
    return true;
}

TransitionScene::~TransitionScene() {
    if (m_outScene) m_outScene->release();
    if (m_inScene) m_inScene->release();
}

float TransitionScene::getProgress() const {
    // A zero duration counts as complete and skips the division. The last frame may overshoot,
    // hence the clamp: 0.6 of 0.5 seconds gives 1, not 1.2.
    return m_duration > 0 ? std::min(1.f, m_elapsed / m_duration) : 1.f;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    // A scene that is already running must not enter a second time.
    if (!m_inScene->isRunning()) m_inScene->onEnter();
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (m_finished) return;
    m_elapsed += dt;
    if (m_elapsed + kEpsilon >= m_duration) finish();
}

void TransitionScene::finish() {
    m_finished = true;
    unscheduleUpdate();
    if (m_outScene) {
        Scene* out = m_outScene;
        // Cleared before the calls below, so that neither onExit() nor the destructor ends or
        // releases this scene again; the local now carries the reference.
        m_outScene = nullptr;
        if (out->isRunning()) out->onExit();
        out->cleanup();
        out->release();
    }
    // The incoming scene may already have asked for a scene of its own in this frame; that wish
    // stands, and the incoming scene then goes with the transition.
    Director* director = Director::getInstance();
    if (!director->getNextScene()) director->replaceScene(m_inScene);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    // Whatever scene follows, a scene of ours that is not it goes now.
    if (m_outScene && m_outScene->isRunning()) {
        m_outScene->onExit();
        m_outScene->cleanup();
    }
    if (m_inScene->isRunning() && Director::getInstance()->getRunningScene() != m_inScene) {
        m_inScene->onExit();
        m_inScene->cleanup();
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    visitScenes(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

void TransitionScene::visitScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (m_outScene) m_outScene->visit(renderer, parentToWorld);
    m_inScene->visit(renderer, parentToWorld);
}

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* incoming) {
    auto* t = new TransitionCrossFade();
    if (t->initWithDuration(duration, incoming)) return static_cast<TransitionCrossFade*>(t->autorelease());
    delete t;
    return nullptr;
}

uint8_t TransitionCrossFade::getIncomingOpacity() const {
    return static_cast<uint8_t>(getProgress() * 255.f + 0.5f);
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming, const Color3B& color) {
    auto* t = new TransitionFade();
    if (t->initWithDuration(duration, incoming)) {
        t->m_color = color;
        return static_cast<TransitionFade*>(t->autorelease());
    }
    delete t;
    return nullptr;
}

uint8_t TransitionFade::getColorOpacity() const {
    float p = getProgress();
    // Rises to 1 at the midpoint and falls back: progress 0.25 and 0.75 both give 0.5, which
    // rounds to opacity 128.
    float v = p < 0.5f ? p * 2 : (1 - p) * 2;
    return static_cast<uint8_t>(v * 255.f + 0.5f);
}

void TransitionFade::visitScenes(Renderer& renderer, const AffineTransform& parentToWorld) {
    // The switch happens at progress 0.5, where the colour is fully opaque and hides it.
    Scene* shown = getProgress() < 0.5f ? m_outScene : m_inScene;
    if (shown) shown->visit(renderer, parentToWorld);
    if (GpuDraw* gpu = renderer.addDraw(this, "TransitionFadeColor", 4, parentToWorld))
        appendRect(gpu->triangles, Rect(Vec2::ZERO, Director::getInstance()->getWinSize()), parentToWorld,
                   premultiplied(m_color, getColorOpacity()));
}

}  // namespace engine
