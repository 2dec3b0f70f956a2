// The dialog pattern (build once, board scale, slide-in, buttons acting on a touch that ends on
// them, a shade that keeps taps from the screen below) through the daily, rate and out-of-lives
// dialogs, and what each of the three does.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CLifeValueManager.h"
#include "CMissionManager.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shop/CPurchaseMain.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/UIConnectingLayer.h"
#include "ui/UIDailyDialogLayer.h"
#include "ui/UILifeValueTipDialogLayer.h"
#include "ui/UILoginTipDialogLayer.h"
#include "ui/UIRateDialogLayer.h"
#include "ui/UITipDialogLayer.h"
#include "ui/UIUserInfoLayer.h"

namespace {

using engine::Node;
using engine::Vec2;

// Shared fixture of the dialog tests. Each test begins with an empty running scene, so anything
// that lies below a dialog was put there by the test itself.
class Dialogs : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        // The base fixture goes first, since the next line already uses its harness.
        UiTest::SetUp();
        harness().runScene(engine::Scene::create());
    }

    // Adds `dialog` to the running scene at z 10 and shows it; returns it.
    template <typename T>
    T* open(T* dialog) {
        // From here on the scene holds the dialog, and the pointer handed back is a plain one. A
        // test that looks at the dialog after it has closed must keep it in a RefPtr, because
        // leaving the scene can drop the last reference.
        director()->getRunningScene()->addChild(dialog, 10);
        dialog->ShowUI();
        return dialog;
    }

    // The centre of the board's widget `name` in the world.
    static Vec2 centreOf(UIDialogLayer* dialog, const std::string& name, Node* parent = nullptr) {
        // Without `parent` the name is looked up among the board's direct children, so the dialog
        // must be built by then. A missing widget fails the test but yields the origin, so the
        // rest of the test still runs instead of dereferencing null.
        Node* widget = (parent ? parent : dialog->getBoard())->getChildByName(name);
        EXPECT_NE(widget, nullptr) << name;
        if (!widget) return Vec2();
        // The content size is in the widget's own units, and convertToWorldSpace brings in the
        // scale and position of the widget and its parents. The result is therefore right for this
        // moment only: taken during the slide-in, it is a point that the button soon leaves.
        const engine::Size size = widget->getContentSize();
        return widget->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    // Whether `dialog` (held by `keep`) is still on the stage.
    static bool isOpen(UIDialogLayer* dialog) { return dialog->getParent() != nullptr; }
};

// --- the pattern

struct ScaleCase {
    // A function instead of a ready dialog, because the parameter values are built before the test
    // body has set up the engine with the case's frame size.
    std::function<UIDialogLayer*()> make;
    float frameWidth, frameHeight;
    float scale;
};

class DialogScale : public Dialogs, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DialogScale, TheBoardTakesTheDialogsShareOfTheVisibleWidth) {
    const ScaleCase& c = GetParam();
    testing_support::HarnessOptions options;
    options.frameSize = engine::Size(c.frameWidth, c.frameHeight);
    // The frame size has to be in force before the dialog is made, so the harness is restarted
    // with it. A new scene follows, because open() adds the dialog to the running one.
    restartWith(options);
    harness().runScene(engine::Scene::create());
    UIDialogLayer* dialog = open(c.make());
    ASSERT_NE(dialog->getBoard(), nullptr);
    EXPECT_FLOAT_EQ(dialog->getBoard()->getScale(), c.scale);
}

// A 600x1200 frame scaled to a height of 960 is 480 wide, and 480 / 640 = 0.75, the scale expected
// of the daily and out-of-lives boards. The rate board adds 0.3 to that share and does not
// multiply by it: 1 + 0.3 = 1.3 and 0.75 + 0.3 = 1.05, whereas 1.3 * 0.75 would give 0.975.
INSTANTIATE_TEST_SUITE_P(
    Screens, DialogScale,
    ::testing::Values(ScaleCase{[] { return UIDailyDialogLayer::create(); }, 640, 960, 1},
                      ScaleCase{[] { return UIDailyDialogLayer::create(); }, 600, 1200, 0.75f},
                      ScaleCase{[] { return UILifeValueTipDialogLayer::create(); }, 600, 1200, 0.75f},
                      ScaleCase{[] { return UIRateDialogLayer::create(); }, 640, 960, 1.3f},
                      ScaleCase{[] { return UIRateDialogLayer::create(); }, 600, 1200, 1.05f}));

