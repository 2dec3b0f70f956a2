// The level map's head-up display: its places, the lives and the time to the next life, coins and
// the daily reward by notification, the own picture, and the players' picture frames over the levels.
#include <gtest/gtest.h>

#include <algorithm>

#include "CLifeValueManager.h"
#include "CMissionManager.h"
#include "engine/input/notification_center.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/storage/file_utils.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/UrlSprite.h"
#include "tests/Classes/ui/level_map_fixture.h"
#include "ui/UIDailyDialogLayer.h"
#include "ui/UIUserInfoLayer.h"

namespace {

using engine::Vec2;

// Drives the real map scene and reads its node tree. A test sets up the singletons the map reads
// (lives, config, the own record, the SNS manager), calls enter(), then posts a notification,
// answers a network event or lets time pass, and looks at labels and children. What the first
// display should show has to be set before enter(); later changes reach the labels through their
// notification, UpdateView() or the running timer. The helpers below find picture frames by name
// and by position in the scroll content.
class LevelHud : public ui_testing::LevelMapTest {
  protected:
    // A cached picture of player `uid`, so that its picture node downloads nothing.
    void cachePicture(int64_t uid) {
        // The bytes of a shipped picture go to the path UrlSprite::CacheFileOf gives for the
        // player. Which picture it is does not matter, since the tests check the node's kind and
        // place and not its image.
        const std::string picture = engine::FileUtils::getInstance()->getStringFromFile(
            std::string(PLATECUT_RESOURCES) + "/LevelMap/xg_star.png");
        engine::FileUtils::getInstance()->writeStringToFile(picture, UrlSprite::CacheFileOf(uid));
    }
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }

    // The holder of the picture frame over `level`, or null.
    static engine::Node* holder(CSelectLevel* map, int level) {
        // Holders are direct children of the scroll view, so their positions are in map
        // coordinates and can be compared with GetBottonPos().
        return map->m_pScrollView->getChildByName("headpic" + std::to_string(level));
    }
    // Whether the frame's front over `level` shows `picture`.
    static bool frontShows(CSelectLevel* map, int level, const std::string& picture) {
        // The front is neither a child of the holder nor looked up by name. It is recognised as
        // the sprite at z-order 4 on exactly the holder's position, so moving one without the
        // other makes this return false. A level without a holder gives false too.
        engine::Node* h = holder(map, level);
        for (engine::Node* child : map->m_pScrollView->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && h && child->getLocalZOrder() == 4 && child->getPosition() == h->getPosition())
                return sprite->getTexture() == engine::TextureCache::getInstance()->getTextureForKey(picture);
        }
        return false;
    }
};

TEST_F(LevelHud, StandsInTheTopLeftCornerOfTheVisibleArea) {
    testing_support::HarnessOptions options;
    // The design is 960 high, so a frame of 880 cuts 40 off below and above: the visible area runs
    // from y 40 to 920. The heights below count from that top edge, 870 = 920 - 50 and 890 = 920 -
    // 30.
    options.frameSize = engine::Size(640, 880);  // visible from y 40
    restartWith(options);
    // SetUp() prepared the pages before the restart, so they are prepared again before the map is
    // entered.
    SetUpPages();
    CSelectLevel* map = enter();
    engine::Node* avatar = map->m_pUILayer->getChildByTag(CSelectLevel::kAvatarTag);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->getPosition(), Vec2(50, 870));
    EXPECT_FLOAT_EQ(avatar->getScale(), 0.7f);
    engine::Node* lifeIcon = map->m_pLifeLabel->getParent();
    EXPECT_EQ(lifeIcon->getPosition(), Vec2(130, 890));
    // The label is a child of the icon, so this is in the icon's own space: its right edge, at
    // half its height.
    EXPECT_EQ(map->m_pLifeLabel->getPosition(), Vec2(64, 28)) << "beside the 64 x 56 icon";
    EXPECT_EQ(map->m_pLifeTimeLabel->getPosition(), Vec2(174, 28));
    EXPECT_EQ(map->m_pGoldLabel->getParent()->getPosition(), Vec2(130, 890 - 0.8f * 56));
    EXPECT_EQ(map->m_pUILayer->getTag(), 10086);
    EXPECT_EQ(map->m_pUILayer->getLocalZOrder(), 5);
    EXPECT_NE(map->m_pUILayer->getChildByName("ui_set"), nullptr) << "the top bar shares the layer";
}

