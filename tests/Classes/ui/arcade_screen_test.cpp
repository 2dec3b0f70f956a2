// The arcade-mode screen: its world rank list in its three states, the rows and where the list
// opens, the player panel, the head-up display, the clicks, the start of a run and the blurred
// screenshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CLifeValueManager.h"
#include "CSwallowTouchLayer.h"
#include "UIScrollViewLayout.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/notification_center.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/transition.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "tests/support/gl_screen.h"
#include "ui/UIGameModeLayer.h"
#include "ui/UILifeValueTipDialogLayer.h"
#include "ui/UILoadingScene.h"
#include "ui/UIUserInfoLayer.h"

namespace {

using engine::Node;
using engine::Vec2;

// Brings up the arcade-mode screen and checks what it draws and how it reacts. A test first writes
// players, lives or the login into the shared managers, then calls enter(), and where it needs a
// filled list it calls answer(), which notifies the observers as a network reply would. The screen
// then draws its rows from the stored uid list and its panel from the player's own user. Widgets
// are looked up by child name, so the tests depend on the names in the screen's scene file.
class ArcadeScreen : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The title loads the built-in heads at the first start of a run.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
    }
    static CSNSManager* sns() { return CSNSManager::GetInstance(); }
    static CUser* me() { return sns()->GetMySelf(); }

    // The running scene owns the layer, so the pointer is good only while that scene lives.
    UIGameModeLayer* enter() {
        harness().runScene(UIGameModeLayer::createScene());
        return runningLayer<UIGameModeLayer>();
    }
    // `count` players ranked 1..count under uids 100.., the first one without a name.
    static void listPlayers(int count) {
        std::vector<int> uids;
        for (int i = 0; i < count; ++i) {
            CUser* user = sns()->GetUserByUID(100 + i);
            // Uid and rank differ on purpose of the checks: index 0 has uid 100 and rank 1, so a
            // row showing one for the other is noticed.
            user->m_iUID = 100 + i;
            user->m_iUType = 1;
            user->m_sName = i == 0 ? "" : "P" + std::to_string(i);
            user->m_iArcadeSort = i + 1;
            // Ten players share a level: indexes 0 to 9 have 30, 10 to 19 have 29. Scores fall by
            // one per player.
            user->m_iArcadeLevel = 30 - i / 10;
            user->m_iArcadeScore = 9000 - i;
            uids.push_back(100 + i);
        }
        // The screen takes its rows from this entry, in the order of the uids, so it has to be
        // filled before the answer arrives.
        sns()->m_mapRankUIDs["modal1"] = uids;
    }
    // Changes only the player's own user. Call it before enter(), or post "sns_user_change"
    // afterwards, or the panel keeps its old state. A uid of 100 + i makes row i the player's own;
    // 7 is not in the list.
    static void logIn(int uid) {
        sns()->setIsFBLogined(true);
        me()->m_iUID = uid;
        me()->m_sName = "Ann";
        me()->m_iUType = 1;
    }
    // Errcode 0 stands for success and any other value for failure. The screen must exist by now,
    // since it is an observer of this message.
    static void answer(int errcode) {
        STNotifyState state;
        state.success = errcode == 0;
        state.errcode = errcode;
        sns()->NotifyNetworkObserver(24, state);
    }
    static engine::ui::ScrollView* list(UIGameModeLayer* screen) {
        return screen->m_pWorldList->getScrollView();
    }
    // Copies the row pointers in child order. Fetch them again after a redraw, which may replace
    // the rows.
    static std::vector<Node*> rows(UIGameModeLayer* screen) {
        std::vector<Node*> out;
        for (Node* row : list(screen)->getInnerContainer()->getChildren()) out.push_back(row);
        return out;
    }
    static std::string text(Node* parent, const char* name) {
        auto* label = dynamic_cast<engine::ui::LabelWidget*>(parent->getChildByName(name));
        // A missing child or one of another type gives a text naming it, so the comparison fails
        // with a readable message and no null is followed.
        return label ? label->getString() : "<missing " + std::string(name) + ">";
    }
    static Node* boardChild(UIGameModeLayer* screen, const char* name) {
        return screen->m_pBoard->getChildByName(name);
    }
    static Vec2 centreOf(Node* widget) {
        const engine::Size size = widget->getContentSize();
        // The point is measured from the widget's own lower left corner, so half the size is its
        // middle whatever its anchor, and the board's scale is included.
        return widget->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
};

