// Decorations through touches and frames: what a level build places, how each kind answers taps
// (shakes, movements, breaking, shattering, recovering), the coins a break pays and when it pays
// none, the coin burst's placement, and the volcano theme's lava in an arcade stage.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/armature.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/sprite.h"
#include "engine/storage/file_utils.h"
#include "engine/text/label.h"
#include "tests/Classes/fail/fail_fixture.h"

namespace {

using engine::Armature;
using engine::Node;
using engine::Vec2;
using namespace fail_testing;

// Free places beside the square level's plate and its own two decorations.
const Vec2 kSpotA(70, 180), kSpotB(570, 400), kSpotC(70, 600);

// Each test starts with the square level already running in m_layer. The arcade test builds a
// second layer and works on the one runGameScene returns, not on m_layer.
class Decorations : public FailTest {
  protected:
    void SetUp() override {
        FailTest::SetUp();
        m_layer = start(game_testing::kSquareLevel);
    }
    // The decoration (theme, id) added to the level at `at`.
    Node* place(int theme, int id, const Vec2& at) {
        // The new decoration is read back as the last entry of m_vDecorations, so this relies on
        // addDecoration appending. The node comes back as a plain pointer: a test that reads it
        // after a break has removed it must hold a RefPtr of its own.
        m_layer->addDecoration(theme, id, at);
        Node* deco = m_layer->m_vDecorations.back();
        EXPECT_EQ(deco->getPosition(), at);
        return deco;
    }
    bool listed(Node* deco) const { return m_layer->m_vDecorations.contains(deco); }
    // The tag of the "button" child is the tap counter. On a silent decoration it starts at 1 and
    // grows by one with each accepted tap; on one that shakes first, its starting value is the
    // number of the tap that breaks it.
    static int counter(Node* deco) { return deco->getChildByName("button")->getTag(); }
    static std::string movement(Node* deco) {
        // The cast is unchecked, so this is only for decorations that are armatures.
        return static_cast<Armature*>(deco)->getAnimation()->getCurrentMovementID();
    }
    // Taps at `at` and lets the reaction run out.
    void tapAndWait(const Vec2& at) {
        harness().tap(at);
        // A decoration is busy (tag 2) while it reacts and ignores taps, so the wait has to
        // outlast the reaction or the next tap would be lost.
        harness().advance(1.2f);
    }
    // Fragments of `name` flying on the game layer.
    int fragments(const std::string& name) const {
        int n = 0;
        for (Node* child : m_layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Fragments are told by their picture's path. The underscore after the name keeps a
            // picture named just "mapresource_2_5.png" out of the count, and the null checks come
            // first because not every child is a sprite with a texture.
            n += sprite && sprite->getTexture() &&
                 sprite->getTexture()->getPath().find("SceneObjects/" + name + "/" + name + "_") !=
                     std::string::npos;
        }
        return n;
    }

    HelloWorld* m_layer = nullptr;
};

TEST_F(Decorations, AClassicLevelPlacesItsDecorationsAndTheThemesBackdrop) {
    // The square level is a jungle level with decorations 0 and 1: both silent armatures.
    ASSERT_EQ(m_layer->m_vDecorations.size(), 2u);
    const char* names[] = {"mapresource_2_0", "mapresource_2_1"};
    for (size_t i = 0; i < 2; ++i) {
        Node* deco = m_layer->m_vDecorations.at(i);
        EXPECT_EQ(deco->getName(), names[i]);
        EXPECT_EQ(deco->getParent(), m_layer->m_pBackLayer);
        // Decorations and their places run in parallel: entry i of m_vDecorations stands at entry
        // i of m_vSpritePos.
        EXPECT_EQ(deco->getPosition(), m_layer->m_vSpritePos.at(i));
        EXPECT_EQ(deco->getTag(), 1);
        EXPECT_EQ(deco->getLocalZOrder(), 2);
        // User data holds the path of a decoration's sound as a C string, as the stone below
        // shows; a silent one carries null.
        EXPECT_EQ(deco->getUserData(), nullptr);
        EXPECT_EQ(movement(deco), "idle");
        EXPECT_EQ(counter(deco), 1);
    }
    // The checks inside the loop run only for a backdrop that is found, so the count is what makes
    // a missing one fail. One hangs by its top edge from y 960, the other stands with its bottom
    // edge on y 0, and both are centred on x 320.
    int backdrops = 0;
    for (Node* child : m_layer->m_pBackLayer->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (!sprite || !sprite->getTexture()) continue;
        const std::string& path = sprite->getTexture()->getPath();
        if (path.find("res/scene_sprite_2_0.png") != std::string::npos) {
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 1));
            EXPECT_EQ(sprite->getPosition(), Vec2(320, 960));
            ++backdrops;
        } else if (path.find("res/scene_sprite_2_1.png") != std::string::npos) {
            EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0));
            EXPECT_EQ(sprite->getPosition(), Vec2(320, 0));
            ++backdrops;
        }
    }
    EXPECT_EQ(backdrops, 2);
}

