// Logging in and out: the Facebook chain from "/me" on (the plug-in's own answers need the Java side,
// see the JNI tests), the service login's reply, the score synchronisation that ends it, the logout,
// the automatic-login rendezvous and the retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/file_utils.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;
using testing_support::HttpServer;

const char* const kLoginPath = "/services/logintest26.action";
const char* const kClassicScoresPath = "/services/getscore27.action";
const char* const kArcadeBestPath = "/services/getendlessscore.action";
const char* const kUploadPath = "/services/uploadscore28.action";
const char* const kArcadeUploadPath = "/services/uploadendless.action";
const char* const kLogoutPath = "/services/logout.action";

class Login : public NetcoreTest {
  protected:
    void SetUp() override {
        NetcoreTest::SetUp();
        // InitSNS also leaves the automatic-login mark set, which the rendezvous tests below start
        // from.
        sns()->InitSNS("pt", false);
        // A successful login is followed by the score synchronisation, so every test gets default
        // replies for it. They hold no scores and so change nothing in an empty record.
        reply(kClassicScoresPath, R"({"errcode":0,"status":[]})");
        reply(kArcadeBestPath, R"({"errcode":0,"status":{"level":0,"score":0}})");
        reply(kUploadPath, R"({"errcode":0})");
        reply(kArcadeUploadPath, R"({"errcode":0})");
    }
    CUser* me() { return sns()->GetMySelf(); }
    // Answers the service login with `status` and sends a Facebook login through the chain's service
    // step, waiting until every exchange has ended.
    void loginWith(const std::string& status) {
        // The status is pasted into the reply as it is, so it must be a complete JSON value such
        // as an object or null.
        reply(kLoginPath, R"({"errcode":0,"status":)" + status + "}");
        sns()->ActionLoginPlugin(ENM_PLUGIN_FACEBOOK);
        // A failing ASSERT leaves only this helper, not the test that called it, and it is allowed
        // here because the function returns nothing.
        ASSERT_TRUE(settled());
    }
    // Picks the Facebook steps out of all notifications: they carry id 0, with the step's action
    // number in param1.
    std::vector<int> facebookEvents() const {
        std::vector<int> events;
        for (const auto& entry : m_recorder.heard) {
            if (entry.first == 0) events.push_back(entry.second.param1);
        }
        return events;
    }
};

TEST_F(Login, TheFriendsAnswerStartsTheServiceLoginWhoseReplySynchronisesTheScores) {
    // The events are handed to the manager directly, without an answer that would fill the own
    // record, so the test fills the fields the login body is built from.
    me()->m_i64Id = 1234567890123;
    me()->m_sName = "Ann & Bo";
    me()->m_sEmail = "a@b.org";
    reply(kLoginPath,
          R"({"errcode":0,"status":{"uuid":7,"utype":0,"facebookID":"1234567890123","img":"3"}})");
    // The profile alone sends nothing. The friends' answer marks the Facebook login, remembers
    // login type 2 and sends the service login.
    sns()->OnNotify(FBACTION_REQ_MYINFO, 0);
    EXPECT_TRUE(requestsFor(kLoginPath).empty());
    sns()->OnNotify(FBACTION_REQ_FRIENDINFO, 0);
    EXPECT_TRUE(sns()->getIsFBLogined());
    EXPECT_EQ(sns()->getCacheLoginType(), 2);
    // The invitable friends arrive after the login was sent; they are relayed but start no second
    // one, as the single request below shows.
    sns()->OnNotify(FBACTION_REQ_ALLFRIENDS, 0);
    ASSERT_TRUE(settled());
    // The steps are relayed in their order of arrival: profile 8, friends 9 and invitable friends
    // 12.
    EXPECT_EQ(facebookEvents(), (std::vector<int>{8, 9, 12}));
    for (const auto& entry : m_recorder.heard) {
        if (entry.first == 0) {
            EXPECT_TRUE(entry.second.success && entry.second.errcode == 0);
        }
    }

    const std::vector<HttpServer::Request> login = requestsFor(kLoginPath);
    ASSERT_EQ(login.size(), 1u);
    // The ampersand in the name is sent as %26, so it does not begin a new field, and the @ of the
    // address becomes %40.
    EXPECT_EQ(login[0].body,
              "ptcode=pt&facebookID=1234567890123&username=Ann%20%26%20Bo&email=a%40b.org&imei=&phoneType=2&"
              "lcode=1000");
    EXPECT_TRUE(sns()->getIsLogined());
    EXPECT_EQ(me()->m_iUID, 7);
    // The img text "3" is a head number, not a picture.
    EXPECT_EQ(me()->m_iHeadID, 3);
    // The login reply starts the synchronisation: one request for the arcade best and one for the
    // classic scores.
    EXPECT_EQ(requestsFor(kArcadeBestPath).size(), 1u);
    EXPECT_EQ(requestsFor(kArcadeBestPath)[0].body, "ptcode=pt&modal=1");
    EXPECT_EQ(requestsFor(kClassicScoresPath).size(), 1u);
    EXPECT_EQ(requestsFor(kClassicScoresPath)[0].body, "ptcode=pt");
    EXPECT_TRUE(
        harness().log().contains("CSNSManager::ActionLoginPluginszParam = "
                                 "ptcode=pt&facebookID=1234567890123&username=Ann%20%26%20Bo&email=a%40b.org&"
                                 "phoneType=2&lcode=1000"))
        << "test mode logs the body without the device id";
}

