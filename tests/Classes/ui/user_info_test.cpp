// The player card: level text, picture choice, login and logout, and how it is built.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/ref_ptr.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/UILoginLogicLayer.h"
#include "ui/UITipDialogLayer.h"
#include "ui/UIUserInfoLayer.h"

namespace {

using engine::Node;
using engine::Vec2;

// Gives each test an empty running scene, the built-in head frames and a count of
// "sns_user_change" notifications. Tests set the player's state first and then call open(),
// because the card's texts and picture are read straight after creation. They advance the clock
// before tapping a button.
class UserInfo : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        harness().runScene(engine::Scene::create());
        // The path is relative, so this has to follow UiTest::SetUp, which sets the shipped
        // resources as the search path. The picture tests look these frames up by name.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
        engine::NotificationCenter::getInstance()->addObserver(this, "sns_user_change",
                                                               [this](engine::Ref*) { ++m_userChanges; });
    }
    void TearDown() override {
        // The observer's callback captures this fixture, so it must be gone before the fixture is
        // destroyed.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        UiTest::TearDown();
    }
    static CUser* me() { return CSNSManager::GetInstance()->GetMySelf(); }
    // Writes the logged-in state straight into the stores, so no login runs and no notification is
    // sent. It sets the kind to 0, so a test that wants another kind must set it afterwards.
    static void logInWithFacebook() {
        CSNSManager::GetInstance()->setIsFBLogined(true);
        me()->m_iUType = 0;
        me()->m_sName = "Ann";
    }
    UIUserInfoLayer* open() {
        UIUserInfoLayer* card = UIUserInfoLayer::create();
        director()->getRunningScene()->addChild(card, 10);
        return card;
    }
    static Node* board(UIUserInfoLayer* card) { return card->getBoard(); }
    static Node* photo(UIUserInfoLayer* card) {
        return board(card)->getChildByName("spr_head")->getChildByName("node_photo");
    }
    static std::string name(UIUserInfoLayer* card) {
        return dynamic_cast<engine::ui::Text*>(board(card)->getChildByName("txt_name"))->getString();
    }
    // Finds the level by type, as the first direct child that is an engine::Label. If there is
    // none, the returned text matches no expected level and shows up readably in the failure
    // message.
    static std::string level(UIUserInfoLayer* card) {
        for (Node* child : board(card)->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) return label->getString();
        }
        return "<no level label>";
    }
    // Takes half the content size in the button's own space and converts it to world space, where
    // taps are given. The result holds only for the board's current position, so call it after the
    // slide-in.
    static Vec2 centreOf(UIUserInfoLayer* card, const char* button) {
        Node* widget = board(card)->getChildByName(button);
        const engine::Size size = widget->getContentSize();
        return widget->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }

    int m_userChanges = 0;
};

