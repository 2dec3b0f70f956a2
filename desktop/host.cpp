/*
 * Drives the game library from a desktop process: runHost prepares the clock, files, view and
 * library, launches the application and then repeats one fixed sequence per frame. In it, window
 * events, lifecycle requests and scripted touches come first, the clock moves on, the Director's
 * main loop runs, and screenshots, reports, the login and the level start then look at the result.
 * Host and game share state through singletons such as the Director and CConfig. A level is vetted
 * twice, before it is started and again once its scene runs, and a reason found at either point
 * ends the run.
 */
#include "desktop/host.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include "Application.h"
#include "desktop/game_report.h"
#include "desktop/game_summary.h"
#include "desktop/video_stand_in.h"
#include "desktop/host_screen.h"
#include "desktop/java_side.h"
#include "desktop/level_check.h"
#include "desktop/touch_script.h"
#include "desktop/tree_dump.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/network/http_client.h"
#include "engine/platform/device_log.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/scene/view.h"
#include "engine/storage/file_utils.h"
#include "jni/app_init.h"
#include "net/CHttpClient.h"
#include "net/CSNSManager.h"
#include "net/CServiceHost.h"
#include "net/CUser.h"
#include "resources/CConfig.h"
#include "ui/CStartLayer.h"
#include "ui/UILoadingScene.h"

namespace host {

namespace {

// The step of both the manual clock and the main loop, and the factor that turns frame numbers
// into seconds: 3 s of game time are 180 frames.
constexpr double kFrameSeconds = 1.0 / 60;

// A variable that is set but empty counts as unset, hence the test of the first character.
// HOME=/home/u gives /home/u/.local/share/platecut; with neither variable usable, the folder is
// relative to the working directory.
std::string defaultWritablePath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/platecut";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/platecut";
    return "platecut-data";
}

// The host's wall clock: it starts at the real time and moves 1/60 s a frame, so game time and the
// clock agree however fast the frames run.
std::unique_ptr<engine::ManualClock> makeClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the local offset east of UTC in seconds, daylight saving included, so two hours
    // ahead gives 7200. It is taken once here; a change of offset during a run is not followed.
    return std::make_unique<engine::ManualClock>(static_cast<double>(now), static_cast<int>(local.tm_gmtoff));
}

// "Scene(ZuvoLounch)" for a scene and its first child, or a transition's kind.
std::string describeScene(const engine::Scene* scene) {
    if (!scene) return "none";
    std::string text = scene->getDescription();
    // A transition is described by its kind alone, so its text differs from that of the scene it
    // leads to and runHost notices both changes.
    if (dynamic_cast<const engine::TransitionScene*>(scene)) return text;
    if (!scene->getName().empty()) text += " \"" + scene->getName() + "\"";
    if (!scene->getChildren().empty()) text += "(" + scene->getChildren().at(0)->getDescription() + ")";
    return text;
}

// Looks at direct children only and goes by type, not by name, so a null scene or a title layer
// nested deeper gives false.
bool showsTitle(const engine::Scene* scene) {
    if (!scene) return false;
    for (const engine::Node* child : scene->getChildren()) {
        if (dynamic_cast<const CStartLayer*>(child)) return true;
    }
    return false;
}

// Starts classic level `level` from the title, as the prepare panel does: through the loading
// scene of the game target, faded in through white in 1 s.
void startLevel(int level) {
    CConfig* config = CConfig::GetInstance();
    config->OnInitGameOverDataInfo();
    config->OnLoadArcadeLevelDatas();
    // Mode and level go into the shared CConfig before CreateScene runs, so whatever the new scene
    // reads there already belongs to this level.
    config->m_iGameMode = ENM_MODE_CLASSIC;
    config->m_iCurrentLevel = level;
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(
        1.0f, UILoadingScene::CreateScene(SCENE_GAME), engine::Color3B::WHITE));
}

// Either failure, an unreadable file or a script that does not parse, prints its own message here,
// so the caller only has to stop.
bool readTouches(const std::string& file, std::vector<ScriptedTouch>& touches) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) {
        std::fprintf(stderr, "game: cannot read the touch script %s\n", file.c_str());
        return false;
    }
    std::string text;
    char buffer[4096];
    // Reads until fread returns 0, appending just the n bytes delivered: a file of 10000 bytes
    // comes as 4096, 4096 and 1808.
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    std::fclose(in);
    std::string error;
    if (!parseTouchScript(text, touches, error)) {
        std::fprintf(stderr, "game: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    return true;
}

void setUpFiles(const HostOptions& options) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> roots = options.resources;
    // The built-in folder goes last, so a file in a --resources folder is found before one of the
    // same name here.
    roots.push_back(PLATECUT_RESOURCES_DIR);
    files->setSearchPaths(roots);
    const std::string writable = options.writable.empty() ? defaultWritablePath() : options.writable;
    // A writable folder that is refused does not stop the run. The next log line therefore prints
    // the path the engine reports, not the one asked for.
    if (!files->setWritablePath(writable))
        engine::log("host: cannot use %s as the writable folder", writable.c_str());
    engine::log("host: resources %s, writable %s", PLATECUT_RESOURCES_DIR, files->getWritablePath().c_str());
}

