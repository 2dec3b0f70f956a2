// The sea behind the play field: the waves' sway and shimmer, the fish stream and the shadow, the
// background switch, the scrolling failure sea and the loading screen's sea.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Node;
using engine::Sprite;
using engine::Vec2;
using shop_testing::ShopTest;

// The length is compared first because the subtraction is unsigned: for a text shorter than the
// ending it would wrap around and compare would throw.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Gives an empty string for a null node, a node that is no sprite and a sprite without a texture,
// so none of these can match a real file name.
std::string pictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

class SeaScenery : public ShopTest {
  protected:
    // The sprites of `picture` on `node`.
    static std::vector<Sprite*> spritesOf(const Node* node, const std::string& picture) {
        std::vector<Sprite*> found;
        for (Node* child : node->getChildren()) {
            // The static_cast holds because pictureOf gives a non-empty path for sprites only. The
            // picture asked for must therefore not be empty.
            if (endsWith(pictureOf(child), picture)) found.push_back(static_cast<Sprite*>(child));
        }
        return found;
    }
};

class SeaWaves : public SeaScenery, public ::testing::WithParamInterface<int> {};

TEST_P(SeaWaves, TwoWavePicturesOfTheThemeSwayAndOneShimmers) {
    const int theme = GetParam();
    engine::Layer* back = runGameLayer();
    // Adds the still picture first and the shimmering one second; the child indices below rely on
    // that order.
    bar()->InitBackGround(back, theme);
    EXPECT_EQ(bar()->m_pBackNode, back);
    ASSERT_EQ(back->getChildrenCount(), 2u) << "no fish comes with the waves";
    Node* still = back->getChildren().at(0);
    Node* shimmer = back->getChildren().at(1);
    EXPECT_TRUE(endsWith(pictureOf(still), engine::formatString("qiege/wave/bg_wave%d_0.png", theme)));
    EXPECT_TRUE(endsWith(pictureOf(shimmer), engine::formatString("qiege/wave/bg_wave%d_1.png", theme)));
    for (Node* wave : {still, shimmer}) {
        EXPECT_EQ(wave->getLocalZOrder(), 0);
        EXPECT_EQ(wave->getPosition(), Vec2(320, 480));
    }

    // Sway: 15 left in 5 s, 30 right in 10 s, 15 left in 5 s; shimmer: out in 1-2 s, in in 3-4 s.
    const std::vector<std::pair<float, float>> swayAt = {
        {5, 305}, {10, 320}, {15, 335}, {20, 320}, {25, 305}};
    // The shimmer repeats every 4 s, so 6 s is the 2 s point of the second round and the opacity
    // is 0 again.
    const std::map<float, int> opacityAt = {{1, 255}, {2, 0}, {3, 0}, {4, 255}, {6, 0}};
    float now = 0;
    // Merges the two timetables into one run of the clock. Before each sway time it stops at the
    // opacity times not yet reached, then advances by the rest. For 5 s it stops at 1, 2, 3 and 4
    // and adds 1 s; for 10 s it stops at 6 and adds 4 s.
    for (const auto& [time, x] : swayAt) {
        for (const auto& [when, opacity] : opacityAt) {
            // The lower bound skips the times already checked, which would otherwise advance the
            // clock by a negative step. The map's ascending order keeps the stops in sequence.
            if (when > now && when <= time) {
                harness().advance(when - now);
                now = when;
                EXPECT_EQ(shimmer->getOpacity(), opacity) << "at " << when << " s";
                EXPECT_EQ(still->getOpacity(), 255);
            }
        }
        harness().advance(time - now);
        now = time;
        EXPECT_NEAR(still->getPositionX(), x, 1e-2) << "at " << time << " s";
        EXPECT_NEAR(shimmer->getPositionX(), x, 1e-2) << "at " << time << " s";
        EXPECT_FLOAT_EQ(still->getPositionY(), 480);
    }
}

// The end of Range is excluded, so the themes are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Themes, SeaWaves, ::testing::Range(0, 5));

// One fish seen in the stream: where it started, its mirror and its z.
struct Fish {
    float startX;
    float y;
    float scaleX;
    int z;
};

