// Ray casts: every shape met, nearest first, with its point, normal and fraction; masks ignored;
// bodies that come or go during the cast.

#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using testing_support::PhysicsTest;

namespace {

// What a test keeps of one hit. It holds values and no shape pointer, so it stays usable when a
// body leaves the world during the cast.
struct Hit {
    int tag;
    Vec2 contact;
    Vec2 normal;
    float fraction;
};

// Tests share the three edges and cast rays through them. The edges reach from y = 0 to 200, so a
// test that needs other shapes puts them higher up, out of the edges' way.
class RayCast : public PhysicsTest {
  protected:
    // Three vertical edges at x = 100, 200, 300 (thickness 1), shape tags 301 to 303. The middle one
    // has every mask cleared, which a ray cast does not care about.
    void SetUp() override {
        // The base must run first, because place needs its scene.
        PhysicsTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const float x = 100.f * static_cast<float>(i + 1);
            PhysicsBody* edge = wall(Vec2(x, 0), Vec2(x, 200), 301 + i);
            // wall tags the body, while the hits read the shape's tag, so the shape needs one of
            // its own.
            edge->getFirstShape()->setTag(301 + i);
            edges.push_back(place(edge, Vec2::ZERO));
        }
        PhysicsBody* middle = edges[1]->getPhysicsBody();
        middle->setCategoryBitmask(0);
        middle->setCollisionBitmask(0);
        middle->setContactTestBitmask(0);
    }

    // Casts from start to end, recording hits; the call-back answers false at hit `stopAt`.
    std::vector<Hit> cast(const Vec2& start, const Vec2& end, size_t stopAt = 99,
                          const std::function<void(const PhysicsRayCastInfo&)>& also = nullptr) {
        std::vector<Hit> hits;
        // Only the address matters: it shows that the caller's data pointer reaches the call-back
        // unchanged.
        int marker = 7;
        world().rayCast(
            [&](PhysicsWorld& w, const PhysicsRayCastInfo& info, void* data) {
                EXPECT_EQ(&w, &world());
                EXPECT_EQ(data, &marker);
                EXPECT_EQ(info.start, start);
                EXPECT_EQ(info.end, end);
                hits.push_back({info.shape->getTag(), info.contact, info.normal, info.fraction});
                // Runs after the hit is stored and before the answer, so whatever it adds or
                // removes changes the world in the middle of the cast.
                if (also) also(info);
                // stopAt counts from 1: with 1 the first hit already answers false. The default of
                // 99 is more than any ray here meets, so such a cast runs to its end.
                return hits.size() != stopAt;
            },
            start, end, &marker);
        return hits;
    }

    std::vector<Node*> edges;
};

TEST_F(RayCast, ReportsEveryEdgeNearestFirstWithPointNormalAndFraction) {
    const std::vector<Hit> hits = cast(Vec2(0, 100), Vec2(400, 100));
    ASSERT_EQ(hits.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const float face = 100.f * static_cast<float>(i + 1) - 0.5f;  // half the thickness before the line
        EXPECT_EQ(hits[i].tag, 301 + i);
        EXPECT_TRUE(hits[i].contact.fuzzyEquals(Vec2(face, 100), 1e-3f)) << i;
        EXPECT_TRUE(hits[i].normal.fuzzyEquals(Vec2(-1, 0), 1e-4f)) << i;
        // The first face is at x = 99.5, and 99.5 / 400 gives a fraction of 0.24875.
        EXPECT_NEAR(hits[i].fraction, face / 400, 1e-5) << i;
    }
    // The other way round the order turns and the normals face the new start.
    const std::vector<Hit> back = cast(Vec2(400, 100), Vec2(0, 100));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].tag, 303);
    EXPECT_EQ(back[2].tag, 301);
    EXPECT_TRUE(back[0].normal.fuzzyEquals(Vec2(1, 0), 1e-4f));
}

TEST_F(RayCast, StopsWhenTheCallbackSaysSo) {
    EXPECT_EQ(cast(Vec2(0, 100), Vec2(400, 100), 1).size(), 1u);
    EXPECT_EQ(cast(Vec2(0, 100), Vec2(400, 100), 2).size(), 2u);
}

TEST_F(RayCast, SegmentEndsAndEmptyRaysLimitWhatIsMet) {
    // Only the middle edge lies between 150 and 250. The next ray ends at 160, well before that
    // edge's face at 199.5.
    EXPECT_EQ(cast(Vec2(150, 100), Vec2(250, 100)).size(), 1u);
    EXPECT_TRUE(cast(Vec2(150, 100), Vec2(160, 100)).empty());
    EXPECT_TRUE(cast(Vec2(0, 300), Vec2(400, 300)).empty()) << "above the edges";
    // The point lies within the first edge's thickness, yet a ray without length meets nothing.
    EXPECT_TRUE(cast(Vec2(100, 100), Vec2(100, 100)).empty()) << "no length";
}

