// The login dialogs: the controller following a login through the online services' notifications,
// the connecting dialog's states, the failure dialogs and their retries, the tip dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/storage/user_default.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/CSNSConfig.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/UIConnectingLayer.h"
#include "ui/UILoginLogicLayer.h"
#include "ui/UILoginTipDialogLayer.h"
#include "ui/UITipDialogLayer.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Vec2;

// Drives the login controller and its dialogs by hand-made service notifications and button taps,
// then reads the results off the running scene. controller() adds a controller whose outcomes
// collect in m_outcomes, and notify() and facebook() stand in for the online services. The dialogs
// the flow opens are children of the scene, where onScene() and failureDialogs() find them;
// text(), shown() and centreOf() look inside their boards. CSNSManager, FacebookMgr and CSNSConfig
// are shared instances, so a test sets their flags and ids before it sends the notification that
// depends on them.
class LoginDialogs : public ui_testing::UiTest {
  protected:
    // The scene starts empty, so whatever onScene() finds later was put there by the test or by
    // the code it drives.
    void SetUp() override {
        UiTest::SetUp();
        harness().runScene(engine::Scene::create());
    }

    static CSNSManager* sns() { return CSNSManager::GetInstance(); }
    engine::Scene* scene() { return director()->getRunningScene(); }

    // A controller on the running scene reporting into `m_outcomes`, held by the test.
    RefPtr<UILoginLogicLayer> controller() {
        UILoginLogicLayer* login = UILoginLogicLayer::create();
        scene()->addChild(login, 10);
        // The callback only appends, so a test can check both which outcome came and that it came
        // once.
        login->initLogic(false, [this](ENMUILOGINLOGIC result) { m_outcomes.push_back(result); });
        // The reference keeps the controller alive after it reports and leaves the scene; without
        // it, the getParent() checks that follow would read a dead object.
        return RefPtr<UILoginLogicLayer>(login);
    }
    // The service's notification `action` with `errcode`.
    static void notify(int action, int errcode, int param1 = -1) {
        // success is derived from errcode, so the two cannot disagree: 0 gives true, while -1 or 6
        // gives false. facebook() sends action 0 with its event in param1; the service's own
        // actions leave param1 at -1.
        STNotifyState state;
        state.success = errcode == 0;
        state.errcode = errcode;
        state.param1 = param1;
        sns()->NotifyNetworkObserver(action, state);
    }
    // A Facebook event as CSNSManager relays it.
    static void facebook(int event, int error) { notify(0, error, event); }

    // The running scene's children of kind T.
    template <typename T>
    std::vector<T*> onScene() {
        // Looks at direct children of the scene only. The pointers are not owning, so one goes
        // stale once its node is removed, unless the test holds a reference.
        std::vector<T*> out;
        for (Node* child : scene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
        }
        return out;
    }
    // The connecting dialogs other than the named one: the failure dialogs.
    std::vector<UIConnectingLayer*> failureDialogs() {
        std::vector<UIConnectingLayer*> out;
        for (UIConnectingLayer* dialog : onScene<UIConnectingLayer>()) {
            // The failure dialogs are of the same class as the connecting dialog, so the name is
            // the only thing that tells them apart.
            if (dialog->getName() != UILoginLogicLayer::kConnectingName) out.push_back(dialog);
        }
        return out;
    }
    static std::string text(UIDialogLayer* dialog, const char* name) {
        auto* label = dynamic_cast<engine::ui::LabelWidget*>(dialog->getBoard()->getChildByName(name));
        // A missing label yields a text such as "<missing txt_tip>", so a failed comparison names
        // the widget instead of crashing on null.
        return label ? label->getString() : "<missing " + std::string(name) + ">";
    }
    static bool shown(UIDialogLayer* dialog, const char* name) {
        Node* node = dialog->getBoard()->getChildByName(name);
        // A child that does not exist counts as not shown, so a false answer does not prove that
        // the widget is there.
        return node && node->isVisible();
    }
    static Vec2 centreOf(UIDialogLayer* dialog, const char* name) {
        Node* widget = dialog->getBoard()->getChildByName(name);
        const engine::Size size = widget->getContentSize();
        // The point is taken from where the widget stands at this moment, so the tests let the
        // board finish sliding in (0.25 s) before they ask for it. The named widget has to exist,
        // as it is not checked for null.
        return widget->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    std::vector<ENMUILOGINLOGIC> m_outcomes;
};

TEST_F(LoginDialogs, OfflineALoginOnlyOpensTheInternetErrorTip) {
    RefPtr<UILoginLogicLayer> login = controller();
    // There is no connection in the test run, so the action stops at the tip and never reaches the
    // Facebook login or the connecting dialog.
    login->OnLoginAction(1);
    EXPECT_FALSE(FacebookMgr::GetInstance()->m_bLogining) << "no Facebook login started";
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer(), nullptr);
    const std::vector<UITipDialogLayer*> tips = onScene<UITipDialogLayer>();
    ASSERT_EQ(tips.size(), 1u);
    UITipDialogLayer* tip = tips[0];
    EXPECT_EQ(tip->getLocalZOrder(), 50);
    EXPECT_EQ(text(tip, "fnt_lb_title"), "");
    EXPECT_EQ(text(tip, "txt_content"), "Internet Error");
    EXPECT_FALSE(shown(tip, "txt_tip"));

