// The rank board: the level it shows, its three drawing states, the rows, the climb marks, the
// praise and the own rank, the login tip, the expired-login retry and what it leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/event_listener.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/layer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/CUser.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "ui/UIConnectingLayer.h"
#include "ui/UILoginLogicLayer.h"
#include "ui/UILoginTipDialogLayer.h"
#include "ui/UIRankLayer.h"
#include "ui/UITipDialogLayer.h"

namespace {

using engine::Node;
using engine::Vec2;

// Puts a rank board on a bare running scene and plays the service's part by hand, since nothing
// answers over a network here. A test first plants the mode, level, previous rank, players and
// login in the CConfig and CSNSManager singletons, then calls open(), then answer(), and reads the
// result back from the board's named children. That order matters: the board takes its level and
// the previous rank while it is being made, and it draws its rows from the planted lists when the
// answer comes. Later answers redraw the same board, which is how the once-only effects are
// checked.
class RankBoardTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // No title screen runs in these tests to load the head pictures, so the sheet is loaded
        // before a board builds its rows.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/snsHeads.plist");
        config()->m_iGameMode = ENM_MODE_CLASSIC;
        // Levels count from 1 but the per-level arrays from 0, so the rank and score of level 12
        // sit at index 11 and its list under the key "11".
        config()->m_iCurrentLevel = 12;
        harness().runScene(engine::Scene::create());
    }
    static CConfig* config() { return CConfig::GetInstance(); }
    static CSNSManager* sns() { return CSNSManager::GetInstance(); }
    static CUser* me() { return sns()->GetMySelf(); }

    // A board on the running scene as the panels add it, placed as the prepare panel places it.
    UIRankLayer* open() {
        UIRankLayer* board = UIRankLayer::create();
        director()->getRunningScene()->addChild(board, 10, 10086);
        // This only starts the move. The board stands at y 190 after 0.15 s, so a test that
        // depends on its place advances the clock first.
        board->RunBoardMove(-10, 190);
        return board;
    }
    // Players ranked `ranks` on level 12 (or the arcade board), uids 100.., scores falling.
    static void listPlayers(const std::vector<int>& ranks, bool arcade = false) {
        // The ranks {1, 2, 3} give uids 100, 101 and 102 with 900, 800 and 700 points on level 12,
        // and in arcade 9000, 8000 and 7000 points at stages 30, 29 and 28. Both sets are filled
        // whatever the mode; the flag only decides which list names the uids.
        std::vector<int> uids;
        for (size_t i = 0; i < ranks.size(); ++i) {
            const int uid = 100 + static_cast<int>(i);
            CUser* user = sns()->GetUserByUID(uid);
            user->m_iUID = uid;
            user->m_iUType = 1;
            // The second player has no name on purpose, so that a list of two or more also covers
            // the dashes.
            user->m_sName = i == 1 ? "" : "P" + std::to_string(i);
            user->m_vWorldRank[11] = ranks[i];
            user->m_vScore[11] = 900 - 100 * static_cast<int>(i);
            user->m_iArcadeSort = ranks[i];
            user->m_iArcadeScore = 9000 - 1000 * static_cast<int>(i);
            user->m_iArcadeLevel = 30 - static_cast<int>(i);
            uids.push_back(uid);
        }
        sns()->m_mapRankUIDs[arcade ? "modal1" : "11"] = uids;
    }
    // A uid from 100 up makes the own player one of the listed ones, while 7 keeps it out of the
    // rows. The own rank is not set here, so a test that needs one writes it to me() itself.
    static void logIn(int uid) {
        sns()->setIsFBLogined(true);
        me()->m_iUID = uid;
        me()->m_iUType = 1;
    }
    // Notifies the observers directly, so the board has redrawn when this returns. Action 15
    // answers for a level's list and 24 for the arcade list; an errcode of 0 is what makes the
    // answer a success.
    static void answer(int action, int errcode) {
        STNotifyState state;
        state.success = errcode == 0;
        state.errcode = errcode;
        sns()->NotifyNetworkObserver(action, state);
    }
    static Node* child(UIRankLayer* board, const char* name) { return board->m_pBoard->getChildByName(name); }
    static std::string text(Node* parent, const char* name) {
        auto* label = dynamic_cast<engine::ui::LabelWidget*>(parent->getChildByName(name));
        // A missing label yields a telling string instead of a null access, so the failed
        // comparison names the label.
        return label ? label->getString() : "<missing " + std::string(name) + ">";
    }
    static bool shows(Node* sprite, const char* picture) {
        auto* s = dynamic_cast<engine::Sprite*>(sprite);
        // Compares texture pointers, which works because the cache keeps one texture for a key. A
        // null node or one that is not a sprite gives false.
        return s && s->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(picture);
    }
    static Vec2 centreOf(Node* widget) {
        const engine::Size size = widget->getContentSize();
        // Node space starts at the lower left corner whatever the anchor point, so half the size
        // is the centre; taps need it in world coordinates.
        return widget->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // The shown rows.
    static int rowsShown(UIRankLayer* board) {
        int shown = 0;
        for (Node* row : board->m_vRankNodes) shown += row->isVisible() ? 1 : 0;
        return shown;
    }
};

