// The soak: every shipped level in classic mode, and the arcade stages in arcade mode, played for
// some seconds of game time with seeded random events (strokes across the plate and short ones on
// it, taps, props from the bag, the pause menu opened and closed, the app sent to the background and
// back). After every
// event and every frame of play it checks what must always hold:
// - every creature stands on the plate that is kept (its centre at most 1 outside an edge), and the
//   plate's outline does not cross itself;
// - the pieces' areas add up to the outline's area, which never grows;
// - the level ends at most once; the saved coins never fall (the soak spends nothing);
// - nothing is written to the resource folders.
// The sanitizers of the build report the rest. PLATECUT_SOAK picks the runs: "sample" (the
// default, eight levels and the first arcade stages), "all" (all 250 levels and every arcade
// stage), or a range "A-B" of levels; PLATECUT_SOAK_SECONDS the game time of each run (default 20).
// Each run prints one row of the table; scripts/soak runs them all in parallel and joins the rows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "GameApplication.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "engine/ui/button.h"
#include "game/b2Separator.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/stroke/stroke_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

constexpr int kLevels = 250;
constexpr float kTwoPi = 6.2831853f;

struct SoakRun {
    bool arcade = false;
    int index = 0;  // the level (classic) or the stage (arcade, from 0)
    // A chained arcade run from the first stage: this many stages (all when more), each won in turn.
    int chain = 0;
};

std::string describe(const SoakRun& run) {
    if (run.chain) return "arcade_chain_" + std::to_string(run.chain);
    return (run.arcade ? "arcade_stage_" : "level_") + std::to_string(run.index);
}

std::vector<SoakRun> runs() {
    const char* asked = std::getenv("PLATECUT_SOAK");
    const std::string which = asked ? asked : "sample";
    std::vector<SoakRun> list;
    int first = 1, last = kLevels, stages = 20;
    if (which == "sample") {
        for (int level : {1, 5, 37, 73, 109, 145, 211, 250}) list.push_back({false, level});
        for (int stage = 0; stage < 3; ++stage) list.push_back({true, stage});
        list.push_back({true, 0, 3});
        return list;
    }
    if (which != "all" && std::sscanf(which.c_str(), "%d-%d", &first, &last) != 2)
        first = last = std::atoi(which.c_str());
    if (which != "all") stages = 0;
    for (int level = std::max(1, first); level <= std::min(kLevels, last); ++level)
        list.push_back({false, level});
    for (int stage = 0; stage < stages; ++stage) list.push_back({true, stage});
    if (stages) list.push_back({true, 0, 1000});
    return list;
}

double polygonArea(const std::vector<Vec2>& points) {
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2& a = points[i];
        const Vec2& b = points[(i + 1) % points.size()];
        twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return std::fabs(twice) / 2;
}

// The names, sizes and times of every file under the resource roots.
std::string listing(const std::vector<std::string>& roots) {
    std::string text;
    for (const std::string& root : roots) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            struct stat info {};
            ::stat(entry.path().c_str(), &info);
            text += entry.path().string() + " " + std::to_string(info.st_size) + " " +
                    std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + "\n";
        }
    }
    return text;
}

// How far the world point `at` lies from the nearest edge of the layer's plate outline.
float distanceToOutline(const HelloWorld* layer, const Vec2& at) {
    float best = 1e9f;
    const std::vector<Vec2>& points = layer->m_vShapePoints;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i] + layer->m_ptPlateOrigin,
                   b = points[(i + 1) % points.size()] + layer->m_ptPlateOrigin;
        const Vec2 ab = b - a;
        const float t = std::max(0.f, std::min(1.f, (at - a).dot(ab) / std::max(1e-6f, ab.dot(ab))));
        best = std::min(best, at.distance(a + ab * t));
    }
    return best;
}

class Soak : public stroke_testing::StrokeTest, public ::testing::WithParamInterface<SoakRun> {
  protected:
    struct Tally {
        int events = 0, strokes = 0, cuts = 0, taps = 0, props = 0, pauses = 0, backgrounds = 0, ends = 0,
            stages = 0;
    };