TEST_F(Dialogs, NothingIsBuiltUntilShowUI) {
    // open() is not used here, since it calls ShowUI at once and the state between adding and
    // showing is what this test looks at.
    UILifeValueTipDialogLayer* dialog = UILifeValueTipDialogLayer::create();
    director()->getRunningScene()->addChild(dialog, 10);
    EXPECT_EQ(dialog->getChildrenCount(), 0u);
    EXPECT_EQ(dialog->getBoard(), nullptr);
    dialog->ShowUI();
    ASSERT_EQ(dialog->getChildrenCount(), 1u);
    Node* container = dialog->getChildren().at(0);
    EXPECT_EQ(container->getLocalZOrder(), 3);
    EXPECT_EQ(container->getTag(), 0);
    // Two levels lie between the dialog and its board: the container, then a node inside it that
    // holds the board.
    EXPECT_EQ(dialog->getBoard()->getParent()->getParent(), container);
}

TEST_F(Dialogs, TheBoardSlidesInFromJustAboveTheScreenToItsPlace) {
    UILifeValueTipDialogLayer* dialog = open(UILifeValueTipDialogLayer::create());
    Node* board = dialog->getBoard();
    ASSERT_NE(board, nullptr);
    // Half the board's height above 960 puts the lower edge of a centred board right at the top of
    // the screen, so none of it shows before it moves.
    EXPECT_EQ(board->getPosition(), Vec2(320, board->getContentSize().height / 2 + 960));
    harness().advance(0.1f);
    EXPECT_GT(board->getPositionY(), 480 + 200) << "eased: slow at first";
    // By 0.22 seconds in all the slide has ended. The other tests advance 0.25 seconds before they
    // tap, so that the buttons stand still.
    harness().advance(0.12f);
    EXPECT_EQ(board->getPosition(), Vec2(320, 480)) << "the scene file's place";
}

TEST_F(Dialogs, ASecondShowUIBuildsNothingAndMovesNothing) {
    UIRateDialogLayer* dialog = open(UIRateDialogLayer::create());
    harness().advance(0.25f);
    Node* board = dialog->getBoard();
    const Vec2 placed = board->getPosition();
    // Hiding it first shows that the second ShowUI still does one thing: it makes the built dialog
    // visible again.
    dialog->setVisible(false);
    dialog->ShowUI();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getBoard(), board);
    EXPECT_EQ(dialog->getChildrenCount(), 1u);
    // As long as a whole slide, so a slide started again by the second call would have had time to
    // show, or would have left the board elsewhere.
    harness().advance(0.25f);
    EXPECT_EQ(board->getPosition(), placed);
}

TEST_F(Dialogs, AnInterfaceThatCannotBeLoadedLeavesTheDialogHiddenAndUnbuilt) {
    // With the test's own folder as the sole search path the shipped interface cannot be found,
    // which gives the first of two failures: no file at all.
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path()});
    UIRateDialogLayer* dialog = open(UIRateDialogLayer::create());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->getBoard(), nullptr);
    EXPECT_TRUE(
        harness().log().contains("UIRateDialogLayer: the interface ui_facebook/UIRateDialogLayer.csb"));

    // The second failure: the file now loads, but it has no board in it. The same dialog is asked
    // again, so this also checks that a failed ShowUI does not count as built.
    harness().resources().write("ui_facebook/UIRateDialogLayer.csb", R"({"root": {"kind": "Layer"}})");
    dialog->ShowUI();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(harness().log().contains("has no img_board"));

    // With the shipped resources back, the same object builds normally. Neither failure may leave
    // anything behind that stops a later ShowUI.
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    dialog->ShowUI();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->getBoard(), nullptr);
}

struct ShadeCase {
    // Becomes the last part of the test's name through the generator below, so it must be unique
    // and made of letters, digits or underscores.
    const char* name;
    std::function<UIDialogLayer*()> make;
};

class DialogShade : public Dialogs, public ::testing::WithParamInterface<ShadeCase> {};