// One situation in which a board opens: the current level, the level recorded for the last run,
// whether a "success" node is on the scene, and the level the board must then show.
struct LevelCase {
    const char* name;
    int mode;
    int current;
    int recorded;
    bool successPanel;
    int shown;
};

class RankBoardLevel : public RankBoardTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RankBoardLevel, IsTheLevelChosenOrJustWon) {
    const LevelCase& c = GetParam();
    config()->m_iGameMode = c.mode;
    config()->m_iCurrentLevel = c.current;
    config()->m_iRecordLevel = c.recorded;
    // This scene replaces the one from SetUp and has to be running before open(), which adds the
    // board to whichever scene runs.
    engine::Scene* scene = engine::Scene::create();
    scene->setName("HelloWorld");
    if (c.successPanel) scene->addChild(engine::Node::create(), 10, "success");
    harness().runScene(scene);
    EXPECT_EQ(open()->m_iLevel, c.shown);
}

// After a win the current level has moved on, 12 to 13, so the board must take the recorded 12. At
// 250 both values are equal because there is no level after it. Without the success node the
// current level counts, and arcade gives 0 although 40 and 7 are set.
INSTANTIATE_TEST_SUITE_P(Roads, RankBoardLevel,
                         ::testing::Values(LevelCase{"ChosenInArcade", 1, 40, 7, true, 0},
                                           LevelCase{"WonTwelve", 0, 13, 12, true, 12},
                                           LevelCase{"Won249", 0, 250, 249, true, 249},
                                           LevelCase{"Won250", 0, 250, 250, true, 250},
                                           LevelCase{"PreparePanel", 0, 12, 0, false, 12}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RankBoardTest, OfflineItShowsTheFailedPictureAndTheRefreshWhichAsksAgain) {
    // No answer() is needed: the board asks while it opens, and offline the request fails before
    // open() returns.
    UIRankLayer* board = open();
    EXPECT_TRUE(shows(child(board, "spr_tips"), "ui_facebook/ui_lb_fb_failed.png")) << "errcode 100 at once";
    EXPECT_TRUE(board->m_pRefreshBtn->isVisible());
    EXPECT_EQ(rowsShown(board), 0);
    EXPECT_EQ(board->m_pBoard->getScale(), 1.0f);
    harness().advance(0.15f);
    EXPECT_EQ(board->m_pBoard->getPositionY(), 190);

    // State 0 is the waiting picture without the refresh button; state 2 is the failed picture
    // with it. Going back to 2 makes the button tappable again.
    board->UpdateRankUI(0);
    EXPECT_TRUE(shows(child(board, "spr_tips"), "ui_facebook/ui_lb_fb_connecting.png"));
    EXPECT_FALSE(board->m_pRefreshBtn->isVisible());
    board->UpdateRankUI(2);
    harness().tap(centreOf(board->m_pRefreshBtn));
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
    EXPECT_TRUE(board->m_pRefreshBtn->isVisible()) << "asked again, offline again";
}

TEST_F(RankBoardTest, AShortListHidesTheMissingRowsAndAnUnnamedPlayerShowsDashes) {
    listPlayers({1, 2});
    UIRankLayer* board = open();
    // The board already shows the failed picture from its own offline request; a successful answer
    // has to replace that with the rows.
    answer(15, 0);
    EXPECT_FALSE(child(board, "spr_tips")->isVisible());
    ASSERT_EQ(rowsShown(board), 2);
    Node* second = board->m_vRankNodes[1];
    EXPECT_EQ(text(second, "txt_rank"), "2.");
    EXPECT_EQ(text(second, "txt_name"), "-----");
    EXPECT_EQ(text(second, "txt_score1"), "800");
    EXPECT_EQ(second->getChildByName("txt_score1")->getColor(), engine::Color3B(202, 113, 24));
    EXPECT_EQ(second->getChildByName("txt_name")->getColor(), engine::Color3B(139, 87, 83));
    EXPECT_EQ(second->getChildByName("Levels"), nullptr);
    EXPECT_EQ(second->getChildByName("spr_head")->getChildrenCount(), 1u) << "the built-in head";
    // Unused rows are hidden, not removed, so the index stays valid with only two players listed.
    EXPECT_FALSE(board->m_vRankNodes[2]->isVisible());
}

TEST_F(RankBoardTest, TheArcadeBoardAddsTheStageUnderTheScore) {
    config()->m_iGameMode = ENM_MODE_ARCADE;
    listPlayers({1, 2, 3}, true);
    UIRankLayer* board = open();
    answer(24, 0);
    Node* first = board->m_vRankNodes[0];
    Node* score = first->getChildByName("txt_score1");
    EXPECT_EQ(text(first, "txt_score1"), "9000");
    // The score has a different colour here than on a level's board, where it is (202, 113, 24).
    EXPECT_EQ(score->getColor(), engine::Color3B(251, 154, 55));
    Node* stage = first->getChildByName("Levels");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(text(first, "Levels"), "30");
    // Both labels are placed from the score's position, the stage 20 units up in y and the name
    // 40, so moving the score moves all three.
    EXPECT_EQ(stage->getPosition(), score->getPosition() + Vec2(0, 20));
    EXPECT_EQ(first->getChildByName("txt_name")->getPosition(), score->getPosition() + Vec2(0, 40));
    answer(24, 0);
    int stages = 0;
    // Counted by hand because getChildByName gives one node and would hide a duplicate.
    for (Node* node : first->getChildren()) stages += node->getName() == "Levels" ? 1 : 0;
    EXPECT_EQ(stages, 1) << "a redraw replaces the stage";
}

TEST_F(RankBoardTest, AClimbIntoTheRowsIsMarkedOnceWithItsSound) {
    config()->m_iPreRank = 7;
    listPlayers({1, 2, 3});
    // Uid 102 is the third listed player, so the own row is index 2. The rank is planted
    // separately on the own record, as the climb is worked out from it.
    logIn(102);
    me()->m_vWorldRank[11] = 3;
    UIRankLayer* board = open();
    // The previous rank is taken when the board is made, so m_iPreRank must be set before open().
    EXPECT_EQ(board->m_iLastRank, 7);
    answer(15, 0);
    Node* mark = board->m_vRankNodes[2]->getChildByName("ui_rank_paim_up");
    EXPECT_TRUE(mark->isVisible());
    // Seventh to third is a climb of 7 - 3 = 4 places.
    EXPECT_EQ(text(mark, "txt_num"), "4");
    EXPECT_EQ(effectsPlayed("sound/game_rank.mp3"), 1);
    EXPECT_EQ(board->m_vRankNodes[2]->getChildByName("txt_name")->getColor(), engine::Color3B(234, 37, 97));
    EXPECT_TRUE(shows(child(board, "ui_lb_rank_tip"), "ui_facebook/ui_lb_rank_good.png"));
    EXPECT_FALSE(child(board, "node_myrank")->isVisible()) << "among the three: no own rank row";

    // The second answer brings the same rank, so the climb is already told: the mark goes and the
    // sound count stays at one.
    answer(15, 0);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(effectsPlayed("sound/game_rank.mp3"), 1);
    expectPlayedSoundsShipped();
}

// A previous and an own rank, with what the row under the list must show for them. An own rank of
// 0 means unranked, and a previous rank of -1 means there is nothing to compare with.
struct OwnRankCase {
    int lastRank;
    int ownRank;
    const char* text;
    bool rowShown;
    bool noRankNote;
    const char* climb;  // null: no mark
};

class RankBoardOwnRank : public RankBoardTest, public ::testing::WithParamInterface<OwnRankCase> {};

TEST_P(RankBoardOwnRank, BelowTheRowsTheOwnRankShowsWithItsClimb) {
    const OwnRankCase& c = GetParam();
    config()->m_iPreRank = c.lastRank;
    listPlayers({1, 2, 3});
    // Uid 7 is not among the listed 100 to 102, so the own rank can only appear in its separate
    // row.
    logIn(7);
    me()->m_vWorldRank[11] = c.ownRank;
    UIRankLayer* board = open();
    answer(15, 0);
    Node* mine = child(board, "node_myrank");
    EXPECT_EQ(mine->isVisible(), c.rowShown);
    // The text is compared even when the row is hidden, so the unranked case still has to write
    // its dashes.
    EXPECT_EQ(text(mine, "fnt_myrank"), c.text);
    EXPECT_EQ(child(board, "fnt_tips_0")->isVisible(), c.noRankNote);
    Node* mark = mine->getChildByName("ui_rank_paim_up_my");
    EXPECT_EQ(mark->isVisible(), c.climb != nullptr);
    if (c.climb) {
        EXPECT_EQ(text(mark, "txt_num"), c.climb);
    }
    EXPECT_FALSE(child(board, "ui_lb_rank_tip")->isVisible());
}

// From 20 to 12 is a climb of 8. An unchanged 12 gives no mark, and neither does 40 after -1,
// since without a previous rank no difference can be told.
INSTANTIATE_TEST_SUITE_P(Ranks, RankBoardOwnRank,
                         ::testing::Values(OwnRankCase{-1, 0, "----", false, true, nullptr},
                                           OwnRankCase{20, 12, "12", true, false, "8"},
                                           OwnRankCase{12, 12, "12", true, false, nullptr},
                                           OwnRankCase{-1, 40, "40", true, false, nullptr}));

// Rank 1 gets its own picture, while the third place gets the "good" one and a rank below the rows
// gets none.
TEST_F(RankBoardTest, TheFirstPlaceIsPraisedAsGreat) {
    listPlayers({1, 2, 3});
    logIn(100);
    me()->m_vWorldRank[11] = 1;
    UIRankLayer* board = open();
    answer(15, 0);
    EXPECT_TRUE(child(board, "ui_lb_rank_tip")->isVisible());
    EXPECT_TRUE(shows(child(board, "ui_lb_rank_tip"), "ui_facebook/ui_lb_rank_great.png"));
}

struct LoginTipCase {
    const char* name;
    bool arcade;
    // With -1 no tip may come, however good the score: the case with 5000 points is far above the
    // third row's 700.
    int lastRank;
    int score;  // classic: the own score of level 12; arcade: the recorded run's score
    int stage;  // arcade: the recorded run's stage
    bool tip;
};

class RankBoardLoginTip : public RankBoardTest, public ::testing::WithParamInterface<LoginTipCase> {};

TEST_P(RankBoardLoginTip, OpensOnceWhenAGuestsResultBeatsTheLastRow) {
    const LoginTipCase& c = GetParam();
    config()->m_iGameMode = c.arcade ? ENM_MODE_ARCADE : ENM_MODE_CLASSIC;
    config()->m_iPreRank = c.lastRank;
    config()->m_iRecordScore = c.score;
    config()->m_iRecordLevel = c.stage;
    // The score goes into both places, the recorded run and the own level record, so one case
    // layout serves both modes.
    me()->m_vScore[11] = c.score;
    listPlayers({1, 2, 3}, c.arcade);  // the third row: 700 at level 12; 7000 at stage 28 in arcade
    UIRankLayer* board = open();
    answer(c.arcade ? 24 : 15, 0);
    // 2.7 s and then 0.2 s more put the two checks on either side of the 2.8 s delay.
    harness().advance(2.7f);
    EXPECT_EQ(childOfKind<UILoginTipDialogLayer>(board), nullptr) << "not before 2.8 s";
    harness().advance(0.2f);
    EXPECT_EQ(childOfKind<UILoginTipDialogLayer>(board) != nullptr, c.tip);
    // The flag stays set after the tip has opened, which is what keeps a later answer from opening
    // another.
    EXPECT_EQ(board->m_bLoginTipArmed, c.tip);
    if (!c.tip) return;
    // The first tip must be gone before the second answer, or the last check would find it again.
    childOfKind<UILoginTipDialogLayer>(board)->removeFromParent();
    answer(c.arcade ? 24 : 15, 0);
    harness().advance(3.0f);
    EXPECT_EQ(childOfKind<UILoginTipDialogLayer>(board), nullptr) << "once per board";
}

// The result must be strictly better: 701 beats 700, a tie does not. In arcade the stage decides
// first, so stage 29 with 10 points beats stage 28 with 7000. Only at equal stages do the points
// count, where 7001 wins and 6999 loses.
INSTANTIATE_TEST_SUITE_P(
    Results, RankBoardLoginTip,
    ::testing::Values(LoginTipCase{"ClassicBeatsTheThird", false, 0, 701, 0, true},
                      LoginTipCase{"ClassicTiesTheThird", false, 0, 700, 0, false},
                      LoginTipCase{"FromThePreparePanel", false, -1, 5000, 0, false},
                      LoginTipCase{"ArcadeHigherStageLowerScore", true, 4, 10, 29, true},
                      LoginTipCase{"ArcadeEqualStageHigherScore", true, 4, 7001, 28, true},
                      LoginTipCase{"ArcadeEqualStageLowerScore", true, 4, 6999, 28, false}),
    [](const ::testing::TestParamInfo<LoginTipCase>& info) { return std::string(info.param.name); });

TEST_F(RankBoardTest, TheTipsAnswerStartsALoginOnTheBoard) {
    config()->m_iPreRank = 0;
    me()->m_vScore[11] = 5000;
    listPlayers({1, 2, 3});
    UIRankLayer* board = open();
    answer(15, 0);
    harness().advance(3.0f);
    UILoginTipDialogLayer* tip = childOfKind<UILoginTipDialogLayer>(board);
    ASSERT_NE(tip, nullptr);
    // Gives the tip time to open before its button is tapped.
    harness().advance(0.3f);
    harness().tap(centreOf(tip->getBoard()->getChildByName("btn_1")));
    // The login controller becomes a child of the board, while the message about the failed login
    // hangs on the running scene.
    UILoginLogicLayer* login = childOfKind<UILoginLogicLayer>(board);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->getLocalZOrder(), 10);
    EXPECT_TRUE(eventSent("u_msg_musicbtn_num"));
    EXPECT_NE(childOfKind<UITipDialogLayer>(director()->getRunningScene()), nullptr) << "offline here";
}

