// The invitation screen: pages of eight invitable friends, the search typed into its field, the
// ticks of a page and what a page turn does to them, the send without a network, and each
// friend's own picture across searches and runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/render/image_codecs.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "engine/ui/check_box.h"
#include "engine/ui/text.h"
#include "net/CNetworkManager.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "tests/Classes/ui/ui_fixture.h"
#include "tests/support/http_server.h"
#include "ui/UIInviteLayer.h"
#include "ui/UITipDialogLayer.h"

namespace {

using engine::Node;
using engine::Vec2;
using testing_support::HttpServer;

// Seventeen names fill two pages of eight and leave Stan alone on a third. Six of them contain
// \"an\" in some letter case, and two contain \"jo\", which the search tests count on.
const std::vector<std::string> kSeventeen = {"Ann",  "Bob",  "Dana", "Ian",   "Joan", "Hank", "Ivy",  "Jo",  "Kim",
                                             "Lena", "Max",  "Nina", "Omar",  "Pat",  "Quin", "Rosa", "Stan"};

// Runs the screen against a local HTTP server and the list of friends held by the CSNSManager
// singleton. A test fills the list with invitable() and then calls open().
class InviteScreen : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A manager left from earlier is dropped before the host is pointed at this test's server,
        // so the test starts with a fresh one.
        CNetworkManager::destroyInstance();
        CServiceHost::SetMainHost(m_server.url(""));
        m_scene = engine::Scene::create();
        harness().runScene(m_scene);
    }
    void TearDown() override {
        // The reverse order of the setup: the screens leave the scene and a frame lets them go
        // before the network manager, which may still be loading their pictures, is destroyed.
        m_scene->removeAllChildren();
        harness().frame();
        CNetworkManager::destroyInstance();
        UiTest::TearDown();
    }

    static CSNSManager* sns() { return CSNSManager::GetInstance(); }
    // The invitable friends are `names`, with the Facebook ids "fb-<name>" and pictures "/pic/<name>.png".
    void invitable(const std::vector<std::string>& names) {
        // Replaces the whole list. An open screen is not told of it and shows the new friends
        // after its next UpdateView or query.
        sns()->m_vInviteUsers.clear();
        for (const std::string& name : names) {
            CUser* user = CUser::create();
            user->m_sName = name;
            user->m_sFacebookID = "fb-" + name;
            user->m_sImg = m_server.url("/pic/" + name + ".png");
            sns()->m_vInviteUsers.pushBack(user);
        }
    }
    // Opens the screen and lets its pop end (the first query runs there).
    UIInviteLayer* open() {
        // The scene holds the screen, so a test that closes it and then looks at it needs a
        // RefPtr. After 0.35 seconds the pop has ended and the pages are filled; before that
        // itemsOfPage has nothing to give.
        UIInviteLayer* screen = UIInviteLayer::create();
        m_scene->addChild(screen, 10);
        screen->ShowUI();
        harness().advance(0.35f);
        return screen;
    }

    static Node* board(UIInviteLayer* screen) { return screen->getBoardNode(); }
    static std::string text(Node* parent, const char* name) {
        auto* label = dynamic_cast<engine::ui::LabelWidget*>(parent->getChildByName(name));
        // The marker text makes a missing label show up by name in the failed comparison, where a
        // null pointer would crash.
        return label ? label->getString() : "<missing " + std::string(name) + ">";
    }
    // Null when the board has no such widget. The tests use the result at once, so the name must
    // exist.
    static engine::ui::Widget* widget(UIInviteLayer* screen, const char* name) {
        return dynamic_cast<engine::ui::Widget*>(board(screen)->getChildByName(name));
    }
    static engine::ui::CheckBox* tick(Node* item) {
        return dynamic_cast<engine::ui::CheckBox*>(item->getChildByName("cbo_add"));
    }
    // The point holds for the page as it is scrolled now. After a page turn it has to be worked
    // out again.
    static Vec2 centreOf(Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    // The names on page `page`, in their order.
    static std::vector<std::string> namesOn(UIInviteLayer* screen, int page) {
        std::vector<std::string> names;
        for (Node* item : screen->itemsOfPage(page)) names.push_back(text(item, "txt_name"));
        return names;
    }
    // The dots under the page-dot holder: (frame is the light one, x).
    struct Dot {
        bool current;
        float x;
        bool operator==(const Dot& o) const { return current == o.current && x == o.x; }
    };
    static std::vector<Dot> dots(UIInviteLayer* screen) {
        std::vector<Dot> out;
        // A dot counts as light when both texture and rectangle match this frame. The texture
        // alone is not enough, since frames cut from one sheet share it.
        auto* light = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("ui_baidian.png");
        for (Node* child : screen->getPageDots()->getChildren()) {
            auto* dot = dynamic_cast<engine::Sprite*>(child);
            // Listed in child order, which the tests rely on: the dark dots from left to right,
            // then the light one on top.
            out.push_back({dot && light && dot->getTexture() == light->getTexture() &&
                               dot->getTextureRect() == light->getRect(),
                           child->getPositionX()});
        }
        return out;
    }
    // Types `text` into the search field and presses the query button.
    void search(UIInviteLayer* screen, const std::string& typed) {
        engine::ui::TextField* field = screen->getSearchField();
        // The text is changed as a player would change it, with the keyboard attached. Deleting
        // the last old character makes the screen list everyone again, before the new text is
        // typed and the button pressed.
        field->attachWithIME();
        while (!field->getString().empty()) field->deleteBackward();
        field->insertText(typed);
        field->detachWithIME();
        harness().tap(centreOf(board(screen)->getChildByName("img_field")->getChildByName("btn_query")));
    }
    // The size of the picture that `item` shows now.
    static engine::Size pictureOf(Node* item) {
        for (Node* child : item->getChildren()) {
            // The size stands for the picture itself: the tests serve each friend a square with
            // its own side, so 20x20 can be told from 30x30. A friend without a picture gets -1,
            // which no expected side equals.
            if (auto* picture = dynamic_cast<UrlSprite*>(child))
                return picture->getChildren().at(0)->getContentSize();
        }
        return engine::Size(-1, -1);
    }
    static std::string pngOf(int width, int height) {
        // Every byte is 200, so pictures differ in nothing but their size. A 20x20 one takes 20 *
        // 20 * 4 = 1600 bytes.
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
        std::vector<uint8_t> png;
        EXPECT_TRUE(engine::codecs::encodePng(rgba, width, height, true, png));
        return std::string(png.begin(), png.end());
    }
    // The path is the one that invitable() gives the friend of that name. A second call for the
    // same name stands for a changed picture.
    void servePicture(const std::string& name, int side) {
        HttpServer::Reply picture;
        picture.body = pngOf(side, side);
        picture.contentType = "image/png";
        m_server.setReply("/pic/" + name + ".png", picture);
    }
    // Waits until the item of each name shows a picture of its side.
    bool picturesShown(UIInviteLayer* screen, const std::vector<std::pair<std::string, int>>& expected) {
        // Pictures arrive over the network some frames later, so the condition is tried frame
        // after frame. It looks at the current page alone, and a name that is not on it keeps the
        // wait going until it fails.
        return frameUntil([&] {
            for (const auto& [name, side] : expected) {
                bool found = false;
                for (Node* item : screen->itemsOfPage(screen->getCurPage())) {
                    if (text(item, "txt_name") == name) found = pictureOf(item) == engine::Size(side, side);
                }
                if (!found) return false;
            }
            return true;
        });
    }

    HttpServer m_server;
    engine::Scene* m_scene = nullptr;
};