TEST_F(UserInfo, CreatingItBuildsItAndStartsTheSlideIn) {
    UIUserInfoLayer* card = open();
    ASSERT_NE(board(card), nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(board(card)->getPositionX(), 320);
    EXPECT_GT(board(card)->getPositionY(), 960) << "above the screen at first";
    // Hiding the card by hand makes a second ShowUI detectable: if it ran again and showed the
    // card, the check below would fail.
    card->setVisible(false);
    card->ShowUI();
    EXPECT_FALSE(card->isVisible()) << "a later ShowUI does nothing at all";
    for (const char* button : {"btn_close", "btn_login", "btn_logout"}) {
        EXPECT_TRUE(
            dynamic_cast<engine::ui::Button*>(board(card)->getChildByName(button))->isPressedActionEnabled())
            << button;
    }
    EXPECT_FALSE(board(card)->getChildByName("txt_level")->isVisible())
        << "only the model of the level label";
}

// Mode 0 shows maxLevel + 1, so 249 gives "Level:250". Mode 1 shows arcadeLevel unchanged, so 7
// gives "Level:7", and 0 gives "Level:--". The 9 and the 30 sit in the field the mode must ignore,
// so reading the wrong one fails.
struct LevelCase {
    int mode;
    int maxLevel;
    int arcadeLevel;
    const char* text;
};

class UserInfoLevel : public UserInfo, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(UserInfoLevel, ShowsTheLevelReachedInThePlayersMode) {
    CConfig::GetInstance()->m_iGameMode = GetParam().mode;
    me()->m_iMaxLevel = GetParam().maxLevel;
    me()->m_iArcadeLevel = GetParam().arcadeLevel;
    EXPECT_EQ(level(open()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Modes, UserInfoLevel,
                         ::testing::Values(LevelCase{0, 0, 9, "Level:1"}, LevelCase{0, 249, 0, "Level:250"},
                                           LevelCase{1, 30, 0, "Level:--"}, LevelCase{1, 0, 7, "Level:7"}));

struct PictureCase {
    const char* name;
    int kind;
    int64_t facebookId;
    const char* img;
    int headId;
    bool downloaded;
    const char* frame;  // the built-in head shown, when not downloaded
};

class UserInfoPicture : public UserInfo, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(UserInfoPicture, IsChosenByAddressKindAndFacebookId) {
    const PictureCase& c = GetParam();
    logInWithFacebook();
    me()->m_iUID = 5;
    // Must come after logInWithFacebook, which resets the kind to 0.
    me()->m_iUType = c.kind;
    me()->m_i64Id = c.facebookId;
    me()->m_sImg = c.img;
    me()->m_iHeadID = c.headId;
    UIUserInfoLayer* card = open();
    ASSERT_EQ(photo(card)->getChildrenCount(), 1u);
    Node* picture = photo(card)->getChildren().at(0);
    EXPECT_EQ(picture->getPosition(), Vec2(60, 67));
    EXPECT_EQ(dynamic_cast<UrlSprite*>(picture) != nullptr, c.downloaded);
    if (!c.downloaded) {
        auto* sprite = dynamic_cast<engine::Sprite*>(picture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame));
        // The content size is unscaled, so multiplying by the scale gives the drawn width: a head
        // of any size is fitted to 110.
        EXPECT_FLOAT_EQ(sprite->getContentSize().width * sprite->getScale(), 110);
    }
    EXPECT_EQ(name(card), "Ann");
}

// An address wins even with a short id. Without one, kind 0 downloads for the 12-digit id but not
// for the 11-digit one, while kind 1 uses a built-in head despite its 12-digit id. Head ids count
// from 0 and frame names from 1: 3 gives sns_head4.png, and 30 is capped at sns_head24.png.
INSTANTIATE_TEST_SUITE_P(
    Players, UserInfoPicture,
    ::testing::Values(PictureCase{"Address", 0, 12345, "http://p.example.org/a.png", 0, true, ""},
                      PictureCase{"LongFacebookId", 0, 123456789012, "", 0, true, ""},
                      PictureCase{"ShortFacebookId", 0, 12345678901, "", 3, false, "sns_head4.png"},
                      PictureCase{"AccountPlayerHeadCapped", 1, 123456789012, "", 30, false,
                                  "sns_head24.png"}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST_F(UserInfo, LoggingOutShowsTheGuestAndTellsTheOtherScreens) {
    logInWithFacebook();
    // The LongFacebookId case gets a picture with this id, so the empty photo node after logout
    // shows that the picture was removed.
    me()->m_i64Id = 123456789012;
    UIUserInfoLayer* card = open();
    // Lets the slide-in bring the board down from above the screen; centreOf would otherwise give
    // a point that is off screen.
    harness().advance(0.25f);
    EXPECT_FALSE(board(card)->getChildByName("btn_login")->isVisible());
    ASSERT_TRUE(board(card)->getChildByName("btn_logout")->isVisible());
    harness().tap(centreOf(card, "btn_logout"));
    EXPECT_FALSE(CSNSManager::GetInstance()->getIsFBLogined());
    EXPECT_EQ(name(card), "GUEST");
    EXPECT_TRUE(board(card)->getChildByName("btn_login")->isVisible());
    EXPECT_FALSE(board(card)->getChildByName("btn_logout")->isVisible());
    EXPECT_EQ(photo(card)->getChildrenCount(), 0u);
    EXPECT_EQ(m_userChanges, 1);
    EXPECT_NE(card->getParent(), nullptr) << "the card stays open";
}

TEST_F(UserInfo, TheLoginButtonRunsALoginOnTheCardAndCountsIt) {
    UIUserInfoLayer* card = open();
    harness().advance(0.25f);
    harness().tap(centreOf(card, "btn_login"));
    // The login layer is a child of the card, while the tip is looked up on the running scene.
    UILoginLogicLayer* login = childOfKind<UILoginLogicLayer>(card);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getLocalZOrder(), 3);
    // This is the event the login button sends, whatever its name suggests.
    EXPECT_TRUE(eventSent("u_msg_musicbtn_num"));
    EXPECT_NE(childOfKind<UITipDialogLayer>(director()->getRunningScene()), nullptr)
        << "offline here: the Internet Error tip";
    EXPECT_EQ(m_userChanges, 0);
}

// Calls the callback directly, with the player changed by hand beforehand. The name turning to
// "Ann" after a failure proves the redraw does not depend on the outcome, while the count moves
// only on success.
TEST_F(UserInfo, ALoginsOutcomeRedrawsTheCardAndOnlyASuccessIsAnnounced) {
    UIUserInfoLayer* card = open();
    EXPECT_EQ(name(card), "GUEST");
    logInWithFacebook();
    card->OnLoginLogicCallback(ENM_UILOGIN_FAILED);
    EXPECT_EQ(name(card), "Ann");
    EXPECT_EQ(m_userChanges, 0);
    card->OnLoginLogicCallback(ENM_UILOGIN_SUCCEED);
    EXPECT_EQ(m_userChanges, 1);
}

TEST_F(UserInfo, TheCloseButtonRemovesTheCard) {
    // Holds a reference of its own, because closing takes the card out of the scene and getParent
    // is still called on it afterwards.
    engine::RefPtr<UIUserInfoLayer> card(open());
    harness().advance(0.25f);
    harness().tap(centreOf(card.get(), "btn_close"));
    EXPECT_EQ(card->getParent(), nullptr);
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
}

}  // namespace
