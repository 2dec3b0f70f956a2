// The account state of CSNSManager: its defaults, the records of other players, the start of the
// services and the relay of Facebook events to the network observers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/file_utils.h"
#include "net/CHttpClient.h"
#include "net/CUser.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;

using Records = NetcoreTest;

// Pins the values a manager has before InitSNS runs. The phone type 3 and channel type 1003 differ
// from the 2 and 1000 expected after InitSNS, so the next test can tell that the call really set
// them.
TEST_F(Records, AFreshManagerStartsLoggedOutInTestModeOnTheDefaultTypes) {
    EXPECT_FALSE(sns()->getIsLogined());
    EXPECT_FALSE(sns()->getIsFBLogined());
    EXPECT_FALSE(sns()->getIsOffLogin());
    EXPECT_FALSE(sns()->getIsActionAutoLogin());
    EXPECT_TRUE(sns()->getIsTest());
    EXPECT_EQ(sns()->getPTCODE(), "");
    EXPECT_EQ(sns()->getPhoneType(), 3);
    EXPECT_EQ(sns()->getAPPChannelType(), 1003);
    EXPECT_EQ(sns()->getUploadStatus(), 0);
    EXPECT_EQ(sns()->getLoginedStatus(), 0);
    EXPECT_EQ(sns()->getCacheLoginType(), 0);
}

// The flag selects the channel: true leads to the alternative host, false back to the main one.
// Each host is a server of its own with its own address, so a mix-up of the two would show in
// GetServerAddress.
TEST_F(Records, InitSnsPicksTheChannelAndTheTypesThatRequestsCarry) {
    testing_support::HttpServer alternative;
    CServiceHost::SetHost(CServiceHost::ALTERNATIVE, alternative.url(""));
    sns()->InitSNS("20150630QMTX", true);
    EXPECT_EQ(sns()->getPTCODE(), "20150630QMTX");
    EXPECT_EQ(sns()->getPhoneType(), 2);
    EXPECT_EQ(sns()->getAPPChannelType(), 1000);
    EXPECT_EQ(network()->GetNetChannel(), ENM_NET_CHANNEL_ALTERNATIVE);
    EXPECT_EQ(network()->GetServerAddress(), alternative.url("/services/"));
    EXPECT_TRUE(harness().log().contains("CSNSManager::InitSNS 初始化成功!!"));

    sns()->InitSNS("20150630QMTX", false);
    EXPECT_EQ(network()->GetNetChannel(), ENM_NET_CHANNEL_MAIN);
    EXPECT_EQ(network()->GetServerAddress(), m_server.url("/services/"));
    EXPECT_EQ(CHttpClient::getInstance()->getTimeoutForRead(), 15);
}

// Asking for an unknown key makes the record and asking again returns the same pointer, so the two
// keys 5 and 6 leave two entries however often they are looked up.
TEST_F(Records, PlayersAreMadeOnceByTheirKeyAndCanBeForgotten) {
    CUser* five = sns()->GetUserByUID(5);
    EXPECT_EQ(sns()->GetUserByUID(5), five);
    EXPECT_EQ(five->m_iUID, 5);
    EXPECT_NE(sns()->GetUserByUID(6), five);
    EXPECT_EQ(sns()->m_mapUsers.size(), 2u);
    sns()->RemoveUser(five);
    EXPECT_EQ(sns()->m_mapUsers.size(), 1u);
    sns()->RemoveUsers();
    EXPECT_TRUE(sns()->m_mapUsers.empty());

    // This id does not fit in 32 bits: cut down it would become 1410065409, so the comparison also
    // guards the full width of the key.
    CUser* friendRecord = sns()->GetPluginUserBy64ID(10000000001LL);
    EXPECT_EQ(friendRecord->m_i64Id, 10000000001LL);
    EXPECT_EQ(sns()->GetPluginUserBy64ID(10000000001LL), friendRecord);
    sns()->GetPluginUserBy64ID(7);
    // The ids come back in ascending order, not in the order of asking: 7 was requested last but
    // is listed first.
    EXPECT_EQ(sns()->GetPluginUser64IDs(), (std::vector<int64_t>{7, 10000000001LL}));
    EXPECT_EQ(sns()->GetPluginUsers().size(), 2u);
    sns()->RemovePluginUser(7);
    EXPECT_EQ(sns()->GetPluginUser64IDs(), std::vector<int64_t>{10000000001LL});
}

