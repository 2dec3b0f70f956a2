// The promotion request and its reply: what is asked, what is kept, and when nothing is.
#include "tests/Classes/promotion/promotion_fixture.h"

namespace promotion_testing {
namespace {

// Drives the advert manager against a local HTTP server and checks its record, its request state
// and the picture on disk. A test sets the server's reply before it starts the request, then reads
// what the manager kept. The request state is 0 when idle, 1 while a reply is pending and 2 once a
// usable JSON answer has come, even one with no promotion in it. Readiness depends on three things
// together: a positive agid in the record, the picture file under its local name, and the advert
// switch.
TEST_F(PromotionTest, AReplyWithAPromotionFillsTheRecordAndFetchesThePicture) {
    replyWithPromotion(7, m_server.url("/pictures/pop_7.png"));
    serve("/pictures/pop_7.png", fixture("promotion/pop_picture_28x22.png"));
    requestAndWait();
    EXPECT_EQ(ads()->m_iRequestState, 2);
    ASSERT_TRUE(waitForPicture());

    const HttpServer::Request request = m_server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.body, "ptcode=20150630QMTX&phoneType=2");

    const CAdEntity entity = ads()->GetPopAdEntity();
    EXPECT_EQ(entity.m_iAgid, 7);
    EXPECT_EQ(entity.m_sAgname, "Sea Race");
    EXPECT_EQ(entity.m_sP, "com.example.searace");
    EXPECT_EQ(entity.m_sUrl, "http://example.org/sea");
    EXPECT_EQ(entity.m_sGif, m_server.url("/pictures/pop_7.png"));
    EXPECT_EQ(entity.m_sIcon, "http://example.org/icon.png");
    // The local name is the prefix "zuvo_ad_pop_" plus what follows the last slash of the address.
    // Here "/pictures/pop_7.png" leaves "pop_7.png", so the second "pop" belongs to the picture's
    // own name.
    EXPECT_EQ(entity.m_sPath, writable() + "zuvo_ad_pop_pop_7.png");

    // One POST for the promotion and one GET for the picture. The assertion ends the test before
    // index 1 is read if the download was never asked for.
    ASSERT_EQ(m_server.requestCount(), 2u);
    EXPECT_EQ(m_server.requests().at(1).method, "GET");
    EXPECT_EQ(m_server.requests().at(1).path, "/pictures/pop_7.png");
    EXPECT_TRUE(harness().log().contains("CAdsManager::onHttpDownloadCompleted DownloadPhoto tag=pop_7.png"));
    EXPECT_EQ(contentOf(entity.m_sPath), fixture("promotion/pop_picture_28x22.png"));
    EXPECT_EQ(writableFiles(), std::vector<std::string>{"zuvo_ad_pop_pop_7.png"});  // no temporary left
    EXPECT_TRUE(ads()->IsPopAdsReady());
    EXPECT_TRUE(harness().log().contains("CAdsManager isExist Ad img!!"));
}

TEST_F(PromotionTest, APictureFromAnEarlierRunMakesThePromotionReadyWithoutADownload) {
    // The file has to be in place before the reply arrives, because its presence is what makes the
    // download needless.
    engine::FileUtils::getInstance()->writeStringToFile(fixture("promotion/pop_picture_28x22.png"),
                                                        writable() + "zuvo_ad_pop_pop_8.png");
    replyWithPromotion(8, m_server.url("/pictures/pop_8.png"));
    requestAndWait();
    EXPECT_TRUE(ads()->IsPopAdsReady());
    // Lets frames run on, so that a download started late would still be counted. The single
    // request is the promotion request itself.
    harness().advance(0.2f);
    EXPECT_EQ(m_server.requestCount(), 1u);
}

TEST_F(PromotionTest, AnAddressWithoutASlashIsTheWholeFileName) {
    engine::FileUtils::getInstance()->writeStringToFile(fixture("promotion/pop_picture_28x22.png"),
                                                        writable() + "zuvo_ad_pop_pop9.png");
    replyWithPromotion(9, "pop9.png");
    requestAndWait();
    EXPECT_EQ(ads()->m_PopAdEntity.m_sPath, writable() + "zuvo_ad_pop_pop9.png");
    EXPECT_TRUE(ads()->IsPopAdsReady());
}

TEST_F(PromotionTest, WithAdvertsOffNothingIsReady) {
    engine::FileUtils::getInstance()->writeStringToFile(fixture("promotion/pop_picture_28x22.png"),
                                                        writable() + "zuvo_ad_pop_pop_8.png");
    replyWithPromotion(8, m_server.url("/pictures/pop_8.png"));
    requestAndWait();
    // The switch is read at the time of the call: the same record and file give false now and true
    // again below. The check between is an EXPECT, so the switch is set back even when it fails.
    NativeUtils::isAd = false;
    EXPECT_FALSE(ads()->IsPopAdsReady());
    NativeUtils::isAd = true;
    EXPECT_TRUE(ads()->IsPopAdsReady());
}

struct EmptyReply {
    const char* name;
    std::string body;
    // -1 means no promotion was taken from the reply. An agid of 0 or -4 is stored as sent, yet is
    // still not ready to show.
    int agid;  // what the record holds afterwards
};

class RepliesWithoutAPromotion : public PromotionTest, public ::testing::WithParamInterface<EmptyReply> {};

TEST_P(RepliesWithoutAPromotion, AreAnswersThatShowNothing) {
    // A picture under the name every case would use, so that only the record decides.
    engine::FileUtils::getInstance()->writeStringToFile("x", writable() + "zuvo_ad_pop_p.png");
    replyWith(GetParam().body);
    requestAndWait();
    // Valid JSON without a promotion counts as answered, so the state is 2 and not the 0 of a
    // failed request.
    EXPECT_EQ(ads()->m_iRequestState, 2);
    EXPECT_EQ(ads()->m_PopAdEntity.m_iAgid, GetParam().agid);
    EXPECT_FALSE(ads()->IsPopAdsReady());
    EXPECT_TRUE(harness().log().contains("CAdsManager not isExist Ad img!!"));
}

// The number that ends each case is the agid expected in the record. Types are matched strictly:
// an errcode of "0" or an agid of "5" sent as text leaves -1. GoogleTest builds test names from
// the case names, so these must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, RepliesWithoutAPromotion,
    ::testing::Values(EmptyReply{"serviceError", R"({"errcode":3,"status":{"agid":5,"gif":"p.png"}})", -1},
                      EmptyReply{"noErrcode", R"({"status":{"agid":5,"gif":"p.png"}})", -1},
                      EmptyReply{"errcodeAsText", R"({"errcode":"0","status":{"agid":5,"gif":"p.png"}})", -1},
                      EmptyReply{"nullStatus", R"({"errcode":0,"status":null})", -1},
                      EmptyReply{"noStatus", R"({"errcode":0})", -1},
                      EmptyReply{"statusNotAnObject", R"({"errcode":0,"status":[5]})", -1},
                      EmptyReply{"agidAsText", R"({"errcode":0,"status":{"agid":"5","gif":"p.png"}})", -1},
                      EmptyReply{"agidZero", R"({"errcode":0,"status":{"agid":0,"gif":"p.png"}})", 0},
                      EmptyReply{"agidNegative", R"({"errcode":0,"status":{"agid":-4,"gif":"p.png"}})", -4},
                      EmptyReply{"notAnObject", R"([{"errcode":0}])", -1}),
    [](const ::testing::TestParamInfo<EmptyReply>& info) { return std::string(info.param.name); });

