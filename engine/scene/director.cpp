/*
 * Runs the frame and swaps scenes through a single instance made on first use. A scene request
 * only parks a retained scene in m_nextScene; mainLoop installs it once the scheduler has updated,
 * so a timer that replaces its own scene still finishes with that scene running. Teardown relies
 * on g_director staying set until the scenes and the autorelease pool are emptied.
 */
#include "engine/scene/director.h"

#include "engine/actions/action_manager.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/scene/view.h"
#include "engine/scheduler/scheduler.h"

namespace engine {

namespace {
Director* g_director = nullptr;
}

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

bool Director::exists() {
    return g_director != nullptr;
}

void Director::destroyInstance() {
    delete g_director;
    g_director = nullptr;
}

Director::Director()
    : m_scheduler(new Scheduler()),
      m_actionManager(new ActionManager()),
      m_eventDispatcher(new EventDispatcher()),
      m_renderer(new Renderer()) {
    // g_director is still null while this constructor runs, so the scheduler is passed in: a
    // getInstance call from here would construct a second Director.
    m_actionManager->registerWith(*m_scheduler);
}

Director::~Director() {
    // Scenes go while the managers still exist, since nodes unregister from them as they die.
    if (m_nextScene) m_nextScene->release();
    m_nextScene = nullptr;
    if (m_runningScene) {
        Scene* scene = m_runningScene;
        m_runningScene = nullptr;
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
        scene->release();
    }
    if (m_view) m_view->release();
    m_view = nullptr;
    // Nodes freed by the pool still reach the managers through getInstance here, so this must stay
    // ahead of the releases below.
    AutoreleasePool::current().clear();
    // From here on, nodes that die skip unregistering from the managers that go with us.
    g_director = nullptr;
    m_eventDispatcher->release();
    m_actionManager->release();
    m_scheduler->release();
}

void Director::setOpenGLView(GLView* view) {
    if (view == m_view) return;
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

Size Director::getWinSize() const {
    return m_view ? m_view->getDesignResolutionSize() : Size();
}
Size Director::getVisibleSize() const {
    return m_view ? m_view->getVisibleSize() : Size();
}
Vec2 Director::getVisibleOrigin() const {
    return m_view ? m_view->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // A repeated request keeps its one reference. Asking for A and then B before the switch
    // releases A without entering it, and B runs.
    if (!scene || scene == m_nextScene) return;
    scene->retain();
    if (m_nextScene) m_nextScene->release();
    m_nextScene = scene;
}

// Needs a pending scene. Its reference passes to m_runningScene, and m_nextScene is emptied first
// so that a replaceScene made by the call-backs below is kept for the following switch.
void Director::setNextScene() {
    Scene* next = m_nextScene;
    m_nextScene = nullptr;
    Scene* old = m_runningScene;
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    // A transition that takes over keeps its outgoing scene running until it ends; the incoming
    // scene of a finished transition has already entered.
    const bool handOverToTransition = nextTransition && old && nextTransition->getOutScene() == old;
    const bool nextAlreadyEntered = next->isRunning();

    m_runningScene = next;
    if (old) {
        if (!handOverToTransition) {
            if (old->isRunning()) old->onExit();
            old->cleanup();
        }
        // The Director's reference goes in a handover too; only the exit and cleanup are skipped.
        old->release();
    }
    if (!nextAlreadyEntered) next->onEnter();
    if (!nextTransition) next->onEnterTransitionDidFinish();
}

void Director::mainLoop(float dt) {
    if (!m_animating) return;
    m_deltaTime = dt;
    m_totalTime += dt;
    ++m_totalFrames;
    m_scheduler->runPostedFunctions();
    m_scheduler->update(dt);
    if (m_nextScene) setNextScene();
    m_renderer->beginFrame();
    m_renderer->setTime(m_totalTime);
    if (m_runningScene) m_runningScene->visit(*m_renderer, AffineTransform::IDENTITY);
    m_renderer->endFrame();
    AutoreleasePool::current().clear();
}

}  // namespace engine
