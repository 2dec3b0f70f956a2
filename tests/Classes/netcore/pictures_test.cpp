// Profile pictures through the network manager: each player's picture is downloaded once per run
// into the writable path, announced to the download observers, and uploaded when its player waits
// for that; picture uploads are multipart posts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/storage/file_utils.h"
#include "tests/Classes/netcore/netcore_fixture.h"
#include "tests/support/raw_listener.h"

namespace {

// The first bytes of a JPEG file, enough for a picture to count as one.
const std::string kJpeg("\xFF\xD8\xFF\xE0jpeg", 8);

using netcore_testing::NetcoreTest;
using netcore_testing::Recorder;
using testing_support::HttpServer;

// Keeps a second recorder beside the inherited one, so a test can tell download notices from
// service notifications and check that one of them stays silent.
class Pictures : public NetcoreTest {
  protected:
    void SetUp() override {
        NetcoreTest::SetUp();
        // Registered after the base set-up has prepared the game and the main host. TearDown
        // undoes it in the reverse order, because the manager was given the address of a member of
        // this test object and must not notify it once the test is over.
        network()->AddDownloadObserver(&m_downloads);
    }
    void TearDown() override {
        network()->DelDownloadObserver(&m_downloads);
        NetcoreTest::TearDown();
    }
    // The type is declared as image/jpeg whatever the bytes are, also for the GIF and the HTML
    // page below. The outcome of those tests therefore depends on the content and not on the
    // header.
    void picture(const std::string& path, const std::string& bytes, int status = 200) {
        HttpServer::Reply answer;
        answer.status = status;
        answer.body = bytes;
        answer.contentType = "image/jpeg";
        m_server.setReply(path, answer);
    }
    static std::string file(const std::string& id) {
        return engine::FileUtils::getInstance()->getStringFromFile(CSNSManager::GetPhotoPathById(id));
    }
    // stat also succeeds on an empty file, so a zero-length leftover of a failed download would
    // count as existing and fail the tests that expect none.
    static bool exists(const std::string& id) {
        struct stat info {};
        return ::stat(CSNSManager::GetPhotoPathById(id).c_str(), &info) == 0;
    }

    Recorder m_downloads;
};

TEST_F(Pictures, APictureIsDownloadedOncePerRunAndAnnounced) {
    // The explicit length 5 keeps the zero byte, at which a plain C string would end. The body is
    // 8 + 5 = 13 bytes, and a cache file cut at the zero would fail the comparison below.
    const std::string bytes = kJpeg + std::string("\0tail", 5);
    picture("/pic/12345.jpg", bytes);
    network()->OnDownloadAction(12345, m_server.url("/pic/12345.jpg"));
    // Asked again before any frame has run, while the first request is still open. The repeat must
    // add neither a request nor a second announcement.
    network()->OnDownloadAction(12345, m_server.url("/pic/12345.jpg"));
    ASSERT_TRUE(frameUntil([&] { return !m_downloads.heard.empty(); }));
    // The notice alone does not prove that nothing else is under way. The request count is read
    // only after the running exchanges have dropped to zero.
    ASSERT_TRUE(settled());
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests()[0].method, "GET");
    EXPECT_EQ(file("12345"), bytes);
    EXPECT_EQ(m_downloads.ids(), std::vector<int>{12345});
    EXPECT_TRUE(m_downloads.last().success);
    EXPECT_TRUE(m_recorder.heard.empty()) << "downloads are not service actions";
}

TEST_F(Pictures, AFailedDownloadWritesNothingAndIsNotTriedAgain) {
    picture("/pic/9.jpg", "missing", 404);
    network()->OnDownloadAction(9, m_server.url("/pic/9.jpg"));
    ASSERT_TRUE(frameUntil([&] { return !m_downloads.heard.empty(); }));
    EXPECT_FALSE(m_downloads.last().success);
    EXPECT_EQ(m_downloads.last().errcode, -1);
    EXPECT_FALSE(exists("9"));
    // The failed attempt counts as this run's one try. The frames that follow give a wrongly
    // started second request time to reach the server before the count is compared.
    network()->OnDownloadAction(9, m_server.url("/pic/9.jpg"));
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(network()->GetRunningRequestCount(), 0u);
}

