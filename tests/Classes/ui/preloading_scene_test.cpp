// The preloading scene that leads to the title: what it shows while it waits, its 48 loads, and its
// one leave for the title once every load has completed.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/armature_data_manager.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/transition.h"
#include "engine/text/label.h"
#include "tests/Classes/ui/loading_creature.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/CLoadingScene.h"

namespace {

using engine::Vec2;

// Runs the preloading scene and watches its two counters, m_iTotalNum for the loads asked for and
// m_iLoadedNum for those completed, together with the director's scenes. The layer waits briefly,
// requests all its pictures and armatures, and starts a fade to the title when the last one
// completes. Loads finish over several frames, so the tests use frameUntil() to reach a state and
// advance() to pass a known time.
class PreloadingScene : public ui_testing::UiTest {
  protected:
    CLoadingScene* run() {
        harness().runScene(CLoadingScene::CreateScene());
        return runningLayer<CLoadingScene>();
    }
    bool fadingOut() {
        // While a fade is in progress, the transition itself is the running scene.
        return dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()) != nullptr;
    }
};

TEST_F(PreloadingScene, ShowsAWalkingCreatureAndTheLoadingText) {
    CLoadingScene* layer = run();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOpacity(), 0) << "the colour layer's transparent default";

    ui_testing::expectWalkingCreature(layer);

    auto* label = childOfKind<engine::Label>(layer);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Loading");
    EXPECT_EQ(label->getPosition(), Vec2(320, 480));
    EXPECT_EQ(label->getLocalZOrder(), 1);
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "font.TTF");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 50);
    EXPECT_FALSE(label->isShadowEnabled());
    // The checks at 0.45 s and 0.55 s lie on either side of the first step, so the shadow is tied
    // to that step and not to the label's creation.
    harness().advance(0.45f);
    EXPECT_FALSE(label->isShadowEnabled());
    harness().advance(0.1f);
    EXPECT_TRUE(label->isShadowEnabled()) << "the first step, at 0.5 s, gives the text its shadow";
    EXPECT_EQ(label->getShadowOffset(), engine::Size(2, -2));
}

TEST_F(PreloadingScene, TheDotsCountUpToThreeAndStartAgain) {
    CLoadingScene* layer = run();
    auto* label = childOfKind<engine::Label>(layer);
    ASSERT_NE(label, nullptr);
    std::string seen;
    for (int i = 0; i < 5; ++i) {
        // The step is called directly and no time passes, so the layer's own timer adds nothing
        // between the calls. The first call gives no dots, the fourth gives three and the fifth
        // starts over.
        layer->Loading(label);
        seen += label->getString() + "|";
    }
    EXPECT_EQ(seen, "Loading|Loading.|Loading..|Loading...|Loading|");
}

TEST_F(PreloadingScene, AsksForNothingInItsFirstTenthOfASecond) {
    CLoadingScene* layer = run();
    harness().advance(0.05f);
    EXPECT_EQ(layer->m_iTotalNum, 0);
    // Stops at the first frame with any request; finding 48 there means that all of them are made
    // together.
    ASSERT_TRUE(frameUntil([&] { return layer->m_iTotalNum > 0; }));
    EXPECT_EQ(layer->m_iTotalNum, 48);
}

TEST_F(PreloadingScene, LeavesForTheTitleOnlyOnceAllFortyEightLoadsHaveCompleted) {
    CLoadingScene* layer = run();
    // -1 stands for "not left yet", as a count of 0 would be a valid, and wrong, answer.
    int loadedWhenLeaving = -1;
    ASSERT_TRUE(frameUntil([&] {
        // The count is taken at the moment the leave is first seen, either pending or already
        // fading. Read later, it could have reached 48 in the meantime and would hide a leave that
        // came too early.
        if (director()->getNextScene() || fadingOut()) loadedWhenLeaving = layer->m_iLoadedNum;
        return loadedWhenLeaving >= 0;
    }));
    EXPECT_EQ(loadedWhenLeaving, 48);

    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (int page = 1; page <= 17; ++page) {
        const std::string file = "LevelMap/ui_map_" + std::to_string(page) + ".png";
        EXPECT_NE(textures->getTextureForKey(file), nullptr) << file;
    }
    // Checks the upper bound: the map pages end at 17.
    EXPECT_EQ(textures->getTextureForKey("LevelMap/ui_map_18.png"), nullptr);
    EXPECT_NE(textures->getTextureForKey("plist/qie3d.png"), nullptr);
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    for (const char* name : {"ani_open", "ani_animal_11", "ani_animal_16", "ani_proptime", "ani_Pelecanus",
                             "yanwu1", "ani_frist"}) {
        EXPECT_NE(armatures->getArmatureData(name), nullptr) << name;
    }
    EXPECT_EQ(armatures->getArmatureData("ani_animal_12"), nullptr) << "the species that is never built";
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("plist/qie3d.plist"));

    // A little over a second lets the fade finish, after which the title is the running scene.
    harness().advance(1.05f);
    EXPECT_NE(runningLayer<CStartLayer>(), nullptr);
}

TEST_F(PreloadingScene, PicturesThatAreCachedAlreadyDoNotEndTheWaitEarly) {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Puts 17 map pages and one sheet in the cache, which makes the 18 completions expected below.
    for (int page = 1; page <= 17; ++page)
        textures->addImage("LevelMap/ui_map_" + std::to_string(page) + ".png");
    textures->addImage("plist/qie3d.png");

    CLoadingScene* layer = run();
    ASSERT_TRUE(frameUntil([&] { return layer->m_iTotalNum > 0; }));
    EXPECT_EQ(layer->m_iTotalNum, 48);
    // A cached picture completes during its own request. If the leave were judged against the
    // requests made so far, the first one would already count as 1 of 1 and end the wait; it has
    // to be judged against all 48.
    EXPECT_EQ(layer->m_iLoadedNum, 18) << "the cached pictures completed inside their requests";
    EXPECT_EQ(director()->getNextScene(), nullptr) << "the armatures are still out";

    ASSERT_TRUE(frameUntil([&] { return fadingOut(); }));
    EXPECT_EQ(layer->m_iLoadedNum, 48);
    engine::Scene* fade = director()->getRunningScene();
    // A second leave would put another transition in place, so the running scene must still be the
    // same fade halfway through.
    harness().advance(0.5f);
    EXPECT_EQ(director()->getRunningScene(), fade) << "one leave";
}

TEST_F(PreloadingScene, LoadsThatCompleteAfterTheSceneIsGoneReachNothing) {
    CLoadingScene* layer = run();
    // The requests must be out before the scene is replaced, or there would be no late completion
    // to test.
    ASSERT_TRUE(frameUntil([&] { return layer->m_iTotalNum > 0; }));
    engine::Scene* elsewhere = engine::Scene::create();
    harness().runScene(elsewhere);
    // Lets the queued loads finish with their scene gone; the frames that follow give their
    // completions the chance to arrive. The old layer must not be touched from here on, as nothing
    // in the test holds it.
    engine::TextureCache::getInstance()->waitForQueuedLoads();
    engine::ArmatureDataManager::getInstance()->waitForQueuedLoads();
    harness().advance(0.5f);
    EXPECT_EQ(director()->getRunningScene(), elsewhere);
}

}  // namespace