TEST_F(Login, StartingOnAPlainHttpServiceWarnsThatThePasswordWouldTravelUnencrypted) {
    EXPECT_TRUE(harness().log().contains("the service host is not https"));
    // The warning from the InitSNS in SetUp is still in the log and would hide whether the https
    // host causes one of its own.
    harness().log().clear();
    CServiceHost::SetMainHost("https://service.example.org");
    sns()->InitSNS("pt", false);
    EXPECT_FALSE(harness().log().contains("the service host is not https"));
}

TEST_F(Login, OutsideTestModeTheLoginBodyIsNotLogged) {
    sns()->setIsTest(false);
    loginWith(R"({"uuid":7,"utype":0})");
    EXPECT_FALSE(harness().log().contains("ActionLoginPluginszParam"));
}

TEST_F(Login, AFacebookFailureEndsTheRunningLoginAndIsRelayed) {
    // The login is started first, so that the failure has a running one to end.
    FacebookMgr::GetInstance()->Login();
    EXPECT_TRUE(FacebookMgr::GetInstance()->m_bLogining);
    // A failed profile step is relayed with its action 8 and error -1, and the chain stops before
    // the service login.
    sns()->OnNotify(FBACTION_REQ_MYINFO, -1);
    EXPECT_FALSE(FacebookMgr::GetInstance()->m_bLogining);
    ASSERT_EQ(m_recorder.heard.size(), 1u);
    EXPECT_FALSE(m_recorder.last().success);
    EXPECT_EQ(m_recorder.last().errcode, -1);
    EXPECT_EQ(m_recorder.last().param1, 8);
    EXPECT_TRUE(requestsFor("/services/logintest26.action").empty());
}

// One change of account: the uid in the record before the login, the uid in the reply, and whether
// the records must be emptied. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct AccountChange {
    const char* name;
    int previousUid;
    int uid;
    bool cleared;
};

// Login already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class LoginAccount : public Login, public ::testing::WithParamInterface<AccountChange> {};

