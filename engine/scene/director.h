#pragma once
// The Director: the one object that owns the view, the running scene, the scheduler, the action
// manager, the event dispatcher and the renderer, and runs the frame.
//
// `mainLoop(dt)` runs, in this order: the functions posted to the main thread, the scheduler
// (updates by priority, the action manager first among them, then timers), the switch to a scene
// set by run/replace since the last frame, visit and draw, and last the autorelease pool is
// emptied. While the animation is stopped, mainLoop does nothing.
//
// A scene set by runWithScene or replaceScene becomes the running scene at the next frame; the old
// one exits, is cleaned up and released then. A transition is itself the running scene while it
// plays (see transition.h).

#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

class Director {
  public:
    static Director* getInstance();
    // Whether the Director exists (it is created by getInstance and gone after destroyInstance).
    static bool exists();
    // Drops the running scene and every manager; the next getInstance starts afresh (tests).
    static void destroyInstance();

    GLView* getOpenGLView() const { return m_view; }
    void setOpenGLView(GLView* view);
    // The design size (the frame size before a design resolution is set).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // Starts the first scene (at the next frame).
    void runWithScene(Scene* scene);
    // Replaces the running scene (at the next frame).
    void replaceScene(Scene* scene);
    // The scene being shown (a transition while one plays), or null.
    Scene* getRunningScene() const { return m_runningScene; }
    // The scene that will run from the next frame, or null.
    Scene* getNextScene() const { return m_nextScene; }

    // One frame of `dt` seconds.
    void mainLoop(float dt);
    // Seconds of the frame being run (the last dt).
    float getDeltaTime() const { return m_deltaTime; }
    // Seconds of game time run so far: the sum of every frame's dt.
    float getTotalTime() const { return m_totalTime; }
    unsigned long getTotalFrames() const { return m_totalFrames; }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    Renderer* getRenderer() const { return m_renderer.get(); }

  private:
    Director();
    ~Director();
    void setNextScene();

    GLView* m_view = nullptr;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;
    double m_animationInterval = 1.0 / 60;
    bool m_animating = true;
    float m_deltaTime = 0;
    float m_totalTime = 0;
    unsigned long m_totalFrames = 0;
    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace engine