TEST_F(RankBoardTest, TheLoginButtonShowsOnlyToAGuest) {
    UIRankLayer* board = open();
    EXPECT_TRUE(board->m_pLoginBtn->isVisible());
    EXPECT_TRUE(child(board, "spr_tips_0")->isVisible());
    EXPECT_FALSE(child(board, "btn_invite")->isVisible());
    logIn(7);
    // Logging in only changes the data; the buttons follow when the view is updated.
    board->UpdateView();
    EXPECT_FALSE(board->m_pLoginBtn->isVisible());
    EXPECT_FALSE(child(board, "spr_tips_0")->isVisible());
}

TEST_F(RankBoardTest, ItsDestructionStoresTheCurrentRankForTheNextBoard) {
    for (bool arcade : {false, true}) {
        config()->m_iGameMode = arcade ? ENM_MODE_ARCADE : ENM_MODE_CLASSIC;
        me()->m_vWorldRank[11] = 17;
        me()->m_iArcadeSort = 23;
        // Reset on each pass, or the 17 left by the classic pass could hide a missing write in the
        // arcade one.
        config()->m_iPreRank = -1;
        open()->removeFromParent();
        // The rank is stored as the board is destroyed, so the frame lets its last reference go
        // before the value is read.
        harness().frame();
        EXPECT_EQ(config()->m_iPreRank, arcade ? 23 : 17) << (arcade ? "arcade" : "classic");
    }
}

