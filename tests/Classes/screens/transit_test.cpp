// The transit scene: once entered it starts the game scene again after a white fade, on the next
// level when asked (never past the last).
#include <gtest/gtest.h>

#include "game/EmptyLayer.h"
#include "game/HelloWorld.h"
#include "tests/Classes/screens/screens_fixture.h"

namespace {

class Transit : public screens_testing::ShippedLevelTest {};

TEST_F(Transit, RestartsTheGameSceneOnTheSameOrTheNextLevel) {
    struct Case {
        int level;
        bool next;
        int then;
    };
    const Case cases[] = {{12, true, 13}, {12, false, 12}, {250, true, 250}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << (c.next ? " next" : " again"));
        startLevel(c.level);
        harness().runScene(EmptyLayer::createScene(c.next));
        EXPECT_EQ(config()->m_iCurrentLevel, c.then);
        harness().advance(1.2f);  // the white fade
        HelloWorld* layer = runningLayer();
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->m_iLevelId, c.then);
        EXPECT_FALSE(layer->m_vShapePoints.empty()) << "the level's plate stands";
    }
}

}  // namespace