TEST_F(InviteScreen, PopsUpAndThenListsSeventeenFriendsOnPagesOfEightEightAndOne) {
    invitable(kSeventeen);
    // open() is not used, because it runs the pop to its end and this test looks at its first
    // frame as well.
    UIInviteLayer* screen = UIInviteLayer::create();
    m_scene->addChild(screen, 10);
    screen->ShowUI();
    harness().frame();
    EXPECT_LT(board(screen)->getScale(), 0.5f) << "the board starts small";
    EXPECT_TRUE(screen->getLoadingSprite()->isVisible());
    harness().advance(0.35f);
    EXPECT_FLOAT_EQ(board(screen)->getScale(), 1);

    ASSERT_EQ(screen->getPageView()->getPageCount(), 3u);
    EXPECT_EQ(screen->itemsOfPage(0).size(), 8u);
    EXPECT_EQ(screen->itemsOfPage(1).size(), 8u);
    ASSERT_EQ(screen->itemsOfPage(2).size(), 1u);
    EXPECT_EQ(namesOn(screen, 2), std::vector<std::string>{"Stan"});
    EXPECT_EQ(screen->itemsOfPage(2)[0]->getPosition(), Vec2(122, 385)) << "one row, left";
    // Two columns 242 apart and four rows 110 apart, filled row by row from the top. Item 5 is in
    // column 1 and row 2: x = 122 + 242 = 364, y = 385 - 2 * 110 = 165.
    const std::vector<Vec2> firstPage = {{122, 385}, {364, 385}, {122, 275}, {364, 275},
                                         {122, 165}, {364, 165}, {122, 55},  {364, 55}};
    for (size_t i = 0; i < firstPage.size(); ++i) {
        EXPECT_EQ(screen->itemsOfPage(0)[i]->getPosition(), firstPage[i]) << i;
        EXPECT_EQ(screen->itemsOfPage(0)[i]->getTag(), static_cast<int>(i));
    }
    // Kim is the ninth name, so the list goes on here without a gap or a repeat.
    EXPECT_EQ(namesOn(screen, 1).front(), "Kim");
    EXPECT_EQ(text(board(screen), "txt_allnum"), "ALL:17");
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:0");
    EXPECT_TRUE(widget(screen, "cbo_all")->isEnabled());
    EXPECT_FALSE(widget(screen, "btn_send")->isEnabled());
    EXPECT_FALSE(widget(screen, "btn_send")->isBright());
    // Dots stand 20 apart and start at minus 10 for each page: three pages give -30, -10 and 10.
    // The fourth entry is the light dot, lying over that of the page shown, here the first.
    EXPECT_EQ(dots(screen), (std::vector<Dot>{{false, -30}, {false, -10}, {false, 10}, {true, -30}}));
    EXPECT_FALSE(screen->getNotFoundLabel()->isVisible());
    EXPECT_FALSE(screen->getLoadingSprite()->isVisible());
    // Opening the screen is no button press and must not sound like one.
    EXPECT_EQ(effectsPlayed("sound/menu_click.wav"), 0);
}

