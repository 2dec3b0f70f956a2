// The promotion request of CAdsManager and the player pictures of UrlSprite.
#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "net/UrlSprite.h"
#include "tests/Classes/game_fixture.h"
#include "tests/support/http_server.h"
#include "zuvoads/CAdsManager.h"

namespace {

using testing_support::HttpServer;

class Promotion : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        CAdsManager::GetInstance()->m_iRequestState = 0;  // the manager lives for the process
    }
    HttpServer m_server;
};

TEST_F(Promotion, AsksTheServiceOnceForThePromotion) {
    HttpServer::Reply none;
    none.body = R"({"errcode":-1,"status":null})";
    m_server.setReply("/services/moregame!pop.action", none);
    CServiceHost::SetMainHost(m_server.url(""));
    CAdsManager* ads = CAdsManager::GetInstance();
    ads->InitConfig("20150630QMTX");
    ads->InitConfig("20150630QMTX");
    ASSERT_TRUE(frameUntil([&] { return ads->m_iRequestState != 1; }));
    ads->InitConfig("20150630QMTX");
    harness().advance(0.1f);
    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests().at(0).path, "/services/moregame!pop.action");
    EXPECT_EQ(m_server.requests().at(0).body, "ptcode=20150630QMTX&phoneType=2");
    EXPECT_EQ(ads->m_iRequestState, 2);
}

TEST_F(Promotion, AnEmptyProductCodeIsReported) {
    CAdsManager::GetInstance()->InitConfig("");
    EXPECT_TRUE(harness().log().contains("CAdsManager invalid ptcode."));
}

class Picture : public game_testing::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        CServiceHost::SetMainHost(m_server.url(""));
        harness().runScene(engine::Scene::create());
    }
    // Each test its own id: downloads are made once per id and run.
    static int64_t freshId() {
        static int64_t next = 5000;
        return ++next;
    }
    engine::Sprite* head(UrlSprite* sprite) {
        return dynamic_cast<engine::Sprite*>(sprite->getChildren().at(0));
    }
    engine::Node* overlay(UrlSprite* sprite) {
        return sprite->getChildrenCount() > 1 ? sprite->getChildren().at(1) : nullptr;
    }
    std::string pictureBytes() {
        const auto bytes = engine::FileUtils::getInstance()->getDataFromFile(std::string(PLATECUT_FIXTURES) +
                                                                             "/render/box_40x30.png");
        return std::string(bytes.begin(), bytes.end());
    }

    HttpServer m_server;
};

TEST_F(Picture, WithoutACachedFileShowsThePlaceholderAndDownloadsThePicture) {
    HttpServer::Reply picture;
    picture.body = pictureBytes();
    picture.contentType = "image/png";
    m_server.setReply("/head.png", picture);
    const int64_t id = freshId();
    UrlSprite* sprite = UrlSprite::Create(id, m_server.url("/head.png"), engine::Size(110, 110), false);
    ASSERT_NE(sprite, nullptr);
    director()->getRunningScene()->addChild(sprite);
    ASSERT_NE(overlay(sprite), nullptr);
    EXPECT_FALSE(overlay(sprite)->isVisible());
    EXPECT_FLOAT_EQ(head(sprite)->getScale(), 110.0f / 120);  // the placeholder is 120 wide
    sprite->DisplayLoading();
    EXPECT_TRUE(overlay(sprite)->isVisible());

    ASSERT_TRUE(frameUntil([&] { return !overlay(sprite)->isVisible(); }));
    ASSERT_TRUE(frameUntil([&] { return head(sprite)->getContentSize() == engine::Size(40, 30); }));
    EXPECT_FLOAT_EQ(head(sprite)->getScale(), 110.0f / 40);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(UrlSprite::CacheFileOf(id)));
}

TEST_F(Picture, ACachedFileIsShownWithoutADownload) {
    const int64_t id = freshId();
    engine::FileUtils::getInstance()->writeStringToFile(pictureBytes(), UrlSprite::CacheFileOf(id));
    UrlSprite* sprite = UrlSprite::Create(id, m_server.url("/head.png"), engine::Size(110, 110), false);
    director()->getRunningScene()->addChild(sprite);
    sprite->DisplayLoading();
    EXPECT_EQ(overlay(sprite), nullptr);
    ASSERT_TRUE(frameUntil([&] { return head(sprite)->getContentSize() == engine::Size(40, 30); }));
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(Picture, AFailedDownloadHidesTheOverlayAndKeepsThePlaceholder) {
    UrlSprite* sprite =
        UrlSprite::Create(freshId(), m_server.url("/missing.png"), engine::Size(110, 110), false);
    director()->getRunningScene()->addChild(sprite);
    sprite->DisplayLoading();
    ASSERT_TRUE(frameUntil([&] { return !overlay(sprite)->isVisible(); }));
    EXPECT_TRUE(harness().log().contains("头像更新失败"));
    EXPECT_FLOAT_EQ(head(sprite)->getScale(), 110.0f / 120);
}

TEST_F(Picture, ASpriteThatGoesBeforeItsDownloadEndsIsNotReached) {
    HttpServer::Reply slow;
    slow.body = pictureBytes();
    slow.delay = std::chrono::milliseconds(200);
    m_server.setReply("/slow.png", slow);
    UrlSprite* sprite =
        UrlSprite::Create(freshId(), m_server.url("/slow.png"), engine::Size(110, 110), false);
    director()->getRunningScene()->addChild(sprite);
    sprite->removeFromParent();
    harness().frame();
    ASSERT_TRUE(frameUntil([&] { return m_server.requestCount() == 1; }));
    harness().advance(0.5f);
}

}  // namespace