TEST_F(Pictures, AGifIsKeptAsPngUnderTheJpegName) {
    const std::string gif = engine::FileUtils::getInstance()->getStringFromFile(
        std::string(PLATECUT_FIXTURES) + "/gif/four_colours_10x10.gif");
    ASSERT_FALSE(gif.empty());
    picture("/pic/3.gif", gif);
    network()->OnDownloadAction(3, m_server.url("/pic/3.gif"));
    ASSERT_TRUE(frameUntil([&] { return !m_downloads.heard.empty(); }));
    EXPECT_TRUE(m_downloads.last().success);
    // Only the 8 signature bytes of a PNG are compared, since the encoded rest is not fixed by the
    // test. The file is still found under the path made from the id, so whoever reads it must go
    // by content and not by extension.
    EXPECT_EQ(file("3").compare(0, 8, "\x89PNG\r\n\x1A\n"), 0);
}

TEST_F(Pictures, AReplyThatIsNoPictureIsNotKept) {
    // A portal's page answered with 200 would otherwise stand in the cache for good.
    picture("/pic/6.jpg", "<html>sign in first</html>");
    network()->OnDownloadAction(6, m_server.url("/pic/6.jpg"));
    ASSERT_TRUE(frameUntil([&] { return !m_downloads.heard.empty(); }));
    EXPECT_FALSE(m_downloads.last().success);
    EXPECT_FALSE(exists("6"));
}

TEST_F(Pictures, OnlyHttpAddressesAreFetched) {
    network()->OnDownloadAction(4, "file:///etc/passwd");
    // A refused address is not announced from inside the call. The failure arrives with the next
    // frame, so a caller hears of it the same way as of a download that really ran.
    EXPECT_TRUE(m_downloads.heard.empty());
    harness().frame();
    ASSERT_EQ(m_downloads.ids(), std::vector<int>{4});
    EXPECT_FALSE(m_downloads.last().success);
    EXPECT_FALSE(exists("4"));
}

TEST_F(Pictures, ADownloadIsAnnouncedUnderTheLow32BitsOfTheId) {
    // 4294967296 + 7 = 4294967303 does not fit the int of the notification, which carries 7. The
    // file name uses the full id, so players 7 and 4294967303 share a notice number but not a
    // cached picture.
    const long long id = (1LL << 32) + 7;
    picture("/pic/big.jpg", kJpeg);
    network()->OnDownloadAction(id, m_server.url("/pic/big.jpg"));
    ASSERT_TRUE(frameUntil([&] { return !m_downloads.heard.empty(); }));
    EXPECT_EQ(m_downloads.ids(), std::vector<int>{7});
    EXPECT_EQ(file(std::to_string(id)), kJpeg);
}

TEST_F(Pictures, APictureAwaitedForUploadWaitsWhenTheDownloadFails) {
    picture("/pic/78.jpg", "gone", 404);
    sns()->m_vUploadHeadUIDs = {78};
    network()->OnDownloadAction(78, m_server.url("/pic/78.jpg"));
    ASSERT_TRUE(frameUntil([&] { return !m_downloads.heard.empty(); }));
    ASSERT_TRUE(settled());
    // The id leaves the waiting list only when there is a picture to send. After a failure 78 is
    // still there, and the single request is the download itself, with no upload following it.
    EXPECT_EQ(sns()->m_vUploadHeadUIDs, std::vector<int>{78});
    EXPECT_EQ(m_server.requestCount(), 1u);
}