TEST_F(InviteScreen, WithNoInvitableFriendsOnlyNotFindFriendsShows) {
    invitable({});
    UIInviteLayer* screen = open();
    EXPECT_TRUE(screen->getNotFoundLabel()->isVisible());
    EXPECT_EQ(screen->getNotFoundLabel()->getString(), "not find friends");
    EXPECT_EQ(screen->getPageView()->getPageCount(), 0u);
    // No dots at all here, unlike a search without a match, which leaves the light dot.
    EXPECT_TRUE(dots(screen).empty());
    EXPECT_EQ(text(board(screen), "txt_allnum"), "ALL:0");
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:0");
    EXPECT_FALSE(widget(screen, "cbo_all")->isEnabled());
}

TEST_F(InviteScreen, TheSearchMatchesNamesWhateverTheirLetterCase) {
    invitable(kSeventeen);
    struct Case {
        const char* typed;
        std::vector<std::string> names;
    };
    const Case cases[] = {{"AN", {"Ann", "Dana", "Ian", "Joan", "Hank", "Stan"}},
                          {"an", {"Ann", "Dana", "Ian", "Joan", "Hank", "Stan"}},
                          {"nIn", {"Nina"}},
                          {"stan", {"Stan"}}};
    UIInviteLayer* screen = open();
    // One screen serves all the cases, so each search also has to replace the result of the one
    // before. \"AN\" and \"an\" must give the same six names, in the order of the full list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        search(screen, c.typed);
        EXPECT_EQ(screen->getPageView()->getPageCount(), 1u);
        EXPECT_EQ(namesOn(screen, 0), c.names);
        EXPECT_EQ(text(board(screen), "txt_allnum"), "ALL:" + std::to_string(c.names.size()));
        EXPECT_FALSE(screen->getNotFoundLabel()->isVisible());
        // One page puts its dot at -10, with the light one over it.
        EXPECT_EQ(dots(screen), (std::vector<Dot>{{false, -10}, {true, -10}}));
    }
}

TEST_F(InviteScreen, ASearchThatMatchesNobodyShowsNotFindFriendsAndOneLightDot) {
    invitable(kSeventeen);
    UIInviteLayer* screen = open();
    search(screen, "zz");
    EXPECT_TRUE(screen->getNotFoundLabel()->isVisible());
    EXPECT_EQ(screen->getPageView()->getPageCount(), 0u);
    EXPECT_EQ(text(board(screen), "txt_allnum"), "ALL:0");
    EXPECT_FALSE(widget(screen, "cbo_all")->isEnabled());
    // With no pages there are no dark dots, and the start of the row, minus 10 for each page,
    // comes to 0.
    EXPECT_EQ(dots(screen), (std::vector<Dot>{{true, 0}}));
}

