// The game's costs next to their floors, measured in one run so that the ratios hold on a busy
// machine while absolute times swing:
// - a game frame (Director::mainLoop) of the heaviest shipped level, kept in play, and of that level
//   with 1, 10, 50 and 200 creatures, against a bare Chipmunk step (3 x 1/180 s) of a copy of the
//   same bodies in the same states;
// - the touch event in which a stroke cuts the plate, as a share of a 60 Hz frame;
// - CConfig::OnLoadLevelData against reading the level's shape file and a bare RapidJSON parse of it;
// - the frame in which the loading scene builds the game scene, after its loads have finished, and
//   the worst of the three frames after it;
// - the heaviest level's frame drawn by the headless GL backend against the same frame recorded only.
// Each ratio is printed as the counter "ratio" (or "frame_share" for the cut) of the measure's row.

#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "CLifeValueManager.h"
#include "CMissionManager.h"
#include "CUIManager.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/notification_center.h"
#include "engine/physics/physics.h"
#include "engine/platform/analytics_sinks.h"
#include "engine/render/animate.h"
#include "engine/render/gl_headless.h"
#include "engine/render/gl_program.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/view.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "engine/text/bmfont.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "resources/GCCsvHelper.h"
#include "ui/UILoadingScene.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kHeaviestLevel = 231;
constexpr float kFrameSeconds = 1.f / 60;
constexpr int kSubsteps = 3;
constexpr float kSubstep = 1.f / 180;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// --- the engine and game singletons, fresh for each measure

void dropSingletons() {
    CConfig::DestroyInstance();
    CLifeValueManager::DestroyInstance();
    CMissionManager::DestroyInstance();
    CUIManager::destroyInstance();
    ArmatureDataManager::destroyInstance();
    Director::destroyInstance();
    NotificationCenter::destroyInstance();
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
    AudioEngine::destroyInstance();
    AnimationCache::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    BMFontConfiguration::purgeCache();
}

// Analytics calls go nowhere.
class QuietAnalytics : public RecordTakingSink {
  protected:
    void take(AnalyticsRecord) override {}
};