TEST_F(LevelHud, TheLifeTimerCountsDownToTheNextLifeAndHidesAtTwenty) {
    // One life below the limit of 20, so a single full wait of 20 minutes fills it up. With the
    // start time at 0 the countdown begins at the whole 20:00.
    lives()->m_iCurLifeValue = 19;
    lives()->m_tStartTime = 0;
    CSelectLevel* map = enter();
    EXPECT_EQ(map->m_pLifeLabel->getString(), "19");
    EXPECT_EQ(map->m_pLifeTimeLabel->getString(), "20:00");
    EXPECT_TRUE(map->m_pLifeTimeLabel->isVisible());
    harness().advance(1.0f);
    EXPECT_EQ(map->m_pLifeTimeLabel->getString(), "19:59");
    // The time passed is now 1 + 1197 s, and the next second makes 1199 of the 1200, which leaves
    // 00:01. The label has to follow the clock, not a count of its own updates.
    harness().clock().advance(1197);
    harness().advance(1.0f);
    EXPECT_EQ(map->m_pLifeTimeLabel->getString(), "00:01");
    harness().advance(1.0f);
    EXPECT_EQ(map->m_pLifeTimeLabel->getString(), "00:00") << "the second in which the life comes";
    EXPECT_EQ(map->m_pLifeLabel->getString(), "20");
    // The timer is hidden but keeps its last text, which is why 00:00 can still be read above.
    EXPECT_FALSE(map->m_pLifeTimeLabel->isVisible());
}

TEST_F(LevelHud, FewerThanTenLivesShowALeadingZero) {
    lives()->m_iCurLifeValue = 5;
    CSelectLevel* map = enter();
    EXPECT_EQ(map->m_pLifeLabel->getString(), "05");
}

TEST_F(LevelHud, CoinsAndTheDailyRewardFollowTheirNotifications) {
    config()->m_iJinbiNum = 120;
    CSelectLevel* map = enter();
    EXPECT_EQ(map->m_pGoldLabel->getString(), "120");
    config()->m_iJinbiNum = 80;
    // Changing the config does not touch the label by itself; the notification makes the map read
    // the number again.
    engine::NotificationCenter::getInstance()->postNotification("sns_gold_change");
    EXPECT_EQ(map->m_pGoldLabel->getString(), "80");

    config()->m_iJinbiNum = 580;
    // The flag asks for the dialog. The handler opens it, refreshes the coins (80 to 580) and
    // clears the flag, so the same reward is not announced again.
    CMissionManager::getInstance()->m_bShowDailyDialog = true;
    engine::NotificationCenter::getInstance()->postNotification("sns_daily_change");
    EXPECT_EQ(map->m_pGoldLabel->getString(), "580");
    auto* daily = childOfKind<UIDailyDialogLayer>(map);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->getLocalZOrder(), 50);
    EXPECT_FALSE(CMissionManager::getInstance()->m_bShowDailyDialog);
}

TEST_F(LevelHud, EnteringAgainBuildsNothingTwice) {
    CSelectLevel* map = enter();
    const size_t children = map->m_pUILayer->getChildrenCount();
    engine::Scene* scene = map->getScene();
    // Running another scene drops the director's hold on this one. The extra reference keeps the
    // scene and `map` alive until it runs again, and release() then gives it back.
    scene->retain();
    harness().runScene(engine::Scene::create());
    harness().runScene(scene);
    scene->release();
    EXPECT_EQ(map->m_pUILayer->getChildrenCount(), children);
    // After leaving and entering again the map must still be listening, not just keep its number
    // of children.
    config()->m_iJinbiNum = 7;
    engine::NotificationCenter::getInstance()->postNotification("sns_gold_change");
    EXPECT_EQ(map->m_pGoldLabel->getString(), "7");
}

TEST_F(LevelHud, TheOwnPictureShowsOnlyWhenLoggedInWithFacebook) {
    cachePicture(0);
    CSelectLevel* map = enter();
    EXPECT_EQ(map->m_pHeadIcon->getChildrenCount(), 0u) << "not logged in";
    CSNSManager::GetInstance()->setIsFBLogined(true);
    struct Case {
        int type;
        int64_t facebookId;
        int head;
        bool remote;
        bool shown;
    };
    // Type 1 shows a built-in head without needing a Facebook id. Type 0 depends on the id: the
    // 15-digit one gives a remote picture, the 4-digit one gives none. The cases do not tell where
    // between them the border lies.
    for (const Case& c : {Case{1, 0, 4, false, true}, Case{0, 123456789012345, 0, true, true},
                          Case{0, 1234, 0, false, false}}) {
        record()->m_iUType = c.type;
        record()->m_i64Id = c.facebookId;
        record()->m_iHeadID = c.head;
        // With no picture address in the record, the remote case has just the Facebook id to go
        // by.
        record()->m_sImg.clear();
        // The same map is updated for all three cases, so the child counts 1, 1, 0 also show that
        // the previous picture is taken away before a new one is added.
        map->UpdateView();
        ASSERT_EQ(map->m_pHeadIcon->getChildrenCount(), c.shown ? 1u : 0u) << c.type << " " << c.facebookId;
        if (!c.shown) continue;
        engine::Node* picture = map->m_pHeadIcon->getChildren().at(0);
        EXPECT_EQ(dynamic_cast<UrlSprite*>(picture) != nullptr, c.remote);
        EXPECT_EQ(picture->getPosition(), Vec2(60, 67));
    }
}

