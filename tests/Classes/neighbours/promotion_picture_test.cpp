// The promotion request of CAdsManager and the player pictures of UrlSprite.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/render/image_codecs.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "net/CNetworkManager.h"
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
        // State 0 means that nothing was asked yet. A state left by an earlier test would keep
        // InitConfig from sending its request.
        CAdsManager::GetInstance()->m_iRequestState = 0;  // the manager lives for the process
    }
    // A new server for each test, so the request counts start at zero.
    HttpServer m_server;
};

// InitConfig is called before, during and after the request: the second call meets state 1, a
// request under way, and the third state 2, an answered one. Neither may send again, even though
// the answer carries an error code.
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
    // Gives a wrongly repeated request time to reach the server before the requests are counted.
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
    // Uses the shipped resources for the placeholder, sends service calls to the local server and
    // runs an empty scene for the sprites to be added to.
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({PLATECUT_RESOURCES});
        CServiceHost::SetMainHost(m_server.url(""));
        harness().runScene(engine::Scene::create());
    }
    // Each test its own id: downloads are made once per id and run.
    static int64_t freshId() {
        // Static, so the numbers go on rising through the tests of one run; the first id handed
        // out is 5001.
        static int64_t next = 5000;
        return ++next;
    }
    // The picture or its placeholder is the first child. The tests ask for it anew at each check
    // instead of keeping the pointer across frames.
    engine::Sprite* head(UrlSprite* sprite) {
        return dynamic_cast<engine::Sprite*>(sprite->getChildren().at(0));
    }
    // The second child is the refresh icon, which exists only on a sprite that has a download to
    // wait for. Null therefore means that no download is expected.
    engine::Node* overlay(UrlSprite* sprite) {
        return sprite->getChildrenCount() > 1 ? sprite->getChildren().at(1) : nullptr;
    }
    std::string pictureBytes() {
        const auto bytes = engine::FileUtils::getInstance()->getDataFromFile(std::string(PLATECUT_FIXTURES) +
                                                                             "/render/box_40x30.png");
        return std::string(bytes.begin(), bytes.end());
    }

    // A PNG picture of `width` x `height` pixels.
    static std::string pngOf(int width, int height) {
        // Four bytes per pixel, all set to 200. The cast comes first so that the product is
        // computed as size_t and not as int.
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
        std::vector<uint8_t> png;
        EXPECT_TRUE(engine::codecs::encodePng(rgba, width, height, true, png));
        return std::string(png.begin(), png.end());
    }
    // The delay holds the answer back, which keeps a download running while a test does something
    // else.
    void serve(const std::string& path, const std::string& body, std::chrono::milliseconds delay = {}) {
        HttpServer::Reply picture;
        picture.body = body;
        picture.contentType = "image/png";
        picture.delay = delay;
        m_server.setReply(path, picture);
    }
    // Creates a sprite with a box of 110 x 110, adds it to the running scene and then turns its
    // loading display on. The scene owns it from there, so the returned pointer is good only while
    // the sprite stays in the scene.
    UrlSprite* shown(int64_t id, const std::string& path) {
        UrlSprite* sprite = UrlSprite::Create(id, m_server.url(path), engine::Size(110, 110), false);
        director()->getRunningScene()->addChild(sprite);
        sprite->DisplayLoading();
        return sprite;
    }

    HttpServer m_server;
};

TEST_F(Picture, AWidePictureIsFittedWholeIntoItsBox) {
    serve("/wide.png", pngOf(200, 100));
    UrlSprite* sprite = shown(freshId(), "/wide.png");
    // The content size tells when the picture has replaced the placeholder, since the placeholder
    // has another size.
    ASSERT_TRUE(frameUntil([&] { return head(sprite)->getContentSize() == engine::Size(200, 100); }));
    // The smaller ratio wins: 110/200 is 0.55 and 110/100 is 1.1, and at 1.1 the picture would be
    // 220 wide in a box of 110.
    EXPECT_FLOAT_EQ(head(sprite)->getScale(), 0.55f);
}

TEST_F(Picture, TwoSpritesOfOneIdShareOneDownloadAndBothShowIt) {
    // The 50 ms keep the first download open while the second sprite is made, so that one has to
    // join it rather than find a finished file.
    serve("/shared.png", pngOf(40, 30), std::chrono::milliseconds(50));
    const int64_t id = freshId();
    UrlSprite* first = shown(id, "/shared.png");
    UrlSprite* second = shown(id, "/shared.png");
    ASSERT_TRUE(frameUntil([&] {
        return head(first)->getContentSize() == engine::Size(40, 30) &&
               head(second)->getContentSize() == engine::Size(40, 30);
    }));
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_FALSE(overlay(first)->isVisible());
    EXPECT_FALSE(overlay(second)->isVisible());
}