// A headless 640 x 960 Director over the shipped resources, with a writable folder of its own, the
// log written (and flushed) to nowhere, as a device log would take it, and the level map's pages
// with their 250 buttons held as the start-up's loading scene leaves them.
class Rig {
  public:
    Rig()
        : m_writable(std::filesystem::temp_directory_path() /
                     ("platecut-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_writable);
        m_null = std::fopen("/dev/null", "w");
        m_previousSink = setLogSink([this](const std::string& line) {
            std::fwrite(line.data(), 1, line.size(), m_null);
            std::fputc('\n', m_null);
            std::fflush(m_null);
        });
        dropSingletons();
        FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        FileUtils::getInstance()->setWritablePath(m_writable.string() + "/");
        engine::srand48(1);
        Director* director = Director::getInstance();
        GLView* view = GLView::createWithRect("bench", Rect(0, 0, 640, 960));
        view->setFrameSize(640, 960);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::NO_BORDER);
        director->setOpenGLView(view);
        director->setAnimationInterval(kFrameSeconds);
        m_previousAnalytics = setAnalyticsSink(std::make_shared<QuietAnalytics>());
        UILoadingScene::CreateScene(SCENE_START);
    }
    ~Rig() {
        dropSingletons();
        setAnalyticsSink(m_previousAnalytics);
        setLogSink(m_previousSink);
        std::fclose(m_null);
        std::error_code ignored;
        std::filesystem::remove_all(m_writable, ignored);
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    static void frame() { Director::getInstance()->mainLoop(kFrameSeconds); }

  private:
    std::filesystem::path m_writable;
    std::FILE* m_null = nullptr;
    LogSink m_previousSink;
    std::shared_ptr<AnalyticsSink> m_previousAnalytics;
};

// Runs classic level `level` and a second of its frames; the game layer. The pictures the game
// target's loading scene decodes before it builds the game scene are decoded first, as in the game.
HelloWorld* startLevel(int level) {
    CConfig* config = CConfig::GetInstance();
    config->m_iGameMode = ENM_MODE_CLASSIC;
    config->m_iCurrentLevel = level;
    UILoadingScene* loading = UILoadingScene::create();
    loading->InitData(SCENE_GAME);
    for (const std::string& picture : loading->m_vImageFiles) TextureCache::getInstance()->addImage(picture);
    Scene* scene = HelloWorld::createScene();
    Director::getInstance()->runWithScene(scene);
    for (int i = 0; i < 60; ++i) Rig::frame();
    return scene->getChildByName<HelloWorld*>("layer");
}

// Keeps the level in play however long it is measured: its clock is wound back up between frames,
// untimed (left alone, level 231's runs out after 66 s of game time, and the failure screen would be
// measured instead of the game).
void keepPlaying(HelloWorld* layer) {
    layer->m_iTimeLeft = std::max(layer->m_iTimeLeft, 30);
}

// Whether the measure saw the level in play to its end; else it is reported as failed.
bool stillPlaying(benchmark::State& state, const HelloWorld* layer) {
    if (layer->m_bPlaying && !layer->m_bLevelOver) return true;
    state.SkipWithError("the level left play while it was measured");
    return false;
}

// Makes the level hold `count` moving creatures: the first ones stay, more are made like the first.
void setCreatureCount(HelloWorld* layer, size_t count) {
    while (layer->m_vAnimals.size() > count) {
        Node* creature = layer->m_vAnimals.back();
        creature->removeFromParentAndCleanup(true);
        layer->m_vAnimals.popBack();
    }
    const int species = HelloWorld::speciesOf(layer->m_vAnimals.at(0));
    const float scale = layer->m_vAnimals.at(0)->getScaleY();
    while (layer->m_vAnimals.size() < count) {
        const double heading = 2 * M_PI * random01();
        layer->OneBall(static_cast<int>(120 * std::cos(heading)), static_cast<int>(120 * std::sin(heading)),
                       species, scale, Vec2(320, 480), "");
    }
    for (int i = 0; i < 30; ++i) Rig::frame();
}

// --- the floor of a frame: the world's bodies copied into a bare Chipmunk space

// The collision rule of the engine's world, and nothing else, for the copy.
struct Masks {
    std::uint32_t category, collision;
};

cpBool collisionRule(cpArbiter* arbiter, cpSpace*, cpDataPointer) {
    CP_ARBITER_GET_SHAPES(arbiter, a, b);
    const auto* ma = static_cast<const Masks*>(cpShapeGetUserData(a));
    const auto* mb = static_cast<const Masks*>(cpShapeGetUserData(b));
    return (ma->category & mb->collision) != 0 && (mb->category & ma->collision) != 0;
}

// The copy takes the moving bodies' states from the world before each step, so that both step the
// same scene: left alone, it drifts to a state of its own and steps something else than the game.
class BareCopy {
  public:
    explicit BareCopy(const PhysicsWorld& world) : m_space(cpSpaceNew()) {
        cpSpaceAddDefaultCollisionHandler(m_space)->beginFunc = &collisionRule;
        for (PhysicsBody* source : world.getAllBodies()) copy(*source);
    }
    ~BareCopy() {
        for (cpShape* shape : m_shapes) {
            cpSpaceRemoveShape(m_space, shape);
            cpShapeFree(shape);
        }
        for (cpBody* body : m_bodies) {
            cpSpaceRemoveBody(m_space, body);
            cpBodyFree(body);
        }
        cpSpaceFree(m_space);
    }
    BareCopy(const BareCopy&) = delete;
    BareCopy& operator=(const BareCopy&) = delete;

    void step() {
        for (int i = 0; i < kSubsteps; ++i) cpSpaceStep(m_space, kSubstep);
    }

    // The world's moving bodies' positions, angles and velocities, taken into the copy.
    void takeStates() {
        for (const auto& [source, body] : m_moving) {
            cpBodySetPosition(body, cp(source->getPosition()));
            cpBodySetAngle(body, -source->getRotation() * M_PI / 180);
            cpBodySetVelocity(body, cp(source->getVelocity()));
            cpBodySetAngularVelocity(body, source->getAngularVelocity());
        }
    }

  private:
    static cpVect cp(const Vec2& v) { return cpv(v.x, v.y); }