TEST_P(DialogShade, ATapBesideTheBoardNeverReachesTheScreenBelow) {
    int heard = 0;
    engine::Layer* below = engine::Layer::create();
    // At z 5 the layer is under the dialog, which open() adds at z 10. Listeners with scene graph
    // priority are asked from the front to the back, so the dialog gets each touch first and this
    // one hears what the dialog lets through.
    director()->getRunningScene()->addChild(below, 5);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    // The same point is tapped before and after the dialog opens. Without this first tap, a
    // listener that never worked would pass for a shade that does.
    harness().tap(Vec2(15, 15));
    ASSERT_EQ(heard, 1) << "the screen below hears taps without a dialog";
    UIDialogLayer* dialog = open(GetParam().make());
    harness().advance(0.5f);
    // Two opposite corners and the middle of the left edge, all beside the board. The count must
    // stay at the 1 from before the dialog.
    for (const Vec2& at : {Vec2(15, 15), Vec2(625, 945), Vec2(15, 480)}) harness().tap(at);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(isOpen(dialog)) << "the shade is no button";
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogShade,
    ::testing::Values(ShadeCase{"Tip", [] { return UITipDialogLayer::create(); }},
                      ShadeCase{"LoginTip", [] { return UILoginTipDialogLayer::create(); }},
                      ShadeCase{"Connecting", [] { return UIConnectingLayer::create(); }},
                      ShadeCase{"UserInfo", [] { return UIUserInfoLayer::create(); }}),
    [](const ::testing::TestParamInfo<ShadeCase>& info) { return std::string(info.param.name); });

TEST_F(Dialogs, ATouchThatIsCancelledOrEndsOffTheButtonDoesNothing) {
    // Held here because the last tap takes the dialog off the scene, and isOpen still has to read
    // its parent afterwards.
    engine::RefPtr<UIRateDialogLayer> dialog(open(UIRateDialogLayer::create()));
    harness().advance(0.25f);
    const Vec2 at = centreOf(dialog.get(), "btn_2");
    // Two ways for a press to come to nothing: the first touch is cancelled while still on the
    // button, the second, with an id of its own, slides off and is lifted elsewhere.
    harness().touchBegan(at);
    harness().touchCancelled(at);
    harness().touchBegan(at, 1);
    harness().touchMoved(Vec2(20, 20), 1);
    harness().touchEnded(Vec2(20, 20), 1);
    EXPECT_TRUE(isOpen(dialog.get()));
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 0);

    // A plain tap on the same point does close the dialog, which proves that the touches above had
    // really started on the button.
    harness().tap(at);
    EXPECT_FALSE(isOpen(dialog.get()));
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
}

TEST_F(Dialogs, ClosingDestroysTheDialog) {
    UIRateDialogLayer* dialog = open(UIRateDialogLayer::create());
    harness().advance(0.25f);
    // The board is held and not the dialog, since holding the dialog would keep alive the very
    // object whose end is tested. `dialog` itself must not be used after the tap.
    const engine::RefPtr<Node> board(dialog->getBoard());
    harness().tap(centreOf(dialog, "btn_0"));
    // The frame lets references that wait for its end go, so the count read next is the settled
    // one.
    harness().frame();
    EXPECT_EQ(board->getReferenceCount(), 1u) << "only this test holds what was the dialog's board";
}

// --- the daily dialog

struct DailyCase {
    // The steps run from 1 to 5. The cases 0 and 9 lie outside and show the nearest step: 0 gives
    // the 500 of step 1, and 9 the 10000 of step 5.
    int signup;
    const char* amount;
    const char* picture;
};

class DailyDialog : public Dialogs, public ::testing::WithParamInterface<DailyCase> {};

TEST_P(DailyDialog, ShowsTheRewardOfTheSignInStep) {
    const DailyCase& c = GetParam();
    // The step is set before the dialog is made, because the board is already filled when open()
    // returns.
    CMissionManager::getInstance()->m_iSignupID = c.signup;
    UIDailyDialogLayer* dialog = open(UIDailyDialogLayer::create());
    Node* board = dialog->getBoard();
    auto* amount = dynamic_cast<engine::ui::LabelWidget*>(board->getChildByName("fnt_tips"));
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->getString(), c.amount);
    auto* content = dynamic_cast<engine::Sprite*>(board->getChildByName("spr_daily_content"));
    ASSERT_NE(content, nullptr);
    // The cache keeps one texture for a key, so equal pointers mean that the sprite was given that
    // very file.
    EXPECT_EQ(content->getTexture(), engine::TextureCache::getInstance()->getTextureForKey(c.picture));
}

INSTANTIATE_TEST_SUITE_P(Steps, DailyDialog,
                         ::testing::Values(DailyCase{1, "500", "ui_facebook/daily_1.png"},
                                           DailyCase{3, "2000", "ui_facebook/daily_3.png"},
                                           DailyCase{5, "10000", "ui_facebook/daily_5.png"},
                                           DailyCase{0, "500", "ui_facebook/daily_1.png"},
                                           DailyCase{9, "10000", "ui_facebook/daily_5.png"}));