    // Every rule of the soak, checked now; `when` names the moment in a failure.
    void check(HelloWorld* layer, const std::string& when) {
        for (Node* creature : layer->m_vAnimals) {
            const Vec2 at = footing(creature);
            // A cut may run through a creature's middle: a centre on the new edge still stands on it.
            ASSERT_TRUE(layer->IsPointInsideShape(at, layer->m_vShapePoints) ||
                        distanceToOutline(layer, at) < 1)
                << m_lastEvent << "; " << when << ": species " << HelloWorld::speciesOf(creature)
                << " off the plate at (" << at.x << ", " << at.y << ") " << distanceToOutline(layer, at)
                << " from the outline";
        }
        ASSERT_EQ(b2Separator::Validate(layer->m_vShapePoints) & b2Separator::kEdgesCross, 0)
            << when << ": the outline crosses itself";
        const double outline = polygonArea(layer->m_vShapePoints);
        const double pieces = standingArea(layer);
        ASSERT_NEAR(pieces, outline, std::max(1.0, outline * 0.01))
            << when << ": the pieces and the outline disagree";
        ASSERT_LE(outline, m_lastArea * 1.001 + 1) << when << ": the plate grew";
        m_lastArea = outline;
        if (layer->m_bLevelOver && !m_ended) {
            m_ended = true;
            ++m_tally.ends;
        }
        ASSERT_FALSE(m_ended && !layer->m_bLevelOver) << when << ": the level ended and went on";
        const int coins = engine::UserDefault::getInstance()->getIntegerForKey("bestjinbi");
        ASSERT_GE(coins, m_savedCoins) << when << ": the saved coins fell";
        m_savedCoins = coins;
    }

    // A chord of the plate's bounding circle between two random angles, or a short stroke inside.
    std::vector<Vec2> randomStroke(HelloWorld* layer) {
        Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (const Vec2& p : layer->m_vShapePoints) {
            const Vec2 world = p + layer->m_ptPlateOrigin;
            low = Vec2(std::min(low.x, world.x), std::min(low.y, world.y));
            high = Vec2(std::max(high.x, world.x), std::max(high.y, world.y));
        }
        const Vec2 middle = (low + high) / 2;
        const float radius = low.distance(high) / 2 + 30;
        std::uniform_real_distribution<float> angle(0, kTwoPi), unit(0, 1);
        if (unit(m_random) < 0.8f) {
            const float from = angle(m_random), to = angle(m_random);
            return {middle + Vec2(std::cos(from), std::sin(from)) * radius,
                    middle + Vec2(std::cos(to), std::sin(to)) * radius};
        }
        const Vec2 start = middle + Vec2(unit(m_random) - 0.5f, unit(m_random) - 0.5f) * radius;
        return {start, start + Vec2(unit(m_random) - 0.5f, unit(m_random) - 0.5f) * 120};
    }

    // A tap at the middle of a node of the scene, whatever its parent.
    void tapNode(const Node* node) {
        if (!node) return;
        const Node* parent = node->getParent();
        harness().tap(parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition());
    }

    // Runs `frames` frames, checking after each while the level lives.
    void play(int frames, const std::string& when) {
        for (int f = 0; f < frames; ++f) {
            harness().frame();
            HelloWorld* layer = runningLayer();
            if (!layer) return;
            check(layer, when);
            if (HasFatalFailure()) return;
        }
    }

    // Plays `frames` frames of random events on the running `layer`, checking after each event.
    void soak(HelloWorld* layer, int frames, GameApplication& application) {
        int frame = 0;
        std::uniform_int_distribution<int> kind(0, 99), gap(10, 60);
        while (frame < frames && runningLayer() == layer && !HasFatalFailure()) {
            const int wait = gap(m_random);
            play(wait, "walking before event " + std::to_string(m_tally.events));
            frame += wait;
            if (runningLayer() != layer || HasFatalFailure()) break;
            const int what = kind(m_random);
            const std::string when = "event " + std::to_string(m_tally.events);
            ++m_tally.events;
            if (what < 64) {
                const int before = config()->m_iCutCount;
                const std::vector<Vec2> stroke = randomStroke(layer);
                m_lastEvent = when + ": a stroke from (" + std::to_string(stroke[0].x) + ", " +
                              std::to_string(stroke[0].y) + ") to (" + std::to_string(stroke[1].x) + ", " +
                              std::to_string(stroke[1].y) + ")";
                drag(stroke);
                ++m_tally.strokes;
                m_tally.cuts += config()->m_iCutCount > before;
            } else if (what < 75) {
                const std::vector<Vec2> stroke = randomStroke(layer);
                m_lastEvent = when + ": a tap";
                harness().tap(stroke.front());
                ++m_tally.taps;
            } else if (what < 83) {
                // The bag fans its props out; one of them, ready, locked or spent, is tapped.
                const engine::Vector<engine::ui::Button*>& props = CBuyLayer::GetInstance()->GetPropBtns();
                m_lastEvent = when + ": a prop";
                tapNode(layer->getChildByName("m_pBagArm"));
                play(30, when + " (the bag opening)");
                if (runningLayer() == layer && !HasFatalFailure() && !props.empty()) {
                    std::uniform_int_distribution<size_t> which(0, props.size() - 1);
                    tapNode(props.at(which(m_random)));
                }
                ++m_tally.props;
            } else if (what < 92) {
                // The pause button opens the menu and a tap on its overlay closes it, as a player does
                // (a button still folding up from the last pause is disabled and ignores the tap).
                m_lastEvent = when + ": a pause";
                const bool wasPlaying = layer->m_bPlaying;
                tapNode(layer->getChildByTag(HelloWorld::kPauseTag));
                const bool paused = wasPlaying && !layer->m_bPlaying && layer->getChildByName("tapToPlay");
                play(20, when + " (paused)");
                if (paused && runningLayer() == layer && !HasFatalFailure()) {
                    harness().tap(Vec2(320, 480));
                    ASSERT_EQ(layer->getChildByName("tapToPlay"), nullptr)
                        << when << ": the pause menu stayed open";
                    ++m_tally.pauses;
                }
            } else {
                m_lastEvent = when + ": the background and back";
                application.applicationDidEnterBackground();
                application.applicationWillEnterForeground();
                ++m_tally.backgrounds;
            }
            if (runningLayer() == layer) check(layer, when);
        }
    }