// Headless frames run as fast as the machine allows, faster than files load on the workers. Letting
// the workers finish before each frame makes every load complete in the frame after it was asked
// for, so a run is the same on every machine.
void finishWorkerLoads() {
    engine::TextureCache::getInstance()->waitForQueuedLoads();
    engine::ArmatureDataManager::getInstance()->waitForQueuedLoads();
}

// The load hook through the Java stand-in, then the app-init hook; the main thread's Java
// environment, or null.
JNIEnv* startLibrary(const HostOptions& options) {
    JNIEnv* env = nullptr;
    // Java is optional: whether it is switched off, not built in or fails to start, env stays null
    // and the app-init hook is still called with it.
    if (options.useJava && javaBuiltIn()) {
        std::string error;
        env = startJavaSide(error);
        if (env) {
            engine::log("host: Java machine started, the library loaded through the stand-in activity");
        } else {
            engine::log("host: no Java side (%s); Java calls answer nothing", error.c_str());
        }
    } else {
        engine::log("host: no Java side; Java calls answer nothing");
    }
    platecut_app_init(env);
    return env;
}

// The scripted Facebook login of --facebook-login: started once the title is up (the title starts
// the online services), then watched until the service has taken the login.
class FacebookLoginRun {
  public:
    // Splits at the first colon, so "42:Ann" gives id 42 and name Ann, and a name may itself hold
    // a colon. Without a colon, as with an empty option, the state stays kNone and afterFrame does
    // nothing.
    FacebookLoginRun(JNIEnv* env, const std::string& option) : m_env(env) {
        const size_t colon = option.find(':');
        if (colon == std::string::npos) return;
        m_id = option.substr(0, colon);
        m_name = option.substr(colon + 1);
        m_state = kWaitingForTitle;
    }
    // Whether frames are to follow real time, so that the service's replies can come.
    bool pending() const { return m_state == kLoggingIn; }
    // Called after each frame. The state only moves forward, from waiting through logging in to
    // done, so the login is started at most once.
    void afterFrame(const engine::Scene* running, double now) {
        if (m_state == kWaitingForTitle && showsTitle(running)) {
            // The environment is tested first because startFacebookLogin uses it without a check
            // of its own. Either failure ends in kDone, which also keeps pending() false and the
            // frames at full speed.
            if (!m_env || !startFacebookLogin(m_env, m_id, m_name)) {
                engine::log("host: --facebook-login needs the Java side; no login is made");
                m_state = kDone;
                return;
            }
            engine::log("host: t=%.3f the Facebook plug-in logs in by itself as %s", now, m_id.c_str());
            m_state = kLoggingIn;
        } else if (m_state == kLoggingIn && CSNSManager::GetInstance()->getIsLogined()) {
            const CUser* me = CSNSManager::GetInstance()->GetMySelf();
            engine::log("host: t=%.3f logged in through Facebook as %s, service uid %d", now,
                        me->m_sName.c_str(), me->m_iUID);
            m_state = kDone;
        }
    }
    void atEnd() const {
        // Reports only a login that was started. One still waiting for the title when the run ends
        // leaves no line.
        if (m_state == kLoggingIn) engine::log("host: the Facebook login did not complete in the run");
    }

  private:
    enum State { kNone, kWaitingForTitle, kLoggingIn, kDone };
    JNIEnv* m_env;
    std::string m_id;
    std::string m_name;
    State m_state = kNone;
};

}  // namespace