TEST_F(SeaScenery, FishCrossInGroupsOfOneOrTwoEverySixSecondsEachGroupBothWays) {
    engine::Layer* back = runGameLayer();
    // The first group appears within this call, so the loop can look at it before any time has
    // passed.
    bar()->NewOneFish(back, "LevelMap/NewFishes1.png");
    EXPECT_EQ(bar()->m_sFishName, "LevelMap/NewFishes1.png");
    std::set<size_t> groupSizes;
    for (int group = 0; group < 12; ++group) {
        std::vector<Sprite*> fish = spritesOf(back, "LevelMap/NewFishes1.png");
        ASSERT_TRUE(fish.size() == 1 || fish.size() == 2) << "group " << group;
        groupSizes.insert(fish.size());
        std::set<float> starts;
        for (Sprite* one : fish) {
            const float x = one->getPositionX();
            // The two starting points lie 470 to either side of 320, so a fish from either side is
            // at 320 halfway through its 6 s crossing.
            ASSERT_TRUE(x == 790 || x == -150) << x;
            starts.insert(x);
            EXPECT_FLOAT_EQ(one->getScaleX(), x == 790 ? 1.0f : -1.0f) << "a fish swimming right is mirrored";
            EXPECT_GE(one->getPositionY(), 100);
            EXPECT_LE(one->getPositionY(), 750);
            EXPECT_EQ(one->getLocalZOrder(), 1);
        }
        // The set merges equal starting points, so a pair from the same side would leave one entry
        // for two fish.
        EXPECT_EQ(starts.size(), fish.size()) << "two fish start from opposite sides";

        // Holds references, because a fish leaves its parent on arrival and a bare pointer could
        // then be dangling when getParent is asked.
        std::vector<engine::RefPtr<Sprite>> watched(fish.begin(), fish.end());
        harness().advance(3.0f);
        for (Sprite* one : fish) EXPECT_NEAR(one->getPositionX(), 320, 1e-2) << "halfway after 3 s";
        // The clock stands at 5.95 s of the crossing here; the last 0.05 s completes it and also
        // brings the next group, which the loop reads at once.
        harness().advance(2.95f);
        for (auto& one : watched) EXPECT_NE(one->getParent(), nullptr);
        harness().advance(0.05f);
        for (auto& one : watched) EXPECT_EQ(one->getParent(), nullptr) << "gone on arrival";
    }
    // Twelve groups of 6 s give 72 s for both sizes to turn up.
    EXPECT_EQ(groupSizes, (std::set<size_t>{1, 2})) << "both group sizes in a minute and more";
}

TEST_F(SeaScenery, TheShadowComesAloneEveryTwelveSecondsAboveThePlayField) {
    engine::Layer* play = runGameLayer();
    // The same call as for the fish, but this picture gets a stream of its own kind: one sprite at
    // a time, twice the interval and a far higher z.
    bar()->NewOneFish(play, "LevelMap/tuying.png");
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<Sprite*> shadows = spritesOf(play, "LevelMap/tuying.png");
        ASSERT_EQ(shadows.size(), 1u) << "pass " << pass;
        EXPECT_EQ(shadows[0]->getLocalZOrder(), 11000);
        // The crossing takes 6 s and is followed by 6 s of empty water. At 11.95 s there is still
        // no shadow; at 12 s the next one comes and is checked at the top of the next pass.
        harness().advance(6.0f);
        EXPECT_TRUE(spritesOf(play, "LevelMap/tuying.png").empty()) << "none between shadows";
        harness().advance(5.95f);
        EXPECT_TRUE(spritesOf(play, "LevelMap/tuying.png").empty());
        harness().advance(0.05f);
    }
}

