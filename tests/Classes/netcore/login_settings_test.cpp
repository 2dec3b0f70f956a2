// The saved login settings: e-mail, login type and check time in the user settings, the password only
// in the private credential store, and the Facebook id bound to the installation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/storage/user_default.h"
#include "net/CCredentialStore.h"
#include "net/CSNSConfig.h"
#include "tests/Classes/netcore/netcore_fixture.h"

namespace {

using netcore_testing::NetcoreTest;

using LoginSettings = NetcoreTest;

engine::UserDefault* settings() {
    return engine::UserDefault::getInstance();
}

TEST_F(LoginSettings, SurviveARunWithThePasswordOutOfTheSettingsAndTheLog) {
    const std::string password = "p@ss w0rd&=x";
    sns()->setCacheEmail("bo@example.org");
    sns()->setCachePassword(password);
    sns()->setCacheLoginType(1);
    CSNSConfig::GetInstance()->m_lCheckUpdateTime = 1798243200L;
    CSNSConfig::GetInstance()->OnSaveSNSData();

    EXPECT_EQ(settings()->getStringForKey("sns_bSNSEmail", ""), "bo@example.org");
    EXPECT_EQ(settings()->getIntegerForKey("sns_iLoginType", 0), 1);
    EXPECT_EQ(settings()->getStringForKey("sns_lCheckUpdateTime", ""), "1798243200");
    EXPECT_EQ(settings()->getStringForKey("sns_bSNSPassword", "absent"), "absent");
    struct stat info {};
    ASSERT_EQ(::stat(CCredentialStore::PathOf("sns_bSNSPassword").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(harness().log().contains("SNSConfig::OnSaveSNSData()==========1"));

    CSNSManager::DestroyInstance();
    CSNSConfig::GetInstance()->OnLoadSNSData();
    EXPECT_EQ(sns()->getCacheEmail(), "bo@example.org");
    EXPECT_EQ(sns()->getCachePassword(), password);
    EXPECT_EQ(sns()->getCacheLoginType(), 1);
    EXPECT_EQ(CSNSConfig::GetInstance()->m_lCheckUpdateTime, 1798243200L);
    EXPECT_TRUE(harness().log().contains("CSNSConfig::OnLoadSNSData()==========1"));
    EXPECT_FALSE(harness().log().contains("p@ss"));
}

TEST_F(LoginSettings, APlainPasswordOfAnEarlierVersionMovesIntoTheStore) {
    settings()->setStringForKey("sns_bSNSPassword", "older secret");
    CSNSConfig::GetInstance()->OnLoadSNSData();
    EXPECT_EQ(sns()->getCachePassword(), "older secret");
    EXPECT_EQ(settings()->getStringForKey("sns_bSNSPassword", "absent"), "absent");
    EXPECT_EQ(CCredentialStore::Load("sns_bSNSPassword"), "older secret");
}

TEST_F(LoginSettings, AnEmptyPasswordRemovesTheSecret) {
    sns()->setCachePassword("x");
    CSNSConfig::GetInstance()->OnSaveSNSData();
    sns()->setCachePassword("");
    CSNSConfig::GetInstance()->OnSaveSNSData();
    struct stat info {};
    EXPECT_NE(::stat(CCredentialStore::PathOf("sns_bSNSPassword").c_str(), &info), 0);
    CSNSConfig::GetInstance()->OnLoadSNSData();
    EXPECT_EQ(sns()->getCachePassword(), "");
}

TEST_F(LoginSettings, NothingSavedLoadsTheDefaults) {
    CSNSConfig::GetInstance()->OnLoadSNSData();
    EXPECT_EQ(sns()->getCacheEmail(), "");
    EXPECT_EQ(sns()->getCachePassword(), "");
    EXPECT_EQ(sns()->getCacheLoginType(), 0);
    EXPECT_EQ(CSNSConfig::GetInstance()->m_lCheckUpdateTime, 0);
}

TEST_F(LoginSettings, TheFirstPositiveFacebookIdIsBound) {
    CSNSConfig* config = CSNSConfig::GetInstance();
    EXPECT_TRUE(config->BindFacebookID(0)) << "nothing bound yet equals 0";
    EXPECT_EQ(config->m_i64BindFacebookID, 0);
    const struct {
        int64_t id;
        bool bound;
    } calls[] = {{5, true}, {5, true}, {7, false}, {-1, false}};
    for (const auto& call : calls) EXPECT_EQ(config->BindFacebookID(call.id), call.bound) << call.id;
    EXPECT_EQ(config->m_i64BindFacebookID, 5);
    EXPECT_EQ(settings()->getStringForKey("sns_i64BindFacebookID", ""), "5");

    CSNSConfig::DestroyInstance();
    EXPECT_EQ(CSNSConfig::GetInstance()->m_i64BindFacebookID, 0);
    CSNSConfig::GetInstance()->Init();
    EXPECT_EQ(CSNSConfig::GetInstance()->m_i64BindFacebookID, 5);
}

}  // namespace