TEST_F(ArcadeScreen, BuildsOnceAsArcadePlayWithFiftyPlaceholdersUntilTheFirstDrawing) {
    UIGameModeLayer* screen = UIGameModeLayer::Create(0);
    // The screen is not in a scene here, so this reference keeps it alive for the whole test.
    const engine::RefPtr<UIGameModeLayer> keep(screen);
    EXPECT_EQ(CConfig::GetInstance()->m_iGameMode, ENM_MODE_ARCADE);
    ASSERT_NE(screen->m_pBoard, nullptr);
    EXPECT_FLOAT_EQ(screen->m_pBoard->getScale(), 0.84f);
    EXPECT_EQ(screen->m_pBoard->getPosition(), Vec2(320, 450)) << "30 below the scene file's place";
    EXPECT_EQ(rows(screen).size(), 50u);
    // Tags count from 0, so the last of fifty rows carries 49.
    EXPECT_EQ(rows(screen).back()->getTag(), 49);
    EXPECT_EQ(boardChild(screen, "img_bg9")->getChildByName("lv_rank"), nullptr) << "only a model";
    const Node* board = screen->m_pBoard;
    // Showing again must reuse what was built: a second build would give another board or a
    // hundred rows.
    screen->ShowUI();
    EXPECT_EQ(screen->m_pBoard, board);
    EXPECT_EQ(rows(screen).size(), 50u);
}

TEST_F(ArcadeScreen, OfflineTheListShowsItsErrorStateAndThePanelTheLocalBest) {
    // Set on the player's own user, so the panel can show it even though the list fails to load.
    me()->m_iArcadeLevel = 12;
    me()->m_iArcadeScore = 3400;
    UIGameModeLayer* screen = enter();
    // No answer() was needed: offline, the query made on entering has already failed by the time
    // enter() returns.
    EXPECT_TRUE(screen->m_pWorldList->getRefreshButton()->isVisible()) << "errcode 100";
    EXPECT_FALSE(screen->m_pWorldList->getLoadingNode()->isVisible());
    EXPECT_TRUE(rows(screen).empty());
    EXPECT_EQ(text(screen->m_pBoard, "fnt_best"), "BEST:12");
    EXPECT_EQ(text(screen->m_pBoard, "fnt_score"), "SCORE:3400");
    EXPECT_TRUE(boardChild(screen, "fnt_logininfo")->isVisible());
    EXPECT_FALSE(boardChild(screen, "txt_name")->isVisible());

    // Back to the loading state. The loading node and the refresh button are never expected
    // together.
    screen->UpdateRankUI(0);
    EXPECT_TRUE(screen->m_pWorldList->getLoadingNode()->isVisible());
    EXPECT_FALSE(screen->m_pWorldList->getRefreshButton()->isVisible());
}

struct RowCountCase {
    int listed;
    bool logined;
    size_t rows;
};

// A guest's list stops at 100 rows, so 120 listed players give 100, while a logged-in player sees
// all 120. An empty list shows a message in place of rows.
class ArcadeRowCount : public ArcadeScreen, public ::testing::WithParamInterface<RowCountCase> {};

TEST_P(ArcadeRowCount, AGuestSeesAtMostAHundredRows) {
    listPlayers(GetParam().listed);
    if (GetParam().logined) logIn(7);
    UIGameModeLayer* screen = enter();
    // Entering offline has left the error state; this success replaces it and draws the rows.
    answer(0);
    EXPECT_EQ(rows(screen).size(), GetParam().rows);
    EXPECT_EQ(screen->m_pWorldList->getMessageLabel()->getString(), GetParam().listed ? "" : "Not data");
}

