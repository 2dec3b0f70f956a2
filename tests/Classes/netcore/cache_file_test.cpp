// The user cache file "sns_user_db": what a save writes, what the next run reads back, and how a
// missing, corrupt or odd file is taken.
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <sys/stat.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "engine/storage/file_utils.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "tests/Classes/game_fixture.h"

namespace {

class CacheFile : public game_testing::GameTest {
  protected:
    static CSNSManager* sns() { return CSNSManager::GetInstance(); }
    static std::string path() { return engine::FileUtils::getInstance()->getWritablePath() + "sns_user_db"; }
    static std::string content() { return engine::FileUtils::getInstance()->getStringFromFile(path()); }
    static void write(const std::string& text) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path()));
    }
    // The next run: a fresh manager reads the file.
    static void restart() {
        CSNSManager::DestroyInstance();
        sns();
    }
    // A record of 16 elements whose arrays hold `levels` entries.
    static std::string record(int uid, int levels, int score, int rank) {
        std::string scores, ranks;
        for (int i = 0; i < levels; ++i) {
            scores += (i ? "," : "") + std::to_string(score);
            ranks += (i ? "," : "") + std::to_string(rank);
        }
        return "[" + std::to_string(uid) + R"(,9007199254740993,0,4,1,"fb","e@x","Ann","r","img",[)" + ranks +
               "],[" + scores + "],[" + ranks + "],12,30,4500]";
    }
};

TEST_F(CacheFile, BothRecordsSurviveARestartExceptTheOwnRanks) {
    CUser* me = sns()->GetMySelf();
    me->m_iUID = 31;
    me->m_i64Id = 9007199254740993LL;
    me->m_iUType = 0;
    me->m_iHeadID = 3;
    me->m_sFacebookID = "9007199254740993";
    me->m_sEmail = "bo@example.org";
    me->m_sName = "Bö \xE4\xB8\xAD";
    me->m_sReserved = "kept";
    me->m_sImg = "https://pictures.example.org/31.png";
    me->m_vScore[0] = 100;
    me->m_vScore[249] = 250;
    me->m_vFriendRank[249] = 2;
    me->m_vWorldRank[249] = 17;
    me->m_iArcadeLevel = 12;
    me->m_iArcadeScore = 4500;
    me->m_iArcadeSort = 40;
    CUser* copy = sns()->GetMySelfCache();
    copy->m_vScore[6] = 700;
    copy->m_vWorldRank[6] = 62;
    copy->m_iArcadeSort = 41;
    ASSERT_TRUE(sns()->OnSaveUserCacheData());

    restart();
    me = sns()->GetMySelf();
    EXPECT_EQ(me->m_iUID, 31);
    EXPECT_EQ(me->m_i64Id, 9007199254740993LL);
    EXPECT_EQ(me->m_iUType, 0);
    EXPECT_EQ(me->m_iHeadID, 3);
    EXPECT_EQ(me->m_sFacebookID, "9007199254740993");
    EXPECT_EQ(me->m_sEmail, "bo@example.org");
    EXPECT_EQ(me->m_sName, "Bö \xE4\xB8\xAD");
    EXPECT_EQ(me->m_sReserved, "kept");
    EXPECT_EQ(me->m_sImg, "https://pictures.example.org/31.png");
    EXPECT_EQ(me->m_vScore[0], 100);
    EXPECT_EQ(me->m_vScore[249], 250);
    EXPECT_EQ(me->m_vFriendRank[249], 2);
    EXPECT_EQ(me->m_iMaxLevel, 250);
    EXPECT_EQ(me->m_iArcadeLevel, 12);
    EXPECT_EQ(me->m_iArcadeScore, 4500);
    EXPECT_EQ(me->m_vWorldRank[249], 0) << "the own world ranks start at 0 in every run";
    EXPECT_EQ(me->m_iArcadeSort, 0);
    copy = sns()->GetMySelfCache();
    EXPECT_EQ(copy->m_vScore[6], 700);
    EXPECT_EQ(copy->m_vWorldRank[6], 62);
    EXPECT_EQ(copy->m_iArcadeSort, 41);
    EXPECT_EQ(copy->m_iMaxLevel, 7);
}

TEST_F(CacheFile, TheFileIsCompactJsonWithTheOldHighestLevelAndNoTemporaryLeft) {
    CUser* me = sns()->GetMySelf();
    me->m_iMaxLevel = 2;
    me->m_vScore[0] = 100;
    me->m_vScore[4] = 500;
    ASSERT_TRUE(sns()->OnSaveUserCacheData());
    EXPECT_EQ(me->m_iMaxLevel, 5);

    const std::string text = content();
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << text.substr(0, 80);
    rapidjson::Document document;
    document.Parse(text.c_str());
    ASSERT_TRUE(document.IsObject());
    const rapidjson::Value& mine = document["sns_user_my"];
    ASSERT_EQ(mine.Size(), 16u);
    EXPECT_EQ(mine[4].GetInt(), 2) << "element 4 holds the count from before the save";
    EXPECT_EQ(mine[11].Size(), 250u);
    EXPECT_EQ(document["sns_user_my_cache"].Size(), 16u);

    std::vector<std::string> names;
    DIR* folder = opendir(engine::FileUtils::getInstance()->getWritablePath().c_str());
    ASSERT_NE(folder, nullptr);
    while (dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.compare(0, 11, "sns_user_db") == 0) names.push_back(name);
    }
    closedir(folder);
    EXPECT_EQ(names, std::vector<std::string>{"sns_user_db"});

    restart();
    EXPECT_EQ(sns()->GetMySelf()->m_iMaxLevel, 5);
}