TEST_P(LoginAccount, ClearsTheRecordsOnlyForAnotherAccount) {
    const AccountChange& c = GetParam();
    me()->m_iUID = c.previousUid;
    me()->m_iUType = 0;
    me()->m_i64Id = 99;
    me()->m_sName = "Di";
    me()->m_vScore[3] = 400;
    me()->m_vWorldRank[3] = 12;
    me()->m_iArcadeLevel = 4;
    // The cached copy gets its own values, rank 9 against 12, so the checks below show that each
    // of the two records is cleared or kept by itself.
    sns()->GetMySelfCache()->m_vScore[3] = 400;
    sns()->GetMySelfCache()->m_vWorldRank[3] = 9;
    // With a null status the synchronisation has no scores to bring, so a changed classic score
    // can only come from the clearing.
    reply(kClassicScoresPath, R"({"errcode":0,"status":null})");
    reply(kArcadeBestPath, R"({"errcode":0,"status":null})");
    sns()->setIsFBLogined(false);
    loginWith(R"({"uuid":)" + std::to_string(c.uid) + R"(,"utype":0,"facebookID":"99","img":"x.png"})");
    EXPECT_EQ(me()->m_iUID, c.uid);
    EXPECT_EQ(me()->m_sName, "Di") << "the name stays";
    EXPECT_EQ(me()->m_i64Id, 99);
    // Records are cleared only when a uid was known and the new one differs: 5 to 7 clears them,
    // while 5 to 5 and 0 to 7 keep scores played before.
    EXPECT_EQ(me()->m_vScore[3], c.cleared ? 0 : 400);
    EXPECT_EQ(me()->m_vWorldRank[3], c.cleared ? 0 : 12);
    EXPECT_EQ(sns()->GetMySelfCache()->m_vScore[3], c.cleared ? 0 : 400);
    EXPECT_EQ(sns()->GetMySelfCache()->m_vWorldRank[3], c.cleared ? 0 : 9);
    EXPECT_EQ(harness().log().contains("进行数据清空处理"), c.cleared);
}

INSTANTIATE_TEST_SUITE_P(Accounts, LoginAccount,
                         ::testing::Values(AccountChange{"Another", 5, 7, true},
                                           AccountChange{"TheSame", 5, 5, false},
                                           AccountChange{"FirstOnThisDevice", 0, 7, false}),
                         [](const ::testing::TestParamInfo<AccountChange>& info) {
                             // Names the runs after their case, so a failure shows the kind of
                             // account change instead of an index.
                             return std::string(info.param.name);
                         });

TEST_F(Login, AnAccountPlayerGetsItsCleanedNameAndEmail) {
    loginWith(R"({"uuid":3,"utype":1,"username":"A\u00e9b","email":"e@x.org","facebookID":"77"})");
    EXPECT_EQ(me()->m_iUType, 1);
    // The expected text is split because b is a hex digit and would otherwise be taken into the
    // \xA9 escape.
    EXPECT_EQ(me()->m_sName,
              "A\xC3\xA9"
              "b");
    EXPECT_EQ(me()->m_sEmail, "e@x.org");
    EXPECT_EQ(me()->m_i64Id, 0) << "an account player's Facebook id is not read";
}

// One img text from the service, with the head number and the picture expected afterwards. The
// user starts with 5 and "old", so these values in a case mean unchanged.
struct HeadText {
    const char* text;
    int head;
    const char* picture;
};

class ServiceImg : public ::testing::TestWithParam<HeadText> {};

TEST_P(ServiceImg, IsAHeadNumberOnlyWhenItIsABoundedInteger) {
    CUser* user = CUser::create();
    // The retain here and the release at the end hold the user for the length of the test. The
    // checks between them are EXPECTs, which do not return early, so the release is reached.
    user->retain();
    user->m_iHeadID = 5;
    user->m_sImg = "old";
    user->SetImgFromService(GetParam().text);
    EXPECT_EQ(user->m_iHeadID, GetParam().head);
    EXPECT_EQ(user->m_sImg, GetParam().picture);
    user->release();
}

// Whole numbers that fit become the head number, negative ones included. Texts that read as a
// number but are no such integer, like 1e20, nan, 2.5 or 99999999999, change neither field. Other
// texts are taken as the picture, so an empty one clears it and leaves the head alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, ServiceImg,
    ::testing::Values(HeadText{"12", 12, "old"}, HeadText{"-3", -3, "old"}, HeadText{"1e20", 5, "old"},
                      HeadText{"inf", 5, "old"}, HeadText{"nan", 5, "old"}, HeadText{"99999999999", 5, "old"},
                      HeadText{"2.5", 5, "old"},
                      HeadText{"http://p.example.org/1.png", 5, "http://p.example.org/1.png"},
                      HeadText{"", 5, ""}));

