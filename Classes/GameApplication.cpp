/*
 * Starts the game and carries it through background and foreground. Launch prepares the view
 * first, then derives the UI scale from the visible area, and only then runs the first scene, so
 * the scale is stored in CConfig before any scene is built. Background and foreground mirror each
 * other for the frame loop, the music and the recording.
 */
#include "GameApplication.h"

#include <algorithm>

#include "NativeUtils.h"
#include "ZuvoHelper.h"
#include "ZuvoLounch.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/file_utils.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "zuvoads/CAdsManager.h"

using namespace engine;

namespace {
constexpr float kDesignWidth = 640;
constexpr float kDesignHeight = 960;
constexpr const char* kProductCode = "20150630QMTX";
}  // namespace

void GameApplication::initGLContextAttrs() {
    GLView::Attributes attributes;
    attributes.red = attributes.green = attributes.blue = attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    GLView::setGLContextAttrs(attributes);
}

bool GameApplication::applicationDidFinishLaunching() {
    // Saves cut short by a kill leave their temporaries; nothing of this run writes yet.
    removeAbandonedTemporaries(FileUtils::getInstance()->getWritablePath());
    Director* director = Director::getInstance();
    // A view that already exists keeps its frame size; the 600 x 900 window is made only when
    // there is none.
    GLView* view = director->getOpenGLView();
    if (!view) {
        view = GLView::create("My Game");
        director->setOpenGLView(view);
        view->setFrameSize(600, 900);
        log("GameApplication: new view \"My Game\" of 600 x 900");
    } else {
        log("GameApplication: keeping the view of %g x %g", view->getFrameSize().width,
            view->getFrameSize().height);
    }
    view->setDesignResolutionSize(kDesignWidth, kDesignHeight, ResolutionPolicy::NO_BORDER);
    director->setAnimationInterval(1.0 / 60);
    NativeUtils::changeBannerAd(false, nullptr);

    const Size visible = director->getVisibleSize();
    // NO_BORDER fills the screen by the larger scale and crops the other direction. A 1080 x 1920
    // frame is scaled by 2, so 540 x 960 is visible, the ratios are 0.84375 and 1, and the smaller
    // becomes the UI scale.
    const float widthScale = visible.width / kDesignWidth;
    const float heightScale = visible.height / kDesignHeight;
    CConfig* config = CConfig::GetInstance();
    config->setRateUI(std::min(widthScale, heightScale));
    log("GameApplication: design 640 x 960 without borders, visible %g x %g, UI scale %g", visible.width,
        visible.height, config->getRateUI());

    CAdsManager::GetInstance()->InitConfig(kProductCode);
    ZuvoHelper::getInstance()->postData();
    director->runWithScene(ZuvoLounch::createScene());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    AudioEngine::getInstance()->pauseBackgroundMusic();
    NativeUtils::pauseRecording();
    CConfig::GetInstance()->pushHandle();
}

void GameApplication::applicationWillEnterForeground() {
    Director* director = Director::getInstance();
    director->startAnimation();
    // The music was paused whatever the setting, so with sound off it simply stays paused.
    if (CConfig::GetInstance()->m_bSoundOn) AudioEngine::getInstance()->resumeBackgroundMusic();

    // The drawing surface may have been recreated while away: a game waiting for a revive video
    // gives the revival up unless the video's reward follows within a moment, and a game in play
    // draws its outline again.
    Scene* scene = director->getRunningScene();
    // The scene and its layer are found by name: renaming either one skips both branches below
    // without an error.
    if (scene && scene->getName() == "HelloWorld") {
        auto* layer = scene->getChildByName<HelloWorld*>("layer");
        // Tested before m_bPlaying, so a game with both flags set waits for the video and is not
        // redrawn here.
        if (layer && layer->m_bWaitVideo) {
            layer->awaitVideoAfterForeground();
        } else if (layer && layer->m_bPlaying) {
            layer->InitDrawPoints(layer->m_vShapePoints, layer->m_vShapeEdgeIds);
        }
    }
    NativeUtils::resumeRecording();
}

// Starts again from 0 at midnight: 23:59:50 is 86390 and 00:00:10 is 10, so a difference taken
// across midnight is negative.
int GameApplication::timeNow() {
    return engine::clock().secondsSinceMidnight();
}