    void copy(const PhysicsBody& source) {
        cpBody* body = nullptr;
        if (source.isDynamic()) {
            body = cpSpaceAddBody(
                m_space, cpBodyNew(source.getMass() > 0 ? source.getMass() : 1,
                                   source.isRotationEnabled() && source.getMoment() > 0 ? source.getMoment()
                                                                                        : INFINITY));
            cpBodySetVelocity(body, cp(source.getVelocity()));
            cpBodySetAngularVelocity(body, source.getAngularVelocity());
            m_moving.emplace_back(const_cast<PhysicsBody*>(&source), body);
        } else {
            body = cpSpaceAddBody(m_space, cpBodyNewStatic());
        }
        cpBodySetPosition(body, cp(source.getPosition()));
        cpBodySetAngle(body, -source.getRotation() * M_PI / 180);
        m_bodies.push_back(body);
        for (PhysicsShape* from : source.getShapes()) {
            cpShape* shape = nullptr;
            if (auto* circle = dynamic_cast<PhysicsShapeCircle*>(from)) {
                shape = cpCircleShapeNew(body, circle->getRadius(), cp(circle->getOffset()));
            } else if (auto* edge = dynamic_cast<PhysicsShapeEdgeSegment*>(from)) {
                shape = cpSegmentShapeNew(body, cp(edge->getPointA()), cp(edge->getPointB()),
                                          edge->getThickness() / 2);
            } else if (auto* polygon = dynamic_cast<PhysicsShapePolygon*>(from)) {
                std::vector<cpVect> points;
                for (const Vec2& p : polygon->getPoints()) points.push_back(cp(p));
                shape = cpPolyShapeNew(body, static_cast<int>(points.size()), points.data(),
                                       cpTransformIdentity, 0);
            }
            if (!shape) continue;
            cpShapeSetElasticity(shape, from->getRestitution());
            cpShapeSetFriction(shape, from->getFriction());
            m_masks.push_back(
                std::make_unique<Masks>(Masks{from->getCategoryBitmask(), from->getCollisionBitmask()}));
            cpShapeSetUserData(shape, m_masks.back().get());
            cpShapeSetFilter(shape,
                             cpShapeFilterNew(CP_NO_GROUP, from->getCategoryBitmask(),
                                              from->getCollisionBitmask() | from->getContactTestBitmask()));
            cpSpaceAddShape(m_space, shape);
            m_shapes.push_back(shape);
        }
    }

    cpSpace* m_space;
    std::vector<cpBody*> m_bodies;
    std::vector<cpShape*> m_shapes;
    std::vector<std::unique_ptr<Masks>> m_masks;
    std::vector<std::pair<RefPtr<PhysicsBody>, cpBody*>> m_moving;
};

// Runs `measured` and `floor` alternately, each timed on its own, with `beforeFloor` untimed before
// each floor: the iteration time is the measured one's, "ratio" the ratio of the two totals
// (repetitions give its median).
void measureAgainst(benchmark::State& state, const std::function<void()>& measured,
                    const std::function<void()>& floor, const std::function<void()>& beforeFloor = {}) {
    double measuredSeconds = 0, floorSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        measured();
        const double took = secondsSince(start);
        measuredSeconds += took;
        if (beforeFloor) beforeFloor();
        start = Clock::now();
        floor();
        floorSeconds += secondsSince(start);
        state.SetIterationTime(took);
    }
    state.counters["floor_us"] =
        benchmark::Counter(floorSeconds * 1e6 / static_cast<double>(state.iterations()));
    state.counters["ratio"] = measuredSeconds / floorSeconds;
}