TEST_F(InviteScreen, TheHintShowsOnlyWhileTheFieldIsEmptyAndDeletingItAllListsEveryone) {
    invitable(kSeventeen);
    UIInviteLayer* screen = open();
    engine::ui::TextField* field = screen->getSearchField();
    Node* hint = field->getChildByTag(1000);
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    // Opening the keyboard hides the hint even though nothing has been typed yet.
    harness().tap(centreOf(field));  // the keyboard opens
    EXPECT_TRUE(field->isAttachedWithIME());
    EXPECT_FALSE(hint->isVisible());
    field->insertText("jo");
    EXPECT_FALSE(hint->isVisible());
    harness().tap(centreOf(board(screen)->getChildByName("img_field")->getChildByName("btn_query")));
    EXPECT_EQ(namesOn(screen, 0), (std::vector<std::string>{"Joan", "Jo"}));
    // Leaves \"j\" in the field. The list stays as it was, because a changed text takes effect
    // with the query button.
    field->deleteBackward();
    EXPECT_EQ(namesOn(screen, 0), (std::vector<std::string>{"Joan", "Jo"})) << "only an empty field lists all";
    // Now the field is empty, and everyone is listed without a press on the button. The hint still
    // waits until the keyboard is gone.
    field->deleteBackward();
    EXPECT_EQ(text(board(screen), "txt_allnum"), "ALL:17");
    field->detachWithIME();
    EXPECT_TRUE(hint->isVisible());
}

TEST_F(InviteScreen, TicksCountOnTheirPageAndAPageTurnClearsThem) {
    invitable(kSeventeen);
    UIInviteLayer* screen = open();
    const std::vector<Node*> items = screen->itemsOfPage(0);
    for (int i = 0; i < 3; ++i) harness().tap(centreOf(tick(items[static_cast<size_t>(i)])));
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:3");
    EXPECT_TRUE(widget(screen, "btn_send")->isEnabled());
    EXPECT_TRUE(widget(screen, "btn_send")->isBright());
    // A tap on a ticked box unticks it, so the count goes from 3 back to 2.
    harness().tap(centreOf(tick(items[1])));
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:2");

    // A swipe to the left turns to the second page.
    harness().touchBegan({450, 400});
    // The finger moves in steps of 20 with a frame after each, so the page view sees a drag of 300
    // to the left and not a single jump.
    for (float x = 430; x >= 150; x -= 20) {
        harness().touchMoved({x, 400});
        harness().frame();
    }
    harness().touchEnded({150, 400});
    harness().advance(0.5f);
    EXPECT_EQ(screen->getCurPage(), 1);
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:0");
    EXPECT_FALSE(widget(screen, "btn_send")->isEnabled());
    // One page on, the light dot has moved 20 to the right, from -30 to -10.
    EXPECT_EQ(dots(screen).back(), (Dot{true, -10}));
    screen->getPageView()->scrollToPage(0);
    harness().advance(0.5f);
    EXPECT_EQ(screen->getCurPage(), 0);
    // Back on the first page the boxes are empty, so the turn really cleared the ticks and did not
    // just reset the number shown.
    for (Node* item : screen->itemsOfPage(0)) EXPECT_FALSE(tick(item)->isSelected());
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:0");
}

TEST_F(InviteScreen, TheSelectAllBoxTicksAndUnticksThePageShown) {
    invitable(kSeventeen);
    UIInviteLayer* screen = open();
    // The page is turned before anything is ticked, since a turn clears the ticks. The last page
    // holds one friend, so selecting all gives 1 and not 8 or 17.
    screen->getPageView()->scrollToPage(2);
    harness().advance(0.5f);
    harness().tap(centreOf(widget(screen, "cbo_all")));
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:1");
    EXPECT_TRUE(tick(screen->itemsOfPage(2)[0])->isSelected());
    EXPECT_FALSE(tick(screen->itemsOfPage(0)[0])->isSelected()) << "only the page shown";
    harness().tap(centreOf(widget(screen, "cbo_all")));
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:0");
    EXPECT_FALSE(tick(screen->itemsOfPage(2)[0])->isSelected());
}