    harness().advance(0.25f);
    harness().tap(centreOf(tip, "btn_1"));
    EXPECT_TRUE(onScene<UITipDialogLayer>().empty());
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
    // Closing the tip is not an outcome: the callback stays silent and the controller remains
    // attached.
    EXPECT_TRUE(m_outcomes.empty()) << "nothing is reported";
    EXPECT_NE(login->getParent(), nullptr) << "the controller stays";
}

TEST_F(LoginDialogs, TheServiceLoginTurnsTheTextAndTheScoresEndTheLoginWithItsSettingsSaved) {
    RefPtr<UILoginLogicLayer> login = controller();
    UIConnectingLayer* connecting = UILoginLogicLayer::ShowConnectingLayer();
    ASSERT_NE(connecting, nullptr);
    EXPECT_EQ(connecting->getLocalZOrder(), 20);
    EXPECT_EQ(text(connecting, "fnt_lb_title"), "CONNECTING...") << "the scene file's text";
    // The id and the login type go in before the first notification, because the flow copies them
    // from the service: the id when action 10 succeeds, the type by the time the login has ended.
    sns()->GetMySelf()->m_i64Id = 1234567890123;
    sns()->setCacheLoginType(2);

    // Success of action 10 is only half of the login. The id is bound, but the dialog stays in
    // status 0 and nothing is reported yet.
    notify(10, 0);
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer(), connecting);
    EXPECT_EQ(connecting->getStatus(), 0);
    EXPECT_EQ(text(connecting, "fnt_lb_title"), "CONNECTING...") << "already connecting: unchanged";
    EXPECT_EQ(CSNSConfig::GetInstance()->m_i64BindFacebookID, 1234567890123);
    EXPECT_TRUE(m_outcomes.empty());

    // Success of action 16 finishes the flow: the connecting dialog goes, a toast is requested,
    // the success is reported once and the controller leaves the scene.
    notify(16, 0);
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer(), nullptr);
    EXPECT_TRUE(harness().log().contains("AppActivity.showToast"));
    EXPECT_EQ(m_outcomes, std::vector<ENMUILOGINLOGIC>{ENM_UILOGIN_SUCCEED});
    EXPECT_EQ(login->getParent(), nullptr) << "the controller removed itself";
    // The fallback is 0, so reading 2 proves that the type was written to the stored settings and
    // not merely cached in the service.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(CSNSConfig::kLoginTypeKey, 0), 2);
}

TEST_F(LoginDialogs, TwoLoginsShareTheNamedConnectingDialogWhichSlidesInOnce) {
    UIConnectingLayer* first = UILoginLogicLayer::ShowConnectingLayer();
    harness().advance(0.25f);
    const Vec2 placed = first->getBoard()->getPosition();
    EXPECT_EQ(UILoginLogicLayer::ShowConnectingLayer(), first);
    // One frame passes so that a slide-in started again by the second call would show as a changed
    // position.
    harness().frame();
    EXPECT_EQ(first->getBoard()->getPosition(), placed);
    EXPECT_EQ(onScene<UIConnectingLayer>().size(), 1u);
}

// One failed Facebook event and what has to follow it. The three results are separate fields
// because they do not go together: a flow can report without a dialog, or close the connecting
// dialog without reporting.
struct FacebookFailure {
    int event;
    bool automatic;
    bool dialog;    // a "CONNECTION FAILED!" dialog opens
    bool reported;  // the flow ends with 0
    bool closes;    // the connecting dialog goes
};

