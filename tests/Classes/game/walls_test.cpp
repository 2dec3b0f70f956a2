// The plate as a slab: a wall strip under every edge, kept per edge across rebuilds; the 3D steel
// plate's face, borders and static sides; the water strips along the outline; the strips'
// vertices; and the shaders compiled and drawn by the GL backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/render/animate.h"
#include "engine/render/draw_node.h"
#include "engine/render/gl_program.h"
#include "engine/render/sprite.h"
#include "game/LineGeometry.h"
#include "game/TerrainSurface.h"
#include "tests/Classes/game/game_scene_fixture.h"
#include "tests/support/gl_screen.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;
using namespace game_testing;

// Collects the direct children whose dynamic type is T or derives from it, in child order.
// Grandchildren are not searched. The pointers are borrowed, so they must not be used after the
// parent has let a child go.
template <typename T>
std::vector<T*> childrenOf(const Node* parent) {
    std::vector<T*> found;
    for (Node* child : parent->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// Counts whatever is not a TerrainSurface by adding the comparison's 0 or 1, so a child of another
// kind put on the same layer raises the number.
size_t bordersOf(const Node* parent) {
    size_t n = 0;
    for (Node* child : parent->getChildren()) n += dynamic_cast<TerrainSurface*>(child) == nullptr;
    return n;
}

class Walls : public GameSceneTest {};

TEST_F(Walls, TheSteelLevelHasAWallPerEdgeItsSteelPlateAndWaterAlongTheOutline) {
    HelloWorld* layer = startLevel(kSteelLevel);  // plate x 120..520, y 200..760, steel on the top
    const std::vector<TerrainSurface*> walls = childrenOf<TerrainSurface>(layer->m_pWallLayer);
    ASSERT_EQ(walls.size(), 4u);
    // Three of the four edges are not steel, so 3 x 2 = 6.
    EXPECT_EQ(bordersOf(layer->m_pWallLayer), 6u) << "two sides under each edge but the steel one";
    for (TerrainSurface* wall : walls) {
        EXPECT_EQ(wall->getPosition(), layer->m_ptPlateOrigin - Vec2(0, 8));
        // A higher wall gets a smaller order and is drawn behind: a wall reaching y 760 gets 9240,
        // the one along the bottom at y 200 gets 9800.
        EXPECT_EQ(wall->getLocalZOrder(), static_cast<int>(10000 - wall->getMaxPosY()));
    }
    // The left and right walls reach y 760 as well, so the height alone does not pick the top
    // wall; equal heights of its first two points do.
    const auto top = std::find_if(walls.begin(), walls.end(), [](TerrainSurface* w) {
        return w->getMaxPosY() == 760 && w->getPoints()[0].y == w->getPoints()[1].y;
    });
    ASSERT_NE(top, walls.end());
    EXPECT_NE((*top)->getTexture()->getPath().find("Images/steel4_2.png"), std::string::npos);
    EXPECT_NE(walls[0]->getTexture()->getPath().find("qiege/profile_texture4_0.png"), std::string::npos);

    const std::vector<TerrainSurface*> faces = childrenOf<TerrainSurface>(layer->m_pSteelLayer);
    ASSERT_EQ(faces.size(), 1u);
    // The face is a quad reaching 60 down from the top edge, from y 760 to y 700, its corners
    // listed from the lower left round to the lower right.
    EXPECT_EQ(faces[0]->getPoints(), (std::vector<Vec2>{{120, 700}, {120, 760}, {520, 760}, {520, 700}}));
    EXPECT_EQ(bordersOf(layer->m_pSteelLayer), 4u);

    // Its two sides are static edges of their own tags, steel while steel rules apply.
    for (int tag : {20000, 30000}) {
        Node* side = layer->m_pEdgeLayer->getChildByTag(tag);
        ASSERT_NE(side, nullptr) << tag;
        EXPECT_EQ(side->getPhysicsBody()->getFirstShape()->getTag(), tag);
        EXPECT_EQ(side->getPhysicsBody()->getCategoryBitmask(), 15u);
        EXPECT_FALSE(side->getPhysicsBody()->isDynamic());
        EXPECT_NE(std::find(layer->m_vSteelEdgeTags.begin(), layer->m_vSteelEdgeTags.end(), tag),
                  layer->m_vSteelEdgeTags.end());
    }
    // The two steel sides found by tag are among these six, which leaves four other children on
    // the layer.
    EXPECT_EQ(layer->m_pEdgeLayer->getChildrenCount(), 6u);

    // One water strip per edge, each playing the theme's waves.
    const std::vector<engine::Sprite*> strips = childrenOf<engine::Sprite>(layer->m_pWaterNode);
    ASSERT_EQ(strips.size(), 4u);
    engine::Animation* wave = engine::AnimationCache::getInstance()->getAnimation("wave0");
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->getFrames().size(), 11u);
    EXPECT_NEAR(wave->getDelayPerUnit(), 1.0f / 7, 1e-6);
    for (engine::Sprite* strip : strips) EXPECT_EQ(strip->getNumberOfRunningActions(), 1u);
    // The first strip joins the first point to the last: the bottom edge, 400 long, turned round.
    EXPECT_EQ(strips[0]->getPosition(), Vec2(320, 200));
    // The strip is stretched to the edge's length plus 20, measured against 200: 420 / 200 = 2.1.
    // The position above is the edge's midpoint, (120 + 520) / 2 = 320.
    EXPECT_FLOAT_EQ(strips[0]->getScaleX(), (400 + 20) / 200.f);
    EXPECT_FLOAT_EQ(strips[0]->getRotation(), 180);
}

TEST_F(Walls, ARebuildReusesTheWallsOfTheEdgesThatStayed) {
    HelloWorld* layer = startLevel(kSquareLevel);  // world x 120..520, y 300..700
    // Holding references keeps the first walls alive through the rebuild, so a new wall cannot be
    // allocated at an old one's address and pass for it in the pointer comparison.
    const std::vector<RefPtr<TerrainSurface>> before(layer->m_vWallTerrains.begin(),
                                                     layer->m_vWallTerrains.end());
    ASSERT_EQ(before.size(), 4u);
    // The swipe starts and ends outside the square, at x 60 and x 580, and crosses it at y 500.
    // That halves the height of 400: one edge stays whole, two sides get shorter and the cut adds
    // a new edge.
    harness().touchBegan(Vec2(60, 500));
    harness().touchMoved(Vec2(580, 500));
    harness().touchEnded(Vec2(580, 500));
    ASSERT_EQ(config()->m_iCutCount, 1);

    const std::vector<TerrainSurface*> walls = childrenOf<TerrainSurface>(layer->m_pWallLayer);
    ASSERT_EQ(walls.size(), 4u);
    // The list is a store of the walls made so far, not of those shown: 4 + 3 = 7, while the layer
    // holds four.
    EXPECT_EQ(layer->m_vWallTerrains.size(), 7u) << "one edge stayed; three are new";
    int reused = 0;
    for (TerrainSurface* wall : walls) {
        for (const RefPtr<TerrainSurface>& old : before) {
            // Walls are matched by their points and then compared by address, so an equal wall
            // built anew would fail here.
            if (old->equal(wall->getPoints())) {
                EXPECT_EQ(old.get(), wall);
                ++reused;
            }
        }
    }
    EXPECT_EQ(reused, 1);
}

TEST_F(Walls, AStripIsABandAlongAnEdgeOrAQuadAndIsFoundInEitherDirection) {
    const RefPtr<TerrainSurface> wall(
        TerrainSurface::create({{0, 0}, {100, 0}}, "qiege/profile_texture0_0.png"));
    ASSERT_TRUE(wall);
    // Each point gives a pair of vertices, 8 below and 8 above the edge, in the order a triangle
    // strip takes them.
    EXPECT_EQ(wall->getVertices(), (std::vector<Vec2>{{0, -8}, {0, 8}, {100, -8}, {100, 8}}));
    // The horizontal coordinate grows with the length along the edge: 100 / 512 = 0.1953125.
    EXPECT_EQ(wall->getTexCoords(), (std::vector<Vec2>{{0, 1}, {0, 0}, {0.1953125f, 1}, {0.1953125f, 0}}));
    EXPECT_TRUE(wall->equal({{100, 0}, {0, 0}}));
    EXPECT_FALSE(wall->equal({{0, 0}, {100, 0}, {100, 0}, {0, 0}})) << "another number of points";
    EXPECT_FALSE(wall->equal({{0, 0}}));
    EXPECT_FALSE(wall->equal({{0, 0}, {100, 1}}));

    const std::vector<Vec2> c = {{10, 0}, {10, 60}, {300, 60}, {300, 0}};
    const RefPtr<TerrainSurface> face(TerrainSurface::create(c, "Images/steel0_1.png"));
    ASSERT_TRUE(face);
    // The corners zigzag as c0, c3, c1, c2, so that the triangles c0 c3 c1 and c3 c1 c2 cover the
    // quad. Outline order would make them overlap and leave a part bare.
    EXPECT_EQ(face->getVertices(), (std::vector<Vec2>{c[0], c[3], c[1], c[2]}));
    std::vector<float> v;
    for (const Vec2& t : face->getTexCoords()) v.push_back(t.y);
    EXPECT_EQ(v, (std::vector<float>{1, 0, 1, 0}));
    EXPECT_FLOAT_EQ(face->getTexCoords()[1].x, 300 / 128.f);
    // This order is neither the outline reversed nor the outline begun at another corner, so a
    // quad is matched by its set of corners.
    EXPECT_TRUE(face->equal({c[3], c[1], c[2], c[0]}));

    // Surfaces share one program; each has its own state with the texture and its size.
    EXPECT_EQ(wall->getGLProgramState()->getGLProgram(), face->getGLProgramState()->getGLProgram());
    // With a shared state, the texture and size set for one surface would replace those of the
    // other.
    EXPECT_NE(wall->getGLProgramState(), face->getGLProgramState());
    const engine::UniformValue* size = face->getGLProgramState()->getUniformValue("u_texSize");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->floats[0], 128);
    // The coordinate 300 / 128 is about 2.34; past 1 the picture has to repeat.
    EXPECT_EQ(face->getTexture()->getTexParameters().wrapS, engine::TextureWrap::REPEAT);

    EXPECT_FALSE(TerrainSurface::create({{0, 0}, {1, 0}}, "qiege/no_such_picture.png"));
    // Both points lie below zero, yet the result is 0 and not -5: the maximum never falls under
    // zero.
    EXPECT_FLOAT_EQ(TerrainSurface::create({{0, -5}, {1, -9}}, "Images/steel0_1.png")->getMaxPosY(), 0);
}