TEST_F(RayCast, BodyAddedDuringTheCastIsNotMetByItButByTheNextOne) {
    const std::vector<Hit> hits = cast(Vec2(0, 100), Vec2(400, 100), 99, [&](const PhysicsRayCastInfo& info) {
        // Acts at the first edge alone; otherwise every later hit would add another piece.
        if (info.shape->getTag() != 301) return;
        // The piece a cut makes lies across the rest of the same ray.
        PhysicsBody* piece = wall(Vec2(150, 0), Vec2(150, 200), 400);
        piece->getFirstShape()->setTag(400);
        place(piece, Vec2::ZERO);
        EXPECT_EQ(piece->getWorld(), &world()) << "it belongs to the world at once";
    });
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[1].tag, 302);
    const std::vector<Hit> next = cast(Vec2(0, 100), Vec2(400, 100));
    ASSERT_EQ(next.size(), 4u);
    // At x = 150 the piece comes between the first two edges, so the new cast meets it second.
    EXPECT_EQ(next[1].tag, 400);
}

TEST_F(RayCast, BodyRemovedDuringTheCastIsNotReportedLater) {
    const std::vector<Hit> hits = cast(Vec2(0, 100), Vec2(400, 100), 99, [&](const PhysicsRayCastInfo& info) {
        // The third edge goes while the ray is still at the first, so its hit is yet to be
        // reported.
        if (info.shape->getTag() == 301) edges[2]->removeFromParent();
    });
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].tag, 302);
    EXPECT_EQ(edges[2]->getPhysicsBody()->getWorld(), nullptr);
}

TEST_F(RayCast, DisabledAndRemovedBodiesAreNotMet) {
    // The two outer edges leave by different means, one disabled and one removed, and the middle
    // one stays.
    edges[0]->getPhysicsBody()->setEnabled(false);
    edges[2]->getPhysicsBody()->removeFromWorld();
    const std::vector<Hit> hits = cast(Vec2(0, 100), Vec2(400, 100));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].tag, 302);
}

TEST_F(RayCast, MeetsCirclesAndPolygonsOfEitherWindingAtTheirSurface) {
    PhysicsBody* disc = PhysicsBody::createCircle(20);
    disc->getFirstShape()->setTag(1);
    place(disc, Vec2(200, 400));
    const Vec2 ccw[] = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    // The same corners as above in the opposite order, so both boxes must give the same hit.
    const Vec2 cw[] = {{-20, -20}, {-20, 20}, {20, 20}, {20, -20}};
    PhysicsBody* boxA = PhysicsBody::createPolygon(ccw, 4);
    boxA->getFirstShape()->setTag(2);
    boxA->setDynamic(false);
    place(boxA, Vec2(200, 500));
    PhysicsBody* boxB = PhysicsBody::createPolygon(cw, 4);
    boxB->getFirstShape()->setTag(3);
    boxB->setDynamic(false);
    place(boxB, Vec2(200, 600));

    for (int tag = 1; tag <= 3; ++tag) {
        // Tags 1 to 3 give y = 400, 500 and 600, the heights of the three shapes. Each reaches 20
        // units from its centre, so a ray meets one shape, at x = 180, and (180 - 100) / 200 is
        // 0.4.
        const float y = 300.f + 100.f * static_cast<float>(tag);
        const std::vector<Hit> hits = cast(Vec2(100, y), Vec2(300, y));
        ASSERT_EQ(hits.size(), 1u) << tag;
        EXPECT_EQ(hits[0].tag, tag);
        EXPECT_TRUE(hits[0].contact.fuzzyEquals(Vec2(180, y), 1e-3f)) << tag;
        EXPECT_NEAR(hits[0].fraction, 0.4f, 1e-5) << tag;
    }
}

}  // namespace

namespace {

TEST_F(RayCast, ARayThatStartsInsideAnEdgesThicknessMeetsItAtItsStart) {
    // x = 100.2 lies within the middle of the first edge's 1-unit thickness.
    const std::vector<Hit> hits = cast(Vec2(100.2f, 50), Vec2(350, 50));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].tag, 301);
    // The edge's face at x = 99.5 is behind the start, so the hit is put at the start itself, with
    // a fraction of exactly zero.
    EXPECT_EQ(hits[0].fraction, 0.f);
    EXPECT_NEAR(hits[0].contact.x, 100.2f, 1e-4);
    EXPECT_NEAR(hits[0].contact.y, 50, 1e-4);
    EXPECT_NEAR(hits[1].contact.x, 199.5f, 1e-3);
}

}  // namespace