INSTANTIATE_TEST_SUITE_P(Lists, ArcadeRowCount,
                         ::testing::Values(RowCountCase{0, false, 0}, RowCountCase{3, false, 3},
                                           RowCountCase{120, false, 100}, RowCountCase{120, true, 120}));

TEST_F(ArcadeScreen, RowsShowRankNameStageScoreAndTheirColours) {
    listPlayers(5);
    // Rank 0 stands for no rank, and the last row must then show "--." in place of a number.
    sns()->GetUserByUID(104)->m_iArcadeSort = 0;
    // Uid 102 has index 2, so shown[2] is the player's own row and its neighbours are other
    // players' rows.
    logIn(102);
    UIGameModeLayer* screen = enter();
    answer(0);
    const std::vector<Node*> shown = rows(screen);
    // Stops the test on a wrong count, as the indexes below would run past the end.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(text(shown[0], "fnt_rank"), "1.");
    EXPECT_EQ(text(shown[0], "txt_name"), "----------");
    EXPECT_EQ(text(shown[1], "txt_name"), "P1");
    EXPECT_EQ(text(shown[1], "fnt_level"), "30");
    // Index 1 has score 9000 - 1 = 8999 and level 30 - 1 / 10 = 30 in whole numbers.
    EXPECT_EQ(text(shown[1], "fnt_score"), "8999");
    EXPECT_EQ(text(shown[4], "fnt_rank"), "--.");
    const engine::Color3B own(234, 37, 97), other(202, 113, 24), gold(255, 215, 0);
    EXPECT_EQ(shown[2]->getChildByName("fnt_rank")->getColor(), own);
    EXPECT_EQ(shown[2]->getChildByName("txt_name")->getColor(), own);
    EXPECT_EQ(shown[3]->getChildByName("txt_name")->getColor(), other);
    Node* border = shown[2]->getChildByName("img_head")->getChildByName("img_head_border");
    EXPECT_EQ(border->getColor(), gold);
    EXPECT_EQ(border->getLocalZOrder(), 10);
    // Other players' borders need only differ from gold; their exact colour is left open.
    EXPECT_NE(shown[3]->getChildByName("img_head")->getChildByName("img_head_border")->getColor(), gold);
    Node* photo = shown[1]->getChildByName("img_head")->getChildByName("node_photo");
    ASSERT_NE(photo, nullptr);
    ASSERT_EQ(photo->getChildrenCount(), 1u) << "an account player's built-in head";
    EXPECT_EQ(photo->getChildren().at(0)->getPosition(), Vec2(60, 67));
}

struct MyRankCase {
    int sort;
    const char* text;
};

// Zero and negative ranks both read "No.----"; a positive rank is printed as it is.
class ArcadeMyRank : public ArcadeScreen, public ::testing::WithParamInterface<MyRankCase> {};

