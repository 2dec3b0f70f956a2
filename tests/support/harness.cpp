/*
 * Builds a controlled engine around the process-wide singletons and drives it by hand. The
 * constructor clears the singletons, then installs the manual clock, the folders, the seed and the
 * view; after that, time moves only through frame(), which advance() and runScene() also use.
 * Touches go straight to the Director's dispatcher without running a frame. Since the singletons
 * are shared, two harnesses must not be alive at once.
 */
#include "tests/support/harness.h"

#include <cmath>

#include "engine/anim/armature_data_manager.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/notification_center.h"
#include "engine/render/animate.h"
#include "engine/render/gl_program.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "engine/text/bmfont.h"

namespace testing_support {

using engine::Director;

Harness::Harness(const HarnessOptions& options) : m_options(options), m_clock(options.clockStart) {
    // Must come first: it destroys the FileUtils and Director instances, so paths or a view set
    // earlier would be lost.
    resetSingletons();
    engine::setClock(&m_clock);
    engine::FileUtils::getInstance()->setSearchPaths({m_resources.path()});
    engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
    engine::srand48(options.seed);
    Director* director = Director::getInstance();
    auto* view = engine::GLView::createWithRect(
        "test", engine::Rect(0, 0, options.frameSize.width, options.frameSize.height));
    view->setFrameSize(options.frameSize.width, options.frameSize.height);
    view->setDesignResolutionSize(options.designSize.width, options.designSize.height,
                                  engine::ResolutionPolicy::NO_BORDER);
    director->setOpenGLView(view);
    director->setAnimationInterval(options.frameInterval);
}

Harness::~Harness() {
    // The members outlive this body, so the singletons go while the clock and the temporary
    // folders still exist. The engine holds a pointer to m_clock, which is cleared before that
    // member dies.
    resetSingletons();
    engine::setClock(nullptr);
}

void Harness::resetSingletons() {
    // Armature loads read files on a worker: they go before the file utilities do.
    engine::ArmatureDataManager::destroyInstance();
    Director::destroyInstance();
    engine::NotificationCenter::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::AnimationCache::destroyInstance();
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::GLProgramCache::destroyInstance();
    engine::BMFontConfiguration::purgeCache();
}

void Harness::frame() {
    // The clock moves before the loop, so code that reads it during the frame already sees the new
    // time.
    m_clock.advance(m_options.frameInterval);
    Director::getInstance()->mainLoop(m_options.frameInterval);
}

void Harness::advance(float seconds) {
    // Rounds to the nearest frame: at 1/60, 0.5 s runs 30 frames, 0.02 s (1.2 frames) runs one,
    // and 0.005 s runs none.
    long frames = std::lround(seconds / m_options.frameInterval);
    for (long i = 0; i < frames; ++i) frame();
}

void Harness::runScene(engine::Scene* scene) {
    Director::getInstance()->runWithScene(scene);
    frame();
}

namespace {
void send(engine::TouchPhase phase, const engine::Vec2& at, int id) {
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, id, at);
}
}  // namespace

void Harness::touchBegan(const engine::Vec2& at, int id) {
    send(engine::TouchPhase::Began, at, id);
}
void Harness::touchMoved(const engine::Vec2& at, int id) {
    send(engine::TouchPhase::Moved, at, id);
}
void Harness::touchEnded(const engine::Vec2& at, int id) {
    send(engine::TouchPhase::Ended, at, id);
}
void Harness::touchCancelled(const engine::Vec2& at, int id) {
    send(engine::TouchPhase::Cancelled, at, id);
}

// Both phases are sent within the same frame, so anything a tap starts over time needs later
// frame() calls to progress.
void Harness::tap(const engine::Vec2& at, int id) {
    touchBegan(at, id);
    touchEnded(at, id);
}

}  // namespace testing_support
