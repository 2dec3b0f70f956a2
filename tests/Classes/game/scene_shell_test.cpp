// The game scene's shell: the scene and its layer tree, the defaults every level starts from, the
// coordinate transform, the hand-stepped world, the frame update, enter and exit, and touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/input/event_dispatcher.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_node.h"
#include "engine/render/motion_streak.h"
#include "engine/render/sprite.h"
#include "engine/scene/transition.h"
#include "tests/Classes/game/game_scene_fixture.h"

namespace {

using engine::Node;
using engine::Scene;
using engine::Vec2;
using game_testing::GameSceneTest;

// Names in the order the node keeps its children; a child without a name gives an empty string, so
// it still holds its place in the list.
std::vector<std::string> childNames(const Node* node) {
    std::vector<std::string> names;
    for (const Node* child : node->getChildren()) names.push_back(child->getName());
    return names;
}

// Goes through the children in the same order as childNames, so entry i of both lists speaks of
// the same child.
std::vector<int> childZs(const Node* node) {
    std::vector<int> zs;
    for (const Node* child : node->getChildren()) zs.push_back(child->getLocalZOrder());
    return zs;
}

class Shell : public GameSceneTest {};

TEST_F(Shell, TheSceneHoldsTheLayerTreeInItsOrder) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    ASSERT_NE(layer, nullptr);
    Scene* scene = layer->getScene();
    EXPECT_EQ(scene->getName(), "HelloWorld");
    // The global pointer to the running game scene; it is null again once that scene has gone.
    EXPECT_EQ(_scene, scene);
    EXPECT_EQ(layer->getLocalZOrder(), 0);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(config()->m_pGameLayer, layer);
    EXPECT_EQ(config()->m_iSceneId, 2);

    // The score label (z 2), the progress ring (z 5) and the countdown (z 5), the prop bar's three
    // buttons (z 5) and its bag (z 6), and the pause button with its menu (z 11) stand between the
    // field and the streak.
    EXPECT_EQ(childNames(layer),
              (std::vector<std::string>{"m_pBackLayer", "m_pFieldLayer", "m_pLbScore", "m_pOverlayLayer", "probg", "",
                                        "", "", "", "m_pBagArm", "", "", "", "", "m_pBladeStreak"}));
    // Read this against the names above by position: the tenth entry, m_pBagArm, has 6 and the
    // last, the blade streak, has 50. A new child of the layer shifts both lists, so they must be
    // changed together.
    EXPECT_EQ(childZs(layer), (std::vector<int>{1, 2, 2, 3, 5, 5, 5, 5, 5, 6, 11, 11, 11, 11, 50}));
    EXPECT_EQ(childNames(layer->m_pFieldLayer),
              (std::vector<std::string>{"m_pWaterNode", "m_pWallLayer", "m_pEdgeLayer", "m_pStrokeNode",
                                        "m_pPlayLayer"}));
    // The water's negative order puts it before its siblings, behind the walls, the edges and the
    // plate.
    EXPECT_EQ(childZs(layer->m_pFieldLayer), (std::vector<int>{-1, 2, 2, 3, 5}));
    EXPECT_EQ(childNames(layer->m_pPlayLayer),
              (std::vector<std::string>{"", "m_pBorderNode", "m_pSteelLayer"}))
        << "one plate piece, then the border node and the steel layer";
    EXPECT_EQ(childZs(layer->m_pPlayLayer), (std::vector<int>{1, 2, 3}));

    // The name lists do not prove that the members point at these very nodes, so the lookups by
    // name are compared with the pointers from here on.
    EXPECT_EQ(layer->getChildByName("m_pBackLayer"), layer->m_pBackLayer);
    EXPECT_EQ(layer->getChildByName("m_pOverlayLayer"), layer->m_pOverlayLayer);
    EXPECT_EQ(layer->m_pFieldLayer->getChildByName("m_pWaterNode"), layer->m_pWaterNode);
    EXPECT_EQ(layer->m_pFieldLayer->getChildByName("m_pWallLayer"), layer->m_pWallLayer);
    EXPECT_EQ(layer->m_pFieldLayer->getChildByName("m_pEdgeLayer"), layer->m_pEdgeLayer);
    EXPECT_EQ(layer->m_pFieldLayer->getChildByName("m_pStrokeNode"), layer->m_pStrokeNode);
    EXPECT_EQ(layer->m_pPlayLayer->getChildByName("m_pBorderNode"), layer->m_pBorderNode);
    EXPECT_EQ(layer->m_pPlayLayer->getChildByName("m_pSteelLayer"), layer->m_pSteelLayer);