TEST_F(RankBoardTest, AnExpiredLoginOffersARetryThatIgnoresABoardThatHasGone) {
    logIn(7);
    // Status 1 marks the expired login and must be set before the board opens. The board turns it
    // into 2 while opening and offers the retry.
    sns()->setLoginedStatus(1);
    UIRankLayer* board = open();
    EXPECT_EQ(sns()->getLoginedStatus(), 2);
    // The retry is a child of the scene, not of the board, so it outlives the board and its button
    // can still be tapped.
    UIConnectingLayer* retry = childOfKind<UIConnectingLayer>(director()->getRunningScene());
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(retry->getLocalZOrder(), 5);
    EXPECT_EQ(retry->getStatus(), 2);
    EXPECT_EQ(text(retry->getBoard(), "txt_tip"), "please try again");

    board->removeFromParent();  // the panel holding the board closed
    harness().advance(0.3f);
    harness().tap(centreOf(retry->getBoard()->getChildByName("btn_1")));
    EXPECT_EQ(childOfKind<UIConnectingLayer>(director()->getRunningScene()), nullptr);
    // The tap closes the retry but starts no login, because the board that would have held the
    // controller no longer exists.
    EXPECT_EQ(childOfKind<UILoginLogicLayer>(director()->getRunningScene()), nullptr);
}

