#pragma once
// GameApplication: the game's application object. The app-init hook makes the one instance; the
// platform glue then drives it through launch, background and foreground (see Application.h).
//
// Launch sets up the 640 x 960 no-border design area, the frame interval, the configuration store,
// the promotion manager and the device-data post, and runs the launch scene. Background stops the
// frame loop and re-arms the local notifications; foreground restarts the loop, resumes the music
// while sound is on, and lets a running game scene give up a pending revival or redraw its outline.

#include <string>

#include "Application.h"

class GameApplication : public Application {
  public:
    GameApplication() = default;
    ~GameApplication() override = default;

    // Red, green, blue and alpha of 8 bits, a 24-bit depth and an 8-bit stencil buffer.
    void initGLContextAttrs() override;
    // The launch sequence; always true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // Seconds since local midnight of the current clock (hour x 3600 + minute x 60 + second).
    static int timeNow();
    // Sends analytics event `id` with its data text (callers pass a = b = 0).
    static void uMengSend(int id, float a, float b, const std::string& data);
};