    engine::MotionStreak* streak = layer->m_pBladeStreak;
    EXPECT_FLOAT_EQ(streak->getFadeTime(), 0.2f);
    EXPECT_FLOAT_EQ(streak->getMinSegment(), 3);
    EXPECT_FLOAT_EQ(streak->getStroke(), 24);
    EXPECT_EQ(streak->getColor(), engine::Color3B::WHITE);
    EXPECT_NE(streak->getTexture(), nullptr) << "qiege/blade.png";
}

TEST_F(Shell, TheWaterBobsWithTheSeaExceptInTheDesert) {
    for (const int level : {game_testing::kSquareLevel, game_testing::kBowTieLevel}) {
        HelloWorld* layer = startLevel(level);
        // Worked out from the plate's origin instead of read from the node, so the check below
        // also covers the starting height, 22 under that origin.
        const float start = layer->m_ptPlateOrigin.y - 22;
        harness().advance(1.0f);
        const float rise = layer->m_pWaterNode->getPositionY() - start;
        // After one second the water stands 5 units above its start, while in theme 1 it has not
        // moved.
        EXPECT_NEAR(rise, layer->m_iTheme == 1 ? 0.0f : 5.0f, 0.1f) << "theme " << layer->m_iTheme;
    }
}

TEST_F(Shell, TheWorldIsTheScenesOwnWithoutGravityOrSelfStepping) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    engine::PhysicsWorld* world = layer->getScene()->getPhysicsWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(layer->getPhyWorld(), world);
    EXPECT_EQ(world->getGravity(), Vec2::ZERO);
    // The layer's update steps the world itself. With automatic stepping on as well, bodies would
    // move twice in a frame.
    EXPECT_FALSE(world->isAutoStep());
}

TEST_F(Shell, EveryLevelStartsFromTheSharedDefaults) {
    // The flag is not reached through the layer, so a new layer does not reset it by merely being
    // built; starting the level has to do it.
    m_bFailStop = false;  // as a failed level leaves it
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    EXPECT_TRUE(m_bFailStop);
    EXPECT_EQ(layer->m_iLevelId, game_testing::kSquareLevel);
    EXPECT_EQ(layer->m_iTheme, 2);
    EXPECT_EQ(layer->m_szPlateTexture, "levels/map_texture2.png");
    EXPECT_FLOAT_EQ(layer->m_fUIScale, config()->m_fFitScale);
    // The square's four sides take the ids 300 to 303 in outline order, which leaves 304 as the
    // next free one.
    EXPECT_EQ(layer->m_vShapeEdgeIds, (std::vector<int>{300, 301, 302, 303}));
    EXPECT_EQ(layer->m_iNextEdgeId, 304);
    // Does not start at the plate's own area of 160000, unlike the two areas below, but at a far
    // larger fixed value.
    EXPECT_FLOAT_EQ(layer->m_fRemainArea, 1000000.0f);
    EXPECT_FLOAT_EQ(layer->m_fInitArea, 160000.0f);
    EXPECT_FLOAT_EQ(layer->m_fLastKeptArea, 160000.0f);
    // The history opens with the starting area as a whole number, before any cut has been made.
    EXPECT_EQ(layer->m_vAreaHistory, std::vector<int>{160000});
    EXPECT_FLOAT_EQ(layer->m_fScoreBase, 10000.0f);
    EXPECT_TRUE(layer->m_bWinCheck);
    EXPECT_TRUE(layer->m_bCanCut);
    EXPECT_TRUE(layer->m_bSteelOn);
    EXPECT_FALSE(layer->m_bSlowDown);
    EXPECT_TRUE(layer->m_bStrokeArmed);
    EXPECT_FALSE(layer->m_bStrokeCrossed);
    EXPECT_TRUE(layer->m_bPlaying);
    EXPECT_FALSE(layer->m_bButtonsLocked);
    EXPECT_FALSE(layer->m_bWaitVideo);
    EXPECT_FALSE(layer->m_bTapSkip);
    EXPECT_FALSE(layer->m_bLevelOver);
    EXPECT_FALSE(layer->m_bNewRecord);
    EXPECT_EQ(layer->m_iGoldPro, 0);
    EXPECT_EQ(layer->m_iStarGold, 0);
    EXPECT_EQ(layer->m_iSavedStars, 0);
    EXPECT_EQ(layer->m_iScore, 0);
    EXPECT_EQ(layer->m_iProgress, 0);
    EXPECT_FALSE(layer->m_pModalLayer);
    EXPECT_TRUE(layer->m_vAnimals.empty());
    EXPECT_EQ(config()->m_iCutCount, 0);
    // The event carries the level's number in its name. Arcade stages send no such event, as the
    // next test checks.
    EXPECT_TRUE(sent("startLevel(\"level_2\")"));
}