TEST_F(CacheFile, AFirstRunHasAnEmptyRecordAndTheFirstSaveWritesBothMembers) {
    CUser* me = sns()->GetMySelf();
    EXPECT_EQ(me->m_iUType, -1);
    EXPECT_EQ(me->m_iUID, 0);
    EXPECT_EQ(me->m_vScore[0], 0);
    EXPECT_TRUE(harness().log().contains("no user cache yet"));
    EXPECT_FALSE(harness().log().contains("GetParseError"));
    EXPECT_FALSE(sns()->OnLoadUserCacheData());
    me->m_vScore[2] = 10;
    ASSERT_TRUE(sns()->OnSaveUserCacheData());
    rapidjson::Document document;
    document.Parse(content().c_str());
    EXPECT_TRUE(document.HasMember("sns_user_my"));
    EXPECT_TRUE(document.HasMember("sns_user_my_cache"));
}

struct Damaged {
    const char* name;
    std::string text;
    bool loads;
};

class DamagedCacheFile : public CacheFile, public ::testing::WithParamInterface<Damaged> {};

TEST_P(DamagedCacheFile, LeavesTheRecordsAsTheyWere) {
    write(GetParam().text);
    restart();
    EXPECT_EQ(sns()->OnLoadUserCacheData(), GetParam().loads);
    CUser* me = sns()->GetMySelf();
    EXPECT_EQ(me->m_iUID, 0);
    EXPECT_EQ(me->m_iUType, -1);
    EXPECT_EQ(me->m_vScore[0], 0);
    EXPECT_EQ(sns()->GetMySelfCache()->m_vWorldRank[0], 0);
    // The next save writes a sound file again.
    ASSERT_TRUE(sns()->OnSaveUserCacheData());
    restart();
    EXPECT_TRUE(sns()->OnLoadUserCacheData());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedCacheFile,
    ::testing::Values(Damaged{"Empty", "", false}, Damaged{"NotJson", "sns", false},
                      Damaged{"CutShort", R"({"sns_user_my":[31,0,0,0,0,"","","Ann")", false},
                      Damaged{"ArrayRoot", "[1,2,3]", false},
                      Damaged{"MembersNotArrays", R"({"sns_user_my":5,"sns_user_my_cache":{"a":1}})", true},
                      Damaged{"NoMembers", "{}", true}),
    [](const ::testing::TestParamInfo<Damaged>& info) { return std::string(info.param.name); });

TEST_F(CacheFile, ShortRecordsFillWhatTheyHoldAndFifteenElementsLeaveTheArcadeAlone) {
    // Fifteen elements: everything up to the world ranks, no arcade values.
    std::string mine = record(8, 3, 90, 5);
    mine = mine.substr(0, mine.rfind(",12,30,4500]")) + ",12,30]";
    write(R"({"sns_user_my":)" + mine + R"(,"sns_user_my_cache":)" + record(8, 2, 60, 9) + "}");
    restart();
    CUser* me = sns()->GetMySelf();
    EXPECT_EQ(me->m_iUID, 8);
    EXPECT_EQ(me->m_i64Id, 9007199254740993LL);
    EXPECT_EQ(me->m_vScore[2], 90);
    EXPECT_EQ(me->m_vScore[3], 0);
    EXPECT_EQ(me->m_iMaxLevel, 3);
    EXPECT_EQ(me->m_iArcadeLevel, 0);
    EXPECT_EQ(me->m_iArcadeScore, 0);
    CUser* copy = sns()->GetMySelfCache();
    EXPECT_EQ(copy->m_vWorldRank[1], 9);
    EXPECT_EQ(copy->m_vWorldRank[2], 0);
    EXPECT_EQ(copy->m_iArcadeLevel, 12);
    EXPECT_EQ(copy->m_iArcadeSort, 30);
    EXPECT_EQ(copy->m_iArcadeScore, 4500);
}

TEST_F(CacheFile, ElementsOfAnotherTypeCountAsZeroOrEmpty) {
    write(R"({"sns_user_my":["31",1.5,null,"4",{},7,8,9,[],true,[1,"2",null],["5",6.5,7],[],"x",[],false]})");
    restart();
    CUser* me = sns()->GetMySelf();
    EXPECT_EQ(me->m_iUID, 0);
    EXPECT_EQ(me->m_i64Id, 0);
    EXPECT_EQ(me->m_iUType, 0);
    EXPECT_EQ(me->m_iHeadID, 0);
    EXPECT_EQ(me->m_sFacebookID, "");
    EXPECT_EQ(me->m_sName, "");
    EXPECT_EQ(me->m_vFriendRank[0], 1);
    EXPECT_EQ(me->m_vFriendRank[1], 0);
    EXPECT_EQ(me->m_vScore[2], 7);
    EXPECT_EQ(me->m_vScore[0], 0);
    EXPECT_EQ(me->m_iMaxLevel, 3);
    EXPECT_EQ(me->m_iArcadeLevel, 0);
}

TEST_F(CacheFile, AFailedSaveIsReportedAndKeepsTheRecords) {
    ASSERT_EQ(::mkdir(path().c_str(), 0700), 0) << "a folder where the file should be cannot be replaced";
    sns()->GetMySelf()->m_vScore[0] = 40;
    EXPECT_FALSE(sns()->OnSaveUserCacheData());
    EXPECT_TRUE(harness().log().contains("the cache file could not be written"));
    EXPECT_EQ(sns()->GetMySelf()->m_vScore[0], 40);
}

}  // namespace