TEST_F(Dialogs, TheDailyBoardWaitsAboveTheScreenThenSlidesInWithTheRewardSound) {
    CMissionManager::getInstance()->m_iSignupID = 2;
    UIDailyDialogLayer* dialog = UIDailyDialogLayer::create();
    dialog->ShowUI();  // before it is added, as its openers do
    director()->getRunningScene()->addChild(dialog, 50);
    Node* board = dialog->getBoard();
    const float above = board->getContentSize().height / 2 + 960;
    EXPECT_EQ(board->getPosition(), Vec2(320, above));
    // The board still waits at 0.28 seconds and the sound has played by 0.33, so the wait ends
    // between the two. Another 0.25 seconds covers the slide.
    harness().advance(0.28f);
    EXPECT_EQ(board->getPosition(), Vec2(320, above));
    EXPECT_EQ(effectsPlayed("sound/game_reward.mp3"), 0);
    harness().advance(0.05f);
    EXPECT_EQ(effectsPlayed("sound/game_reward.mp3"), 1);
    expectPlayedSoundsShipped();
    harness().advance(0.25f);
    EXPECT_EQ(board->getPosition(), Vec2(320, 480));

    Node* light = board->getChildByName("daily_light_1");
    const float before = light->getRotation();
    harness().advance(0.5f);
    // 30 degrees in half a second, a steady turn of 60 degrees a second. The small tolerance takes
    // up float rounding over the frames.
    EXPECT_NEAR(light->getRotation() - before, 30, 0.01);
}

TEST_F(Dialogs, TheDailyDialogClosesFromItsButtonOrAnywhereOnItsPanel) {
    CMissionManager::getInstance()->m_iSignupID = 1;
    const int coins = CConfig::GetInstance()->m_iJinbiNum;
    for (bool onButton : {true, false}) {
        engine::RefPtr<UIDailyDialogLayer> dialog(open(UIDailyDialogLayer::create()));
        // Longer than for the other dialogs, because the daily board waits above the screen before
        // it slides in.
        harness().advance(0.6f);
        const Vec2 at = onButton ? centreOf(dialog.get(), "btn_1") : Vec2(40, 40);
        harness().tap(at);
        EXPECT_FALSE(isOpen(dialog.get())) << (onButton ? "btn_1" : "Panel_1");
    }
    // One click for each of the two ways to close, so a tap on the button is not also counted by
    // the panel behind it.
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 2);
    EXPECT_EQ(CConfig::GetInstance()->m_iJinbiNum, coins) << "the coins came before the dialog";
}

// --- the rate dialog

TEST_F(Dialogs, TheRateBoardStandsAHundredHigherWithSmallerAnswers) {
    UIRateDialogLayer* dialog = open(UIRateDialogLayer::create());
    harness().advance(0.25f);
    Node* board = dialog->getBoard();
    // The 430 is the height in the scene file, the 100 is what the dialog adds to it.
    EXPECT_EQ(board->getPosition(), Vec2(320, 430 + 100));
    for (const char* name : {"btn_0", "btn_1", "btn_2"}) {
        auto* button = dynamic_cast<engine::ui::Button*>(board->getChildByName(name));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isPressedActionEnabled()) << name;
        // The name is made a std::string because == on two char pointers would compare addresses
        // and not letters.
        EXPECT_FLOAT_EQ(button->getScale(), std::string(name) == "btn_0" ? 1 : 0.84f) << name;
    }
}

TEST_F(Dialogs, RatingOpensTheStoreAndEndsThePrompts) {
    CMissionManager* mission = CMissionManager::getInstance();
    engine::RefPtr<UIRateDialogLayer> dialog(open(UIRateDialogLayer::create()));
    harness().advance(0.25f);
    harness().tap(centreOf(dialog.get(), "btn_1"));
    EXPECT_FALSE(isOpen(dialog.get()));
    EXPECT_TRUE(harness().log().contains("AppActivity.OnRateHandle()V"));
    EXPECT_FALSE(mission->m_bShowRate);
    // The next test gets true from getIsRateShow for 20 while m_bShowRate is still set. Here the
    // flag is cleared, and 40 gets false.
    EXPECT_FALSE(mission->getIsRateShow(40));
}