TEST_F(SeaScenery, TheStreamEndsWithItsNode) {
    engine::Layer* back = runGameLayer();
    // The reference keeps the node alive after it leaves its parent, so its children and actions
    // can still be inspected.
    engine::RefPtr<Node> node = Node::create();
    back->addChild(node);
    bar()->NewOneFish(node, "LevelMap/eyu.png");
    const size_t first = spritesOf(node, "LevelMap/eyu.png").size();
    node->removeFromParent();
    // Longer than two group intervals. A stream still running would have added fish, and a fish
    // still swimming would have arrived and been removed, so an unchanged count rules out both.
    harness().advance(13.0f);
    EXPECT_EQ(spritesOf(node, "LevelMap/eyu.png").size(), first) << "no new group, no swim";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(SeaScenery, ALaterStreamsPictureIsUsedByBothStreams) {
    engine::Layer* back = runGameLayer();
    Node* other = Node::create();
    back->addChild(other);
    bar()->NewOneFish(back, "LevelMap/eyu.png");
    bar()->NewOneFish(other, "LevelMap/NewFishes.png");
    // The picture's name is a single field of the bar, and each group reads it when it starts. The
    // second call has overwritten it, so at 6 s the first stream's crocodile-free next group uses
    // the new picture.
    harness().advance(6.0f);
    EXPECT_TRUE(spritesOf(back, "LevelMap/eyu.png").empty());
    EXPECT_FALSE(spritesOf(back, "LevelMap/NewFishes.png").empty());
}

class BackgroundSwitch : public SeaScenery {
  protected:
    // A back node holding the background sprite "beijingName"; answers the sprite.
    Sprite* backWithBackground() {
        // The frames must be in the cache before the sprite below is made from one of them by
        // name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("plist/game_bg.plist");
        engine::Layer* back = runGameLayer();
        Sprite* background = Sprite::createWithSpriteFrameName("game_bg_1_1.png");
        // The switch finds the sprite by this name under the node that InitBackGround stores;
        // without it only the number would change.
        back->addChild(background, 0, "beijingName");
        bar()->InitBackGround(back, 0);
        return background;
    }
    // The number n of the frame "game_bg_n_1.png" the sprite shows, 0 for none.
    static int shown(const Sprite* sprite) {
        // Compares the sprite with each numbered frame in turn and passes over any that the cache
        // does not hold.
        for (int n = 1; n <= 5; ++n) {
            engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                engine::formatString("game_bg_%d_1.png", n));
            if (frame && sprite->isFrameDisplayed(frame)) return n;
        }
        return 0;
    }
};