TEST_F(RankBoardTest, TheRetryOfALiveBoardLogsInAgainThroughAControllerOnIt) {
    logIn(7);
    sns()->setLoginedStatus(1);
    UIRankLayer* board = open();
    UIConnectingLayer* retry = childOfKind<UIConnectingLayer>(director()->getRunningScene());
    ASSERT_NE(retry, nullptr);
    harness().advance(0.3f);
    harness().tap(centreOf(retry->getBoard()->getChildByName("btn_1")));
    // With the board still there the same tap puts the controller on it, so that login ends with
    // the board.
    EXPECT_NE(childOfKind<UILoginLogicLayer>(board), nullptr);
    EXPECT_NE(UILoginLogicLayer::GetConnectingLayer(), nullptr);
}

TEST_F(RankBoardTest, TouchesAroundTheBoardReachThePanelBelow) {
    int heard = 0;
    engine::Layer* panel = engine::Layer::create();
    // The panel's order of 5 is below the board's 10, so it hears a touch only if the board lets
    // it through.
    director()->getRunningScene()->addChild(panel, 5);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&heard](engine::Touch*, engine::Event*) {
        ++heard;
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
    UIRankLayer* board = open();
    harness().advance(0.15f);
    harness().tap(Vec2(320, 800));
    // The first tap is given in scene coordinates, this one in the board's own, so the move has to
    // be over before it is converted.
    harness().tap(board->m_pBoard->convertToWorldSpace(Vec2(300, 200)));
    EXPECT_EQ(heard, 2);
}