TEST_F(Dialogs, TheOtherRateAnswersOnlyClose) {
    CMissionManager* mission = CMissionManager::getInstance();
    for (const char* name : {"btn_0", "btn_2"}) {
        engine::RefPtr<UIRateDialogLayer> dialog(open(UIRateDialogLayer::create()));
        harness().advance(0.25f);
        harness().tap(centreOf(dialog.get(), name));
        EXPECT_FALSE(isOpen(dialog.get())) << name;
    }
    // Checked once after the loop, so it covers both answers: neither may have reached the store.
    EXPECT_FALSE(harness().log().contains("OnRateHandle"));
    EXPECT_TRUE(mission->m_bShowRate);
    EXPECT_TRUE(mission->getIsRateShow(20));
}

// --- the out-of-lives dialog

class LivesDialog : public Dialogs {
  protected:
    void SetUp() override {
        Dialogs::SetUp();
        CLifeValueManager* lives = CLifeValueManager::getInstance();
        lives->m_iCurLifeValue = 0;
        // 100 seconds of the wait for the next life have already passed on the harness clock. A
        // life takes 1200 seconds, so 1100 are left when a test starts.
        lives->m_tStartTime = static_cast<time_t>(harness().clock().unixTime()) - 100;
    }

    // The dialog opened with a video ready (or not) when ShowUI runs; held by the test.
    engine::RefPtr<UILifeValueTipDialogLayer> openWithVideo(bool ready) {
        // The order matters: create() resets m_bVideoReady to false, and ShowUI, called inside
        // open(), reads it. Set before create() it would be lost, and set after open() it would
        // come too late.
        UILifeValueTipDialogLayer* dialog = UILifeValueTipDialogLayer::create();
        CConfig::GetInstance()->m_bVideoReady = ready;  // the Java side's answer
        engine::RefPtr<UILifeValueTipDialogLayer> held(open(dialog));
        // These 0.25 seconds count towards the dialog's first tick, so a test needs to advance
        // just 0.8 more to pass the one-second mark.
        harness().advance(0.25f);
        return held;
    }

    // Reads the widget's own flag. The name must be that of a direct child of the board, since the
    // result is used without a null check.
    static bool shown(UILifeValueTipDialogLayer* dialog, const char* name) {
        return dialog->getBoard()->getChildByName(name)->isVisible();
    }
};

TEST_F(LivesDialog, CreatingItAsksTheJavaSideAfreshWhetherAVideoIsReady) {
    // Set to true first, so the false read after create() can come from nothing but the reset.
    CConfig::GetInstance()->m_bVideoReady = true;
    UILifeValueTipDialogLayer::create();
    EXPECT_FALSE(CConfig::GetInstance()->m_bVideoReady);
    EXPECT_TRUE(harness().log().contains("AppActivity.addVedioAdsCanShow"));
}

TEST_F(LivesDialog, AReadyVideoOffersTheVideoAndTheTenLives) {
    engine::RefPtr<UILifeValueTipDialogLayer> dialog = openWithVideo(true);
    EXPECT_TRUE(dialog->m_bVideoReadyAtShow);
    // Each state has its own buttons. With a video, btn_1_0 offers it and btn_1_1 the ten lives;
    // without one, btn_1 alone offers the ten lives.
    EXPECT_TRUE(shown(dialog.get(), "btn_1_0"));
    EXPECT_TRUE(shown(dialog.get(), "btn_1_1"));
    EXPECT_FALSE(shown(dialog.get(), "btn_1"));
    EXPECT_FALSE(shown(dialog.get(), "btn_1_2"));
    EXPECT_TRUE(shown(dialog.get(), "btn_close"));
    for (const char* hidden : {"countdown", "txt_tip", "txt_2"})
        EXPECT_FALSE(shown(dialog.get(), hidden)) << hidden;
}

TEST_F(LivesDialog, WithoutAVideoOnlyTheTenLivesAreOfferedAndALaterAnswerChangesNothing) {
    engine::RefPtr<UILifeValueTipDialogLayer> dialog = openWithVideo(false);
    EXPECT_TRUE(shown(dialog.get(), "btn_1"));
    EXPECT_FALSE(shown(dialog.get(), "btn_1_0"));
    EXPECT_FALSE(shown(dialog.get(), "btn_1_1"));
    // The answer arrives after ShowUI, and 1.1 seconds give the dialog's one-second tick time to
    // run. The choice made at ShowUI still holds.
    CConfig::GetInstance()->IsUnityAdsCanShow(true);
    harness().advance(1.1f);
    EXPECT_FALSE(shown(dialog.get(), "btn_1_0"));
}