TEST_F(Shell, ArcadeStagesPlayTheSequenceWithADrawnThemeAndNoLevelEvent) {
    config()->m_iGameMode = ENM_MODE_ARCADE;
    // Two levels are enough to show that the index picks the level: even stages play the first,
    // odd stages the second.
    config()->m_vArcadeLevels = {game_testing::kSquareLevel, game_testing::kLLevel};
    std::set<int> themes;
    for (int stage = 0; stage < 12; ++stage) {
        config()->m_iArcadeIndex = stage % 2;
        // The scene is run without naming a level, because in this mode the level comes from the
        // arcade list and index.
        HelloWorld* layer = runGameScene();
        EXPECT_EQ(layer->m_iLevelId, config()->m_vArcadeLevels[size_t(stage % 2)]);
        EXPECT_GE(layer->m_iTheme, 0);
        EXPECT_LT(layer->m_iTheme, 5);
        // The plate's picture has to follow the drawn theme, not the theme the level has outside
        // arcade mode.
        EXPECT_EQ(layer->m_szPlateTexture, engine::formatString("levels/map_texture%d.png", layer->m_iTheme));
        themes.insert(layer->m_iTheme);
    }
    // A random check that could fail by chance, but hardly will: if the five themes are equally
    // likely, twelve equal draws come up about twice in a hundred million runs.
    EXPECT_GT(themes.size(), 1u) << "each stage draws its theme";
    EXPECT_FALSE(sentAny(engine::AnalyticsCall::StartLevel));
}

// One combination of fit scale and banner switch. All four pairs are run, so an error that shows
// only when scaling and lifting meet is caught too.
struct TransformCase {
    float fitScale;
    bool banner;
};

class Transform : public GameSceneTest, public ::testing::WithParamInterface<TransformCase> {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        config()->m_fFitScale = GetParam().fitScale;
        NativeUtils::isAd = GetParam().banner;  // after the store, which loads the saved switch
    }
    // How far the banner pushes the plate up, in screen units. The fit scale does not touch it: it
    // is 20 at 0.8 as well.
    float lift() const { return GetParam().banner ? 20.0f : 0.0f; }
};

