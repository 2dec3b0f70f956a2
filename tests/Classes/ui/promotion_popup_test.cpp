// The promotion pop-up: built only for a ready promotion whose picture can be shown, scaled to fit
// the visible area, one handled tap that closes it (and, off the close corner, opens the promoted
// target), and its openers on the level map and the arcade-mode screen, once per run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/ref_ptr.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "tests/Classes/ui/level_map_fixture.h"
#include "ui/UIAdViewLayer.h"
#include "ui/UIGameModeLayer.h"
#include "zuvoads/CAdsManager.h"

namespace {

using engine::Vec2;

// What the Java side is asked when the target opens (no Java machine here: the bridge logs it).
constexpr const char* kOpenCall = "AppActivity.OnAdHandle";

// Writes a picture file, registers it as the ready promotion in CAdsManager, and then opens the
// pop-up directly or lets a screen open it by its timer. Closing is observed by the pop-up leaving
// its parent, opening the target by counting the bridge call in the harness log. The manager also
// holds the number of showings that limits the pop-up to once per run, so it is destroyed around
// each test. promote() or promoteFile() has to come before the pop-up is created.
class PromotionPopup : public ui_testing::LevelMapTest {
  protected:
    void SetUp() override {
        LevelMapTest::SetUp();
        // A new manager starts with no promotion and a show count of 0, whatever an earlier test
        // left behind.
        CAdsManager::DestroyInstance();
        m_scene = engine::Scene::create();
        harness().runScene(m_scene);
    }
    void TearDown() override {
        LevelMapTest::TearDown();
        // Destroyed again so that the promotion and its count do not reach tests that use other
        // fixtures.
        CAdsManager::DestroyInstance();
    }

    static CAdsManager* ads() { return CAdsManager::GetInstance(); }
    // A ready promotion whose picture file holds `bytes`.
    void promoteFile(const std::string& bytes) {
        CAdEntity& promotion = ads()->m_PopAdEntity;
        promotion.m_iAgid = 7;
        promotion.m_sP = "com.example.searace";
        promotion.m_sPath = ads()->getPopAdFilepath("sea.png");
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before anything tries to load it.
        std::ofstream(promotion.m_sPath, std::ios::binary) << bytes;
    }
    // A ready promotion with a `width` x `height` picture.
    void promote(int width, int height) {
        // Called for the entity and its path; the empty file it writes is overwritten by the saved
        // picture.
        promoteFile("");
        engine::Image image;
        // Four bytes per pixel, so 560 x 440 takes 985600 bytes. The factors are widened to size_t
        // before they are multiplied.
        image.initWithRawData(std::vector<uint8_t>(size_t(width) * size_t(height) * 4, 200), width, height);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(image.saveToFile(ads()->m_PopAdEntity.m_sPath));
    }
    // A pop-up on the test scene.
    UIAdViewLayer* open() {
        UIAdViewLayer* popup = UIAdViewLayer::create();
        // create() returns null when there is nothing to show; nothing is added then, and the
        // caller gets the null.
        if (popup) m_scene->addChild(popup, UIAdViewLayer::kZOrder);
        return popup;
    }
    int openCalls() {
        // Each log line that contains the call adds one, so the result covers everything since the
        // log was last cleared.
        int calls = 0;
        for (const std::string& line : harness().log().lines())
            calls += line.find(kOpenCall) != std::string::npos;
        return calls;
    }
    bool isUp() const { return childOfKind<UIAdViewLayer>(m_scene) != nullptr; }

