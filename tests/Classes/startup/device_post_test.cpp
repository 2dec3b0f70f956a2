// The device-data post of ZuvoHelper and the service-host setting it goes to.
#include <gtest/gtest.h>

#include "ZuvoHelper.h"
#include "engine/storage/user_default.h"
#include "net/CServiceHost.h"
#include "net/UrlEncode.h"
#include "tests/Classes/game_fixture.h"
#include "tests/support/http_server.h"

namespace {

using testing_support::HttpServer;

// Each test points the service at the fixture's own HTTP server, calls postData and then runs
// frames until the log reports an answer. What the server recorded is only read after that,
// because the reply arrives on a later frame than the call.
class DevicePost : public game_testing::GameTest {
  protected:
    std::string host() const { return m_server.url(""); }
    bool answered() {
        return frameUntil([this] { return harness().log().contains("device-data post answered"); });
    }
    HttpServer m_server;
};

TEST_F(DevicePost, PostsTheFormBodyToTheUploadAction) {
    CServiceHost::SetMainHost(host());
    ZuvoHelper::getInstance()->postData();
    ASSERT_TRUE(answered());
    // An ASSERT, so that the test stops here instead of reading element 0 of an empty request
    // list.
    ASSERT_EQ(m_server.requestCount(), 1u);
    const HttpServer::Request request = m_server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/services/uploadimei.action");
    // Without a Java side the identifier is empty.
    EXPECT_EQ(request.body, "imei=&ptcode=20150630QMTX&phoneType=2&clcode=1002");
}

TEST_F(DevicePost, AFailedReplyLogsTheErrorText) {
    HttpServer::Reply reply;
    reply.status = 500;
    m_server.setReply("/services/uploadimei.action", reply);
    CServiceHost::SetMainHost(host());
    ZuvoHelper::getInstance()->postData();
    // A reply with status 500 counts as answered too, so the wait ends the same way as for a good
    // reply.
    ASSERT_TRUE(answered());
    EXPECT_TRUE(harness().log().contains("ERROR BUFFER:"));
}

TEST_F(DevicePost, TheSavedHostSettingIsUsedWhenNoneIsSetForTheRun) {
    // The saved value has a slash added, and the path below must still begin with a single one.
    engine::UserDefault::getInstance()->setStringForKey(CServiceHost::kSettingKey, host() + "/");
    ZuvoHelper::getInstance()->postData();
    ASSERT_TRUE(answered());
    EXPECT_EQ(m_server.requests().at(0).path, "/services/uploadimei.action");
}

struct UnusableHost {
    const char* host;
    const char* logged;
};

class DevicePostNowhere : public DevicePost, public ::testing::WithParamInterface<UnusableHost> {};

TEST_P(DevicePostNowhere, SendsNothingAndSaysWhy) {
    CServiceHost::SetMainHost(GetParam().host);
    ZuvoHelper::getInstance()->postData();
    // Lets some time pass, since a count taken right after the call could be 0 merely because
    // nothing had run yet.
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 0u);
    EXPECT_TRUE(harness().log().contains(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(Hosts, DevicePostNowhere,
                         ::testing::Values(UnusableHost{"", "no service host is set"},
                                           UnusableHost{"ftp://127.0.0.1", "is not an http or https address"},
                                           UnusableHost{"127.0.0.1:8080",
                                                        "is not an http or https address"}));

TEST(UrlEncode, KeepsUnreservedCharactersAndEscapesTheRest) {
    EXPECT_EQ(UrlEncode("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(UrlEncode("a b&c=d+e/f"), "a%20b%26c%3Dd%2Be%2Ff");
    // Escaping goes byte by byte: the two UTF-8 bytes of one letter give two escapes, and the
    // newline keeps its leading zero.
    EXPECT_EQ(UrlEncode("\xC3\xA9\n"), "%C3%A9%0A");
    // The length 3 is passed because a string built from the bare literal would end at the zero
    // byte.
    EXPECT_EQ(UrlEncode(std::string("x\0y", 3)), "x%00y");
}

}  // namespace