TEST_P(Transform, LevelPointsAreScaledAboutTheCanvasCentreAndThePlateIsLiftedOverTheBanner) {
    const float s = GetParam().fitScale;
    HelloWorld* layer = startLevel(game_testing::kSteelLevel);
    // The expected transform, written out apart from the game's code. At 0.8 the point (120, 200)
    // becomes (320 - 160, 480 - 224) = (160, 256), and the centre (320, 480) stays where it is.
    const auto T = [s](float x, float y) { return Vec2(320 + (x - 320) * s, 480 + (y - 480) * s); };

    EXPECT_EQ(layer->m_vShapePoints, (std::vector<Vec2>{T(120, 200), T(120, 760), T(520, 760), T(520, 200)}))
        << "the banner does not move plate coordinates";
    EXPECT_EQ(layer->m_vSteelPoints, (std::vector<Vec2>{T(120, 760), T(520, 760)}));
    ASSERT_EQ(layer->m_vSteel3D.size(), 1u);
    // The steel bar hangs below its line: corners 1 and 2 are the steel points themselves, corners
    // 0 and 3 lie 60 level units lower. That depth scales too, so at 0.8 it runs from 704 down to
    // 656, which is 48.
    const Vec2* corner = layer->m_vSteel3D[0].m_vCorners;
    EXPECT_EQ(corner[0], T(120, 700));
    EXPECT_EQ(corner[1], T(120, 760));
    EXPECT_EQ(corner[2], T(520, 760));
    EXPECT_EQ(corner[3], T(520, 700));
    // The lift sits in the plate's origin, and the banner offset is its exact opposite, so adding
    // both gives zero.
    EXPECT_EQ(layer->m_ptPlateOrigin, Vec2(0, lift()));
    EXPECT_EQ(layer->m_vBannerOffset, Vec2(0, -lift()));
    // Sprite positions already contain the lift, unlike the outline points. At 0.8 with the
    // banner, (50, 900) becomes (104, 816) and then (104, 836). Adding the plate's origin to them
    // again would lift them twice.
    EXPECT_EQ(layer->m_vSpritePos, std::vector<Vec2>{T(50, 900) + Vec2(0, lift())});
}

TEST_P(Transform, PiecesLieWhereTheOutlineIsDrawn) {
    HelloWorld* layer = startLevel(game_testing::kSteelLevel);
    ASSERT_EQ(layer->m_vKeptPieces.size(), 1u);
    engine::ClippingNode* piece = layer->m_vKeptPieces.at(0);
    // The piece stands at the lifted canvas centre and its stencil points are relative to that,
    // while the outline points are relative to the plate's origin. The rest of the test brings
    // both into the same space and compares them.
    EXPECT_EQ(piece->getPosition(), Vec2(320, 480 + lift()));
    auto* stencil = dynamic_cast<engine::DrawNode*>(piece->getStencil());
    ASSERT_NE(stencil, nullptr);
    ASSERT_EQ(stencil->getPrimitives().size(), 1u);

    // The piece walks the outline in the opposite direction, so the two lists cannot be compared
    // index by index. Sorting both by x and then by y pairs the equal corners.
    auto byPlace = [](const Vec2& a, const Vec2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::vector<Vec2> pieceWorld;
    for (const Vec2& p : stencil->getPrimitives()[0].points) pieceWorld.push_back(piece->getPosition() + p);
    std::vector<Vec2> outlineWorld;
    for (const Vec2& p : layer->m_vShapePoints) outlineWorld.push_back(layer->m_ptPlateOrigin + p);
    std::sort(pieceWorld.begin(), pieceWorld.end(), byPlace);
    std::sort(outlineWorld.begin(), outlineWorld.end(), byPlace);
    // Has to stop the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(pieceWorld.size(), outlineWorld.size());
    for (size_t i = 0; i < pieceWorld.size(); ++i) {
        EXPECT_NEAR(pieceWorld[i].x, outlineWorld[i].x, 1e-3);
        EXPECT_NEAR(pieceWorld[i].y, outlineWorld[i].y, 1e-3);
    }
    // The edges are built from plate coordinates, so they must stand at the same origin for the
    // drawn outline to meet the pieces.
    for (Node* edge : layer->m_pEdgeLayer->getChildren())
        EXPECT_EQ(edge->getPosition(), layer->m_ptPlateOrigin);
}

INSTANTIATE_TEST_SUITE_P(FitAndBanner, Transform,
                         ::testing::Values(TransformCase{1.0f, false}, TransformCase{1.0f, true},
                                           TransformCase{0.8f, false}, TransformCase{0.8f, true}));

TEST_F(Shell, AnOddCanvasScalesAboutItsWholeCentreButCentresByItsTrueSize) {
    NativeUtils::isAd = true;
    config()->m_fFitScale = 0.8f;
    // The first outline point is (101, 201) in the level. Scaled about (300, 480) it lands at (300
    // - 159.2, 480 - 223.2) = (140.8, 256.8).
    HelloWorld* layer = startLevel(game_testing::kOddCanvasLevel);
    // 601 x 961: the centre (300, 480) in whole units, the origin from the true half (19.5, -0.5).
    EXPECT_EQ(layer->m_vShapePoints[0], Vec2(300 + (101 - 300) * 0.8f, 480 + (201 - 480) * 0.8f));
    // The origin centres the 601 by 961 canvas on (320, 480): 320 - 300.5 = 19.5 and 480 - 480.5 =
    // -0.5, to which the banner adds its 20.
    EXPECT_EQ(layer->m_ptPlateOrigin, Vec2(19.5f, -0.5f + 20));
    // The pieces centre on the true canvas centre, so they lie within half a unit of the outline.
    engine::ClippingNode* piece = layer->m_vKeptPieces.at(0);
    auto* stencil = dynamic_cast<engine::DrawNode*>(piece->getStencil());
    for (const Vec2& p : stencil->getPrimitives()[0].points) {
        const Vec2 world = piece->getPosition() + p;
        // Larger than any distance on the canvas, so the first outline point replaces it.
        float nearest = 1e9f;
        for (const Vec2& q : layer->m_vShapePoints)
            nearest = std::min(nearest, world.distance(layer->m_ptPlateOrigin + q));
        // Half a unit off on both axes is a distance of 0.5 times the square root of 2, about
        // 0.71.
        EXPECT_LE(nearest, 0.5f * 1.4143f);
    }
}

// A ball moving 180 points a second on the play field.
Node* addBall(HelloWorld* layer) {
    // The ball gets its speed from the body alone and runs no action, so a change of its position
    // shows that the physics world was stepped.
    Node* ball = Node::create();
    ball->setPosition(320, 480);
    engine::PhysicsBody* body = engine::PhysicsBody::createCircle(5);
    body->setVelocity(Vec2(180, 0));
    ball->setPhysicsBody(body);
    layer->m_pPlayLayer->addChild(ball);
    return ball;
}

TEST_F(Shell, EveryFrameStepsTheWorldThreeTimesAHundredAndEightiethWhateverItsLength) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    Node* ball = addBall(layer);
    // Lets the new ball take part in one frame before its position is measured.
    harness().frame();
    // Three steps of 1/180 s make 1/60 s of physics, in which 180 units a second give 3 units. A
    // frame of half a second and one of 1/240 s must give the same 3, since the frame's length
    // does not enter into it.
    for (float dt : {1.0f / 60, 0.5f, 1.0f / 240}) {
        const float x = ball->getPositionX();
        director()->mainLoop(dt);
        EXPECT_NEAR(ball->getPositionX() - x, 3.0f, 1e-3) << "frame of " << dt << " s";
    }
}