    // Not owned by the fixture. A test that runs another scene must not use this pointer, open()
    // or isUp() afterwards.
    engine::Scene* m_scene = nullptr;
};

TEST_F(PromotionPopup, ThePictureFitsTheVisibleAreaWithAMarginOfForty) {
    struct Case {
        int width, height;
        float scale;
    };
    // The visible width of 640 less 40 on both sides leaves 560, and in these cases the width
    // decides: 560 / 560 = 1, 560 / 280 = 2 and 560 / 1120 = 0.5.
    for (const Case& c : {Case{560, 440, 1.f}, Case{280, 220, 2.f}, Case{1120, 440, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        promote(c.width, c.height);
        // Each case writes its picture to the same path, so a cached texture would bring back the
        // size of the case before.
        engine::TextureCache::getInstance()->removeAllTextures();
        UIAdViewLayer* popup = open();
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->getAdScale(), c.scale);
        EXPECT_FLOAT_EQ(popup->getAdSprite()->getScale(), c.scale);
        EXPECT_EQ(popup->getAdSprite()->getPosition(), Vec2(320, 480));
        popup->removeFromParent();
    }
}

TEST_F(PromotionPopup, NoReadyPromotionOrNoPictureToShowBuildsNothing) {
    // A PNG whose header says it is 0 pixels wide, and bytes that are no picture at all.
    const std::string zeroWide("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\0\0\0\0\x10\x08\x06\0\0\0\0\0\0\0", 33);
    struct Case {
        const char* what;
        // Empty means that a proper 100 x 100 picture is written instead, so that case can fail
        // only because adverts are off.
        std::string bytes;
        bool adverts;
    };
    const Case cases[] = {{"adverts off", "", false},
                          {"a picture 0 wide", zeroWide, true},
                          {"no picture", "not a picture", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.empty()) {
            promote(100, 100);
        } else {
            promoteFile(c.bytes);
        }
        NativeUtils::isAd = c.adverts;
        EXPECT_EQ(UIAdViewLayer::create(), nullptr);
        // The opener has to refuse as well, and without counting, or a promotion nobody saw would
        // use up the run's one showing.
        EXPECT_FALSE(UIAdViewLayer::OpenOnce(m_scene, false));
        EXPECT_FALSE(isUp());
        EXPECT_EQ(ads()->m_iShowTimes, 0) << "nothing shown, nothing counted";
    }
}

TEST_F(PromotionPopup, OneTapOnThePictureClosesItAndOpensTheTargetOffTheCorner) {
    struct Case {
        const char* what;
        Vec2 at;
        bool closes;
        int opens;
    };
    // A 560 x 440 picture at scale 1 spans (40, 260) to (600, 700).
    const Case cases[] = {{"the centre", {320, 480}, true, 1},
                          {"10 in from the top and right edges", {590, 690}, true, 0},
                          {"the close corner's lower-left edge", {520, 620}, true, 0},
                          {"just outside the close corner", {518, 480}, true, 1},
                          {"the picture's edge", {40, 260}, true, 1},
                          {"outside the picture", {20, 100}, false, 0}};
    promote(560, 440);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so openCalls() counts this tap alone.
        harness().log().clear();
        // The tap may remove the pop-up, so a reference is held for the removeFromParent() below,
        // which clears away the one that a tap outside leaves up.
        engine::RefPtr<UIAdViewLayer> popup = open();
        harness().tap(c.at);
        EXPECT_EQ(isUp(), !c.closes);
        EXPECT_EQ(openCalls(), c.opens);
        popup->removeFromParent();
    }
}

TEST_F(PromotionPopup, TheCloseCornerGrowsWithTheScale) {
    promote(280, 220);  // shown at scale 2: (40, 260) to (600, 700) again
    open();
    harness().tap({530, 630});  // 35 picture pixels in from the top and right
    EXPECT_FALSE(isUp());
    EXPECT_EQ(openCalls(), 0);
}

TEST_F(PromotionPopup, OnlyTheFirstTapIsHandled) {
    promote(560, 440);
    open();
    harness().touchBegan({320, 480}, 0);
    // The second finger goes down before the first is lifted, so both touches begin while the
    // pop-up is up. The full tap that follows must not open the target again either.
    harness().touchBegan({330, 490}, 1);
    harness().touchEnded({320, 480}, 0);
    harness().touchEnded({330, 490}, 1);
    harness().tap({320, 480});
    EXPECT_FALSE(isUp());
    EXPECT_EQ(openCalls(), 1);
}

TEST_F(PromotionPopup, ACancelledTouchAtMostClosesAndNeverOpensTheTarget) {
    promote(560, 440);
    struct Case {
        const char* what;
        Vec2 at;
        bool closes;
    };
    for (const Case& c :
         {Case{"on the picture", {320, 480}, true}, Case{"off the picture", {20, 100}, false}}) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<UIAdViewLayer> popup = open();
        harness().touchBegan(c.at);
        // An ordinary tap at the centre would open the target as well, so this point shows that a
        // cancelled touch closes without opening.
        harness().touchCancelled(c.at);
        EXPECT_EQ(isUp(), !c.closes);
        EXPECT_EQ(openCalls(), 0);
        popup->removeFromParent();
    }
}

