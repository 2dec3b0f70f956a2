// The promotion picture: what is stored, under which name, and what is refused.
#include "engine/render/image.h"
#include "tests/Classes/promotion/promotion_fixture.h"

namespace promotion_testing {
namespace {

// The stored file keeps the .gif name from the address behind its prefix, but its content is PNG.
// Code that reads it must go by the content and not by the ending.
TEST_F(PromotionTest, AGifPictureIsStoredAsItsPng) {
    replyWithPromotion(11, m_server.url("/pictures/pop.gif"));
    serve("/pictures/pop.gif", fixture("gif/four_colours_10x10.gif"));
    requestAndWait();
    ASSERT_TRUE(waitForPicture());
    const std::string path = ads()->m_PopAdEntity.m_sPath;
    EXPECT_EQ(path, writable() + "zuvo_ad_pop_pop.gif");
    auto* image = new engine::Image();
    ASSERT_TRUE(image->initWithImageFile(path));
    EXPECT_EQ(image->getFileType(), engine::Image::Format::PNG);
    EXPECT_EQ(image->getWidth(), 10);
    EXPECT_EQ(image->getPixel(0, 0), 0xff0000ffu);
    image->release();
    EXPECT_TRUE(ads()->IsPopAdsReady());
}

// A download that must not be stored: what the server sends, and the part of the log line that
// shows at which point it was turned down.
struct RefusedPicture {
    const char* name;
    int status;
    std::string body;
    const char* logLine;
};

class PicturesNotStored : public PromotionTest, public ::testing::WithParamInterface<RefusedPicture> {};

// The promotion itself is kept, as its agid 12 shows, but without a picture it does not count as
// ready. The writable folder must stay empty, so no partial file is left behind either.
TEST_P(PicturesNotStored, LeaveThePromotionUnready) {
    replyWithPromotion(12, m_server.url("/pictures/pop_12.png"));
    serve("/pictures/pop_12.png", GetParam().body, GetParam().status);
    requestAndWait();
    ASSERT_TRUE(waitForPicture());
    EXPECT_TRUE(harness().log().contains(GetParam().logLine));
    EXPECT_TRUE(writableFiles().empty());
    EXPECT_EQ(ads()->m_PopAdEntity.m_iAgid, 12);
    EXPECT_FALSE(ads()->IsPopAdsReady());
}

// Only the first case fails by its status. The others arrive with 200 and are refused for their
// content. The broken GIF is given its length of 10 because it contains zero bytes, which would
// otherwise end the string early.
INSTANTIATE_TEST_SUITE_P(
    Downloads, PicturesNotStored,
    ::testing::Values(
        RefusedPicture{"missing", 404, "not here", "CAdsManager::onHttpDownloadCompleted Failed ["},
        RefusedPicture{"errorPage", 200, "<html>maintenance</html>", "not one that can be shown"},
        RefusedPicture{"empty", 200, "", "not one that can be shown"},
        RefusedPicture{"brokenGif", 200, std::string("GIF89a\x0a\x00\x0a\x00", 10),
                       "not one that can be shown"}),
    [](const ::testing::TestParamInfo<RefusedPicture>& info) { return std::string(info.param.name); });

TEST_F(PromotionTest, AnUnsafeFileNameIsNeverUsed) {
    replyWithPromotion(13, m_server.url("/pictures/.."));
    requestAndWait();
    // Gives a wrongly started download time to reach the server. The one request counted is the
    // one for the promotion.
    harness().advance(0.2f);
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(ads()->m_PopAdEntity.m_iAgid, 13);
    EXPECT_EQ(ads()->m_PopAdEntity.m_sPath, "");
    EXPECT_FALSE(ads()->IsPopAdsReady());
    EXPECT_TRUE(harness().log().contains("gives no usable file name"));
}

struct NameCase {
    const char* address;
    const char* name;
};

class PictureNames : public ::testing::TestWithParam<NameCase> {};

// An empty result means that the address gives no usable name, which is what keeps the download
// from starting.
TEST_P(PictureNames, AreTheLastSegmentWhenItIsASafeFileName) {
    EXPECT_EQ(CAdsManager::PictureNameOf(GetParam().address), GetParam().name);
}

// A query stays part of the name, and %2F is not decoded, so it does not act as a separator. Empty
// segments, "." and ".." give nothing, and neither does a segment with a backslash or a control
// character such as a newline or 0x7f.
INSTANTIATE_TEST_SUITE_P(
    Addresses, PictureNames,
    ::testing::Values(NameCase{"http://example.org/a/b/pop.png", "pop.png"}, NameCase{"pop.png", "pop.png"},
                      NameCase{"http://example.org/pop.png?v=2", "pop.png?v=2"},
                      NameCase{"http://example.org/..%2F..%2Fx", "..%2F..%2Fx"},
                      NameCase{"http://example.org/a/", ""}, NameCase{"", ""},
                      NameCase{"http://example.org/..", ""}, NameCase{"..", ""},
                      NameCase{"http://example.org/.", ""}, NameCase{"http://example.org/a\\..\\..\\x", ""},
                      NameCase{"http://example.org/a\nb", ""}, NameCase{"http://example.org/a\x7f", ""}));

// The limit is inclusive: 200 characters pass whole, and 201 give an empty name instead of a
// shortened one.
TEST(PictureNamesLength, ANameTooLongForAFileIsRefused) {
    EXPECT_EQ(CAdsManager::PictureNameOf("http://example.org/" + std::string(200, 'a')),
              std::string(200, 'a'));
    EXPECT_EQ(CAdsManager::PictureNameOf("http://example.org/" + std::string(201, 'a')), "");
}

}  // namespace
}  // namespace promotion_testing