TEST_F(Shell, WithoutTheLayersUpdateNothingMoves) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    Node* ball = addBall(layer);
    harness().frame();
    // The body keeps its velocity and the frames go on, but the world's steps are made in this
    // update, so without it the ball stands still.
    layer->unscheduleUpdate();
    const Vec2 before = ball->getPosition();
    harness().advance(0.5f);
    EXPECT_EQ(ball->getPosition(), before);
}

TEST_F(Shell, CreaturesStandInDepthOrderAndUpright) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    struct Case {
        float y;
        int tag;
        bool creature;
        int z;
        float rotation;
    };
    // The order is 10000 minus the height, so 300 gives 9700. At 10000.5 the result is -0.5, which
    // truncation turns into 0 where rounding down would give -1. Tag 892 overrides the formula
    // with 12. The unmarked node is still sorted by height, 10000 - 500 = 9500, and only its
    // rotation is left alone.
    const Case cases[] = {
        {300, 888, true, 9700, 0},    // lower stands nearer
        {10000.5f, 888, true, 0, 0},  // truncated toward zero
        {300, 892, true, 12, 0},      // this species always at 12
        {500, 888, false, 9500, 30},  // not marked: keeps its turn
    };
    std::vector<Node*> nodes;
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setPosition(200, c.y);
        node->setTag(c.tag);
        // Starts tilted, so that an upright creature shows that the frame has turned it back.
        node->setRotation(30);
        if (c.creature) HelloWorld::markCreature(node);
        // Added with order 4, which none of the cases expects, so a node that the frame passes
        // over fails the check.
        layer->m_pPlayLayer->addChild(node, 4);
        // A node has to be in m_vAnimals as well as on the play layer, as the game's own creatures
        // are.
        layer->m_vAnimals.pushBack(node);
        nodes.push_back(node);
    }
    harness().frame();
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->getLocalZOrder(), cases[i].z) << "case " << i;
        EXPECT_FLOAT_EQ(nodes[i]->getRotation(), cases[i].rotation) << "case " << i;
    }
}