TEST_F(BackgroundSwitch, AboveLevelTwoTheBackgroundNeverRepeatsAndTheFirstIsNeverOne) {
    Sprite* background = backWithBackground();
    // The lowest level at which the background varies; up to level 2 it is fixed.
    config()->m_iCurrentLevel = 3;
    bar()->GameLayerBackTurn();
    // The sprite starts on frame 1, so a first pick of 1 would show no change.
    EXPECT_NE(bar()->m_iLastBackId, 1);
    std::set<int> seen;
    int last = bar()->m_iLastBackId;
    EXPECT_EQ(shown(background), last);
    // Each turn leaves four choices. If they are equally likely, the chance that a given number
    // stays away for all 60 turns is about 0.75 to the power 60, roughly 3 in 100 million.
    for (int turn = 0; turn < 60; ++turn) {
        bar()->GameLayerBackTurn();
        const int now = bar()->m_iLastBackId;
        EXPECT_NE(now, last);
        EXPECT_GE(now, 1);
        EXPECT_LE(now, 5);
        EXPECT_EQ(shown(background), now);
        seen.insert(now);
        last = now;
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(BackgroundSwitch, AtLevelTwoOrBelowItIsAlwaysTwo) {
    Sprite* background = backWithBackground();
    // The repeated 2 and the way back to 1 show that the rule against repeats does not apply here.
    for (int level : {1, 2, 2, 1}) {
        config()->m_iCurrentLevel = level;
        bar()->GameLayerBackTurn();
        EXPECT_EQ(bar()->m_iLastBackId, 2);
        EXPECT_EQ(shown(background), 2);
    }
}

TEST_F(BackgroundSwitch, WithoutABackgroundSpriteOnlyTheNumberChanges) {
    engine::Layer* back = runGameLayer();
    bar()->InitBackGround(back, 1);
    config()->m_iCurrentLevel = 1;
    bar()->GameLayerBackTurn();
    EXPECT_EQ(bar()->m_iLastBackId, 2);
    // The two waves are the only children, so no background sprite was created to fill the gap.
    EXPECT_EQ(back->getChildrenCount(), 2u);
}

class FailureSea : public SeaScenery {
  protected:
    void SetUp() override {
        SeaScenery::SetUp();
        m_node = runGameLayer();
        bar()->InitBackGroundFail(m_node);
        // The strips are found by their tags, 22 for the one that starts on screen and 23 for the
        // one to its left.
        m_first = bar()->m_pFailSeaLayer->getChildByTag(22);
        m_second = bar()->m_pFailSeaLayer->getChildByTag(23);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_NE(m_first, nullptr);
        ASSERT_NE(m_second, nullptr);
    }
    void expectStrips(float first, float second, const char* when) {
        EXPECT_NEAR(m_first->getPositionX(), first, 1e-2) << when;
        EXPECT_NEAR(m_second->getPositionX(), second, 1e-2) << when;
        EXPECT_FLOAT_EQ(m_first->getPositionY(), 0);
        EXPECT_FLOAT_EQ(m_second->getPositionY(), 0);
    }
    Node* m_node = nullptr;
    Node* m_first = nullptr;
    Node* m_second = nullptr;
};

TEST_F(FailureSea, ItIsBuiltOfAFlippedDeepAndTwoStripsOfTenTiles) {
    EXPECT_EQ(bar()->m_iLastBackId, 1);
    EXPECT_FLOAT_EQ(bar()->m_fSeaMoveTime, 20);
    EXPECT_EQ(bar()->m_pFailSeaLayer->getParent(), m_node);
    EXPECT_EQ(bar()->m_pFailSeaLayer->getLocalZOrder(), 2);
    Sprite* deep = nullptr;
    for (Node* child : m_node->getChildren()) {
        // The deep picture has no name to look for; it is the child that is not the strip layer.
        if (child != bar()->m_pFailSeaLayer) deep = dynamic_cast<Sprite*>(child);
    }
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->getLocalZOrder(), 0);
    EXPECT_EQ(deep->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(deep->getPosition(), Vec2(0, 480));
    EXPECT_FLOAT_EQ(deep->getScaleX(), 10);
    EXPECT_FLOAT_EQ(deep->getScaleY(), -1);
    EXPECT_EQ(deep->getOpacity(), 200);
    EXPECT_TRUE(deep->isFrameDisplayed(
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("game_bg_1_1.png")));

    engine::SpriteFrame* tile =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("game_bg_1_2.png");
    for (Node* strip : {m_first, m_second}) {
        EXPECT_EQ(strip->getLocalZOrder(), 1);
        ASSERT_EQ(strip->getChildrenCount(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            auto* sprite = dynamic_cast<Sprite*>(strip->getChildren().at(i));
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(sprite->isFrameDisplayed(tile));
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 0));
            // Tiles stand 64 apart, so ten of them span 640, the distance between the two strips
            // at the start.
            EXPECT_EQ(sprite->getPosition(), Vec2(64.0f * i, 0));
        }
    }
    expectStrips(0, -640, "at the start");
}

// The strips move 32 points a second. The first covers its opening 640 in 20 s and jumps from 640
// to -640; from then on a lap is 1280 points in 40 s. The second starts at -640, so its first lap
// is a full one and ends at 40 s. The jumps thus alternate every 20 s, and the strips stay 640
// apart.
TEST_F(FailureSea, TheStripsScrollRightWithoutAGapAndJumpBackInTurn) {
    harness().advance(10);
    expectStrips(320, -320, "at 10 s");
    harness().advance(10);
    expectStrips(-640, 0, "at 20 s");
    EXPECT_TRUE(harness().log().contains("========tag2:22"));
    EXPECT_FLOAT_EQ(bar()->m_fSeaMoveTime, 40);
    harness().advance(10);
    expectStrips(-320, 320, "at 30 s");
    harness().advance(10);
    expectStrips(0, -640, "at 40 s");
    EXPECT_TRUE(harness().log().contains("========tag2:23"));
    harness().advance(20);
    expectStrips(-640, 0, "at 60 s");
    harness().advance(20);
    expectStrips(0, -640, "at 80 s");
    for (Node* strip : {m_first, m_second})
        EXPECT_EQ(strip->getNumberOfRunningActions(), 1u) << "one endless run each";
}

TEST_F(FailureSea, TheUnusedLapEndRunsItsOwnLapTime) {
    Node* strip = bar()->BoLang(bar()->m_pFailSeaLayer, 1, 100);
    EXPECT_EQ(strip->getPosition(), Vec2(100, 0));
    // Sends the strip to -640 wherever it stood and starts a full lap of 1280 points in 40 s: it
    // passes 0 after 20 s and is back at -640 after 40 s. The lap time is kept in a field separate
    // from the failure sea's.
    bar()->ActionLater1(strip);
    EXPECT_EQ(strip->getPosition(), Vec2(-640, 0));
    EXPECT_FLOAT_EQ(bar()->m_fSeaMoveTime1, 40);
    EXPECT_FLOAT_EQ(bar()->m_fSeaMoveTime, 20) << "the failure sea's own lap time is untouched";
    harness().advance(20);
    EXPECT_NEAR(strip->getPositionX(), 0, 1e-2);
    harness().advance(20);
    EXPECT_NEAR(strip->getPositionX(), -640, 1e-2);
}

class LoadingSea : public SeaScenery {
  protected:
    // The sea on a running node; its base picture.
    Sprite* build() {
        // Each call runs a new scene, so one test can build the sea several times. The scene id
        // must be set before the call, as the base's height depends on it. The result is null if
        // the base picture is not among the children.
        m_node = runGameLayer();
        bar()->LoadingAction(m_node);
        for (Node* child : m_node->getChildren())
            if (endsWith(pictureOf(child), "Images/game_loading_bg_3.png"))
                return static_cast<Sprite*>(child);
        return nullptr;
    }
    Node* m_node = nullptr;
};

TEST_F(LoadingSea, TheBaseStandsLowerOnTheTitleAndBobsTenPoints) {
    for (int scene : {1, 2}) {
        config()->m_iSceneId = scene;
        Sprite* base = build();
        ASSERT_NE(base, nullptr);
        const float y = scene == 1 ? -120 : -10;
        EXPECT_EQ(base->getPosition(), Vec2(0, y)) << "scene " << scene;
        EXPECT_EQ(base->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(base->getLocalZOrder(), 2);
        // One bob lasts a second: up ten points in the first half and back down in the second.
        harness().advance(0.5f);
        EXPECT_NEAR(base->getPositionY(), y + 10, 1e-3) << "scene " << scene;
        harness().advance(0.5f);
        EXPECT_NEAR(base->getPositionY(), y, 1e-3) << "scene " << scene;
    }
}

TEST_F(LoadingSea, TheStripsScrollRightAtSixtyFourPointsASecondWithoutAGap) {
    Sprite* base = build();
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->getChildrenCount(), 2u);
    // The strips are children of the base, so they bob with it, and their x is measured from the
    // base.
    Node* first = base->getChildren().at(0);
    Node* second = base->getChildren().at(1);
    EXPECT_EQ(first->getPosition(), Vec2(0, 0));
    EXPECT_EQ(second->getPosition(), Vec2(-640, 0));
    // The first strip has 640 points to go at 64 a second, hence 10 s; its later laps of 1280 take
    // 20 s, the value checked at the end.
    EXPECT_FLOAT_EQ(bar()->m_fLoadingSeaTime, 10);
    // Sampled between lap ends, across the first strip's short lap and both strips' later laps.
    harness().advance(2.5f);
    // Lap ends fall on multiples of 10 s, and the samples at 2.5, 7.5, 12.5 and so on up to 57.5 s
    // stay 2.5 s clear of them, so a jump can't blur a reading.
    for (int step = 0; step < 12; ++step) {
        if (step > 0) harness().advance(5);
        const float t = 2.5f + 5.0f * step;
        const float lead = std::fmod(64 * t, 1280.0f);  // where the first strip would be, from 0
        // A strip past 640 has jumped back by 1280. At 12.5 s the lead is 800, so the first strip
        // is at -480 while the second is at 160, still 640 apart.
        const float expectFirst = lead < 640 ? lead : lead - 1280;
        EXPECT_NEAR(first->getPositionX(), expectFirst, 0.5f) << "at " << t << " s";
        // The absolute value is needed because the strips take turns at being the one in front.
        EXPECT_NEAR(std::abs(first->getPositionX() - second->getPositionX()), 640, 0.5f)
            << "at " << t << " s";
    }
    EXPECT_FLOAT_EQ(bar()->m_fLoadingSeaTime, 20);
    for (Node* strip : {first, second})
        EXPECT_EQ(strip->getNumberOfRunningActions(), 1u) << "one endless run each";
}

}  // namespace