TEST_F(Pictures, APictureAwaitedForUploadGoesToTheServiceOnceDownloaded) {
    picture("/pic/77.jpg", kJpeg);
    reply("/services/fbuploadimg27.action", R"({"errcode":0})");
    // Player 76 waits too but has no download here. Finding exactly {76} afterwards shows that one
    // finished picture removes its own id and leaves the others waiting.
    sns()->m_vUploadHeadUIDs = {76, 77};
    network()->OnDownloadAction(77, m_server.url("/pic/77.jpg"));
    // Waits for the upload to reach the server instead of for the download notice, because the
    // upload is a second exchange that starts only after the first has delivered the file.
    ASSERT_TRUE(frameUntil([&] { return requestsFor("/services/fbuploadimg27.action").size() == 1; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(sns()->m_vUploadHeadUIDs, std::vector<int>{76});
    const HttpServer::Request upload = requestsFor("/services/fbuploadimg27.action")[0];
    EXPECT_EQ(upload.method, "POST");
    // Only the first 19 characters, the length of "multipart/form-data", are compared, because a
    // boundary parameter follows them.
    EXPECT_EQ(upload.header("Content-Type").compare(0, 19, "multipart/form-data"), 0)
        << upload.header("Content-Type");
    EXPECT_TRUE(m_recorder.heard.empty()) << "picture uploads are not reported";
    EXPECT_TRUE(harness().log().contains("上传图片------------"));
}

// One run of the upload test: the name handed to the call and whether a username part is expected.
// An empty name must leave the part out entirely and not send it empty.
struct UploadParts {
    const char* name;
    std::string userName;
    bool namePart;
};

class PictureUpload : public Pictures, public ::testing::WithParamInterface<UploadParts> {};

TEST_P(PictureUpload, SendsTheFileAndTheUidAndANameOnlyWhenThereIsOne) {
    testing_support::RawListener listener(R"({"errcode":0})");
    // Replaces the main host chosen in SetUp. The listener hands back the request as raw text, so
    // the part headers can be checked as they were sent.
    CServiceHost::SetMainHost(listener.origin());
    network()->SetNetChannel(ENM_NET_CHANNEL_MAIN);
    const std::string path = CSNSManager::GetPhotoPathById("5");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("picture-bytes", path));
    network()->RequestUploadHeadActoin("5", path, GetParam().userName, 17);
    ASSERT_TRUE(settled());
    const std::string raw = listener.request();
    // rfind with position 0 can match only at the very start, which makes this a prefix test of
    // the request line.
    EXPECT_EQ(raw.rfind("POST /services/fbuploadimg27.action HTTP/1.1\r\n", 0), 0u) << raw.substr(0, 60);
    EXPECT_NE(raw.find("Content-Type: multipart/form-data"), std::string::npos);
    EXPECT_NE(raw.find("name=\"img\"; filename=\"zuvo_sns_5.jpg\""), std::string::npos) << raw;
    EXPECT_NE(raw.find("picture-bytes"), std::string::npos);
    // The line break directly after the name shows that the uuid part is a plain field, without
    // the filename that the img part carries.
    EXPECT_NE(raw.find("name=\"uuid\"\r\n"), std::string::npos) << raw;
    EXPECT_EQ(raw.find("name=\"username\"") != std::string::npos, GetParam().namePart);
    if (GetParam().namePart) {
        EXPECT_NE(raw.find(GetParam().userName), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, PictureUpload,
                         ::testing::Values(UploadParts{"WithName", "Ann", true},
                                           UploadParts{"WithoutName", "", false}),
                         [](const ::testing::TestParamInfo<UploadParts>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Pictures, AnUploadNeedsAUidAndAKnownAction) {
    // The two calls each break one rule: the first has the accepted action 17 but no uid, the
    // second a uid but action 14. Both are refused with the same message, which differs only in
    // the action number, and neither starts an exchange.
    network()->RequestUploadHeadActoin("", "/tmp/none.jpg", "", 17);
    network()->RequestUploadHeadActoin("5", "/tmp/none.jpg", "", 14);
    EXPECT_TRUE(harness().log().contains("CNetworkManager::RequestUploadHeadActoin error! 无效的命令：17"));
    EXPECT_TRUE(harness().log().contains("CNetworkManager::RequestUploadHeadActoin error! 无效的命令：14"));
    EXPECT_EQ(network()->GetRunningRequestCount(), 0u);
}

TEST_F(Pictures, AFailedUploadIsShownInTestModeAndReachesNoObserver) {
    const std::string path = CSNSManager::GetPhotoPathById("5");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("picture", path));
    reply("/services/fbuploadimg27.action", R"({"errcode":1})");
    network()->RequestUploadHeadActoin("5", path, "Ann", 17);
    // Waiting for the request first makes sure the upload really went out. The reply has HTTP
    // status 200, so the failure can be seen only from the errcode 1 in its body.
    ASSERT_TRUE(frameUntil([&] { return m_server.requestCount() == 1; }));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(harness().log().contains("头像上传失败>_<!!!"));
    EXPECT_TRUE(m_recorder.heard.empty());
}

}  // namespace
