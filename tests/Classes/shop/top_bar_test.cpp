// The top bar of the map screens: its buttons and places, the settings fold-out under quick taps,
// music, rate and share, the buttons that change the screen, and the level map's unlock animation.
#include <gtest/gtest.h>

#include "CSwallowTouchLayer.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/transition.h"
#include "shop/ShopMall.h"
#include "tests/Classes/shop/shop_fixture.h"
#include "ui/CStartLayer.h"

namespace {

using engine::Vec2;

// Builds a bar on a fresh running layer and then either taps the screen or hands a button straight
// to onBtnBackClick. Results are read from the bar's fold state, the config, the audio and
// analytics logs, and the running scene. Scene changes need a frame after the click before the
// director shows them.
class TopBar : public shop_testing::ShopTest {
  protected:
    // A bar on a running plain layer, tagged as the level map's button layer when `mapLayer`.
    engine::Layer* build(bool mapLayer = false) {
        engine::Layer* layer = runGameLayer();
        // The tag is in place before the bar is built on the layer; it is the only difference
        // between the two kinds of build.
        if (mapLayer) layer->setTag(CBuyLayer::kMapLayerTag);
        bar()->InitMyBtn(layer, false);
        return layer;
    }
    static engine::ui::Button* named(engine::Node* layer, const char* name) {
        return layer->getChildByName<engine::ui::Button*>(name);
    }
    bool eventSent(const std::string& name) const {
        for (const engine::AnalyticsRecord& record : analytics()) {
            if (record.call == engine::AnalyticsCall::Event && record.name == name) return true;
        }
        return false;
    }
    // The settings button's place in layer coordinates. With the visible area starting at y 40 it
    // comes to (590, 870) instead of (590, 910).
    Vec2 corner() const { return Vec2(590, 910) - origin(); }
    // Each fold-out button is under the settings button and hidden, or open and shown 70 apart.
    void expectFold(bool open) {
        EXPECT_EQ(bar()->m_bSetBtnOpen, open);
        for (size_t i = 0; i < bar()->m_vSetBtns.size(); ++i) {
            engine::ui::Button* b = bar()->m_vSetBtns.at(i);
            EXPECT_EQ(b->isVisible(), open) << i;
            // Slot i lies 70 * (i + 1) below the corner: 70, 140 and 210 for the three buttons.
            // Closed, all of them share the corner itself.
            EXPECT_EQ(b->getPosition(), corner() - Vec2(0, open ? 70.0f * (i + 1) : 0)) << i;
        }
    }
};

TEST_F(TopBar, StandsInTheTopRightCornerOfTheVisibleArea) {
    testing_support::HarnessOptions options;
    options.frameSize = engine::Size(640, 880);  // visible from y 40
    resetHarness(options);
    // Set again after the harness reset and before build(), which loads the button pictures.
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    engine::Layer* layer = build();
    struct Case {
        const char* name;
        int tag, z;
        Vec2 at;
        bool visible;
    };
    // The main menu button hangs below the settings button by its own height plus 5, so its
    // expected place follows the picture's size.
    const float h = named(layer, "ui_mainmenu")->getContentSize().height;
    // The three fold-out buttons start at the settings button's place with order 4 against its 5,
    // so they lie beneath it.
    for (const Case& c :
         {Case{"ui_set", 1100, 5, {590, 870}, true}, Case{"btn_shop", 1106, 1, {510, 870}, true},
          Case{"ui_mainmenu", 1112, 1, {590, 870 - h - 5}, true},
          Case{"btn_music", 1101, 4, {590, 870}, false}, Case{"ui_rate", 1102, 4, {590, 870}, false},
          Case{"ui_share", 1103, 4, {590, 870}, false}}) {
        engine::ui::Button* b = named(layer, c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->getTag(), c.tag) << c.name;
        EXPECT_EQ(b->getLocalZOrder(), c.z) << c.name;
        EXPECT_EQ(b->getPosition(), c.at) << c.name;
        EXPECT_EQ(b->isVisible(), c.visible) << c.name;
        EXPECT_TRUE(b->isPressedActionEnabled()) << c.name;
    }
    // The order in this vector decides the fold-out slots: music nearest to the settings button,
    // share furthest down.
    ASSERT_EQ(bar()->m_vSetBtns.size(), 3u);
    EXPECT_EQ(bar()->m_vSetBtns.at(0)->getName(), "btn_music");
    EXPECT_EQ(bar()->m_vSetBtns.at(2)->getName(), "ui_share");
}

TEST_F(TopBar, QuickTapsOnSettingsEndWhereTheLastTapSendsTheButtons) {
    const struct {
        int taps;
        bool open;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        // Every case depends on a new bar starting closed. The first case leaves the buttons open,
        // and two taps in the second must end closed again.
        build();
        for (int i = 0; i < c.taps; ++i) {
            harness().tap(corner());
            // Taps follow 0.1 s apart, and only after the last one do the buttons get 0.5 s to
            // settle. An odd number of taps ends open, an even number closed.
            harness().advance(0.1f);
        }
        harness().advance(0.5f);
        expectFold(c.open);
    }
    // The log runs on through all four cases, so every tap must have clicked exactly once, 10 in
    // total.
    EXPECT_EQ(effects("sound/menu_click.wav"), 1 + 2 + 3 + 4);
}

TEST_F(TopBar, MusicSwitchesItsPictureAndTheScreensMusicAndCountsBothWays) {
    for (int mode : {ENM_MODE_CLASSIC, ENM_MODE_ARCADE}) {
        config()->m_iGameMode = mode;
        config()->m_bSoundOn = false;
        engine::Layer* layer = build();
        engine::ui::Button* music = named(layer, "btn_music");
        EXPECT_EQ(music->getNormalTextureFile(), "ui_res/btn_music_off.png");
        // The button is still folded away and hidden, so the handler is called directly instead of
        // through a tap.
        bar()->onBtnBackClick(music);
        EXPECT_TRUE(config()->m_bSoundOn);
        EXPECT_EQ(music->getNormalTextureFile(), "ui_res/btn_music_on.png");
        EXPECT_EQ(music->getPressedTextureFile(), "ui_res/btn_music_on.png");
        // Switching on starts the track of the current mode; switching off below pauses it.
        EXPECT_EQ(audio()->getBackgroundMusicPath(),
                  mode == ENM_MODE_CLASSIC ? "sound/zhujiemian.mp3" : "sound/aracde.mp3");
        bar()->onBtnBackClick(music);
        EXPECT_FALSE(config()->m_bSoundOn);
        EXPECT_TRUE(audio()->isBackgroundMusicPaused());
        EXPECT_EQ(music->getNormalTextureFile(), "ui_res/btn_music_off.png");
    }
    int counted = 0;
    // Each match adds 1: two modes with two clicks each make 4, so switching off counts as well as
    // switching on.
    for (const engine::AnalyticsRecord& record : analytics()) counted += record.name == "u_msg_musicbtn_num";
    EXPECT_EQ(counted, 4);
}

TEST_F(TopBar, RateCountsAndShareBlocksTheScreenForAMomentWithoutCounting) {
    engine::Layer* layer = build();
    bar()->onBtnBackClick(named(layer, "ui_rate"));
    // Although the event's name speaks of sharing, it is the rate button that sends it.
    EXPECT_TRUE(eventSent("u_msg_share_FBbtn_num"));
    const size_t sent = analytics().size();
    bar()->onBtnBackClick(named(layer, "ui_share"));
    engine::Scene* scene = director()->getRunningScene();
    CSwallowTouchLayer* blocker = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<CSwallowTouchLayer*>(child)) blocker = found;
    }
    ASSERT_NE(blocker, nullptr);
    // Keeps the blocker alive after the scene drops it, so that its parent can still be read at
    // the end.
    const engine::RefPtr<CSwallowTouchLayer> held(blocker);
    EXPECT_EQ(blocker->getLocalZOrder(), 1000);
    EXPECT_EQ(analytics().size(), sent);
    harness().advance(0.35f);
    EXPECT_EQ(blocker->getParent(), nullptr);
}

