// In-app purchases with the dialog on the running scene: the processing state and its dots, each
// purchase context's effect and message, the close button, open requests answered in order, and
// results that find no dialog.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CLifeValueManager.h"
#include "NativeUtils.h"
#include "engine/input/notification_center.h"
#include "engine/storage/user_default.h"
#include "engine/ui/text.h"
#include "shop/UIPurchaseLayer.h"
#include "tests/Classes/shop/shop_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using shop_testing::ShopTest;

// Keeps every request open until a test reports its result through SucceedCallBack, so the
// processing state can be watched for as long as needed. The helpers find the dialogs through the
// running scene, and posts of the two success notifications are counted by name in m_posts.
class PurchaseDialog : public ShopTest {
  protected:
    void SetUp() override {
        // The base SetUp destroys the purchase manager's instance, so it must run before the store
        // is set; a store set earlier would be lost with the old instance.
        ShopTest::SetUp();
        // The store takes every request; the tests answer for it.
        purchases()->setStore([](int) { return true; });
        // The starting stock for the tests below: a granted life purchase adds ten, so 25 means
        // one grant and 15 means none.
        lives()->m_iCurLifeValue = 15;
        m_scene = runGameLayer()->getScene();
        for (const char* name : {"buySucceed", "buyAdsSucceed"}) {
            // The name is captured by value because the loop variable is gone by the time a
            // notification is posted.
            engine::NotificationCenter::getInstance()->addObserver(
                this, name, [this, name](engine::Ref*) { ++m_posts[name]; });
        }
    }
    CPurchaseMain* purchases() { return CPurchaseMain::getInstance(); }
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }
    // The kind goes into the manager before the call because the request takes it from that field;
    // changing the field afterwards does not alter a request that is already open.
    void request(int kind) {
        purchases()->m_iPurchaseType = kind;
        purchases()->requestProducts(kind == ENM_PURCHASE_NO_ADS ? 2 : 1);
    }
    // The purchase dialogs on the running scene, oldest first.
    std::vector<UIPurchaseLayer*> dialogs() {
        // The scene is looked up at each call, so dialogs left on a scene that has been replaced
        // are not found.
        std::vector<UIPurchaseLayer*> found;
        for (Node* child : director()->getRunningScene()->getChildren()) {
            if (auto* dialog = dynamic_cast<UIPurchaseLayer*>(child)) found.push_back(dialog);
        }
        return found;
    }
    // Needs a dialog whose scene file was loaded: m_pSceneNode is dereferenced unchecked and stays
    // null without the file.
    static Node* board(UIPurchaseLayer* dialog) { return dialog->m_pSceneNode->getChildByName("img_board"); }
    static std::string text(UIPurchaseLayer* dialog, const std::string& name) {
        // A child that is absent or is no label gives null here, so the caller's comparison fails
        // with "<missing>" in its message instead of crashing.
        auto* widget = dynamic_cast<engine::ui::LabelWidget*>(board(dialog)->getChildByName(name));
        return widget ? widget->getString() : "<missing>";
    }
    static engine::ui::Button* closeButton(UIPurchaseLayer* dialog) {
        return dynamic_cast<engine::ui::Button*>(board(dialog)->getChildByName("btn_1"));
    }
    // A node's position is given in its parent's space, so the parent converts it. The node must
    // have a parent.
    static Vec2 onScreen(Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

    engine::Scene* m_scene = nullptr;
    std::map<std::string, int> m_posts;
};

TEST_F(PurchaseDialog, ARequestShowsTheProcessingDialogSlidingInWithWaitingDots) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    std::vector<UIPurchaseLayer*> shown = dialogs();
    ASSERT_EQ(shown.size(), 1u);
    UIPurchaseLayer* dialog = shown[0];
    EXPECT_EQ(dialog->getName(), "UIPurchaseLayer");
    EXPECT_EQ(dialog->getLocalZOrder(), 10);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getStatus(), UIPurchaseLayer::kProcessing);
    EXPECT_EQ(dialog->m_pContainer->getLocalZOrder(), 3);
    EXPECT_EQ(dialog->m_pContainer->getTag(), 0);
    EXPECT_TRUE(harness().log().contains("UIPurchaseLayer::ShowUI()"));
    EXPECT_EQ(text(dialog, "fnt_lb_title"), "PURCHASE IS PROCESSING");
    EXPECT_EQ(text(dialog, "fnt_lb_tip"), "PLEASE WAIT...");
    EXPECT_FALSE(closeButton(dialog)->isVisible());
    // Scale and height are read before any frame has run, while the slide still has the board at
    // its starting point.
    EXPECT_FLOAT_EQ(board(dialog)->getScale(), 1.0f);
    EXPECT_GT(board(dialog)->getPositionY(), 960) << "starts above the screen";

    // The tip starts with three dots and changes every 0.2 s, wrapping from three to none, so the
    // first step shows one dot. The five steps take 1 s, by which time the slide is over.
    const std::vector<std::string> dots = {"PLEASE WAIT.", "PLEASE WAIT..", "PLEASE WAIT...", "PLEASE WAIT",
                                           "PLEASE WAIT."};
    for (const std::string& expected : dots) {
        harness().advance(0.2f);
        EXPECT_EQ(text(dialog, "fnt_lb_tip"), expected);
    }
    EXPECT_EQ(board(dialog)->getPosition(), Vec2(320, 480));
}