// The cache file is written first, so both sprites load from disk and no download takes part. One
// leaves before a frame has run; if its going cancelled the load for the whole id, the other would
// keep its placeholder and the wait would fail.
TEST_F(Picture, ASpriteThatGoesWhileItsFileLoadsLeavesTheOtherSpriteOfItsIdLoading) {
    const int64_t id = freshId();
    engine::FileUtils::getInstance()->writeStringToFile(pngOf(40, 30), UrlSprite::CacheFileOf(id));
    UrlSprite* gone = shown(id, "/unused.png");
    UrlSprite* staying = shown(id, "/unused.png");
    gone->removeFromParent();
    ASSERT_TRUE(frameUntil([&] { return head(staying)->getContentSize() == engine::Size(40, 30); }));
}

// A failed download counts for its id for the rest of the run. The later sprite gets the
// placeholder, scaled 110/120, and no icon, and the server still sees one request.
TEST_F(Picture, ASpriteMadeAfterAFailedDownloadOfItsIdDoesNotWait) {
    const int64_t id = freshId();
    UrlSprite* first = shown(id, "/missing.png");
    ASSERT_TRUE(frameUntil([&] { return !overlay(first)->isVisible(); }));
    UrlSprite* later = shown(id, "/missing.png");
    EXPECT_EQ(overlay(later), nullptr) << "no refresh icon turns for a download that is not coming";
    EXPECT_FLOAT_EQ(head(later)->getScale(), 110.0f / 120);
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 1u);
}

// With no address given, one is built from the id; the test reads it from the log instead of
// waiting for a download.
TEST_F(Picture, AnEmptyAddressIsTheFacebookPictureOfTheId) {
    CServiceHost::SetMainHost("");
    UrlSprite* sprite = UrlSprite::Create(123, "", engine::Size(110, 110), false);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(harness().log().contains("graph.facebook.com/123/picture?type=large"));
}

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
    // The icon is made together with the sprite but stays hidden until DisplayLoading asks for it.
    EXPECT_FALSE(overlay(sprite)->isVisible());
    EXPECT_FLOAT_EQ(head(sprite)->getScale(), 110.0f / 120);  // the placeholder is 120 wide
    sprite->DisplayLoading();
    EXPECT_TRUE(overlay(sprite)->isVisible());

    ASSERT_TRUE(frameUntil([&] { return !overlay(sprite)->isVisible(); }));
    // A second wait, because the end of the download hides the icon while the picture may take
    // further frames to load from its file.
    ASSERT_TRUE(frameUntil([&] { return head(sprite)->getContentSize() == engine::Size(40, 30); }));
    // Small pictures are enlarged by the same rule: 110/40 is 2.75 and 110/30 about 3.67, so the
    // width decides.
    EXPECT_FLOAT_EQ(head(sprite)->getScale(), 110.0f / 40);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(UrlSprite::CacheFileOf(id)));
}

TEST_F(Picture, ACachedFileIsShownWithoutADownload) {
    const int64_t id = freshId();
    engine::FileUtils::getInstance()->writeStringToFile(pictureBytes(), UrlSprite::CacheFileOf(id));
    UrlSprite* sprite = UrlSprite::Create(id, m_server.url("/head.png"), engine::Size(110, 110), false);
    director()->getRunningScene()->addChild(sprite);
    sprite->DisplayLoading();
    // DisplayLoading was called, yet there is no icon to show: with a cached file the sprite never
    // gets one.
    EXPECT_EQ(overlay(sprite), nullptr);
    ASSERT_TRUE(frameUntil([&] { return head(sprite)->getContentSize() == engine::Size(40, 30); }));
    EXPECT_EQ(m_server.requestCount(), 0u);
}

// The server has no reply set for this path. The log line says that the head picture could not be
// updated, and the scale of 110/120 shows that the placeholder is still there.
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
    // Long enough for the sprite to be gone before the answer comes.
    slow.delay = std::chrono::milliseconds(200);
    m_server.setReply("/slow.png", slow);
    UrlSprite* sprite =
        UrlSprite::Create(freshId(), m_server.url("/slow.png"), engine::Size(110, 110), false);
    director()->getRunningScene()->addChild(sprite);
    sprite->removeFromParent();
    harness().frame();
    // Waits first for the request to arrive and then for it to finish; a running count of 0 alone
    // could also mean that it had not started.
    ASSERT_TRUE(frameUntil([&] { return m_server.requestCount() == 1; }));
    ASSERT_TRUE(
        frameUntil([] { return CNetworkManager::getNewworkManager()->GetRunningRequestCount() == 0; }));
    // Further frames in which a late call to the removed sprite would show itself. There is no
    // value to compare: the test passes by getting through.
    harness().advance(0.5f);
}

}  // namespace