TEST_F(InviteScreen, AnEmptyQueryOverTheWholeListKeepsItAndItsTicks) {
    invitable(kSeventeen);
    UIInviteLayer* screen = open();
    harness().tap(centreOf(tick(screen->itemsOfPage(0)[0])));
    // Empty text and null both mean no filter. As the whole list is already shown, the pages must
    // not be rebuilt, because rebuilt items come without ticks.
    screen->queryFriends("");
    screen->queryFriends(nullptr);
    EXPECT_TRUE(tick(screen->itemsOfPage(0)[0])->isSelected());
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:1");
    EXPECT_FALSE(screen->getNotFoundLabel()->isVisible());
}

TEST_F(InviteScreen, WithoutANetworkTheSendShowsTheTipAndSendsNothing) {
    invitable(kSeventeen);
    UIInviteLayer* screen = open();
    harness().tap(centreOf(tick(screen->itemsOfPage(0)[0])));
    harness().tap(centreOf(widget(screen, "btn_send")));
    // The tip is a child of the screen itself and not of the scene, so it goes away with it.
    UITipDialogLayer* tip = childOfKind<UITipDialogLayer>(screen);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 5);
    EXPECT_EQ(text(tip->getBoard(), "fnt_lb_title"), "NETWORK ERROR");
    EXPECT_EQ(text(tip->getBoard(), "txt_content"), "No Internet connection");
    EXPECT_FALSE(harness().log().contains("sendInvite"));
    EXPECT_TRUE(tick(screen->itemsOfPage(0)[0])->isSelected()) << "the ticks stay";
}

TEST_F(InviteScreen, TheCloseButtonRemovesTheScreen) {
    invitable(kSeventeen);
    // Held, so that the parent can still be read after the button has taken the screen off the
    // scene.
    const engine::RefPtr<UIInviteLayer> screen(open());
    harness().tap(centreOf(widget(screen.get(), "btn_close")));
    EXPECT_EQ(screen->getParent(), nullptr);
}

TEST_F(InviteScreen, FriendsFetchedAgainWhileTheScreenIsOpenAreNeverReadPastTheList) {
    invitable(kSeventeen);
    UIInviteLayer* screen = open();
    // Ticks the seventh friend, an index that the shorter list below no longer has.
    harness().tap(centreOf(tick(screen->itemsOfPage(0)[6])));
    invitable({"Ann", "Bob", "Dana"});  // the plug-in answered again, with fewer friends
    screen->UpdateView();
    EXPECT_EQ(namesOn(screen, 0), (std::vector<std::string>{"Ann", "Bob", "Dana"}));
    // The second page is gone, and asking for its items gives an empty list instead of failing.
    EXPECT_TRUE(screen->itemsOfPage(1).empty());
    EXPECT_EQ(text(board(screen), "txt_selectednum"), "SELECT:0") << "the rebuilt page has no ticks";
    search(screen, "a");
    EXPECT_EQ(namesOn(screen, 0), (std::vector<std::string>{"Ann", "Dana"}));
}

TEST_F(InviteScreen, EachFriendKeepsTheirOwnPictureAfterASearchAndInALaterRun) {
    // Two different sides, so a picture shown on the wrong friend is noticed.
    servePicture("Ann", 20);
    servePicture("Bob", 30);
    invitable({"Ann", "Bob"});
    UIInviteLayer* screen = open();
    ASSERT_TRUE(picturesShown(screen, {{"Ann", 20}, {"Bob", 30}}));
    search(screen, "bob");  // Bob now stands first
    // Bob has moved from the second place to the first. A picture tied to the place in the list
    // would now show Ann's 20.
    ASSERT_TRUE(picturesShown(screen, {{"Bob", 30}}));
    // The screen goes before the network manager and the textures that it uses. `screen` is not
    // touched again until it is given a new one.
    screen->removeFromParent();

    // A later run: the cached files are there, the list comes in another order, and Ann has a
    // new picture.
    CNetworkManager::destroyInstance();
    // Without the textures in memory, the pictures have to come from the cached files or the
    // server, as after a restart.
    engine::TextureCache::destroyInstance();
    // Same address, new size: the cached 20x20 file must not be the last word. The wait below ends
    // once the 25 shows, so the old picture may still appear for some frames before it.
    servePicture("Ann", 25);
    invitable({"Bob", "Ann"});
    screen = open();
    ASSERT_TRUE(picturesShown(screen, {{"Bob", 30}, {"Ann", 25}}));
    // The ids of the two friends must differ, or one would be shown the other's stored picture.
    EXPECT_NE(UIInviteLayer::PictureIdOf(*sns()->m_vInviteUsers.at(0)),
              UIInviteLayer::PictureIdOf(*sns()->m_vInviteUsers.at(1)));
}

}  // namespace