TEST_F(PurchaseDialog, ARequestTheStoreCannotTakeFailsInTheNextFrame) {
    struct Case {
        const char* what;
        CPurchaseMain::Store store;  // null: the manager's own, the Java call
    };
    const Case cases[] = {{"no Java machine", nullptr}, {"a store that refuses", [](int) { return false; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new instance drops the accepting store from SetUp; without this the null case would
        // still use that store and never fail.
        CPurchaseMain::DestroyInstance();
        if (c.store) purchases()->setStore(c.store);
        // The log is emptied for each case, so the "no purchase is pending" line found below can't
        // be left over from the case before.
        harness().log().clear();
        request(ENM_PURCHASE_DIALOG_LIVES);
        ASSERT_EQ(dialogs().size(), 1u);
        UIPurchaseLayer* dialog = dialogs().back();
        // The refusal is not reported inside the request itself: the dialog is still processing
        // here and turns to failed one frame later.
        EXPECT_EQ(dialog->getStatus(), UIPurchaseLayer::kProcessing);
        harness().frame();
        EXPECT_EQ(dialog->getStatus(), UIPurchaseLayer::kFailed);
        EXPECT_EQ(text(dialog, "fnt_lb_tip"), "Failure!");
        EXPECT_TRUE(closeButton(dialog)->isVisible()) << "the player can close it";
        EXPECT_EQ(lives()->m_iCurLifeValue, 15);

        // No request is left open for a late answer to grant.
        purchases()->SucceedCallBack(true, 0);
        EXPECT_EQ(lives()->m_iCurLifeValue, 15);
        EXPECT_TRUE(harness().log().contains("no purchase is pending"));
        // Taken off by hand so that the next case again finds exactly one dialog.
        dialog->removeFromParent();
    }
}

TEST_F(PurchaseDialog, OnANarrowScreenTheBoardShrinksButNeverGrows) {
    testing_support::HarnessOptions options;
    // This frame is taller in proportion than 640 by 960, so less than the full 640 points of
    // width is visible and the board scales by visible / 640. A visible width of 544, for example,
    // would give 0.85.
    options.frameSize = {640, 1136};
    resetHarness(options);
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    runGameLayer();
    request(ENM_PURCHASE_SHOP_LIVES);
    const float visible = director()->getVisibleSize().width;
    ASSERT_LT(visible, 640);
    EXPECT_FLOAT_EQ(board(dialogs().at(0))->getScale(), visible / 640);

    // Now the frame is wider in proportion, 0.8 against 0.67. The scale is capped at 1, where
    // plain division could give more, such as 768 / 640 = 1.2.
    options.frameSize = {768, 960};
    resetHarness(options);
    engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
    runGameLayer();
    request(ENM_PURCHASE_SHOP_LIVES);
    EXPECT_FLOAT_EQ(board(dialogs().at(0))->getScale(), 1.0f);
}

// One row of the table: kind and ok are the input, the other fields are the state expected after
// the result, starting from 15 lives with ads on.
struct Context {
    int kind;
    bool ok;
    int lives;
    bool noAds;
    int shopPosts;
    int adsPosts;
};

class PurchaseContext : public PurchaseDialog, public ::testing::WithParamInterface<Context> {};

TEST_P(PurchaseContext, EachContextGrantsItsOwnAndTheDialogTellsTheOutcome) {
    const Context& c = GetParam();
    request(c.kind);
    // Lets the dots run first, so the later check that they have stopped has something to prove.
    harness().advance(0.5f);
    // The 7 only turns up in the log. What is granted follows the kind kept with the request,
    // which is why the same number serves all the rows.
    purchases()->SucceedCallBack(c.ok, 7);
    EXPECT_TRUE(harness().log().contains("CPurchaseMain::SucceedCallBack type=7"));

    EXPECT_EQ(lives()->m_iCurLifeValue, c.lives);
    // The default of 15 makes a failed purchase pass whether the old count was saved or nothing
    // was written.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("lifevalue_iCurLifeValue", 15), c.lives);
    EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("NoADs", false), c.noAds);
    EXPECT_EQ(NativeUtils::isAd, !c.noAds);
    EXPECT_EQ(m_posts["buySucceed"], c.shopPosts);
    EXPECT_EQ(m_posts["buyAdsSucceed"], c.adsPosts);

    UIPurchaseLayer* dialog = dialogs().at(0);
    EXPECT_EQ(dialog->getStatus(), c.ok ? UIPurchaseLayer::kSucceeded : UIPurchaseLayer::kFailed);
    EXPECT_EQ(text(dialog, "fnt_lb_title"), "YOUR PURCHASE WAS");
    EXPECT_EQ(text(dialog, "fnt_lb_tip"), c.ok ? "SUCCESSFUL!" : "Failure!");
    EXPECT_TRUE(closeButton(dialog)->isVisible());
    harness().advance(1.0f);
    EXPECT_EQ(text(dialog, "fnt_lb_tip"), c.ok ? "SUCCESSFUL!" : "Failure!") << "the dots have stopped";

    // A success sent after the request was closed must not grant again: the first row has to stay
    // at 25 and not reach 35.
    purchases()->SucceedCallBack(true, 7);
    EXPECT_EQ(lives()->m_iCurLifeValue, c.lives) << "a second result has no request left";
}

// Both life kinds add ten, but only the shop kind posts buySucceed. The ads kind leaves the lives
// alone and posts buyAdsSucceed. A failure changes nothing and posts nothing, whatever its kind.
INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseContext,
                         ::testing::Values(Context{ENM_PURCHASE_SHOP_LIVES, true, 25, false, 1, 0},
                                           Context{ENM_PURCHASE_DIALOG_LIVES, true, 25, false, 0, 0},
                                           Context{ENM_PURCHASE_NO_ADS, true, 15, true, 0, 1},
                                           Context{ENM_PURCHASE_SHOP_LIVES, false, 15, false, 0, 0},
                                           Context{ENM_PURCHASE_DIALOG_LIVES, false, 15, false, 0, 0},
                                           Context{ENM_PURCHASE_NO_ADS, false, 15, false, 0, 0}));