TEST_F(Shell, ASecondPerCutLayerGoesOnceTheFirstHasGone) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    // Both layers are looked up by name, so the names are what matters here. The second layer must
    // stay as long as the first is there, and go in the first frame that no longer finds it.
    layer->addChild(engine::Layer::create(), 3, "m_pDownNode");
    layer->addChild(engine::Layer::create(), 2, "m_pDownNode1");
    harness().frame();
    EXPECT_NE(layer->getChildByName("m_pDownNode1"), nullptr) << "kept while the falling layer lives";
    layer->removeChildByName("m_pDownNode");
    harness().frame();
    EXPECT_EQ(layer->getChildByName("m_pDownNode1"), nullptr);
}

TEST_F(Shell, TheLineGapNarrowsToNothingInATenthOfASecond) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    engine::Sprite* gap = engine::Sprite::create("qiege/blade.png");
    ASSERT_NE(gap, nullptr);
    layer->m_pFieldLayer->addChild(gap, 0, "linegap");
    const engine::Rect full = gap->getTextureRect();
    // The width is worked out from this saved rectangle and the time left, so all three members
    // have to be set before the frame runs.
    layer->m_rLineGapRect = full;
    layer->m_fLineGapTime = 0.1f;
    layer->m_bLineGapShrink = true;
    harness().frame();
    // After one frame the time left is 0.1 s less the frame's length, and the width is the same
    // share of the full width. Height and origin stay, so the picture is cut away from one side
    // and not squeezed.
    EXPECT_NEAR(gap->getTextureRect().size.width, full.size.width * (0.1f - harness().dt()) / 0.1f, 1e-3);
    EXPECT_EQ(gap->getTextureRect().size.height, full.size.height);
    EXPECT_EQ(gap->getTextureRect().origin, full.origin);
    // Together with the frame above this is more than the 0.1 s, so the time has run out: the
    // sprite is removed and the flag cleared, which ends the shrinking.
    harness().advance(0.1f);
    EXPECT_EQ(layer->m_pFieldLayer->getChildByName("linegap"), nullptr);
    EXPECT_FALSE(layer->m_bLineGapShrink);
}

struct MusicCase {
    int level;
    const char* music;
};

class Music : public GameSceneTest, public ::testing::WithParamInterface<MusicCase> {};

// The steel level is the timed one of the five: it plays the hard level's track in place of its
// theme's. The other four each play the track of their own theme.
TEST_P(Music, TheThemePlaysUnlessTheLevelIsTimed) {
    startLevel(GetParam().level);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    EXPECT_EQ(audio->getBackgroundMusicPath(), GetParam().music);
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
}

INSTANTIATE_TEST_SUITE_P(Levels, Music,
                         ::testing::Values(MusicCase{game_testing::kLLevel, "sound/grassland.mp3"},
                                           MusicCase{game_testing::kBowTieLevel, "sound/desert.mp3"},
                                           MusicCase{game_testing::kSquareLevel, "sound/jungle.mp3"},
                                           MusicCase{game_testing::kOddCanvasLevel, "sound/iceworld.mp3"},
                                           MusicCase{game_testing::kSteelLevel, "sound/hardlevel.mp3"}));

TEST_F(Shell, ALevelOfAThemeWithoutPicturesOrMusicStillOpens) {
    HelloWorld* layer = startLevel(game_testing::kULevel);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->m_iTheme, 7);
    // A missing track is reported in the log and does not stop the level from opening.
    EXPECT_TRUE(harness().log().contains("no music for theme 7"));
    EXPECT_FALSE(layer->m_vKeptPieces.empty());
    // Without a plate picture a piece gets no texture child, but it is still cut out and kept.
    // Code that looks up the texture by its tag must be ready for null.
    for (engine::ClippingNode* piece : layer->m_vKeptPieces) EXPECT_EQ(piece->getChildrenCount(), 0u);
    // Runs some frames as well, since the update also has to cope with what this theme lacks.
    harness().advance(0.2f);
}