class LoginFacebookFailure : public LoginDialogs, public ::testing::WithParamInterface<FacebookFailure> {};

TEST_P(LoginFacebookFailure, EndsTheFlowAsThePluginsStepDecides) {
    const FacebookFailure& c = GetParam();
    RefPtr<UILoginLogicLayer> login = controller();
    // The connecting dialog is opened first so that `closes` has something to act on.
    UILoginLogicLayer::ShowConnectingLayer();
    // The flag has to be set before the event, since it decides between a failure dialog and a
    // silent end.
    sns()->setIsAutoLogin(c.automatic);
    facebook(c.event, -1);
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer() == nullptr, c.closes);
    const std::vector<UIConnectingLayer*> failures = failureDialogs();
    // An assertion rather than an expectation, so failures[0] is not read from an empty list.
    ASSERT_EQ(failures.size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
        // At 5 this dialog lies below the connecting dialog's 20, unlike the retry for a refused
        // service login, which opens at 50.
        EXPECT_EQ(failures[0]->getLocalZOrder(), 5);
        EXPECT_EQ(text(failures[0], "fnt_lb_title"), "CONNECTION FAILED!");
        EXPECT_TRUE(shown(failures[0], "btn_1"));
        EXPECT_TRUE(shown(failures[0], "btn_2"));
    }
    EXPECT_EQ(m_outcomes.size(), c.reported ? 1u : 0u);
    if (c.reported) {
        EXPECT_EQ(m_outcomes[0], ENM_UILOGIN_FAILED);
    }
    // The controller leaves the scene exactly when it has reported; in the other case it stays
    // attached.
    EXPECT_EQ(login->getParent() == nullptr, c.reported);
}

// The two rows for event 9 differ only in `automatic`: a manual login gets the dialog and a
// report, an automatic one just loses its connecting dialog. Event 12 is the reverse, reporting a
// failure while the connecting dialog stays open.
INSTANTIATE_TEST_SUITE_P(Events, LoginFacebookFailure,
                         ::testing::Values(FacebookFailure{0, false, true, true, true},
                                           FacebookFailure{8, false, true, true, true},
                                           FacebookFailure{9, false, true, true, true},
                                           FacebookFailure{9, true, false, false, true},
                                           FacebookFailure{12, false, false, true, false}));

TEST_F(LoginDialogs, AFacebookLogoutIsOnlyLoggedAndTheAnswerForOneUserEndsTheFlow) {
    RefPtr<UILoginLogicLayer> login = controller();
    facebook(3, 0);
    EXPECT_TRUE(m_outcomes.empty());
    EXPECT_NE(login->getParent(), nullptr);
    // The errcode is 0, yet the outcome is ENM_UILOGIN_FAILED: a successful answer to a request is
    // not the same as a successful login.
    facebook(13, 0);
    EXPECT_EQ(m_outcomes, std::vector<ENMUILOGINLOGIC>{ENM_UILOGIN_FAILED});
}

// One refused service action, the two login flags at that moment, and whether a retry dialog has
// to open.
struct ServiceRefusal {
    int action;
    bool automatic;
    bool offLogin;
    bool dialog;
};

class LoginServiceRefusal : public LoginDialogs, public ::testing::WithParamInterface<ServiceRefusal> {};

TEST_P(LoginServiceRefusal, OpensARetryOnlyForARefusedAutomaticLogin) {
    const ServiceRefusal& c = GetParam();
    RefPtr<UILoginLogicLayer> login = controller();
    UILoginLogicLayer::ShowConnectingLayer();
    sns()->setIsAutoLogin(c.automatic);
    sns()->setIsOffLogin(c.offLogin);
    // Any errcode but 0 makes notify() send success as false, so 6 stands for a refusal here.
    notify(c.action, 6);
    const std::vector<UIConnectingLayer*> failures = failureDialogs();
    ASSERT_EQ(failures.size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
        // The connecting dialog stays open at 20 in this case, so the retry has to lie above it to
        // be seen and tapped.
        EXPECT_EQ(failures[0]->getLocalZOrder(), 50);
        EXPECT_EQ(text(failures[0], "txt_tip"), "please try again");
    }
    EXPECT_NE(UILoginLogicLayer::GetConnectingLayer(), nullptr) << "the connecting dialog stays";
    EXPECT_TRUE(m_outcomes.empty());
    // A refused action 10 clears the automatic flag, whether or not a dialog opens; action 16
    // leaves it alone. For {10, true} the expected value is true && false, so false; for {16,
    // true} it is true.
    EXPECT_EQ(sns()->getIsAutoLogin(), c.automatic && c.action != 10);
}