TEST_F(LevelHud, TheAvatarOpensThePlayerCard) {
    CSelectLevel* map = enter();
    auto* avatar =
        dynamic_cast<engine::ui::Button*>(map->m_pUILayer->getChildByTag(CSelectLevel::kAvatarTag));
    ASSERT_NE(avatar, nullptr);
    const engine::Size size = avatar->getContentSize();
    // The middle is taken in the button's own unscaled space; convertToWorldSpace applies its 0.7
    // scale and its position, so the tap lands on the picture wherever the bar stands.
    harness().tap(avatar->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    UIUserInfoLayer* card = childOfKind<UIUserInfoLayer>(map);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getLocalZOrder(), 10);
    EXPECT_NE(card->getBoard(), nullptr);
}

TEST_F(LevelHud, PictureFramesStandOverEveryThirdLevelToThePlayersReachAndTheSpecialLevels) {
    // Nine scored levels make level 10 playable, and the frames on every third level run on to 12.
    scored(9);
    CSelectLevel* map = enter();
    // The order counts, as the vectors are compared whole: first the special levels, every 15th to
    // 150 and every 10th from 160 to 250, then the multiples of three.
    std::vector<int> expected = {15,  30,  45,  60,  75,  90,  105, 120, 135, 150, 160, 170,
                                 180, 190, 200, 210, 220, 230, 240, 250, 3,   6,   9,   12};
    EXPECT_EQ(map->m_vHeadLevels, expected);
    for (int level : expected) {
        ASSERT_NE(holder(map, level), nullptr) << level;
        EXPECT_EQ(holder(map, level)->getPosition(), map->GetBottonPos(level) + Vec2(0, 58)) << level;
    }
    // Level 15 is also a multiple of three, but it keeps the front of the special levels.
    EXPECT_TRUE(frontShows(map, 15, "LevelMap/xg_tx_3.png"));
    EXPECT_TRUE(frontShows(map, 3, "LevelMap/xg_tx_2.png"));

    // Now 250 is playable. The next multiple of three would be 252, beyond the last level, so the
    // row has to end at 249.
    scored(249);
    map = enter();
    EXPECT_EQ(
        std::count_if(map->m_vHeadLevels.begin(), map->m_vHeadLevels.end(), [](int l) { return l > 250; }), 0)
        << "no frame past the map's end";
    EXPECT_EQ(map->m_vHeadLevels.back(), 249);
}

TEST_F(LevelHud, TheLevelsBestPlayersFillTheirFramesWhenTheServiceAnswers) {
    CSNSManager* sns = CSNSManager::GetInstance();
    // The changes are made on the manager's own user objects, which the map later looks up by the
    // uids in the cache.
    CUser* leader = sns->GetUserByUID(7);
    leader->m_iUType = 1;
    leader->m_iHeadID = 3;
    CUser* stranger = sns->GetUserByUID(8);
    stranger->m_iUType = 1;
    stranger->m_iHeadID = -5;  // below the built-in heads
    CUser* friendly = sns->GetUserByUID(9);
    friendly->m_iUType = 0;
    friendly->m_sImg = "http://127.0.0.1:1/nothing.png";
    cachePicture(9);
    // The first number counts levels from 0: {14, 7} puts player 7 over level 15, {2, 8} goes to
    // level 3 and {5, 9} to level 6. The entry for 300 has no frame and must be passed over.
    sns->m_vLevelTopUIDCache = {{14, 7}, {2, 8}, {5, 9}, {300, 7}};
    scored(6);
    CSelectLevel* map = enter();
    EXPECT_EQ(holder(map, 15)->getChildrenCount(), 0u) << "offline: no query, empty frames";

    STNotifyState failed;
    failed.errcode = -1;
    // The cache already holds the players, yet an answer with an error must leave the frames
    // empty.
    sns->NotifyNetworkObserver(21, failed);
    EXPECT_EQ(holder(map, 15)->getChildrenCount(), 0u);

    sns->NotifyNetworkObserver(21, STNotifyState{true, 0, -1, -1});
    engine::Node* picture = holder(map, 15)->getChildByTag(10086);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPositionY(), 3);
    // The picture is scaled to a width of 45 whatever its own size, hence the product of content
    // width and scale.
    EXPECT_FLOAT_EQ(picture->getContentSize().width * picture->getScaleX(), 45);
    EXPECT_EQ(holder(map, 3)->getChildrenCount(), 1u) << "a head id below the sheet shows its first head";
    EXPECT_NE(dynamic_cast<UrlSprite*>(holder(map, 6)->getChildByTag(10086)), nullptr);
}