// Exit codes: 0 for a good run, 1 when there is no application object or no window, 2 for an
// unusable touch script, 3 for a rejected level or a screenshot that was not written.
int runHost(const HostOptions& options) {
    // Device log messages are turned into ordinary engine log lines: tag "net" with message "ok"
    // becomes "D/net: ok".
    engine::setDeviceLogSink([](const std::string& tag, const std::string& message) {
        engine::logLine("D/" + tag + ": " + message);
    });
    std::vector<ScriptedTouch> touches;
    if (!options.touchesFile.empty() && !readTouches(options.touchesFile, touches)) return 2;

    std::unique_ptr<engine::ManualClock> clock = makeClock();
    // The engine is handed a raw pointer while this function keeps ownership, so the clock has to
    // outlive its use by the engine.
    engine::setClock(clock.get());
    setUpFiles(options);
    if (!options.serviceHost.empty()) CServiceHost::SetMainHost(options.serviceHost);

    engine::Director* director = engine::Director::getInstance();
    // Testing the width alone is enough, because toSize sets both sides together and only when
    // both are positive.
    if (options.frameWidth > 0) {
        engine::GLView* view = engine::GLView::createWithRect(
            "My Game", engine::Rect(0, 0, static_cast<float>(options.frameWidth),
                                    static_cast<float>(options.frameHeight)));
        view->setFrameSize(static_cast<float>(options.frameWidth), static_cast<float>(options.frameHeight));
        director->setOpenGLView(view);
    }
    // startLibrary is called as a constructor argument, so the library is started here even when
    // no login was asked for. The view above has to exist by then, as a device's surface does.
    FacebookLoginRun facebookLogin(startLibrary(options), options.facebookLogin);
    // The app-init hook seeds from the clock as on a device; a given seed replaces that before
    // the game makes its first choice.
    const long seed = options.seedGiven ? options.seed : static_cast<long>(clock->unixTime());
    engine::srand48(seed);
    // Logged so that a run seeded from the clock can be repeated by passing the number to --seed.
    engine::log("host: seed %ld", seed);
    Application* application = Application::getInstance();
    if (!application) {
        std::fprintf(stderr, "game: the library made no application object\n");
        return 1;
    }
    application->initGLContextAttrs();
    application->applicationDidFinishLaunching();

    // Read only after the launch, since without --frame-size the game makes its own view there.
    const engine::Size design = director->getWinSize();
    std::unique_ptr<HostScreen> screen =
        options.headless ? HostScreen::headless(design) : HostScreen::window(design);
    // Headless, a missing screen is tolerated: the run goes on with nothing drawn, and requested
    // screenshots then count as failed.
    if (!screen && !options.headless) return 1;
    if (screen) {
        screen->attach(*director->getRenderer());
        engine::log("host: drawing %.0fx%.0f on %s", design.width, design.height, screen->describe().c_str());
    }
    // Window input arrives as finger 0, while scripted touches carry their own finger numbers.
    const auto touch = [director](engine::TouchPhase phase, const engine::Vec2& at) {
        director->getEventDispatcher()->dispatchTouch(phase, 0, at);
    };
    std::vector<bool> shot(options.screenshots.size(), false);
    int failedShots = 0;

    // A window runs until it is closed, or for --seconds when that was given.
    const bool untilClosed = !options.headless && !options.secondsGiven;
    // Rounded rather than cut, because the division by 1/60 can land just below a whole number.
    // The -1 is never compared, as untilClosed alone keeps the loop going.
    const long frames = untilClosed ? -1 : std::lround(options.seconds / kFrameSeconds);
    long ran = 0;
    size_t nextTouch = 0;
    // Counting as started when no level was asked for switches off the title check at the end of
    // the loop.
    bool levelStarted = options.level == 0;
    bool wentBackground = false, cameForeground = false;
    std::string lastScene;
    std::string rejection;  // why the level of --level cannot be played
    GameReport report;
    VideoStandIn videos;
    for (long frame = 0; untilClosed || frame < frames; ++frame) {
        // Computed from the frame number instead of summed up, so rounding errors do not pile up
        // over a long run.
        const double now = frame * kFrameSeconds;
        // Closing the window leaves before the main loop, so this frame is not counted in `ran`.
        if (screen && !screen->pollEvents(touch)) {
            engine::log("host: t=%.3f the window was closed", now);
            break;
        }
        // Each request fires once, in the first frame at or after its time. When both fall due in
        // the same frame, the background comes first because it is tested first.
        if (!wentBackground && options.backgroundAt >= 0 && now >= options.backgroundAt) {
            wentBackground = true;
            engine::log("host: t=%.3f entering the background", now);
            application->applicationDidEnterBackground();
        }
        if (!cameForeground && options.foregroundAt >= 0 && now >= options.foregroundAt) {
            cameForeground = true;
            engine::log("host: t=%.3f coming back to the foreground", now);
            application->applicationWillEnterForeground();
        }
        // Sends all touches due by now, in list order, and stops at the first later one. A touch
        // at 0.51 s waits for frame 31 (0.517 s), since frame 30 is at 0.5 s.
        for (; nextTouch < touches.size() && touches[nextTouch].time <= now; ++nextTouch) {
            director->getEventDispatcher()->dispatchTouch(touches[nextTouch].phase, touches[nextTouch].finger,
                                                          touches[nextTouch].location);
        }
        clock->advance(kFrameSeconds);
        if (options.headless) finishWorkerLoads();
        // A screenshot is of the frame whose end is nearest its time.
        const auto due = [&](size_t i) {
            // For a request at 1.0 s, frame 59 reaches 0.983 + 0.008 = 0.992 and is passed over;
            // frame 60 reaches 1.008 and takes it.
            return !shot[i] && options.screenshots[i].at <= now + kFrameSeconds / 2;
        };
        bool anyDue = false;
        for (size_t i = 0; i < options.screenshots.size(); ++i) anyDue = anyDue || due(i);
        // Must come before the main loop, because it decides whether the renderer has a backend
        // for the frame the loop produces.
        if (screen) screen->drawNextFrame(anyDue);
        director->mainLoop(static_cast<float>(kFrameSeconds));
        ++ran;
        for (size_t i = 0; i < options.screenshots.size(); ++i) {
            const ScreenshotRequest& request = options.screenshots[i];
            if (!due(i)) continue;
            // Marked before the attempt, so a failed write is neither tried again in the next
            // frame nor counted a second time after the loop.
            shot[i] = true;
            if (screen && screen->screenshot(director->getRenderer()->commands(), request.file)) {
                engine::log("host: t=%.3f screenshot written to %s", now, request.file.c_str());
            } else {
                ++failedShots;
                engine::log("host: t=%.3f cannot write the screenshot %s", now, request.file.c_str());
            }
        }
        if (screen) screen->present();

        if (options.watchVideos) videos.afterFrame(now + kFrameSeconds);
        const std::string lines = report.afterFrame(CConfig::GetInstance()->m_pGameLayer);
        if (!lines.empty()) std::fputs(lines.c_str(), stdout);
        engine::Scene* running = director->getRunningScene();
        const std::string scene = describeScene(running);
        // Comparing descriptions limits the log and the level check below to frames in which the
        // running scene's text changed.
        if (scene != lastScene) {
            engine::log("host: t=%.3f running scene %s", now + kFrameSeconds, scene.c_str());
            lastScene = scene;
            const HelloWorld* layer = CConfig::GetInstance()->m_pGameLayer;
            // The second check, on the built level: it needs the game scene itself to be running,
            // not a transition, and its layer to be set.
            if (running && running->getName() == "HelloWorld" && layer) {
                rejection = builtLevelProblem(layer);
                if (!rejection.empty()) break;
                engine::log("host: t=%.3f the level takes touches from now", now + kFrameSeconds);
            }
        }
        facebookLogin.afterFrame(running, now + kFrameSeconds);
        // The service answers in real time: while a login waits for it, frames keep pace with the clock.
        if (facebookLogin.pending()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (!levelStarted && showsTitle(running)) {
            // Set before the check, so the level is tried once even if the title stays up for more
            // frames.
            levelStarted = true;
            rejection = levelFileProblem(options.level);
            if (!rejection.empty()) break;
            engine::log("host: starting classic level %d", options.level);
            startLevel(options.level);
        }
    }
    facebookLogin.atEnd();
    // A rejected level gets its reason on standard error, with no summary and no tree.
    if (!rejection.empty()) {
        std::fprintf(stderr, "game: level %d is rejected: %s\n", options.level, rejection.c_str());
    } else {
        engine::log("host: ran %ld frames (%.3f s of game time)", ran, double(ran) * kFrameSeconds);
        std::fputs(summaryLine(CConfig::GetInstance()->m_pGameLayer).c_str(), stdout);
        if (options.dumpTree) std::fputs(dumpTree(director->getRunningScene()).c_str(), stdout);
    }
    for (size_t i = 0; i < options.screenshots.size(); ++i) {
        // Requests whose time was never reached count as failures as well, so a run cut short by a
        // closed window can end with 3.
        if (shot[i]) continue;
        ++failedShots;
        engine::log("host: the run ended before t=%.3f; no screenshot %s", options.screenshots[i].at,
                    options.screenshots[i].file.c_str());
    }
    std::fflush(stdout);

    // Transfers still under way are aborted rather than left to run into the exit.
    engine::HttpClient::destroyInstance();
    CHttpClient::destroyInstance();
    // The clock is destroyed when this function returns, so the engine must let go of it first.
    engine::setClock(nullptr);
    return rejection.empty() && failedShots == 0 ? 0 : 3;
}

}  // namespace host