TEST_F(PromotionTest, MissingTextMembersAreEmpty) {
    // Three ways for a text to be missing: a number in its place (agname), null (p) and no member
    // at all (the address). None of them spoils the agid beside it.
    replyWith(R"({"errcode":0,"status":{"agid":3,"agname":12,"p":null,"gif":"p.png"}})");
    requestAndWait();
    EXPECT_EQ(ads()->m_PopAdEntity.m_iAgid, 3);
    EXPECT_EQ(ads()->m_PopAdEntity.m_sAgname, "");
    EXPECT_EQ(ads()->m_PopAdEntity.m_sP, "");
    EXPECT_EQ(ads()->m_PopAdEntity.m_sUrl, "");
}

TEST_F(PromotionTest, ABodyThatIsNotJsonLeavesTheRequestIdle) {
    replyWith("<html>busy</html>");
    requestAndWait();
    // An unreadable body returns the state to 0, whereas a readable refusal would leave it at 2.
    EXPECT_EQ(ads()->m_iRequestState, 0);
    EXPECT_TRUE(harness().log().contains("CAdsManager::efficacyData() /GetParseError :"));
    EXPECT_EQ(ads()->m_PopAdEntity.m_iAgid, -1);
}

TEST_F(PromotionTest, AFailedRequestLeavesTheRequestIdle) {
    HttpServer::Reply failure;
    // The server does answer here; the status 500 alone makes the request count as failed.
    failure.status = 500;
    m_server.setReply(kPath, failure);
    requestAndWait();
    EXPECT_EQ(ads()->m_iRequestState, 0);
    EXPECT_TRUE(harness().log().contains("response failed-------------------------------------"));
    EXPECT_TRUE(harness().log().contains("error buffer: "));
}

TEST_F(PromotionTest, TheRequestIsSentOnceWhileItsReplyIsPending) {
    HttpServer::Reply slow;
    slow.body = R"({"errcode":-1,"status":null})";
    // The delay holds the state at 1 long enough for the repeated calls below to meet a pending
    // request.
    slow.delay = std::chrono::milliseconds(150);
    m_server.setReply(kPath, slow);
    ads()->InitConfig("20150630QMTX");
    EXPECT_EQ(ads()->m_iRequestState, 1);
    ads()->InitConfig("20150630QMTX");
    ads()->ActionRequestPopAd();
    ASSERT_TRUE(frameUntil([&] { return ads()->m_iRequestState == 2; }));
    // Once answered, a further call stores the new product code but sends nothing, so the count
    // stays at 1 after more frames.
    ads()->InitConfig("OTHER");
    harness().advance(0.2f);
    EXPECT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(ads()->m_sPTCode, "OTHER");
}

TEST_F(PromotionTest, WithoutAServiceHostNothingIsSent) {
    // The host must be cleared before InitConfig, which would otherwise send at once and move the
    // state to 1.
    CServiceHost::SetMainHost("");
    ads()->InitConfig("20150630QMTX");
    EXPECT_EQ(ads()->m_iRequestState, 0);
    EXPECT_TRUE(harness().log().contains("no service host is set"));
}

TEST_F(PromotionTest, AnEmptyProductCodeIsReportedAndTheEntityStillGiven) {
    // No InitConfig has run, so the product code is still empty when the entity is asked for.
    ads()->GetPopAdEntity();
    EXPECT_TRUE(harness().log().contains("CAdsManager invalid ptcode. (Classes/zuvoads/CAdsManager)"));
}

}  // namespace
}  // namespace promotion_testing