TEST_P(ArcadeMyRank, ShowsTheOwnArcadeRankToALoggedInPlayer) {
    logIn(7);
    // Set before enter(), so the first drawing of the panel can already use it.
    me()->m_iArcadeSort = GetParam().sort;
    UIGameModeLayer* screen = enter();
    answer(0);
    EXPECT_TRUE(boardChild(screen, "fnt_myrank")->isVisible());
    EXPECT_EQ(text(screen->m_pBoard, "fnt_myrank"), GetParam().text);
    EXPECT_TRUE(boardChild(screen, "txt_name")->isVisible());
    EXPECT_EQ(text(screen->m_pBoard, "txt_name"), "Ann");
    EXPECT_EQ(boardChild(screen, "spr_head")->getChildByName("node_photo")->getChildrenCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ranks, ArcadeMyRank,
                         ::testing::Values(MyRankCase{0, "No.----"}, MyRankCase{-1, "No.----"},
                                           MyRankCase{7, "No.7"}));

// Pairs the player's place in a list of 100 with the row expected at the top edge once the list is
// drawn.
struct OpenAtCase {
    int ownIndex;     // -1: not listed
    int rowsFromTop;  // the row at the list's top edge; -1: the list's end stands at its bottom edge
};

class ArcadeOpensAt : public ArcadeScreen, public ::testing::WithParamInterface<OpenAtCase> {};

TEST_P(ArcadeOpensAt, TheListOpensWithTheOwnRowAtTheTopWhileTheContainerStaysInRange) {
    listPlayers(100);
    // An index of -1 logs in as uid 7, which no listed player has, so the list is expected to open
    // at its first row.
    logIn(GetParam().ownIndex >= 0 ? 100 + GetParam().ownIndex : 7);
    UIGameModeLayer* screen = enter();
    answer(0);
    engine::ui::ScrollView* view = list(screen);
    const int h = static_cast<int>(rows(screen)[0]->getContentSize().height);
    const int height = static_cast<int>(view->getContentSize().height);
    const float y = view->getInnerContainerPosition().y;
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 100.0f * h);
    const int top = GetParam().rowsFromTop;
    // At y = height - 100 * h the first row touches the top edge, and each row further down raises
    // the container by h: own index 7 gives height - 93 * h. Index 99 would give height - h, above
    // 0 in a list taller than one row, so the container stops at 0.
    EXPECT_FLOAT_EQ(y, top >= 0 ? static_cast<float>(height - 100 * h + top * h) : 0.0f);
    // The two ends of the scroll range: at 0 the last row stands on the bottom edge, at height -
    // 100 * h the first row stands at the top.
    EXPECT_LE(y, 0);
    EXPECT_GE(y, height - 100 * h);
}

INSTANTIATE_TEST_SUITE_P(OwnRows, ArcadeOpensAt,
                         ::testing::Values(OpenAtCase{-1, 0}, OpenAtCase{0, 0}, OpenAtCase{7, 7},
                                           OpenAtCase{99, -1}));

TEST_F(ArcadeScreen, TheRefreshAsksAgainAndAChangeOfPlayerRedraws) {
    listPlayers(2);
    UIGameModeLayer* screen = enter();
    ASSERT_TRUE(screen->m_pWorldList->getRefreshButton()->isVisible());
    engine::ui::Button* refresh = screen->m_pWorldList->getRefreshButton();
    harness().tap(centreOf(refresh));
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
    EXPECT_TRUE(refresh->isVisible()) << "offline again: the answer came inside the query";
    // The login alone redraws nothing; the notification below makes the screen read the user
    // again.
    logIn(101);
    engine::NotificationCenter::getInstance()->postNotification("sns_user_change");
    EXPECT_EQ(text(screen->m_pBoard, "txt_name"), "Ann");
}

TEST_F(ArcadeScreen, TheLifeTimerCountsDownBelowTwentyAndHidesAtTwenty) {
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    // Twenty lives is the full count, so there is no next life to wait for and the timer is
    // hidden.
    lives->m_iCurLifeValue = 20;
    UIGameModeLayer* screen = enter();
    EXPECT_FALSE(screen->m_pLifeTimeLabel->isVisible());
    EXPECT_EQ(screen->m_pLifeLabel->getString(), "20");
    lives->m_iCurLifeValue = 5;
    // 75 s have passed, and the advance below makes it 76. A wait of 20 minutes leaves 1200 - 76 =
    // 1124 s, which is 18:44.
    lives->m_tStartTime = static_cast<time_t>(harness().clock().unixTime()) - 75;
    // The labels are refreshed by time passing, so the new values show only after this.
    harness().advance(1.0f);
    EXPECT_TRUE(screen->m_pLifeTimeLabel->isVisible());
    EXPECT_EQ(screen->m_pLifeLabel->getString(), "05");
    EXPECT_EQ(screen->m_pLifeTimeLabel->getString(), "18:44");
}