TEST_F(Login, AFacebookPlayerWithoutAServicePictureUploadsItsDownloadedOne) {
    const std::string path = CSNSManager::GetPhotoPathById("7");
    // The photo is stored under the uid the login will return. Since that reply has no img, the
    // file is uploaded.
    std::ofstream(path, std::ios::binary) << "\xFF\xD8picture";
    reply("/services/fbuploadimg27.action", R"({"errcode":0})");
    loginWith(R"({"uuid":7,"utype":0,"facebookID":"99"})");
    const std::vector<HttpServer::Request> uploads = requestsFor("/services/fbuploadimg27.action");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_NE(uploads[0].header("Content-Type").find("multipart/form-data"), std::string::npos);
    EXPECT_TRUE(harness().log().contains("CNetworkManager::RequestUploadHeadActoin UID=7,img=" + path));
    // Nothing is left waiting, because the picture was there when the login ended.
    EXPECT_TRUE(sns()->m_vUploadHeadUIDs.empty());
}

TEST_F(Login, WithoutTheDownloadedPictureTheUploadWaitsAndTheUidIsQueuedOnce) {
    // The same login is made three times without a photo file. The uid has to be remembered for
    // later, but only once.
    for (int i = 0; i < 3; ++i) loginWith(R"({"uuid":7,"utype":0,"facebookID":"99"})");
    EXPECT_EQ(sns()->m_vUploadHeadUIDs, std::vector<int>{7});
    EXPECT_TRUE(requestsFor("/services/fbuploadimg27.action").empty());
}

TEST_F(Login, AReplyAfterALogoutIsDroppedUnheard) {
    reply(kLoginPath, R"({"errcode":0,"status":{"uuid":7,"utype":0}})");
    sns()->ActionLoginPlugin(ENM_PLUGIN_FACEBOOK);
    // The logout falls between sending and reply. The late reply must then tell nobody, log nobody
    // in and start no synchronisation.
    sns()->setIsOffLogin(true);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(m_recorder.heard.empty());
    EXPECT_FALSE(sns()->getIsLogined());
    EXPECT_TRUE(requestsFor(kClassicScoresPath).empty());
}

TEST_F(Login, TheClassicMergeUploadsOnlyTheLevelsWhereThePlayerIsAhead) {
    sns()->setIsFBLogined(true);
    // Local scores are set for levels 1, 2, 3 and 10, while the reply covers only the first four
    // levels.
    me()->m_vScore[0] = 150;
    me()->m_vScore[1] = 50;
    me()->m_vScore[2] = 200;
    me()->m_vScore[9] = 70;
    // Level 1 is ahead with 150 against 100, and level 2 with 50 against none, so both are
    // uploaded. Level 3 takes the server's 300, and level 4 compares 0 with 0.
    reply(kClassicScoresPath, R"({"errcode":0,"status":[100,null,300,"x"]})");
    sns()->ActionQueryMyAllScores();
    ASSERT_TRUE(settled());
    std::vector<std::string> uploads;
    for (const auto& request : requestsFor(kUploadPath)) uploads.push_back(request.body);
    // The two uploads may reach the server in either order, so they are sorted before the
    // comparison.
    std::sort(uploads.begin(), uploads.end());
    EXPECT_EQ(uploads, (std::vector<std::string>{"score=150&level=1&ptcode=pt&uuid=0",
                                                 "score=50&level=2&ptcode=pt&uuid=0"}));
    EXPECT_EQ(me()->m_vScore[0], 150);
    EXPECT_EQ(me()->m_vScore[2], 300);
    EXPECT_EQ(me()->m_vScore[3], 0) << "an entry of another type counts as 0";
    // Level 10 keeps its 70 but is not uploaded either, since the list above holds just two
    // bodies.
    EXPECT_EQ(me()->m_vScore[9], 70) << "levels past the reply stay";
}

// One merge of the arcade best: the status sent by the server, the stage and score expected
// afterwards, and the expected upload body. An empty body means that nothing may be uploaded.
struct ArcadeMerge {
    const char* name;
    const char* status;
    int stage;
    int score;
    const char* upload;
};

