// CPurchaseMain: a result is granted once, by the kind of the request it answers.
#include <gtest/gtest.h>

#include "CLifeValueManager.h"
#include "NativeUtils.h"
#include "engine/input/notification_center.h"
#include "engine/storage/user_default.h"
#include "shop/CPurchaseMain.h"
#include "tests/Classes/game_fixture.h"

namespace {

class Purchase : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The store takes every request; the tests answer for it. The manager lives for the
        // process: a failed answer leaves it with nothing pending.
        purchases()->setStore([](int) { return true; });
        // Makes a request and fails it at once, which clears whatever an earlier test left pending
        // in the shared manager.
        purchases()->requestProducts(1);
        purchases()->SucceedCallBack(false, 0);
        // Ten lives are granted at a time, so the tests expect 25 after one grant and 15 after
        // none.
        lives()->m_iCurLifeValue = 15;
    }
    CPurchaseMain* purchases() { return CPurchaseMain::getInstance(); }
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }
    // The kind is set before the request, because the result is granted by the kind that was set
    // when the request was made. Removing the ads is product 2, the lives are product 1.
    void request(int kind) {
        purchases()->m_iPurchaseType = kind;
        purchases()->requestProducts(kind == ENM_PURCHASE_NO_ADS ? 2 : 1);
    }
    // Counts the posts of `name` from now on.
    void listen(const std::string& name, int& count) {
        // The counter is held by reference and must outlive the posts it counts.
        engine::NotificationCenter::getInstance()->addObserver(this, name,
                                                               [&count](engine::Ref*) { ++count; });
    }
};

// The 9 passed with the result appears in the log but does not choose the grant: other tests pass
// 0 and get the same ten lives.
TEST_F(Purchase, TenLivesFromTheDialogAreAddedWithoutCapAndSaved) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    purchases()->SucceedCallBack(true, 9);
    EXPECT_EQ(lives()->m_iCurLifeValue, 25);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("lifevalue_iCurLifeValue"), 25);
    EXPECT_TRUE(harness().log().contains("CPurchaseMain::SucceedCallBack type=9"));
}

TEST_F(Purchase, AResultIsAppliedOnceToTheRequestItAnswers) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    purchases()->SucceedCallBack(true, 0);
    // The first result used up the request, so the repeated one finds nothing pending and the
    // lives stay at 25, not 35.
    purchases()->SucceedCallBack(true, 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 25);
    EXPECT_TRUE(harness().log().contains("no purchase is pending"));
}

TEST_F(Purchase, AResultWithoutARequestIsIgnored) {
    // Setting the kind is not a request; without requestProducts the successful result has nothing
    // to answer.
    purchases()->m_iPurchaseType = ENM_PURCHASE_DIALOG_LIVES;
    purchases()->SucceedCallBack(true, 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 15);
}

TEST_F(Purchase, AFailedPurchaseGrantsNothing) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    purchases()->SucceedCallBack(false, 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 15);
}

TEST_F(Purchase, TheKindIsTheOneOfTheRequestNotOfALaterSetting) {
    request(ENM_PURCHASE_DIALOG_LIVES);
    purchases()->m_iPurchaseType = ENM_PURCHASE_SHOP_LIVES;
    purchases()->SucceedCallBack(true, 0);
    EXPECT_EQ(lives()->m_iCurLifeValue, 25);
}

// Three effects of one result: the saved flag keeps the purchase, isAd changes the running game,
// and the post tells the listeners once.
TEST_F(Purchase, RemovingTheAdsIsSavedTurnsAdsOffAndIsAnnounced) {
    int announced = 0;
    listen("buyAdsSucceed", announced);
    request(ENM_PURCHASE_NO_ADS);
    purchases()->SucceedCallBack(true, 0);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("NoADs"));
    EXPECT_FALSE(NativeUtils::isAd);
    EXPECT_EQ(announced, 1);
}

TEST_F(Purchase, LivesFromTheShopAreGrantedAndAnnouncedToTheShop) {
    int announced = 0;
    listen("buySucceed", announced);
    request(ENM_PURCHASE_SHOP_LIVES);
    purchases()->SucceedCallBack(true, 0);
    EXPECT_EQ(announced, 1);
    // Only the test's counter listens here, so the lives must come from the manager itself and not
    // from a shop that reacts to the post.
    EXPECT_EQ(lives()->m_iCurLifeValue, 25) << "granted with or without an open shop";
}

}  // namespace
