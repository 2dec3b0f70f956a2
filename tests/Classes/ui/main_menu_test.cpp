// The main menu: how it is built, when its login button shows, and what its two buttons do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/transition.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/ui/widget.h"
#include "net/FacebookMgr.h"
#include "net/INetworkObserver.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/CSelectLevel.h"
#include "ui/UILoginLogicLayer.h"
#include "ui/UIMainMenuLayer.h"
#include "ui/UITipDialogLayer.h"

namespace {

using engine::Node;
using engine::Vec2;

// Runs the real menu scene, taps its buttons and reads the outcome from the widgets, the scene and
// the director. The menu owns its login controller as a child, while the tips a login opens are
// children of the scene, so the tests search for them in different places. The login flags live in
// the shared CSNSManager and are read when the menu is built and again when it is redrawn, so a
// test sets them before run(), UpdateView() or endTheLogin(). That last helper sends the
// notification that makes the controller report, which redraws the menu and removes the
// controller.
class MainMenu : public ui_testing::UiTest {
  protected:
    static CSNSManager* sns() { return CSNSManager::GetInstance(); }
    UIMainMenuLayer* run() {
        harness().runScene(UIMainMenuLayer::createScene());
        return runningLayer<UIMainMenuLayer>();
    }
    static Node* board(UIMainMenuLayer* menu) {
        // The board is sought by name through the menu's tree; button() then expects its widgets
        // to be direct children of the board.
        return engine::SceneFileLoader::seekByName(menu, "pnl_board");
    }
    static Node* button(UIMainMenuLayer* menu, const char* name) { return board(menu)->getChildByName(name); }
    void tap(UIMainMenuLayer* menu, const char* name) {
        Node* widget = button(menu, name);
        const engine::Size size = widget->getContentSize();
        harness().tap(widget->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    }
    template <typename T>
    std::vector<T*> onScene() {
        // Only direct children of the scene are seen, so the login controller, a child of the
        // menu, has to be looked up with childOfKind().
        std::vector<T*> out;
        for (Node* child : director()->getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
        }
        return out;
    }
    // The controller's Facebook login ends without success (the answer for one user).
    static void endTheLogin() {
        STNotifyState state;
        // The request succeeded, but the controller still reports that the login did not. Action 0
        // marks a Facebook event, and param1 says which one.
        state.success = true;
        state.errcode = 0;
        state.param1 = FBACTION_REQ_USERINFO;
        sns()->NotifyNetworkObserver(0, state);
    }
};

TEST_F(MainMenu, BuildingItStartsTheClientInTestModeAndBouncesTheBoardIn) {
    UIMainMenuLayer* menu = run();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(sns()->getIsTest());
    EXPECT_EQ(sns()->getPTCODE(), "20150630QMTX");
    for (const char* frame : {"btn_play_1.png", "btn_fb_connect_1.png", "sns_head1.png"})
        EXPECT_NE(engine::SpriteFrameCache::getInstance()->findSpriteFrame(frame), nullptr) << frame;
    UILoginLogicLayer* login = childOfKind<UILoginLogicLayer>(menu);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getLocalZOrder(), 10);