class ArcadeBest : public Login, public ::testing::WithParamInterface<ArcadeMerge> {};

TEST_P(ArcadeBest, KeepsTheBetterOfTheTwoAndUploadsTheLocalOneWhenItIsAhead) {
    const ArcadeMerge& c = GetParam();
    sns()->setIsFBLogined(true);
    // The local best is stage 4 with 900 points in every case; the replies are better, worse or
    // equal to it.
    me()->m_iArcadeLevel = 4;
    me()->m_iArcadeScore = 900;
    reply(kArcadeBestPath, std::string(R"({"errcode":0,"status":)") + c.status + "}");
    reply(kClassicScoresPath, R"({"errcode":0,"status":null})");
    sns()->ActionQueryMyAllScores();
    ASSERT_TRUE(settled());
    EXPECT_EQ(me()->m_iArcadeLevel, c.stage);
    EXPECT_EQ(me()->m_iArcadeScore, c.score);
    const std::vector<HttpServer::Request> uploads = requestsFor(kArcadeUploadPath);
    // Tests the first character, which is the terminating zero when the case expects no upload.
    if (*c.upload) {
        ASSERT_EQ(uploads.size(), 1u);
        EXPECT_EQ(uploads[0].body, c.upload);
    } else {
        EXPECT_TRUE(uploads.empty());
    }
}

// The stage counts before the score: stage 6 with 50 points beats stage 4 with 900. At the same
// stage the score decides, and a tie uploads nothing. The upload repeats the modal of the reply,
// or uses 1 if there is none. Values of the wrong type lose against the local best, just like a
// missing status.
INSTANTIATE_TEST_SUITE_P(
    Replies, ArcadeBest,
    ::testing::Values(ArcadeMerge{"NoStatus", "null", 4, 900, "score=900&modal=1&level=4&ptcode=pt&uuid=0"},
                      ArcadeMerge{"ServerAhead", R"({"level":6,"score":50,"modal":2})", 6, 50, ""},
                      ArcadeMerge{"ServerBehindInScore", R"({"level":4,"score":800,"modal":2})", 4, 900,
                                  "score=900&modal=2&level=4&ptcode=pt&uuid=0"},
                      ArcadeMerge{"Equal", R"({"level":4,"score":900})", 4, 900, ""},
                      ArcadeMerge{"WrongTypes", R"({"level":"9","score":[1]})", 4, 900,
                                  "score=900&modal=1&level=4&ptcode=pt&uuid=0"}),
    [](const ::testing::TestParamInfo<ArcadeMerge>& info) { return std::string(info.param.name); });