// Setting null is ignored and the earlier record stays in place. After a real record has been set,
// GetMySelf returns that one while GetMySelfCache still returns a different object.
TEST_F(Records, TheOwnRecordIsNeverNullAndOnlyARealRecordReplacesIt) {
    CUser* me = sns()->GetMySelf();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(sns()->GetMySelf(), me);
    sns()->SetMySelf(nullptr);
    EXPECT_EQ(sns()->GetMySelf(), me);
    CUser* other = CUser::create();
    sns()->SetMySelf(other);
    EXPECT_EQ(sns()->GetMySelf(), other);
    EXPECT_NE(sns()->GetMySelfCache(), other);
}

TEST_F(Records, PicturePathsStayInTheWritableFolder) {
    const std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(CSNSManager::GetPhotoPathById("123"), folder + "zuvo_sns_123.jpg");
    EXPECT_EQ(CSNSManager::GetPhotoPathById("-4"), folder + "zuvo_sns_-4.jpg");
    // Each dot and slash of the id becomes an underscore, so the id cannot lead out of the folder.
    // The six characters of "../../" give six underscores after the one that ends the prefix,
    // while the minus of "-4" is kept.
    EXPECT_EQ(CSNSManager::GetPhotoPathById("../../etc/x"), folder + "zuvo_sns_______etc_x.jpg");
    EXPECT_EQ(CSNSManager::GetPhotoUrlBy64ID(123), "https://graph.facebook.com/123/picture?type=large");
}

// A fresh own record adds nothing to the name; uid 42 is appended to it without a separator.
// Players with different positive uids therefore get different database names.
TEST_F(Records, TheDatabaseNameCarriesAPositiveUid) {
    EXPECT_EQ(sns()->GetUserDataDBName(), "sns_user_db");
    sns()->GetMySelf()->m_iUID = 42;
    EXPECT_EQ(sns()->GetUserDataDBName(), "sns_user_db42");
}

// The map keys 1 and 2 differ on purpose from the Facebook ids 9 and 8, so the rename can only
// succeed by comparing m_i64Id. The second record shows that the others are left alone.
TEST_F(Records, WorldPlayersAreRenamedByTheirFacebookId) {
    CUser* a = CUser::create();
    a->m_i64Id = 9;
    CUser* b = CUser::create();
    b->m_i64Id = 8;
    sns()->m_mapWorldUsers.insert(1, a);
    sns()->m_mapWorldUsers.insert(2, b);
    sns()->UpdateTestUserInfoBy64ID(9, "Cy");
    EXPECT_EQ(a->m_sName, "Cy");
    EXPECT_EQ(b->m_sName, "");
}

// One call of UpdateUserInfoBy64ID1 and its outcome: id and img are passed in, utype and recordId
// describe the stored player, and renamed and picture say what that player must look like
// afterwards.
struct IndexedRename {
    const char* name;
    int64_t id;
    int utype;
    int64_t recordId;
    const char* img;
    bool renamed;
    const char* picture;
};

class IndexedPlayers : public NetcoreTest, public ::testing::WithParamInterface<IndexedRename> {};

// Position 1 of the index holds uid 40, position 2 holds 0; the record of uid 40 is set up per case.
TEST_P(IndexedPlayers, AreRenamedOnlyWhenTheIndexLeadsToTheirFacebookId) {
    const IndexedRename& c = GetParam();
    // The id given to the call picks a position here, the position gives a uid, and the uid gives
    // the record. Id 1 thus leads to uid 40, whose own Facebook id must still equal the given one.
    sns()->m_vUIDIndex = {7, 40, 0};
    CUser* user = sns()->GetUserByUID(40);
    user->m_iUType = c.utype;
    user->m_i64Id = c.recordId;
    user->m_sName = "Old";
    user->m_sImg = "http://pictures.example.org/old.png";
    sns()->UpdateUserInfoBy64ID1(c.id, "New", c.img);
    EXPECT_EQ(user->m_sName, c.renamed ? "New" : "Old");
    EXPECT_EQ(user->m_sImg, c.picture);
}

// The value is 5 * 4294967296 + 1 = 21474836481. Its low 32 bits are 1, so it points at position
// 1, while the record has to match all 64 bits.
const int64_t kHighBitsAndOne = (int64_t{5} << 32) | 1;