TEST_F(PurchaseDialog, AdsBoughtOffStayOffAfterARestart) {
    request(ENM_PURCHASE_NO_ADS);
    purchases()->SucceedCallBack(true, 0);
    // Undoes the purchase's effect in memory, so the false expected below can only come from the
    // saved setting that the rebuilt CConfig reads.
    NativeUtils::isAd = true;
    CConfig::DestroyInstance();
    CConfig::GetInstance();
    EXPECT_FALSE(NativeUtils::isAd);
}

TEST_F(PurchaseDialog, TheSameStatusAgainChangesNothing) {
    request(ENM_PURCHASE_SHOP_LIVES);
    UIPurchaseLayer* dialog = dialogs().at(0);
    // At 0.3 s one dot step has passed and the next is due at 0.4 s. If the repeated status
    // restarted the timer, that step would slip to 0.5 s and the last check would still see one
    // dot.
    harness().advance(0.3f);
    dialog->SetStatusInfo(UIPurchaseLayer::kProcessing, "ignored");
    EXPECT_EQ(text(dialog, "fnt_lb_tip"), "PLEASE WAIT.");
    harness().advance(0.1f);
    EXPECT_EQ(text(dialog, "fnt_lb_tip"), "PLEASE WAIT..") << "the dots went on";
}