TEST_F(Login, ALogoutWhileLoggedOutSendsAndTellsNothing) {
    // A remembered login type and a running Facebook login are planted, because a logout has to
    // reset both even when nobody is logged in.
    sns()->setCacheLoginType(2);
    FacebookMgr::GetInstance()->m_bLogining = true;
    sns()->ActionLogout();
    // Gives a request or notification that was started by mistake the time to show up before the
    // counts are checked.
    harness().advance(0.1f);
    EXPECT_EQ(sns()->getCacheLoginType(), 0);
    EXPECT_TRUE(sns()->getIsOffLogin());
    EXPECT_FALSE(FacebookMgr::GetInstance()->m_bLogining);
    EXPECT_TRUE(m_recorder.heard.empty());
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(Login, ALogoutTellsAtOnceAndThenSendsItsAction) {
    reply(kLogoutPath, R"({"errcode":0})");
    sns()->setIsLogined(true);
    sns()->setIsFBLogined(true);
    sns()->ActionLogout();
    // Checked before any exchange has run, so notification 9 cannot depend on the server's reply
    // to the logout.
    ASSERT_EQ(m_recorder.ids(), std::vector<int>{9});
    EXPECT_TRUE(m_recorder.last().success);
    EXPECT_FALSE(sns()->getIsLogined());
    EXPECT_FALSE(sns()->getIsFBLogined());
    ASSERT_TRUE(settled());
    ASSERT_EQ(requestsFor(kLogoutPath).size(), 1u);
    EXPECT_EQ(requestsFor(kLogoutPath)[0].body, "ptcode=pt");
    EXPECT_EQ(me()->m_iUID, 0) << "the records stay as they are";
}

TEST_F(Login, TheRendezvousCompletesOnItsSecondSideInEitherOrder) {
    reply(kLoginPath, R"({"errcode":0,"status":{"uuid":7,"utype":0}})");
    // A Facebook id must be in the record, otherwise the report is ignored, as the next test
    // shows.
    me()->m_i64Id = 99;
    // SetUp's InitSNS arrived first: the plug-in's report completes the login.
    EXPECT_TRUE(sns()->getIsActionAutoLogin());
    sns()->OnAutoPluginLoagined();
    EXPECT_FALSE(sns()->getIsActionAutoLogin());
    EXPECT_TRUE(sns()->getIsFBLogined());
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsFor(kLoginPath).size(), 1u);

    // The report first, InitSNS's side second.
    sns()->setIsLogined(false);
    sns()->OnAutoPluginLoagined();
    // With no mark waiting, the report only sets it and sends nothing; the request count stays at
    // 1 until the other side arrives.
    EXPECT_TRUE(sns()->getIsActionAutoLogin());
    EXPECT_EQ(requestsFor(kLoginPath).size(), 1u);
    // The second side finds the mark and sends the login, which makes it the second request in
    // all.
    sns()->OnAutoPluginLoaginedAction();
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsFor(kLoginPath).size(), 2u);
}

TEST_F(Login, AReportWithoutACachedFacebookPlayerDoesNothing) {
    // SetUp gives the own record no Facebook id, so there is no player this report could log in.
    sns()->OnAutoPluginLoagined();
    EXPECT_TRUE(sns()->getIsActionAutoLogin()) << "still InitSNS's mark, not a completion";
    EXPECT_FALSE(sns()->getIsFBLogined());
    EXPECT_TRUE(harness().log().contains("则登录无效"));
}

TEST_F(Login, TheRetryLogsInTheWayThePlayerLastDid) {
    // The service refuses the login, so the retry made by e-mail does not run on into a
    // synchronisation.
    reply(kLoginPath, R"({"errcode":1})");
    // Type 0 means there is no earlier login to repeat: the call returns false and sends nothing,
    // but the automatic-login flag is set all the same.
    sns()->setCacheLoginType(0);
    EXPECT_FALSE(sns()->ActionAutoLogin());
    EXPECT_TRUE(sns()->getIsAutoLogin());
    harness().advance(0.1f);
    EXPECT_EQ(m_server.requestCount(), 0u);

    // Type 2 starts the Facebook login. It sends no service login here, as the single request
    // counted below belongs to the e-mail retry.
    sns()->setCacheLoginType(2);
    EXPECT_TRUE(sns()->ActionAutoLogin());
    EXPECT_TRUE(FacebookMgr::GetInstance()->m_bLogining) << "the Facebook login was started";

    // Type 1 logs in with the cached e-mail and password. The outer spaces of both are trimmed
    // before encoding, so "s3cr&t=1 " is sent as s3cr%26t%3D1.
    sns()->setCacheLoginType(1);
    sns()->setCacheEmail(" e@x.org ");
    sns()->setCachePassword("s3cr&t=1 ");
    EXPECT_TRUE(sns()->ActionAutoLogin());
    ASSERT_TRUE(settled());
    ASSERT_EQ(requestsFor(kLoginPath).size(), 1u);
    EXPECT_EQ(requestsFor(kLoginPath)[0].body,
              "ptcode=pt&email=e%40x.org&passwd=s3cr%26t%3D1&imei=&phoneType=2&lcode=1000");
    EXPECT_EQ(sns()->getCacheEmail(), "e@x.org");
    for (const std::string& line : harness().log().lines()) {
        // The search uses only the start of the password, which encoding leaves as it is, so both
        // the plain and the encoded form would be found.
        EXPECT_EQ(line.find("s3cr"), std::string::npos) << line;
    }
}