TEST_F(Walls, ALevelWithoutItsPicturesHasNoWallsAndStillPlays) {
    HelloWorld* layer = startLevel(kULevel);  // theme 7: none of its pictures exist
    EXPECT_TRUE(childrenOf<TerrainSurface>(layer->m_pWallLayer).empty());
    EXPECT_TRUE(layer->m_vWallTerrains.empty());
    // Half a second of play runs the level's updates with the wall list empty.
    harness().advance(0.5f);
}

TEST_F(Walls, TheAngleOfAVector) {
    struct Case {
        float x1, y1, x2, y2, angle;
    };
    // Angles are in degrees, counterclockwise from the x axis, with straight left as 180. Two
    // equal points give 0. In the last case the distance is 2e-30, whose square is too small for a
    // float, so a length made from squares would be zero there.
    for (const Case& c :
         {Case{0, 0, 1, 0, 0}, Case{0, 0, 0, 1, 90}, Case{0, 0, 0, -1, -90}, Case{0, 0, -1, 0, 180},
          Case{0, 0, 1, 1, 45}, Case{2, 2, 2, 2, 0}, Case{1e-30f, 0, 3e-30f, 0, 0}}) {
        EXPECT_NEAR(getAngle(c.x1, c.y1, c.x2, c.y2), c.angle, 1e-4) << c.x2 << "," << c.y2;
    }
}

TEST_F(Walls, TheGLBackendCompilesTheStripShadersAndDrawsTheWall) {
    auto screen = std::make_unique<testing_support::GLScreen>();
    ASSERT_TRUE(screen->ready()) << "no headless GL context";
    startLevel(kSteelLevel);
    harness().frame();
    // The pixels are read after a frame has been drawn. A strip reaches 8 to each side of its edge
    // and its node sits 8 lower, so under an edge at y 220 it covers 204 to 220, and the sample at
    // 208 falls inside.
    screen->read();
    EXPECT_FALSE(harness().log().contains("does not compile"));
    EXPECT_FALSE(harness().log().contains("does not link"));
    // Under the bottom edge (world y 220), below its border: the middle of a stripe of the wall.
    EXPECT_TRUE(testing_support::near(screen->pixel(336, 208), 0x643C32FF, 3))
        << testing_support::hex(screen->pixel(336, 208));
}

}  // namespace