void BM_GameFrame(benchmark::State& state) {
    Rig rig;
    HelloWorld* layer = startLevel(kHeaviestLevel);
    if (state.range(0) > 0) setCreatureCount(layer, static_cast<size_t>(state.range(0)));
    PhysicsWorld* world = layer->getScene()->getPhysicsWorld();
    BareCopy bare(*world);
    state.SetLabel("level 231, " + std::to_string(layer->m_vAnimals.size()) + " creatures, " +
                   std::to_string(world->getAllBodies().size()) + " bodies");
    measureAgainst(
        state, &Rig::frame, [&] { bare.step(); },
        [&] {
            keepPlaying(layer);
            bare.takeStates();
        });
    stillPlaying(state, layer);
}
// 0: the level as shipped: 8 moving creatures (of its 13 armatures, 5 stand on static bodies).
BENCHMARK(BM_GameFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// --- the cut

// Strokes across level 231 a little higher each time, in moves of 10 points, and times the move in
// which the plate is cut. Everything but that move is left out of the time.
void BM_CutTouch(benchmark::State& state) {
    Rig rig;
    HelloWorld* layer = startLevel(kHeaviestLevel);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const float left = -10, right = 650;
    float y = 300;
    int cuts = 0;
    double cutSeconds = 0;
    for (auto _ : state) {
        // A fresh level when the plate has been cut down too far to cut again.
        if (layer->m_vKeptPieces.empty() || y > 700 || layer->m_bLevelOver) {
            state.PauseTiming();
            layer = startLevel(kHeaviestLevel);
            y = 300;
            state.ResumeTiming();
        }
        const int before = CConfig::GetInstance()->m_iCutCount;
        double took = 0;
        dispatcher->dispatchTouch(TouchPhase::Began, 0, Vec2(left, y));
        for (float x = left + 10; x <= right && CConfig::GetInstance()->m_iCutCount == before; x += 10) {
            const Clock::time_point start = Clock::now();
            dispatcher->dispatchTouch(TouchPhase::Moved, 0, Vec2(x, y));
            took = secondsSince(start);
        }
        dispatcher->dispatchTouch(TouchPhase::Ended, 0, Vec2(right, y));
        if (CConfig::GetInstance()->m_iCutCount != before) {
            ++cuts;
            cutSeconds += took;
            state.SetIterationTime(took);
        } else {
            state.SetIterationTime(0);
        }
        Rig::frame();
        y += 37;
    }
    state.counters["cuts"] = cuts;
    state.counters["frame_share"] = cuts ? cutSeconds / cuts / (1.0 / 60) : 0;
}
BENCHMARK(BM_CutTouch)->UseManualTime()->Iterations(600)->Unit(benchmark::kMicrosecond);

// --- the level load

void BM_LevelLoad(benchmark::State& state) {
    Rig rig;
    CConfig* config = CConfig::GetInstance();
    config->m_iGameMode = ENM_MODE_CLASSIC;
    config->OnLoadLevelData(0, kHeaviestLevel);
    const std::string shapeFile = formatString("levels/Level_%d.json", config->m_iLevelJsonId);
    measureAgainst(
        state, [&] { config->OnLoadLevelData(0, kHeaviestLevel); },
        [&] {
            const std::string text = FileUtils::getInstance()->getStringFromFile(shapeFile);
            rapidjson::Document document;
            document.Parse(text.c_str(), text.size());
            benchmark::DoNotOptimize(document.IsObject());
        });
}
BENCHMARK(BM_LevelLoad)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- the frame that builds the game scene

// From a fresh start, the loading scene of the game target loads its pictures and armatures, frames
// coming at 60 Hz; the frame in which it builds the game scene is timed.
void BM_SceneBuildFrame(benchmark::State& state) {
    double worstAfter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = std::make_unique<Rig>();
        CConfig* config = CConfig::GetInstance();
        config->m_iGameMode = ENM_MODE_CLASSIC;
        config->m_iCurrentLevel = kHeaviestLevel;
        Director::getInstance()->runWithScene(UILoadingScene::CreateScene(SCENE_GAME));
        double took = -1;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
        while (!_scene && Clock::now() < deadline) {
            // Frames come at 60 Hz while the workers decode, as on a device.
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
            const Clock::time_point start = Clock::now();
            Rig::frame();
            took = secondsSince(start);
        }
        if (!_scene) state.SkipWithError("the loading scene never built the game scene");
        state.SetIterationTime(took);
        // The frames of the fade that follow, where the scene enters.
        for (int i = 0; i < 3; ++i) {
            const Clock::time_point start = Clock::now();
            Rig::frame();
            worstAfter = std::max(worstAfter, secondsSince(start));
        }
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["worst_next_ms"] = worstAfter * 1e3;
}
BENCHMARK(BM_SceneBuildFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

// --- drawing

// The frame of the heaviest level drawn for real (Mesa's software rasteriser through the headless
// context, waited for by reading a pixel back) against the same frame recorded without a backend.
void BM_GLFrame(benchmark::State& state) {
    Rig rig;
    HelloWorld* layer = startLevel(kHeaviestLevel);
    std::unique_ptr<HeadlessGLContext> context = HeadlessGLContext::create(640, 960);
    if (!context) {
        state.SkipWithError("no headless GL context");
        return;
    }
    ScreenBackend backend(context->device(), context->target());
    Renderer* renderer = Director::getInstance()->getRenderer();
    measureAgainst(
        state,
        [&] {
            renderer->setBackend(&backend);
            Rig::frame();
            benchmark::DoNotOptimize(context->device().readPixels(0, 0, 0, 1, 1));
        },
        [&] {
            renderer->setBackend(nullptr);
            Rig::frame();
        },
        [&] { keepPlaying(layer); });
    renderer->setBackend(nullptr);
    stillPlaying(state, layer);
    state.SetLabel("level 231 drawn by " + context->device().rendererName() + " against recorded only");
}
BENCHMARK(BM_GLFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