TEST_F(Decorations, ASilentDecorationPlaysTapOnThreeTapsInFourAndNeverBreaks) {
    Node* cactus = place(1, 0, kSpotA);
    // Every fourth accepted tap plays "break": taps 4 and 8 here. It is only a movement for this
    // kind, since the decoration stays listed and no coins are paid.
    const char* expected[] = {"tap", "tap", "tap", "break", "tap", "tap", "tap", "break"};
    for (int n = 1; n <= 8; ++n) {
        harness().tap(kSpotA);
        EXPECT_EQ(movement(cactus), expected[n - 1]) << "tap " << n;
        EXPECT_EQ(cactus->getTag(), 2) << "busy while it plays";
        // This second tap lands while the first still plays. After round 1 the counter is
        // therefore 2 and not 3, and eight rounds give 8 sounds and not 16.
        harness().tap(kSpotA);
        EXPECT_EQ(counter(cactus), n + 1) << "a busy decoration takes no tap";
        harness().advance(1.2f);
        EXPECT_EQ(movement(cactus), "idle");
        EXPECT_EQ(cactus->getTag(), 1);
    }
    EXPECT_TRUE(listed(cactus));
    EXPECT_EQ(played("sound/scene2_xianrenzhang.mp3"), 8) << "its sound plays at every tap";
    EXPECT_EQ(m_layer->m_iGoldPro, 0);
}

TEST_F(Decorations, AStoneShakesUntilItsLastTapThenShattersAndPaysOnce) {
    Node* stone = place(2, 5, kSpotA);
    // Building a std::string from a null pointer is undefined, so missing user data becomes an
    // empty string that fails the comparison instead of crashing the test.
    EXPECT_EQ(stone->getUserData() ? std::string(static_cast<const char*>(stone->getUserData())) : "",
              "sound/scene_stone.mp3");
    // The counter is read once, before any tap, because it differs from stone to stone. With 3,
    // two taps shake the stone and the third shatters it. The bounds are asserted since the loop
    // below depends on them.
    const int taps = counter(stone);
    ASSERT_GE(taps, 2);
    ASSERT_LE(taps, 5);
    for (int shake = 1; shake < taps; ++shake) {
        tapAndWait(kSpotA);
        EXPECT_TRUE(listed(stone));
        EXPECT_EQ(stone->getTag(), 1);
        EXPECT_EQ(stone->getPosition(), kSpotA) << "the shake comes back";
    }
    EXPECT_EQ(played("sound/scene4_suilie.mp3"), 0);
    // No wait after this tap: the fragments have to be counted while they are still flying, and
    // half a second later they are gone.
    harness().tap(kSpotA);
    EXPECT_FALSE(listed(stone));
    EXPECT_EQ(played("sound/scene4_suilie.mp3"), 1);
    EXPECT_GE(m_layer->m_iGoldPro, 5);
    EXPECT_LE(m_layer->m_iGoldPro, 10);
    const int thrown = fragments("mapresource_2_5");
    EXPECT_GE(thrown, 5);
    EXPECT_LE(thrown, 9);
    harness().advance(0.5f);
    EXPECT_EQ(fragments("mapresource_2_5"), 0) << "fragments go when they have flown";

    // The payment can be anything from 5 to 10 coins, so the amount is remembered and compared
    // after one more tap on the empty place.
    const int paid = m_layer->m_iGoldPro;
    tapAndWait(kSpotA);
    EXPECT_EQ(m_layer->m_iGoldPro, paid) << "a shattered stone pays once";
}

