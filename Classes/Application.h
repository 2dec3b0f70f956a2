#pragma once
// Application: the application object that the platform's start-up glue drives (the Android
// activity's renderer on a device, the desktop host here). The engine layer has no such object,
// so the game keeps this small base of its own.
//
// Promises:
// - At most one instance exists at a time; `getInstance` answers it (null before it is made and
//   after it is gone).
// - The glue calls `initGLContextAttrs` and then `applicationDidFinishLaunching` once, on the main
//   thread, before the first frame; `applicationDidEnterBackground` and
//   `applicationWillEnterForeground` on the main thread whenever the app leaves or comes back.

class Application {
  public:
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, or null.
    static Application* getInstance();

    // Asks the view for the surface attributes (colour, depth and stencil bits) it should have.
    virtual void initGLContextAttrs() {}
    // The engine is ready: set up the view and run the first scene. Returns false to give up.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app went to the background.
    virtual void applicationDidEnterBackground() = 0;
    // The app is about to come back to the foreground.
    virtual void applicationWillEnterForeground() = 0;

  protected:
    Application();
};