TEST_F(RankBoardTest, AChangeOfPlayerRedrawsTheLoginButton) {
    UIRankLayer* board = open();
    ASSERT_TRUE(board->m_pLoginBtn->isVisible());
    logIn(7);
    // The handler is called directly with no sender; it must read the login from CSNSManager and
    // not from its argument.
    board->OnChangeUserStatus(nullptr);
    EXPECT_FALSE(board->m_pLoginBtn->isVisible());
}

TEST_F(RankBoardTest, MenuItemsStartALoginThatOutlivesTheBoardUntilTheMenuIsLocked) {
    UIRankLayer* board = open();
    engine::Scene* scene = director()->getRunningScene();
    Node* login = Node::create();
    // Tag 7 starts a login and tag 8 locks the menu. The plain nodes only carry the tags and are
    // never added to a scene.
    login->setTag(7);
    Node* lock = Node::create();
    lock->setTag(8);
    // Counts on the scene because this login, unlike the tip's, is not a child of the board and
    // must go on without it.
    const auto controllers = [scene] {
        int count = 0;
        for (Node* child : scene->getChildren()) count += dynamic_cast<UILoginLogicLayer*>(child) ? 1 : 0;
        return count;
    };
    board->OnMenuItemClickEvent(login);
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 1);
    ASSERT_EQ(controllers(), 1);
    EXPECT_EQ(childOfKind<UILoginLogicLayer>(scene)->getLocalZOrder(), 10);
    EXPECT_NE(childOfKind<UITipDialogLayer>(scene), nullptr) << "offline here";

    // Once locked, another login click adds no controller, and the two further clicks together add
    // one sound.
    board->OnMenuItemClickEvent(lock);
    board->OnMenuItemClickEvent(login);
    EXPECT_EQ(controllers(), 1) << "locked";
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 2);

    // The board goes with its panel; the controller's login then ends (the Facebook answer for
    // one user ends it without success) and must not call into the board.
    board->removeFromParent();
    harness().frame();
    STNotifyState ended;
    ended.param1 = 13;
    // The board is already destroyed here, so a controller that still called back into it would
    // touch freed memory.
    sns()->NotifyNetworkObserver(0, ended);
    harness().frame();
    EXPECT_EQ(controllers(), 0);
}

}  // namespace