TEST_F(PurchaseDialog, TheCloseButtonAnswersTheOpenerAndRemovesTheDialog) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    // The slide must be over before the button's position is read, since that one point is used
    // for both taps.
    harness().advance(0.3f);
    UIPurchaseLayer* dialog = dialogs().at(0);
    std::vector<int> answers;
    dialog->SetButtonCallback([&answers](int answer) { answers.push_back(answer); });
    const Vec2 button = onScreen(closeButton(dialog));
    harness().tap(button);
    EXPECT_TRUE(answers.empty()) << "no button while processing";
    EXPECT_EQ(dialogs().size(), 1u);

    purchases()->SucceedCallBack(true, 0);
    // Leaves only the second tap's sound to be counted.
    audio()->clearCalls();
    harness().tap(button);
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_EQ(effects("sound/menu_click.wav"), 1);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(PurchaseDialog, WithoutACallbackTheButtonOnlyCloses) {
    request(ENM_PURCHASE_SHOP_LIVES);
    harness().advance(0.3f);
    purchases()->SucceedCallBack(false, 0);
    harness().tap(onScreen(closeButton(dialogs().at(0))));
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(PurchaseDialog, AnotherSenderAnswersZero) {
    request(ENM_PURCHASE_SHOP_LIVES);
    UIPurchaseLayer* dialog = dialogs().at(0);
    std::vector<int> answers;
    dialog->SetButtonCallback([&answers](int answer) { answers.push_back(answer); });
    // The node has no parent to hold it, so the RefPtr keeps it alive. Any name other than "btn_1"
    // would do for an answer of 0.
    engine::RefPtr<Node> other = Node::create();
    other->setName("btn_2");
    // Called directly while the dialog is still processing, and it closes all the same: during
    // processing it is the hidden button that stops a player's tap, not the status.
    dialog->OnClickCallback(other);
    EXPECT_EQ(answers, std::vector<int>{0});
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(PurchaseDialog, TheDialogKeepsTapsFromTheScreenBelow) {
    int taps = 0;
    engine::ui::Button* below = engine::ui::Button::create("ui_res/bag1.png");
    below->setPosition(320, 800);
    below->addClickEventListener([&taps](engine::Ref*) { ++taps; });
    m_scene->addChild(below, 1);
    request(ENM_PURCHASE_SHOP_LIVES);
    harness().advance(0.3f);
    harness().tap(Vec2(320, 800));
    EXPECT_EQ(taps, 0);
    purchases()->SucceedCallBack(true, 0);
    harness().tap(onScreen(closeButton(dialogs().at(0))));
    // The same point now reaches the button, which shows that the earlier zero came from the
    // dialog and not from a tap that missed.
    harness().tap(Vec2(320, 800));
    EXPECT_EQ(taps, 1);
}

TEST_F(PurchaseDialog, OpenRequestsAreAnsweredInOrderEachByItsOwnKindAndDialog) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    request(ENM_PURCHASE_NO_ADS);
    ASSERT_EQ(dialogs().size(), 2u);
    // If results read this field, the first one would post buySucceed; the zero count at the end
    // shows that each request kept its own kind.
    purchases()->m_iPurchaseType = ENM_PURCHASE_SHOP_LIVES;  // set later for a purchase not made

    purchases()->SucceedCallBack(true, 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 25);
    EXPECT_EQ(dialogs()[0]->getStatus(), UIPurchaseLayer::kSucceeded);
    EXPECT_EQ(dialogs()[1]->getStatus(), UIPurchaseLayer::kProcessing);

    purchases()->SucceedCallBack(false, 0);
    EXPECT_TRUE(NativeUtils::isAd);
    EXPECT_EQ(dialogs()[0]->getStatus(), UIPurchaseLayer::kSucceeded);
    EXPECT_EQ(dialogs()[1]->getStatus(), UIPurchaseLayer::kFailed);
    EXPECT_EQ(m_posts["buySucceed"], 0);
}

TEST_F(PurchaseDialog, AResultAfterTheSceneChangedStillGrants) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    // Replaces the scene and the dialog with it while the request stays open in the manager, so
    // the grant can't depend on a dialog being there.
    runGameLayer();
    ASSERT_TRUE(dialogs().empty());
    purchases()->SucceedCallBack(true, 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 25);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(PurchaseDialog, ShowingTheDialogAgainBuildsAndSlidesItOnce) {
    UIPurchaseLayer* dialog = UIPurchaseLayer::create();
    m_scene->addChild(dialog, 10);
    dialog->ShowUI();
    Node* scene = dialog->m_pSceneNode;
    ASSERT_NE(scene, nullptr);
    harness().advance(0.3f);
    dialog->setVisible(false);
    dialog->ShowUI();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->m_pSceneNode, scene);
    EXPECT_EQ(dialog->m_pContainer->getChildrenCount(), 1u);
    // No time has passed since the second ShowUI, so a slide begun again would show the board back
    // above the screen.
    EXPECT_EQ(board(dialog)->getPosition(), Vec2(320, 480)) << "no second slide";
    // ShowUI alone sets no status; that takes a call to SetStatusInfo.
    EXPECT_EQ(dialog->getStatus(), UIPurchaseLayer::kNoStatus);
}

TEST_F(PurchaseDialog, WithoutItsSceneFileTheDialogStaysEmptyAndWorks) {
    // Only the temporary folder is searched now, so the dialog's scene file is not found. The
    // board helpers can't be used in this test.
    engine::FileUtils::getInstance()->setSearchPaths({harness().resources().path()});
    request(ENM_PURCHASE_DIALOG_LIVES);
    UIPurchaseLayer* dialog = dialogs().at(0);
    EXPECT_EQ(dialog->m_pSceneNode, nullptr);
    // Runs past several dot steps with no label to write to.
    harness().advance(0.5f);
    purchases()->SucceedCallBack(true, 0);
    EXPECT_EQ(dialog->getStatus(), UIPurchaseLayer::kSucceeded);
    EXPECT_EQ(lives()->m_iCurLifeValue, 25);
}

}  // namespace