    Tally m_tally;
    std::string m_lastEvent = "no event yet";
    std::mt19937 m_random;
    double m_lastArea = 1e18;
    bool m_ended = false;
    int m_savedCoins = 0;
};

TEST_P(Soak, EveryRuleHoldsAfterEveryEvent) {
    const SoakRun run = GetParam();
    const std::vector<std::string> roots = {PLATECUT_RESOURCES, harness().resources().path()};
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    const std::string filesBefore = listing(roots);
    const char* asked = std::getenv("PLATECUT_SOAK_SECONDS");
    const float seconds = asked ? std::strtof(asked, nullptr) : 20.f;
    m_random.seed(run.chain ? 7919u : static_cast<unsigned>(run.index * 2 + run.arcade));
    GameApplication application;
    // Props in stock, so that the bag's buttons start them.
    config()->m_vPropNum.assign(3, 5);

    HelloWorld* layer = nullptr;
    if (run.arcade) {
        config()->m_iGameMode = ENM_MODE_ARCADE;
        config()->OnLoadArcadeLevelDatas();
        config()->m_iArcadeIndex = run.index;
        const int level = config()->GetCurArcadeLevelID();
        ASSERT_GE(level, 1) << "stage " << run.index << " has a level";
        config()->m_iCurrentLevel = level;
        layer = runGameScene();
    } else {
        layer = start(run.index);
    }
    ASSERT_NE(layer, nullptr);
    m_savedCoins = engine::UserDefault::getInstance()->getIntegerForKey("bestjinbi");
    check(layer, "at the build");
    const int frames = static_cast<int>(seconds / harness().dt());
    if (run.chain) {
        // Each stage is played and, unless it ended by itself, won; a won stage brings the next after
        // its skip. A lost stage ends the run.
        const int stages = std::min(run.chain, static_cast<int>(config()->m_vArcadeLevels.size()));
        for (int stage = 0; stage < stages && !HasFatalFailure(); ++stage) {
            soak(layer, frames, application);
            if (HasFatalFailure()) break;
            if (runningLayer() == layer && !layer->m_bLevelOver) {
                // A stage is won in play, never under the pause menu.
                if (Node* overlay = layer->getChildByName("tapToPlay")) layer->backGameFromPause(overlay);
                layer->GameSuccees(true);
            }
            HelloWorld* next = runningLayer() != layer ? runningLayer() : nullptr;
            for (int f = 0; f * harness().dt() < 8 && !next; ++f) {
                harness().frame();
                if (runningLayer() && runningLayer() != layer) next = runningLayer();
            }
            if (!next) break;  // the run is over: lost, or cleared
            ++m_tally.stages;
            layer = next;
            m_ended = false;
            m_lastArea = 1e18;
            check(layer, "at the build of stage " + std::to_string(stage + 2));
        }
    } else {
        soak(layer, frames, application);
    }
    EXPECT_EQ(listing(roots), filesBefore) << "files under the resource folders changed";
    const double left = layer && runningLayer() == layer && layer->m_fInitArea > 0
                            ? polygonArea(layer->m_vShapePoints) / layer->m_fInitArea * 100
                            : -1;
    std::printf(
        "soak-row: %-16s level=%-3d events=%-3d strokes=%-3d cuts=%-3d taps=%-3d props=%-2d pauses=%-2d "
        "backgrounds=%-2d ended=%d stages=%-2d left=%.1f%% creatures=%d %s\n",
        describe(run).c_str(), config()->m_iCurrentLevel, m_tally.events, m_tally.strokes, m_tally.cuts,
        m_tally.taps, m_tally.props, m_tally.pauses, m_tally.backgrounds, m_tally.ends, m_tally.stages, left,
        runningLayer() == layer ? static_cast<int>(layer->m_vAnimals.size()) : -1,
        HasFailure() ? "FAILED" : "ok");
}

INSTANTIATE_TEST_SUITE_P(Runs, Soak, ::testing::ValuesIn(runs()),
                         [](const ::testing::TestParamInfo<SoakRun>& info) { return describe(info.param); });

}  // namespace