TEST_F(ArcadeScreen, WithNoLifeLeftPlayOpensOneOutOfLivesDialog) {
    CLifeValueManager::getInstance()->m_iCurLifeValue = 0;
    UIGameModeLayer* screen = enter();
    Node* play = boardChild(screen, "btn_ok");
    harness().tap(centreOf(play));
    // The second tap comes at the same place with the first dialog already open; the count below
    // must stay at one.
    harness().tap(centreOf(play));
    int dialogs = 0;
    for (Node* child : screen->getChildren())
        dialogs += dynamic_cast<UILifeValueTipDialogLayer*>(child) ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, 0);
    // A refused press leaves no run marked as started.
    EXPECT_FALSE(screen->m_bPlayPressed);
}

TEST_F(ArcadeScreen, PlaySpendsALifeAtOnceAndLeavesForTheGameTwoSecondsLater) {
    CLifeValueManager::getInstance()->m_iCurLifeValue = 1;
    UIGameModeLayer* screen = enter();
    harness().tap(centreOf(boardChild(screen, "btn_ok")));
    // Read straight after the tap, with no time advanced: the life goes at the press, not when the
    // scene changes.
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, 0);
    EXPECT_TRUE(CLifeValueManager::getInstance()->m_bExpendPending);
    EXPECT_TRUE(screen->m_bPlayPressed);
    EXPECT_TRUE(eventSent("u_msg_arcade_play_btn_num"));
    EXPECT_NE(childOfKind<CSwallowTouchLayer>(screen), nullptr);
    // Just short of the two seconds, so the screen must still be running. The further 0.15 s makes
    // 2.05 s and crosses the mark.
    harness().advance(1.9f);
    EXPECT_EQ(runningLayer<UIGameModeLayer>(), screen);
    EXPECT_EQ(effectsPlayed("sound/menu_start.mp3"), 1);
    harness().advance(0.15f);
    // During the fade the transition itself is the running scene, so the scene being entered has
    // to be taken from it.
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 1.0f);
    ASSERT_NE(fade->getInScene(), nullptr);
    EXPECT_NE(childOfKind<UILoadingScene>(fade->getInScene()), nullptr) << "through the loading scene";
}

TEST_F(ArcadeScreen, WhileTheSettingsAreOutAClickOnlyFoldsThemIn) {
    CLifeValueManager::getInstance()->m_iCurLifeValue = 3;
    UIGameModeLayer* screen = enter();
    // Passing false brings the settings out, as the assertion below confirms, so the argument is
    // not the new open state.
    CBuyLayer::GetInstance()->SetBtn(false);
    ASSERT_TRUE(CBuyLayer::GetInstance()->m_bSetBtnOpen);
    // Calls the handler directly, so the outcome does not depend on which node would receive a tap
    // while the settings are out.
    screen->OnButtonClickEvent(boardChild(screen, "btn_ok"));
    EXPECT_FALSE(CBuyLayer::GetInstance()->m_bSetBtnOpen);
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, 3) << "no run started";
    EXPECT_FALSE(screen->m_bPlayPressed);
}

TEST_F(ArcadeScreen, TheUserButtonOpensThePlayerCard) {
    UIGameModeLayer* screen = enter();
    harness().tap(centreOf(boardChild(screen, "btn_user")));
    UIUserInfoLayer* card = childOfKind<UIUserInfoLayer>(screen);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getLocalZOrder(), 10);
    expectPlayedSoundsShipped();
}