TEST_F(LivesDialog, CountsDownToTheNextLifeOnceASecond) {
    engine::RefPtr<UILifeValueTipDialogLayer> dialog = openWithVideo(false);
    // The digits are drawn by a label of the dialog's own, which takes its position and colour
    // from the board's \"countdown\" widget.
    engine::Label* countdown = dialog->m_pCountdownLabel;
    ASSERT_NE(countdown, nullptr);
    Node* place = dialog->getBoard()->getChildByName("countdown");
    EXPECT_EQ(countdown->getPosition(), place->getPosition());
    EXPECT_EQ(countdown->getColor(), place->getColor());
    EXPECT_FLOAT_EQ(countdown->getScale(), 0.5f);
    EXPECT_EQ(countdown->getString(), "") << "empty in the first second";
    harness().advance(0.8f);  // one second after the entry
    // 1200 - 100 - 1 = 1099 seconds are left at the first tick, which is 18 * 60 + 19. The second
    // tick leaves 1098, or 18:18.
    EXPECT_EQ(countdown->getString(), "18:19");
    harness().advance(1.0f);
    EXPECT_EQ(countdown->getString(), "18:18");
    EXPECT_TRUE(isOpen(dialog.get()));
}

TEST_F(LivesDialog, ALifeDueWithinASecondClosesItOnItsFirstTick) {
    // Replaces the 100 seconds from SetUp. One of the 1200 seconds is left, so the first tick
    // finds none: it writes 00:00, a life is added and the dialog closes.
    CLifeValueManager::getInstance()->m_tStartTime = static_cast<time_t>(harness().clock().unixTime()) - 1199;
    engine::RefPtr<UILifeValueTipDialogLayer> dialog = openWithVideo(false);
    harness().advance(0.8f);
    EXPECT_FALSE(isOpen(dialog.get()));
    // The label is still readable after the close because `dialog` is a RefPtr and keeps the
    // closed dialog alive.
    EXPECT_EQ(dialog->m_pCountdownLabel->getString(), "00:00") << "its last tick";
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, 1);
}

TEST_F(LivesDialog, TheVideoButtonAsksForTheOneLifeVideo) {
    engine::RefPtr<UILifeValueTipDialogLayer> dialog = openWithVideo(true);
    harness().tap(centreOf(dialog.get(), "btn_1_0"));
    EXPECT_FALSE(isOpen(dialog.get()));
    EXPECT_EQ(CConfig::GetInstance()->m_iVideoReward, ENM_VIDEO_LIFE);
    // The opening bracket matters: create() logs a call to addVedioAdsCanShow, which would also
    // match the bare name.
    EXPECT_TRUE(harness().log().contains("AppActivity.addVedioAds("));
    EXPECT_TRUE(eventSent("u_msg_video_lifebtn_num"));
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
}

TEST_F(LivesDialog, TheBuyButtonsAskForTenLivesForTheDialog) {
    for (bool video : {false, true}) {
        // Another type is set first, so the value checked below must come from this tap. The log
        // is cleared for the same reason, or the second round would find the first round's
        // BuyHandler.
        CPurchaseMain::getInstance()->m_iPurchaseType = ENM_PURCHASE_SHOP_LIVES;
        harness().log().clear();
        engine::RefPtr<UILifeValueTipDialogLayer> dialog = openWithVideo(video);
        harness().tap(centreOf(dialog.get(), video ? "btn_1_1" : "btn_1"));
        EXPECT_FALSE(isOpen(dialog.get()));
        EXPECT_EQ(CPurchaseMain::getInstance()->m_iPurchaseType, ENM_PURCHASE_DIALOG_LIVES);
        EXPECT_TRUE(harness().log().contains("AppActivity.BuyHandler(I)V"));
    }
}

TEST_F(LivesDialog, CloseOnlyCloses) {
    engine::RefPtr<UILifeValueTipDialogLayer> dialog = openWithVideo(true);
    // A known value beforehand, so that an unchanged one shows that closing asked for no video.
    CConfig::GetInstance()->m_iVideoReward = ENM_VIDEO_NONE;
    harness().tap(centreOf(dialog.get(), "btn_close"));
    EXPECT_FALSE(isOpen(dialog.get()));
    EXPECT_EQ(CConfig::GetInstance()->m_iVideoReward, ENM_VIDEO_NONE);
    EXPECT_FALSE(harness().log().contains("BuyHandler"));
    EXPECT_FALSE(harness().log().contains("AppActivity.addVedioAds("));
}

}  // namespace
