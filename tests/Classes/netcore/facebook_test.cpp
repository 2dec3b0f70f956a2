// The Facebook manager's reading of the plug-in's answers (without a Java side the plug-in reports
// no login; the JNI tests drive the plug-in itself).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/storage/file_utils.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"
#include "net/Utf8Cut.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;

// Every Facebook event the manager announces.
class Events : public Observer {
  public:
    // The pairs keep the order of arrival, so a test can compare the whole sequence and notice an
    // extra or missing announcement, not just the last one.
    void OnNotify(int event, int error) override { heard.emplace_back(event, error); }
    std::vector<std::pair<int, int>> heard;
};

class Facebook : public NetcoreTest {
  protected:
    void SetUp() override {
        NetcoreTest::SetUp();
        // The observer is added after the base setup and before any answer is handed in, so the
        // list starts empty and holds only what the test itself causes.
        facebook()->AddObserver(&m_events);
    }
    static FacebookMgr* facebook() { return FacebookMgr::GetInstance(); }
    Events m_events;
};

// Builds an answer of `count` friends with ids f0, f1 and so on, which all share one name. The
// name is pasted in unescaped, so it must not hold a quote or a backslash; a count of 0 gives an
// empty data array.
std::string invitable(int count, const std::string& name) {
    std::string json = R"({"data":[)";
    for (int i = 0; i < count; ++i) {
        if (i) json += ",";
        json += R"({"id":"f)" + std::to_string(i) + R"(","name":")" + name +
                R"(","picture":{"data":{"url":"https://p.example.org/)" + std::to_string(i) + R"(.jpg"}}})";
    }
    return json + "]}";
}

TEST_F(Facebook, TheOwnProfileFillsTheOwnRecord) {
    facebook()->OnGetResponse(FBACTION_REQ_MYINFO,
                              R"({"id":"1234567890123","name":"Ann","email":"a@b.org"})");
    CUser* me = sns()->GetMySelf();
    EXPECT_EQ(me->m_i64Id, 1234567890123);
    EXPECT_EQ(me->m_sName, "Ann");
    EXPECT_EQ(me->m_sEmail, "a@b.org");
    // The event number is the action itself, here 8 for the own profile, and the second number is
    // the error, 0 for an answer that arrived.
    EXPECT_EQ(m_events.heard, (std::vector<std::pair<int, int>>{{8, 0}}));

    // Each member is checked on its own: an object as id, a number as name and a null e-mail are
    // skipped, and the values of the first answer stay.
    facebook()->OnGetResponse(FBACTION_REQ_MYINFO, R"({"id":{"x":1},"name":7,"email":null})");
    EXPECT_EQ(me->m_i64Id, 1234567890123) << "members of another type are not read";
    EXPECT_EQ(me->m_sName, "Ann");
    EXPECT_EQ(me->m_sEmail, "a@b.org");
    // Twenty nines are more than a signed 64-bit number holds (its largest has 19 digits). The old
    // id has to survive; a clamped or wrapped value would fail here.
    facebook()->OnGetResponse(FBACTION_REQ_MYINFO, R"({"id":"99999999999999999999"})");
    EXPECT_EQ(me->m_i64Id, 1234567890123) << "an id out of range is not read";
    EXPECT_EQ(m_events.heard.size(), 3u) << "answers that add nothing are still reported";
}

TEST_F(Facebook, TheFriendsAnswerReplacesTheFriendIdsAndRecordsEachFriend) {
    // The old id 5 is planted so that the comparison below tells replacing the list from appending
    // to it.
    sns()->m_vFriendIDs = {5};
    facebook()->OnGetResponse(FBACTION_REQ_FRIENDINFO,
                              R"({"data":[{"id":"11","name":"Bo"},{"id":"12","name":"Cy"},3]})");
    // The bare 3 is no object but still takes a place, with id 0, so the list is as long as the
    // data array.
    EXPECT_EQ(sns()->m_vFriendIDs, (std::vector<int64_t>{11, 12, 0}));
    CUser* bo = sns()->m_mapPluginUsers.at(11);
    ASSERT_NE(bo, nullptr);
    EXPECT_EQ(bo->m_iUType, 0);
    EXPECT_EQ(bo->m_sName, "Bo");

    facebook()->OnGetResponse(FBACTION_REQ_FRIENDINFO, "not json");
    EXPECT_TRUE(sns()->m_vFriendIDs.empty()) << "the list is emptied all the same";
}