TEST_F(ArcadeScreen, TheScreenshotCallbackShowsTheStoredPictureBlurredAndUprightInTheMiddle) {
    // Set up before the picture and the screen, since the drawing and the reading of pixels below
    // need a GL context.
    auto screen = std::make_unique<testing_support::GLScreen>();
    ASSERT_TRUE(screen->ready()) << "no headless GL context";
    // 40 x 40 pixels: the top half black, the bottom half white, all opaque.
    std::vector<uint8_t> rgba;
    for (int row = 0; row < 40; ++row)
        for (int x = 0; x < 40; ++x) {
            // Row 0 is the top of the picture, so rows 0 to 19 make the black upper half. A
            // picture drawn upside down would swap the colours checked below.
            const uint8_t v = row < 20 ? 0 : 255;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    engine::Image picture;
    ASSERT_TRUE(picture.initWithRawData(rgba, 40, 40));
    // The callback loads its picture from a path, so the test picture has to exist as a file
    // first.
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + "shot.png";
    ASSERT_TRUE(picture.saveToFile(file));

    UIGameModeLayer* arcade = enter();
    // The picture is recognised by its order, 4, among the screen's children. The search runs anew
    // at each call and gives null while there is none.
    const auto shown = [arcade]() -> Node* {
        for (Node* child : arcade->getChildren())
            if (child->getLocalZOrder() == 4) return child;
        return nullptr;
    };
    // With the path still unset, the callback must add no picture.
    arcade->OnScreenShotCallbackLogic(0);
    EXPECT_EQ(shown(), nullptr) << "no picture stored";
    arcade->m_sScreenShotPath = file;
    arcade->OnScreenShotCallbackLogic(0);
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->getPosition(), Vec2(320, 480));
    // The picture has to be drawn before its pixels are read back, so the order of this line and
    // the next matters.
    harness().frame();
    screen->read();
    // A blur shader that failed to compile would have left this text in the log.
    EXPECT_FALSE(harness().log().contains("does not compile"));
    // The picture covers x 300..340 and y 460..500 about the window's middle (320, 480). Far from
    // the edge between the halves it keeps its colours, the right way up; across the edge the
    // blur of 8 pixels turns the step into a ramp that falls from white to black going up.
    const auto red = [&](int y) { return static_cast<int>(screen->pixel(320, y) >> 24); };
    // The edge lies at y 480, so 497 and 463 are each 17 pixels from it, beyond the blur's 8, and
    // 3 pixels inside the picture. A margin of 8 in 255 allows for rounding.
    EXPECT_LE(red(497), 8) << "top: black";
    EXPECT_GE(red(463), 247) << "bottom: white";
    // Above any channel value, so the first sample passes whatever it is.
    int previous = 256;
    for (int y = 470; y <= 490; y += 2) {
        // Equal neighbours are allowed, because the ramp is flat where the blur no longer reaches.
        EXPECT_LE(red(y), previous) << "at y " << y;
        previous = red(y);
    }
    // 477 is 3 pixels inside the white half: darkened by the blur, yet lighter than the middle
    // grey. 483 mirrors it in the black half. Without a blur they would read 255 and 0 and fail
    // the outer bounds.
    EXPECT_GT(red(477), 140);
    EXPECT_LT(red(477), 250);
    EXPECT_GT(red(483), 5);
    EXPECT_LT(red(483), 115);
    // Both columns stand 5 pixels in from their side, at 300 and 340, so a blur that treated the
    // sides differently would show here.
    EXPECT_NEAR(screen->pixel(305, 477) >> 24, screen->pixel(335, 477) >> 24, 2) << "every column alike";
}

}  // namespace

// Both fingers go down before either is lifted, so a second release arrives right after the first
// has started the run. The run must still start once and cost one life: 5 becomes 4, not 3.
TEST_F(ArcadeScreen, TwoFingersOnPlayInOneFrameStartOneRunForOneLife) {
    CLifeValueManager::getInstance()->m_iCurLifeValue = 5;
    UIGameModeLayer* screen = enter();
    const Vec2 at = centreOf(boardChild(screen, "btn_ok"));
    harness().touchBegan(at, 0);
    harness().touchBegan(at, 1);
    harness().touchEnded(at, 0);
    harness().touchEnded(at, 1);
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, 4);
    // Goes past the two seconds before the game starts, so a second start still waiting would show
    // in the lives or in the sound count.
    harness().advance(2.2f);
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, 4);
    EXPECT_EQ(effectsPlayed("sound/menu_start.mp3"), 1);
}