TEST_F(Decorations, AnimatedSoundingDecorationsBreakWithTheirMovement) {
    struct Case {
        int theme, id;
        // A lasting decoration returns to idle after its break and pays nothing; the others pay,
        // leave the list and are removed from their parent.
        bool lasting;
        const char* breakSound;
    };
    const Case cases[] = {
        {2, 2, true, "sound/scene5_yachi.mp3"},
        {2, 8, true, "sound/scene3_shayuchuxian.mp3"},
        {4, 4, false, "sound/scene4_maopao.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "decoration " << c.theme << "_" << c.id);
        m_layer->m_iGoldPro = 0;
        Node* deco = place(c.theme, c.id, kSpotB);
        // The decoration that does not last is taken off its parent during the wait below, and
        // getParent() is still read from it afterwards, so the test needs its own reference.
        const engine::RefPtr<Node> keep(deco);
        EXPECT_EQ(deco->getLocalZOrder(), 3);
        engine::AudioEngine::getInstance()->clearCalls();
        // Brings the decoration to the point where the next tap breaks it: a counter of 4 means
        // three shakes, a counter of 1 means none.
        for (int shake = counter(deco); shake >= 2; --shake) tapAndWait(kSpotB);
        harness().tap(kSpotB);
        EXPECT_EQ(movement(deco), "tap");
        EXPECT_EQ(played(c.breakSound), 1);
        EXPECT_EQ(m_layer->m_iGoldPro > 0, !c.lasting) << "only the others pay";
        harness().advance(1.2f);
        EXPECT_EQ(listed(deco), c.lasting);
        if (!c.lasting) {
            EXPECT_EQ(deco->getParent(), nullptr) << "played out";
            continue;
        }
        // Recovered, and from now on every tap breaks it again.
        EXPECT_EQ(movement(deco), "idle");
        EXPECT_EQ(deco->getTag(), 1);
        harness().tap(kSpotB);
        EXPECT_EQ(movement(deco), "tap");
        EXPECT_EQ(played(c.breakSound), 2);
        harness().advance(1.2f);
        EXPECT_TRUE(listed(deco));
        // The next case is placed on the same spot, so this one must leave both the list and the
        // scene, or it could take taps meant for its successor.
        m_layer->m_vDecorations.eraseObject(deco);
        deco->removeFromParent();
    }
}

TEST_F(Decorations, AnArmatureWithoutTheMovementIsLoggedAndLeftReady) {
    // An armature of decoration (2, 1) with only its idle movement, found before the shipped one.
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = harness().resources().path() + "/SceneObjects/mapresource_2_1";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before place() makes the engine read it.
    std::ofstream(folder + "/mapresource_2_1.ExportJson")
        << R"({"armatures": [{"boundingBox": [-50, -50, 100, 100], "movements": [)"
        << R"({"name": "idle", "frames": 24, "frameRate": 24, "loop": true}]}]})";
    std::vector<std::string> paths = files->getSearchPaths();
    // The folder goes in front so that the file just written is found first; the other paths stay
    // because everything else still loads from them.
    paths.insert(paths.begin(), harness().resources().path());
    files->setSearchPaths(paths);

    Node* vine = place(2, 1, kSpotC);
    harness().tap(kSpotC);
    EXPECT_EQ(vine->getTag(), 1) << "ready again at once";
    EXPECT_EQ(logged("decoration mapresource_2_1 has no movement 1"), 1);
    // No time passes between the two taps. The second is accepted only because the failed movement
    // left the tag at 1, and the counter goes 1, 2, 3.
    harness().tap(kSpotC);
    EXPECT_EQ(counter(vine), 3);
}

TEST_F(Decorations, ABreakAfterAFailurePaysNothing) {
    Node* stone = place(2, 5, kSpotA);
    creatureOf(m_layer, 1, Vec2(320, 500));
    // The creature stands on the stroke's line at y 500, so the attempt is lost before the stone
    // is tapped. The two assertions make sure of that and of a purse at 0.
    strokeThrough();
    ASSERT_FALSE(m_bFailStop);
    ASSERT_EQ(m_layer->m_iGoldPro, 0);
    // Five taps are enough, as a stone takes between 2 and 5; the loop stops sooner once it has
    // shattered.
    for (int tap = 0; tap < 5 && listed(stone); ++tap) tapAndWait(kSpotA);
    EXPECT_FALSE(listed(stone)) << "it still breaks";
    EXPECT_EQ(m_layer->m_iGoldPro, 0) << "but the failed attempt earns no coins";
}

TEST_F(Decorations, ACoinBurstKeepsItsLabelOnTheScreen) {
    struct Case {
        float x;
        bool shifted;
    };
    // The two cases sit on either side of the limit at x 320. From there on the coin moves left by
    // 1.3 label widths and is anchored at its centre: with a label 40 wide, 320 becomes 268. At
    // 319 it stays put, anchored at its left edge.
    for (const Case& c : {Case{320, true}, Case{319, false}}) {
        m_layer->m_iGoldPro = 0;
        m_layer->explomScore(Vec2(c.x, 300), 7);
        EXPECT_EQ(m_layer->m_iGoldPro, 7);
        engine::Sprite* coin = nullptr;
        for (Node* child : director()->getRunningScene()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTexture() &&
                sprite->getTexture()->getPath().find("ui_res/coin.png") != std::string::npos)
                coin = sprite;
        }
        ASSERT_NE(coin, nullptr);
        // Keeps the coin alive past its removal, so that its parent can still be read at the end.
        const engine::RefPtr<Node> keep(coin);
        auto* label = dynamic_cast<engine::Label*>(coin->getChildren().at(0));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), "+7");
        const float width = label->getContentSize().width;
        EXPECT_FLOAT_EQ(coin->getPositionX(), c.shifted ? c.x - 1.3f * width : c.x);
        EXPECT_EQ(coin->getAnchorPoint(), c.shifted ? Vec2(0.5f, 0.5f) : Vec2(0, 0.5f));
        harness().advance(1.4f);
        EXPECT_EQ(coin->getParent(), nullptr) << "gone after rising";
    }
}