TEST_F(LevelHud, FriendsStandOverTheirHighestLevelsTheFirstOfALevelOnlyAndThoseWithoutProgressLeftOut) {
    CSNSManager* sns = CSNSManager::GetInstance();
    // Two friends share level 6 with different heads, so the winner can be told apart. The others
    // cover no progress, a level that has no frame of its own, and a level past the end.
    const struct {
        int64_t facebookId;
        int maxLevel;
        int head;
    } friends[] = {{101, 6, 2}, {102, 6, 6}, {103, 0, 0}, {104, 7, 0}, {105, 300, 0}};
    for (const auto& f : friends) {
        CUser* user = CUser::create();
        user->m_i64Id = f.facebookId;
        user->m_iUID = static_cast<int>(f.facebookId);
        user->m_iUType = 1;  // a built-in head, nothing to download
        user->m_iHeadID = f.head;
        user->m_iMaxLevel = f.maxLevel;
        sns->AddPluginUser(user);
    }
    int firstAtSix = -1;
    // The winner is the first in the manager's own order, which need not be the order of adding,
    // so it is looked up here and not assumed to be friend 101.
    for (const auto& [id, user] : sns->GetPluginUsers()) {
        if (user->m_iMaxLevel == 6 && firstAtSix < 0) firstAtSix = user->m_iHeadID;
    }
    // Twenty scored levels bring the every-third frames past level 6, while 7 is neither a
    // multiple of three nor a special level.
    scored(20);
    CSelectLevel* map = enter();
    sns->NotifyNetworkObserver(22, STNotifyState{true, 0, -1, -1});

    auto* atSix = dynamic_cast<engine::Sprite*>(holder(map, 6)->getChildByTag(10086));
    ASSERT_NE(atSix, nullptr);
    // The heads share one sheet, so the rectangle tells them apart. Frame names count from 1: head
    // id 2 is sns_head3.png.
    EXPECT_EQ(atSix->getTextureRect(),
              engine::SpriteFrameCache::getInstance()
                  ->getSpriteFrameByName("sns_head" + std::to_string(firstAtSix + 1) + ".png")
                  ->getRect())
        << "the first friend at a level keeps its frame";
    ASSERT_NE(holder(map, 7), nullptr) << "a level without a frame gets one";
    EXPECT_EQ(holder(map, 7)->getPosition(), map->GetBottonPos(7) + Vec2(0, 58));
    EXPECT_NE(holder(map, 7)->getChildByTag(10086), nullptr);
    EXPECT_EQ(holder(map, 300), nullptr) << "no frame past the map's end";
    EXPECT_TRUE(harness().log().contains("未达到1关以上的进度")) << "the friend without progress is named";
}

TEST_F(LevelHud, AnotherPlayersLoginRebuildsTheMapAtTheAccountsProgress) {
    // Level 4 is the highest playable one, so level 10 still wears the picture of a level out of
    // reach.
    scored(3);
    CSelectLevel* map = enter();
    EXPECT_EQ(button(map, 10)->getNormalTextureFile(), "LevelMap/xg_btn_weijiesuo.png");
    scored(30);
    CSNSManager::GetInstance()->setIsFBLogined(true);
    // The map is rebuilt in place: `map` stays the same layer, and its pages, buttons and scroll
    // position are checked through it.
    engine::NotificationCenter::getInstance()->postNotification("sns_user_change");
    EXPECT_EQ(map->m_iMaxLevel, 31);
    EXPECT_EQ(config()->m_iCurrentLevel, 31);
    EXPECT_NE(button(map, 10)->getNormalTextureFile(), "LevelMap/xg_btn_weijiesuo.png");
    // The current level moved to 31 as well, so the rebuilt map scrolls to it by the rule of the
    // first scroll, 400 above the bottom.
    EXPECT_FLOAT_EQ(onScreen(map, 31).y, 400);
}

}  // namespace