TEST_F(Facebook, InvitableFriendsAreTheFirstHundredWithNamesCutAtACharacter) {
    // 250 entries of 20 letters go beyond both limits at once: the list stops at 100 and each name
    // at 15 bytes.
    facebook()->OnGetResponse(FBACTION_REQ_ALLFRIENDS, invitable(250, "ABCDEFGHIJKLMNOPQRST").c_str());
    ASSERT_EQ(sns()->m_vInviteUsers.size(), 100u);
    CUser* first = sns()->m_vInviteUsers.at(0);
    EXPECT_EQ(first->m_sFacebookID, "f0");
    EXPECT_EQ(first->m_sName, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(first->m_sImg, "https://p.example.org/0.jpg");
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(
        engine::FileUtils::getInstance()->getWritablePath() + "sns_user_db"))
        << "the answer is saved";

    // 14 ASCII letters and a two-byte letter: 16 bytes, so the letter goes whole.
    facebook()->OnGetResponse(FBACTION_REQ_ALLFRIENDS, invitable(1, "ABCDEFGHIJKLMN\xC3\xA9").c_str());
    // One entry is left, not 101: a new answer replaces the invitable friends of the one before.
    ASSERT_EQ(sns()->m_vInviteUsers.size(), 1u);
    EXPECT_EQ(sns()->m_vInviteUsers.at(0)->m_sName, "ABCDEFGHIJKLMN");
}

TEST_F(Facebook, NestedMembersOfAnotherTypeAddNothingAndNeverTrip) {
    // Each element breaks the expected shape at a different depth: a numeric id with a text where
    // the picture data should be an object, a numeric picture, a plain string and a null.
    facebook()->OnGetResponse(
        FBACTION_REQ_ALLFRIENDS,
        R"({"data":[{"id":5,"name":["x"],"picture":{"data":"u"}},{"picture":7},"x",null]})");
    ASSERT_EQ(sns()->m_vInviteUsers.size(), 4u);
    for (CUser* user : sns()->m_vInviteUsers) {
        EXPECT_EQ(user->m_sFacebookID, "");
        EXPECT_EQ(user->m_sName, "");
        EXPECT_EQ(user->m_sImg, "");
    }
    // Here data is an object instead of an array. It counts as no friends, and the four users from
    // above are gone.
    facebook()->OnGetResponse(FBACTION_REQ_ALLFRIENDS, R"({"data":{"0":1}})");
    EXPECT_TRUE(sns()->m_vInviteUsers.empty());
    facebook()->OnGetResponse(FBACTION_REQ_USERINFO, "[1,2]");
    facebook()->OnGetResponse(FBACTION_REQ_TOKEN_BUSINESS, R"({"id":[],"token_for_business":{}})");
    // Four answers were handed in and four events heard, so malformed content does not hold back
    // the announcement.
    EXPECT_EQ(m_events.heard.size(), 4u);
}

TEST_F(Facebook, AMissingAnswerIsReportedOncePerLogin) {
    sns()->GetMySelf();
    // An empty text and a null pointer both count as a missing answer. Only the first of the two
    // is announced, as 9 with error -1.
    facebook()->OnGetResponse(FBACTION_REQ_FRIENDINFO, "");
    facebook()->OnGetResponse(FBACTION_REQ_ALLFRIENDS, nullptr);
    EXPECT_EQ(m_events.heard, (std::vector<std::pair<int, int>>{{9, -1}}));
    // A new login makes the manager ready to report a missing answer again, so the next empty one
    // is heard as a second event.
    facebook()->Login();
    facebook()->OnGetResponse(FBACTION_REQ_MYINFO, "");
    EXPECT_EQ(m_events.heard.back(), std::make_pair(8, -1));
    EXPECT_EQ(m_events.heard.size(), 2u);
    EXPECT_FALSE(facebook()->m_bLogining) << "an empty \"/me\" logs out";
}