// The first row is the only one with a retry. Each of the others changes one thing that prevents
// it: the off-login flag, a login that was not automatic, or another action.
INSTANTIATE_TEST_SUITE_P(Actions, LoginServiceRefusal,
                         ::testing::Values(ServiceRefusal{10, true, false, true},
                                           ServiceRefusal{10, true, true, false},
                                           ServiceRefusal{10, false, false, false},
                                           ServiceRefusal{16, true, false, false}));

TEST_F(LoginDialogs, ARetryThatOutlivesItsControllerEndsThroughAControllerOfItsOwn) {
    {
        // The inner scope drops the test's reference, so the controller, which leaves the scene
        // when it reports the failure, does not outlive the block.
        RefPtr<UILoginLogicLayer> login = controller();
        UILoginLogicLayer::ShowConnectingLayer();
        facebook(0, -1);
    }
    harness().frame();
    ASSERT_EQ(failureDialogs().size(), 1u);
    ASSERT_TRUE(onScene<UILoginLogicLayer>().empty()) << "the controller is gone";
    UIConnectingLayer* failure = failureDialogs()[0];
    harness().advance(0.25f);
    // The retry cannot rely on the controller that opened the dialog. It shows the connecting
    // dialog, puts a new controller on the scene and starts the Facebook login through that.
    harness().tap(centreOf(failure, "btn_1"));
    EXPECT_TRUE(failureDialogs().empty());
    EXPECT_NE(UILoginLogicLayer::GetConnectingLayer(), nullptr);
    EXPECT_TRUE(FacebookMgr::GetInstance()->m_bLogining) << "the Facebook login started again";
    ASSERT_EQ(onScene<UILoginLogicLayer>().size(), 1u);

    // The new controller is the only one left to answer this, so the closed dialog and the empty
    // scene show that it follows the login to its end.
    notify(16, 0);
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer(), nullptr);
    EXPECT_TRUE(onScene<UILoginLogicLayer>().empty());
}

TEST_F(LoginDialogs, TheFailureDialogsSecondButtonOnlyCloses) {
    RefPtr<UILoginLogicLayer> login = controller();
    facebook(8, -1);
    ASSERT_EQ(failureDialogs().size(), 1u);
    UIConnectingLayer* failure = failureDialogs()[0];
    harness().advance(0.25f);
    harness().tap(centreOf(failure, "btn_2"));
    EXPECT_TRUE(failureDialogs().empty());
    // No connecting dialog was opened in this test, so this checks that the second button does not
    // bring one up, as the retry button would.
    EXPECT_EQ(UILoginLogicLayer::GetConnectingLayer(), nullptr);
    EXPECT_FALSE(FacebookMgr::GetInstance()->m_bLogining);
}

TEST_F(LoginDialogs, TheConnectingTitleCyclesItsDotsAndAStateShownAgainChangesNothing) {
    UIConnectingLayer* dialog = UIConnectingLayer::create();
    scene()->addChild(dialog, 20);
    dialog->ShowUI();
    dialog->SetStatusInfo(2, "first");
    // Status 2 is already shown, so the whole call is ignored, its text included; that is why
    // "first" remains.
    dialog->SetStatusInfo(2, "second");
    EXPECT_EQ(text(dialog, "txt_tip"), "first");
    auto* ok = dynamic_cast<engine::ui::Button*>(dialog->getBoard()->getChildByName("btn_1"));
    EXPECT_EQ(ok->getNormalTextureFile(), "ui_facebook/btn_dialog_ok.png");
    EXPECT_EQ(ok->getPressedTextureFile(), "ui_facebook/btn_dialog_ok.png");

    // Status 0 is the waiting state: both buttons go, the tip label shows and the title starts to
    // change with time.
    dialog->SetStatusInfo(0, "");
    EXPECT_FALSE(shown(dialog, "btn_1"));
    EXPECT_FALSE(shown(dialog, "btn_2"));
    EXPECT_TRUE(shown(dialog, "fnt_lb_tip"));
    std::vector<std::string> titles;
    // Sampled every 0.2 s, the title has two, three, no and again two dots; the fourth sample
    // proves that the cycle starts over.
    for (int i = 0; i < 4; ++i) {
        harness().advance(0.2f);
        titles.push_back(text(dialog, "fnt_lb_title"));
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"CONNECTING..", "CONNECTING...", "CONNECTING", "CONNECTING.."}));

    dialog->SetStatusInfo(1, "");
    EXPECT_EQ(text(dialog, "fnt_lb_title"), "CONNECTED!");
    EXPECT_TRUE(shown(dialog, "btn_1"));
    EXPECT_FALSE(shown(dialog, "btn_2"));
    // Half a second spans more than two of the samples taken above, so dots that were still
    // running would have changed the title by now.
    harness().advance(0.5f);
    EXPECT_EQ(text(dialog, "fnt_lb_title"), "CONNECTED!") << "the dots stopped";
}