TEST_F(Login, RegistrationAndTheInformationChangeFillTheOwnRecord) {
    reply("/services/registertest26.action",
          R"({"errcode":0,"status":{"utype":1,"email":"n@x.org","uuid":12,"username":"Neu","img":"4"}})");
    reply("/services/updateinfotest26.action", R"({"errcode":0})");
    // A score from before is planted to show that registering begins the new account with empty
    // records.
    me()->m_vScore[0] = 10;
    // The spaces around the address and the password are trimmed before they are sent.
    sns()->ActionRegister(" n@x.org", "pw ", 4);
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsFor("/services/registertest26.action")[0].body,
              "ptcode=pt&email=n%40x.org&passwd=pw&img=4");
    EXPECT_EQ(me()->m_iUID, 12);
    EXPECT_EQ(me()->m_sName, "Neu");
    EXPECT_EQ(me()->m_iHeadID, 4);
    EXPECT_EQ(me()->m_vScore[0], 0);
    EXPECT_TRUE(sns()->getIsLogined());

    sns()->ActionUpdateUserInfo(12, " Otto ", 9);
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsFor("/services/updateinfotest26.action")[0].body,
              "ptcode=pt&uuid=12&username=Otto&img=9");
    // This reply carries no player data, so the name and head number come from the call's own
    // arguments, with the name trimmed.
    EXPECT_EQ(me()->m_sName, "Otto");
    EXPECT_EQ(me()->m_iHeadID, 9);
}

struct FormatCase {
    const char* text;
    ESFORMAT format;
    bool passes;
};

class TextChecks : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextChecks, TestTheWholeText) {
    // The text is added to the message because the generated test names show only an index.
    EXPECT_EQ(CSNSManager::CheckStringFormat(GetParam().text, GetParam().format), GetParam().passes)
        << GetParam().text;
}

// An e-mail needs exactly one @ and a dot in its domain, with no empty part between or after the
// dots. The account name takes letters, digits, dot, hyphen and underscore and must not be empty;
// the value 7 accepts "Ab.9" as well. The last format lets an accented letter and a plus pass but
// refuses a space and a caret.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextChecks,
    ::testing::Values(
        FormatCase{"a_b-c@d-e.org.uk", ESFORMAT_EMAIL, true}, FormatCase{"a@b", ESFORMAT_EMAIL, false},
        FormatCase{"@b.org", ESFORMAT_EMAIL, false}, FormatCase{"a@b..org", ESFORMAT_EMAIL, false},
        FormatCase{"a@b.org.", ESFORMAT_EMAIL, false}, FormatCase{"a b@c.org", ESFORMAT_EMAIL, false},
        FormatCase{"a@b@c.org", ESFORMAT_EMAIL, false}, FormatCase{"Ab.9-_", ESFORMAT_ACCOUNT_NAME, true},
        FormatCase{"", ESFORMAT_ACCOUNT_NAME, false}, FormatCase{"a+b", ESFORMAT_ACCOUNT_NAME, false},
        FormatCase{"Ab.9", static_cast<ESFORMAT>(7), true},
        FormatCase{"\xC3\xA9+", ESFORMAT_NO_SPECIAL, true}, FormatCase{"a b", ESFORMAT_NO_SPECIAL, false},
        FormatCase{"a^", ESFORMAT_NO_SPECIAL, false}));

TEST(TextChecksOfAnyLength, NeverExhaustTheStack) {
    // The text is 1,048,576 letters long. A check that called itself once per character would run
    // out of stack on it.
    const std::string name(1 << 20, 'a');
    EXPECT_TRUE(CSNSManager::CheckStringFormat(name, ESFORMAT_ACCOUNT_NAME));
    // The long name is followed by an @ with no domain, so the failure can be found only at the
    // very end of the text.
    EXPECT_FALSE(CSNSManager::CheckEmailString(name + "@"));
    EXPECT_TRUE(CSNSManager::CheckEmailString(name + "@" + name + "." + name));
}

}  // namespace