TEST_F(Decorations, AnArcadeStageHasNoDecorationsAndTheVolcanoSpitsLava) {
    // The mode, the level list and the index have to be set before the scene is built, as the
    // build reads them.
    config()->m_iGameMode = ENM_MODE_ARCADE;
    config()->m_vArcadeLevels = {game_testing::kSquareLevel};
    config()->m_iArcadeIndex = 0;
    HelloWorld* layer = runGameScene();
    EXPECT_TRUE(layer->m_vDecorations.empty());
    // Whatever theme the stage drew, the volcano's lava: one to three spouts within 2.5 s.
    layer->m_iTheme = 4;
    layer->addAnimals();
    auto lava = [layer] {
        int n = 0;
        for (Node* child : layer->m_pBackLayer->getChildren()) n += child->getName() == "ani_yanjiang";
        return n;
    };
    EXPECT_EQ(lava(), 0);
    // The spouts come with a delay, hence none right after addAnimals; 2.6 s is just past the
    // latest start.
    harness().advance(2.6f);
    const int spouts = lava();
    EXPECT_GE(spouts, 1);
    EXPECT_LE(spouts, 3);
    Node* first = nullptr;
    for (Node* child : layer->m_pBackLayer->getChildren())
        if (child->getName() == "ani_yanjiang") first = child;
    const Vec2 before = first->getPosition();
    harness().advance(1.6f);
    EXPECT_NE(first->getPosition(), before) << "a jump ends where the next begins";
    // An unchanged count shows that the same spouts go on jumping and no new ones are added.
    EXPECT_EQ(lava(), spouts);
}

}  // namespace