    ASSERT_NE(board(menu), nullptr);
    // Read before any time is advanced: the bounce has begun somewhere from 0.5 up to, but not
    // including, 1. A tenth of a second later the scale is 1, which is why the tests that tap wait
    // that long first.
    EXPECT_LT(board(menu)->getScale(), 1);
    EXPECT_GE(board(menu)->getScale(), 0.5f);
    harness().advance(0.1f);
    EXPECT_FLOAT_EQ(board(menu)->getScale(), 1);
    EXPECT_TRUE(menu->isVisible());
}

// The two login flags, and the button's expected visibility after building and after a redraw.
// They are kept apart because the two steps do not apply the same rule.
struct LoginCase {
    const char* name;
    bool account;
    bool facebook;
    bool shownAtFirst;
    bool shownAfterUpdate;
};

class MainMenuLogin : public MainMenu, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(MainMenuLogin, TheLoginButtonShowsOnlyForAPlayerNotLoggedIn) {
    const LoginCase& c = GetParam();
    // Both flags are set before run(), because building the menu already reads the Facebook one.
    sns()->setIsLogined(c.account);
    sns()->setIsFBLogined(c.facebook);
    UIMainMenuLayer* menu = run();
    EXPECT_EQ(button(menu, "btn_login")->isVisible(), c.shownAtFirst) << "as built";
    menu->UpdateView();
    EXPECT_EQ(button(menu, "btn_login")->isVisible(), c.shownAfterUpdate) << "redrawn";
    EXPECT_TRUE(button(menu, "btn_play")->isVisible());
}

// Building the menu hides the button for Facebook only; a redraw hides it for any login.
INSTANTIATE_TEST_SUITE_P(States, MainMenuLogin,
                         ::testing::Values(LoginCase{"Nobody", false, false, true, true},
                                           LoginCase{"Account", true, false, true, false},
                                           LoginCase{"Facebook", false, true, false, false},
                                           LoginCase{"Both", true, true, false, false}),
                         [](const ::testing::TestParamInfo<LoginCase>& info) {
                             // GoogleTest puts this into the test's name, so the names must be
                             // unique and free of spaces and punctuation.
                             return std::string(info.param.name);
                         });

TEST_F(MainMenu, PlayFadesToTheLevelMapOnceAndLaterTapsDoNothing) {
    UIMainMenuLayer* menu = run();
    harness().advance(0.1f);
    tap(menu, "btn_play");
    // The replacement is still pending right after the tap, so the fade is found as the director's
    // next scene and not as the running one.
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getNextScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_NE(dynamic_cast<CSelectLevel*>(fade->getInScene()->getChildren().at(0)), nullptr);
    EXPECT_EQ(childOfKind<UILoginLogicLayer>(menu), nullptr) << "the login controller goes";

    tap(menu, "btn_play");
    tap(menu, "btn_login");
    // A second replacement would have made another transition, so the same pointer shows that the
    // later taps were ignored.
    EXPECT_EQ(director()->getNextScene(), fade) << "one replacement";
    EXPECT_TRUE(onScene<UITipDialogLayer>().empty()) << "no login once the menu is leaving";
}

TEST_F(MainMenu, LoginStartsAFacebookLoginAndItsOutcomeRedrawsTheMenu) {
    UIMainMenuLayer* menu = run();
    harness().advance(0.1f);
    tap(menu, "btn_login");
    ASSERT_EQ(onScene<UITipDialogLayer>().size(), 1u) << "offline here: the Internet Error tip";
    // The tip is taken off by hand. The controller has reported nothing yet, so it is still there
    // to receive the notification below.
    onScene<UITipDialogLayer>()[0]->removeFromParent();

    // The flag comes before the outcome, because the redraw that the outcome causes is what reads
    // it.
    sns()->setIsLogined(true);
    endTheLogin();
    EXPECT_FALSE(button(menu, "btn_login")->isVisible()) << "the outcome redrew the menu";
    EXPECT_EQ(childOfKind<UILoginLogicLayer>(menu), nullptr) << "a controller that reported goes";
}

TEST_F(MainMenu, ALoginAfterAnEndedOneGetsAControllerOfItsOwn) {
    UIMainMenuLayer* menu = run();
    harness().advance(0.1f);
    // The first controller reports and goes, so the next tap finds none and has to make one.
    endTheLogin();
    ASSERT_EQ(childOfKind<UILoginLogicLayer>(menu), nullptr);

    tap(menu, "btn_login");
    UILoginLogicLayer* login = childOfKind<UILoginLogicLayer>(menu);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getLocalZOrder(), 10);
    EXPECT_EQ(onScene<UITipDialogLayer>().size(), 1u);
    // This time the Facebook flag is set; a redraw hides the button for either kind of login. The
    // hidden button proves that the new controller was given the menu's callback as well.
    sns()->setIsFBLogined(true);
    endTheLogin();
    EXPECT_FALSE(button(menu, "btn_login")->isVisible()) << "the new controller reports to the menu";
}

}  // namespace