// Types 0 and -1 are renamed, type 1 is not. In the last three cases the record does carry the
// requested id, so only the index can stop the rename: position 2 holds no uid, 3 is past the end,
// and the low bits 0xffffffff read as a signed number are -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndexedPlayers,
    ::testing::Values(
        IndexedRename{"FacebookPlayer", 1, 0, 1, "http://p.example.org/new.png", true,
                      "http://p.example.org/new.png"},
        IndexedRename{"EmptyPictureKeepsTheOld", 1, 0, 1, "", true, "http://pictures.example.org/old.png"},
        IndexedRename{"PositionFromTheLow32Bits", kHighBitsAndOne, -1, kHighBitsAndOne, "", true,
                      "http://pictures.example.org/old.png"},
        IndexedRename{"AccountPlayerStays", 1, 1, 1, "x", false, "http://pictures.example.org/old.png"},
        IndexedRename{"OtherFacebookIdStays", 1, 0, 2, "x", false, "http://pictures.example.org/old.png"},
        IndexedRename{"ZeroUidAtThePosition", 2, 0, 2, "x", false, "http://pictures.example.org/old.png"},
        IndexedRename{"PastTheIndex", 3, 0, 3, "x", false, "http://pictures.example.org/old.png"},
        IndexedRename{"NegativeLowBits", int64_t{0xffffffff}, 0, int64_t{0xffffffff}, "x", false,
                      "http://pictures.example.org/old.png"}),
    [](const ::testing::TestParamInfo<IndexedRename>& info) { return std::string(info.param.name); });

TEST_F(Records, AnIndexPositionWithoutAUidIsLoggedAndAMissingRecordIsNotMade) {
    // Id 7 lies past these two entries and is logged. Id 1 leads to uid 41, for which no record
    // was ever asked; the lookup must not create one, unlike GetUserByUID.
    sns()->m_vUIDIndex = {0, 41};
    sns()->UpdateUserInfoBy64ID1(7, "New", "");
    EXPECT_TRUE(harness().log().contains("error!! not find int64=7"));
    sns()->UpdateUserInfoBy64ID1(1, "New", "");
    EXPECT_EQ(sns()->m_mapUsers.at(41), nullptr) << "only a known player is renamed";
}

// The first argument of OnNotify arrives as param1 and the second as errcode, where 0 counts as
// success. The observers hear id 0 for all three events, so param1 is what tells them apart.
TEST_F(Records, FacebookEventsReachTheNetworkObserversAsActionZero) {
    sns()->setIsLogined(true);
    sns()->OnNotify(9, -1);
    sns()->OnNotify(8, 0);
    sns()->OnNotify(3, 0);
    ASSERT_EQ(m_recorder.ids(), (std::vector<int>{0, 0, 0}));
    const STNotifyState& failed = m_recorder.heard[0].second;
    EXPECT_FALSE(failed.success);
    EXPECT_EQ(failed.errcode, -1);
    EXPECT_EQ(failed.param1, 9);
    EXPECT_TRUE(m_recorder.heard[1].second.success);
    EXPECT_EQ(m_recorder.heard[1].second.param1, 8);
    EXPECT_EQ(m_recorder.heard[2].second.param1, 3);
    EXPECT_FALSE(sns()->getIsLogined()) << "a Facebook logout ends the service login";

    // With this flag set the event is only logged. The count stays at the three notifications
    // heard before, so nothing reached the observers.
    sns()->setIsOffLogin(true);
    sns()->OnNotify(0, 0);
    EXPECT_EQ(m_recorder.heard.size(), 3u) << "a login answer after a logout is dropped";
    EXPECT_TRUE(harness().log().contains("CSNSManager::OnNotify 取消登陆回调"));
}

// The Facebook side of the record (type, 64-bit id, text id and name) survives the reset. The uid,
// picture and scores go back to zero or empty, so the uid must be set again before the record is
// used with the service.
TEST(User, InitDataKeepsTheIdentityAndClearsTheServiceData) {
    CUser* user = CUser::create();
    user->retain();
    user->m_iUType = 0;
    user->m_i64Id = 5;
    user->m_sFacebookID = "5";
    user->m_sName = "Di";
    user->m_iUID = 9;
    user->m_sImg = "x";
    user->m_vScore[3] = 1;
    user->m_iArcadeSort = 2;
    user->initData();
    EXPECT_EQ(user->m_iUType, 0);
    EXPECT_EQ(user->m_i64Id, 5);
    EXPECT_EQ(user->m_sFacebookID, "5");
    EXPECT_EQ(user->m_sName, "Di");
    EXPECT_EQ(user->m_iUID, 0);
    EXPECT_EQ(user->m_sImg, "");
    EXPECT_EQ(user->m_vScore[3], 0);
    EXPECT_EQ(user->m_iArcadeSort, 0);
    user->release();
}

}  // namespace