TEST_F(Shell, ALevelWithoutAShapeFileOpensAnEmptyPlate) {
    // Without a shape there are no points, and from that follow no pieces, no edges and an initial
    // area of 0. The frames at the end check that the update bears an empty plate.
    HelloWorld* layer = startLevel(40);  // not in the fixture table
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->m_vShapePoints.empty());
    EXPECT_TRUE(layer->m_vKeptPieces.empty());
    EXPECT_EQ(layer->m_pEdgeLayer->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(layer->m_fInitArea, 0);
    harness().advance(0.2f);
}

TEST_F(Shell, EnteringClearsTheLastScoreAndPutsTheBannerOnTheGameSceneAfterTheFade) {
    // Any score other than 0 would do; it stands for the last game's result, which entering has to
    // wipe.
    config()->m_iOverScore = 700;
    config()->m_iCurrentLevel = game_testing::kSquareLevel;
    Scene* game = HelloWorld::createScene();
    harness().runScene(engine::TransitionFade::create(1, game, engine::Color3B::WHITE));
    // Cleared as soon as the scene enters, while the fade is still running.
    EXPECT_EQ(config()->m_iOverScore, 0);
    harness().advance(1.1f);
    // During the fade the running scene is the transition, not the game. The fade takes 1 s, so
    // after 1.1 s the game scene runs by itself and the banner can be looked for on it.
    ASSERT_EQ(director()->getRunningScene(), game);
    EXPECT_NE(game->getChildByName("selfBannerAd"), nullptr);
}

TEST_F(Shell, TouchesReachTheLayerWhilePlayRuns) {
    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    // The touch is both remembered and given to the streak, so the blade's trail starts under the
    // finger.
    harness().touchBegan(Vec2(200, 300));
    EXPECT_EQ(layer->m_ptLastTouch, Vec2(200, 300));
    EXPECT_EQ(layer->m_pBladeStreak->getPosition(), Vec2(200, 300));
    harness().touchMoved(Vec2(260, 340));
    EXPECT_EQ(layer->m_pBladeStreak->getPosition(), Vec2(260, 340));
    harness().touchEnded(Vec2(260, 340));

    layer->m_bPlaying = false;
    // With play stopped the layer still hears the touch begin, and the streak jumps to (100, 100).
    // The layer then refuses the touch, so the dispatcher sends it no moves and the streak stays
    // there.
    harness().touchBegan(Vec2(100, 100));
    harness().touchMoved(Vec2(150, 150));
    EXPECT_EQ(layer->m_pBladeStreak->getPosition(), Vec2(100, 100)) << "a refused touch has no moves";
    harness().touchEnded(Vec2(150, 150));
}

TEST_F(Shell, ALayerThatLeftOrNeverEnteredHearsNoTouches) {
    // The reference keeps the listener alive after its layer has been destroyed, so that it can
    // still be asked whether it is registered.
    engine::RefPtr<engine::EventListenerTouchOneByOne> unused = HelloWorld::create()->m_pTouchListener;
    ASSERT_TRUE(unused);
    harness().frame();  // nothing holds the layer: it goes with the frame's pool
    EXPECT_FALSE(unused->isRegistered());
    // A listener left in the dispatcher would now call into a destroyed layer; the tap shows that
    // nothing answers.
    harness().tap(Vec2(320, 480));

    HelloWorld* layer = startLevel(game_testing::kSquareLevel);
    // Held for the same reason as above, this time for a layer that did enter and so has its
    // listener registered.
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener = layer->m_pTouchListener;
    ASSERT_TRUE(listener);
    EXPECT_TRUE(listener->isRegistered());
    // Replacing the scene makes the layer leave, which has to take the listener out of the
    // dispatcher and reset the global scene pointer. The last tap then lands on an empty scene.
    harness().runScene(Scene::create());
    EXPECT_FALSE(listener->isRegistered());
    EXPECT_EQ(_scene, nullptr) << "the game scene has gone";
    harness().tap(Vec2(320, 480));
}

}  // namespace