TEST_F(PromotionPopup, WhileUpItTakesEveryTouchFromTheScreenBelow) {
    promote(560, 440);
    UIGameModeLayer* screen = nullptr;
    harness().runScene(UIGameModeLayer::createScene());
    screen = runningLayer<UIGameModeLayer>();
    ASSERT_NE(screen, nullptr);
    // The screen opens the pop-up two seconds after it is entered, so 2.1 s is just enough.
    harness().advance(2.1f);
    UIAdViewLayer* popup = childOfKind<UIAdViewLayer>(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), UIAdViewLayer::kZOrder);
    const int lives = CLifeValueManager::getInstance()->m_iCurLifeValue;
    // The play button lies outside the picture: the tap is swallowed and starts nothing.
    engine::Node* play = screen->m_pBoard->getChildByName("btn_ok");
    harness().tap(
        play->convertToWorldSpace(Vec2(play->getContentSize().width / 2, play->getContentSize().height / 2)));
    // The pressed flag and the life count are both checked, so a play that started by either sign
    // would be noticed.
    EXPECT_FALSE(screen->m_bPlayPressed);
    EXPECT_EQ(CLifeValueManager::getInstance()->m_iCurLifeValue, lives);
    EXPECT_EQ(childOfKind<UIAdViewLayer>(screen), popup);
}

TEST_F(PromotionPopup, TheFirstMapScreenEnteredShowsItTwoSecondsInAndNoScreenAgainInTheRun) {
    promote(560, 440);
    CSelectLevel* map = enter();
    // The checks at 1.9 s and 2.1 s enclose the two-second delay.
    harness().advance(1.9f);
    EXPECT_EQ(childOfKind<UIAdViewLayer>(map), nullptr);
    harness().advance(0.2f);
    UIAdViewLayer* popup = childOfKind<UIAdViewLayer>(map);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), UIAdViewLayer::kZOrder);
    EXPECT_EQ(ads()->m_iShowTimes, 1);

    // First a different screen and then the map again: the limit belongs to the run and not to one
    // screen. Waiting 2.5 s passes the delay, so the missing pop-up is not just late.
    harness().runScene(UIGameModeLayer::createScene());
    harness().advance(2.5f);
    EXPECT_EQ(childOfKind<UIAdViewLayer>(runningLayer<UIGameModeLayer>()), nullptr);
    map = enter();
    harness().advance(2.5f);
    EXPECT_EQ(childOfKind<UIAdViewLayer>(map), nullptr);
    EXPECT_EQ(ads()->m_iShowTimes, 1);
}

TEST_F(PromotionPopup, APictureThatCannotBeShownIsNotCountedAsShown) {
    promoteFile("not a picture");
    CSelectLevel* map = enter();
    harness().advance(2.5f);
    EXPECT_EQ(childOfKind<UIAdViewLayer>(map), nullptr);
    // The count goes up only when a pop-up was really built, so a failed attempt does not use up
    // the showing.
    EXPECT_EQ(ads()->m_iShowTimes, 0);
}

}  // namespace