TEST_F(TopBar, OnTheLevelMapsLayerTheButtonsOnlyClickWhileANewLevelIsBeingUnlocked) {
    // The flag stays set for both builds; the layer's tag alone makes the difference between
    // blocked and working buttons.
    config()->m_bNewLevelUnlocked = true;
    build(true);
    harness().tap(corner());
    harness().advance(0.5f);
    expectFold(false);
    // Even a blocked tap makes the click sound. This is checked before the second build adds its
    // own click.
    EXPECT_EQ(effects("sound/menu_click.wav"), 1);
    build(false);
    harness().tap(corner());
    harness().advance(0.5f);
    expectFold(true);
}

TEST_F(TopBar, TheShopButtonOpensANewCoinShopEachTime) {
    engine::Layer* layer = build();
    bar()->onBtnBackClick(named(layer, "btn_shop"));
    // Nothing stops a second shop while the first is up; both must be found on the running scene.
    bar()->onBtnBackClick(named(layer, "btn_shop"));
    int shops = 0;
    for (engine::Node* child : director()->getRunningScene()->getChildren())
        shops += dynamic_cast<ShopMall*>(child) != nullptr;
    EXPECT_EQ(shops, 2);
}

TEST_F(TopBar, TheMainMenuFadesToTheTitleUnderABlocker) {
    engine::Layer* layer = build();
    harness().tap(named(layer, "ui_mainmenu")->getPosition());
    harness().frame();
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    // Just past the fade's one second, when the director runs the new scene itself and no longer
    // the transition.
    harness().advance(1.1f);
    engine::Scene* scene = director()->getRunningScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(dynamic_cast<CStartLayer*>(scene->getChildren().at(0)), nullptr);
}

TEST_F(TopBar, ReplayMarksTheGameSceneAndReloadsTheLevelsPoints) {
    engine::Layer* layer = build();
    auto* replay = engine::ui::Button::create("ui_res/btn_shop.png");
    // The handler goes by the tag, so the picture borrowed from the shop button does not matter.
    replay->setTag(CBuyLayer::kTagReplay);
    layer->addChild(replay);
    // Known points that a reload has to overwrite, which makes it visible without knowing the
    // level's real ones.
    config()->m_vDrawPoints = {Vec2(1, 2)};
    config()->m_vGangbanPoints = {Vec2(3, 4)};
    bar()->onBtnBackClick(replay);
    EXPECT_TRUE(config()->m_bReplayFromMenu);
    // Checked before any frame has run: the points are already replaced when the handler returns,
    // while the fade becomes the running scene only on the next frame.
    EXPECT_NE(config()->m_vDrawPoints, std::vector<Vec2>{Vec2(1, 2)}) << "the new game scene's own";
    EXPECT_NE(config()->m_vGangbanPoints, std::vector<Vec2>{Vec2(3, 4)});
    harness().frame();
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getInScene()->getName(), "HelloWorld");
}

}  // namespace