TEST_F(Facebook, AnAnswerWithoutHandlingIsStillReported) {
    facebook()->OnGetResponse(FBACTION_LOGIN_SHARE, "{}");
    facebook()->OnGetResponse(FBACTION_LOGIN, "{}");
    EXPECT_EQ(m_events.heard, (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}}));
}

TEST_F(Facebook, ALoginUnderWayRefusesASecondOne) {
    facebook()->Login();
    EXPECT_TRUE(facebook()->m_bLogining);
    // The flag serves as a marker: an accepted login sets it back to false, as the end of this
    // test shows, so finding it still true proves that the second call returned early.
    sns()->setIsOffLogin(true);
    facebook()->Login();
    EXPECT_TRUE(sns()->getIsOffLogin()) << "the refused login changed nothing";
    EXPECT_TRUE(harness().log().contains("FacebookMgr::Login(void) 登陆中。。。。。return"));
    // Logging out ends the login under way; without it the third call would be refused like the
    // second.
    facebook()->Logout();
    facebook()->Login();
    EXPECT_FALSE(sns()->getIsOffLogin());
}

TEST_F(Facebook, TheBusinessTokenIsKeptButNeverLogged) {
    facebook()->OnGetResponse(FBACTION_REQ_TOKEN_BUSINESS, R"({"id":"77","token_for_business":"TOKEN-abc"})");
    // The id arrives as text and is kept as a number.
    EXPECT_EQ(facebook()->m_i64ID, 77);
    EXPECT_EQ(facebook()->m_sToken_business, "TOKEN-abc");
    for (const std::string& line : harness().log().lines()) {
        EXPECT_EQ(line.find("TOKEN-abc"), std::string::npos) << line;
    }
}

TEST_F(Facebook, AOnePlayerAnswerRenamesTheWorldPlayer) {
    CUser* player = CUser::create();
    player->m_i64Id = 123456789012;
    // The map key 4 differs from the Facebook id, so the answer can reach this player only through
    // m_i64Id.
    sns()->m_mapWorldUsers.insert(4, player);
    facebook()->OnGetResponse(FBACTION_REQ_USERINFO, R"({"id":"123456789012","name":"Dee"})");
    EXPECT_EQ(player->m_sName, "Dee");
}

// One case: the text, the limit in bytes (not characters) and the prefix expected to remain.
struct Cut {
    const char* text;
    size_t bytes;
    const char* kept;
};

class Utf8Prefix : public ::testing::TestWithParam<Cut> {};

TEST_P(Utf8Prefix, EndsAtACharacterBoundary) {
    EXPECT_EQ(utf8Prefix(GetParam().text, GetParam().bytes), GetParam().kept);
}

// In the third text the three-byte character fills bytes 3 to 5, so a limit of 4 falls back to
// "ab" while 5 keeps it. Seven bytes hold one four-byte character and not two, and one byte of a
// two-byte letter leaves nothing. The literals are split before "cd" because c and d are hex
// digits and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8Prefix,
                         ::testing::Values(Cut{"ABCDEFGHIJKLMNO", 15, "ABCDEFGHIJKLMNO"},
                                           Cut{"ABCDEFGHIJKLMNOP", 15, "ABCDEFGHIJKLMNO"},
                                           Cut{"ab\xE4\xB8\xAD"
                                               "cd",
                                               4, "ab"},
                                           Cut{"ab\xE4\xB8\xAD"
                                               "cd",
                                               5, "ab\xE4\xB8\xAD"},
                                           Cut{"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 7, "\xF0\x9F\x98\x80"},
                                           Cut{"\xC3\xA9", 1, ""}, Cut{"", 15, ""}));

}  // namespace