struct ConnectingScale {
    float frameWidth, frameHeight, scale;
};

class ConnectingBoard : public LoginDialogs, public ::testing::WithParamInterface<ConnectingScale> {};

TEST_P(ConnectingBoard, NeverGrowsAboveScaleOne) {
    testing_support::HarnessOptions options;
    options.frameSize = engine::Size(GetParam().frameWidth, GetParam().frameHeight);
    // The frame size is fixed when the harness starts, so it is restarted, and it needs a new
    // running scene before the dialog can open.
    restartWith(options);
    harness().runScene(engine::Scene::create());
    EXPECT_FLOAT_EQ(UILoginLogicLayer::ShowConnectingLayer()->getBoard()->getScale(), GetParam().scale);
}

// The values follow the frame's width-to-height ratio measured against 640 x 960. For 600 x 1200
// that is 0.5 / 0.667 = 0.75; for 960 x 960 it would be 1.5, which is held at 1.
INSTANTIATE_TEST_SUITE_P(Screens, ConnectingBoard,
                         ::testing::Values(ConnectingScale{600, 1200, 0.75f}, ConnectingScale{640, 960, 1},
                                           ConnectingScale{960, 960, 1}));

TEST_F(LoginDialogs, TheLoginTipsMainButtonAnswersOneAndItsCloseButtonNothing) {
    for (const char* name : {"btn_1", "btn_close"}) {
        // Declared inside the loop, so each button starts with an empty list and an answer to the
        // first cannot be taken for one to the second.
        std::vector<int> answers;
        UILoginTipDialogLayer* tip = UILoginTipDialogLayer::create();
        scene()->addChild(tip, 10);
        tip->SetButtonCallback([&answers](int answer) { answers.push_back(answer); });
        tip->ShowUI();
        harness().advance(0.25f);
        // Either button removes the tip from the scene, so a reference is needed to ask for its
        // parent afterwards.
        const RefPtr<UILoginTipDialogLayer> keep(tip);
        harness().tap(centreOf(tip, name));
        EXPECT_EQ(tip->getParent(), nullptr) << name;
        EXPECT_EQ(answers, std::string(name) == "btn_1" ? std::vector<int>{1} : std::vector<int>{}) << name;
    }
}

TEST_F(LoginDialogs, TheTipDialogHidesBeforeItAnswersItsCallback) {
    UITipDialogLayer* tip = UITipDialogLayer::create();
    tip->ShowUI();
    scene()->addChild(tip, 50);
    // Starts as true, so the final check also fails if the callback is never called.
    bool visibleWhenAnswered = true;
    tip->SetInfo("test", "Logined Ann", "", [&](int answer) {
        EXPECT_EQ(answer, 1);
        // Read inside the callback: the dialog still exists at this point but is already hidden,
        // so it does not cover what the callback may open.
        visibleWhenAnswered = tip->isVisible();
    });
    EXPECT_TRUE(shown(tip, "fnt_lb_title"));
    EXPECT_EQ(text(tip, "fnt_lb_title"), "test");
    harness().advance(0.25f);
    harness().tap(centreOf(tip, "btn_1"));
    EXPECT_FALSE(visibleWhenAnswered);
    EXPECT_TRUE(onScene<UITipDialogLayer>().empty());
}

}  // namespace
