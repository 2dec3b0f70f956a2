// The saved login settings: e-mail, login type and check time in the user settings, the password only
// in the private credential store, and the Facebook id bound to the installation.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/user_default.h"
#include "net/CCredentialStore.h"
#include "net/CSNSConfig.h"
#include "tests/Classes/netcore/netcore_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using netcore_testing::NetcoreTest;

using LoginSettings = NetcoreTest;

engine::UserDefault* settings() {
    return engine::UserDefault::getInstance();
}

TEST_F(LoginSettings, SurviveARunWithThePasswordOutOfTheSettingsAndTheLog) {
    // The password holds a space and the characters & and =, so a store that treated it as form or
    // settings text would not give it back unchanged.
    const std::string password = "p@ss w0rd&=x";
    sns()->setCacheEmail("bo@example.org");
    sns()->setCachePassword(password);
    sns()->setCacheLoginType(1);
    CSNSConfig::GetInstance()->m_lCheckUpdateTime = 1798243200L;
    CSNSConfig::GetInstance()->OnSaveSNSData();

    EXPECT_EQ(settings()->getStringForKey("sns_bSNSEmail", ""), "bo@example.org");
    EXPECT_EQ(settings()->getIntegerForKey("sns_iLoginType", 0), 1);
    // The check time is kept as decimal text, unlike the login type, which is an integer setting.
    EXPECT_EQ(settings()->getStringForKey("sns_lCheckUpdateTime", ""), "1798243200");
    // The default "absent" comes back only if the key does not exist; an empty default could not
    // tell a missing entry from an empty one.
    EXPECT_EQ(settings()->getStringForKey("sns_bSNSPassword", "absent"), "absent");
    struct stat info {};
    ASSERT_EQ(::stat(CCredentialStore::PathOf("sns_bSNSPassword").c_str(), &info), 0);
    // Only the permission bits are compared: the owner may read and write, nobody else has access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_TRUE(harness().log().contains("SNSConfig::OnSaveSNSData()==========1"));

    // Destroying the manager drops the values held in memory, so what is read below has to come
    // from the saved data.
    CSNSManager::DestroyInstance();
    CSNSConfig::GetInstance()->OnLoadSNSData();
    EXPECT_EQ(sns()->getCacheEmail(), "bo@example.org");
    EXPECT_EQ(sns()->getCachePassword(), password);
    EXPECT_EQ(sns()->getCacheLoginType(), 1);
    EXPECT_EQ(CSNSConfig::GetInstance()->m_lCheckUpdateTime, 1798243200L);
    EXPECT_TRUE(harness().log().contains("CSNSConfig::OnLoadSNSData()==========1"));
    // Checked after both the save and the load, so neither direction may write the password to the
    // log.
    EXPECT_FALSE(harness().log().contains("p@ss"));
}

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string, not an
// error.
std::string contentOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST_F(LoginSettings, ThePasswordFileIsSealedUnderAKeyKeptOutsideTheWritableFolder) {
    ASSERT_TRUE(CCredentialStore::Save("sns_bSNSPassword", "hunter2-secret"));
    const std::string sealed = contentOf(CCredentialStore::PathOf("sns_bSNSPassword"));
    EXPECT_EQ(sealed.find("hunter2"), std::string::npos);
    const std::string keyFolder = CCredentialStore::GetKeyFolder();
    // A search from the back that starts at position 0 can match only at the very beginning, so 0
    // would mean that the key folder lies inside the writable one.
    EXPECT_NE(keyFolder.rfind(harness().writable().path(), 0), 0u) << "the key is not beside the data";
    struct stat info {};
    ASSERT_EQ(::stat((keyFolder + "credential.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(CCredentialStore::Load("sns_bSNSPassword"), "hunter2-secret");
}

TEST_F(LoginSettings, AnAlteredMovedOrKeylessSecretReadsAsNone) {
    ASSERT_TRUE(CCredentialStore::Save("sns_bSNSPassword", "hunter2-secret"));
    const std::string path = CCredentialStore::PathOf("sns_bSNSPassword");
    const std::string sealed = contentOf(path);

    std::string altered = sealed;
    // One flipped bit in the middle of the file must be enough: the load gives nothing back rather
    // than a damaged password.
    altered[altered.size() / 2] ^= 1;
    // The temporary stream is closed at the end of this statement, so the bytes are on file before
    // the load on the next line.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << altered;
    EXPECT_EQ(CCredentialStore::Load("sns_bSNSPassword"), "");

    // The unchanged bytes under another name also read as nothing, so a sealed file cannot stand
    // in for a different secret.
    std::ofstream(CCredentialStore::PathOf("other"), std::ios::binary) << sealed;
    EXPECT_EQ(CCredentialStore::Load("other"), "") << "a secret is bound to its name";

    // The intact content is put back first, so that the next failure can come only from the
    // changed key folder.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << sealed;
    testing_support::TempDir otherKeys;
    CCredentialStore::SetKeyFolder(otherKeys.path());
    EXPECT_EQ(CCredentialStore::Load("sns_bSNSPassword"), "") << "without its key the file is unreadable";
    EXPECT_FALSE(harness().log().contains("hunter2"));
}

// Game processes saving their first secrets at the same moment each make a key: they must all seal
// under the one that lands first, or some of the secrets never open again.
TEST_F(LoginSettings, SecretsSavedAtOnceBeforeThereWasAKeyAllOpen) {
    testing_support::TempDir keys;
    // The folder itself does not exist yet, so the writers compete for making it as well as the
    // key.
    CCredentialStore::SetKeyFolder(keys.path() + "made-by-the-first-save");
    constexpr int kWriters = 8;
    // Each writer counts itself in and then waits until all eight are there, which brings the
    // first saves as close together as possible.
    std::atomic<int> ready{0};
    // The elements are char and not bool because vector<bool> packs its values into shared bytes,
    // and threads writing neighbouring elements would then race.
    std::vector<char> saved(kWriters, 0);
    std::vector<std::thread> writers;
    for (int i = 0; i < kWriters; ++i) {
        // The number is captured by value, since the loop changes it while the threads run. The
        // rest is captured by reference and outlives the threads, which are joined below.
        writers.emplace_back([&, i] {
            ++ready;
            while (ready.load() < kWriters) std::this_thread::yield();
            saved[i] = CCredentialStore::Save("writer" + std::to_string(i), "secret " + std::to_string(i));
        });
    }
    // The results may be read only after every writer has ended.
    for (std::thread& writer : writers) writer.join();
    for (int i = 0; i < kWriters; ++i) {
        EXPECT_TRUE(saved[i]) << "writer " << i;
        EXPECT_EQ(CCredentialStore::Load("writer" + std::to_string(i)), "secret " + std::to_string(i));
    }
}

TEST_F(LoginSettings, AKeyFileCutShortIsMadeAgainAtTheNextSave) {
    // Five bytes stand where a key of 32 is expected. The save has to replace them, as the size at
    // the end shows, instead of sealing with them or giving up.
    std::ofstream(CCredentialStore::GetKeyFolder() + "credential.key", std::ios::binary) << "short";
    EXPECT_TRUE(CCredentialStore::Save("sns_bSNSPassword", "hunter2-secret"));
    EXPECT_EQ(CCredentialStore::Load("sns_bSNSPassword"), "hunter2-secret");
    EXPECT_EQ(contentOf(CCredentialStore::GetKeyFolder() + "credential.key").size(), 32u);
}

TEST_F(LoginSettings, APlainPasswordOfAnEarlierVersionMovesIntoTheStore) {
    // The plain password lies in the settings under the same name the store uses. A single load
    // hands it to the manager, writes it to the store and removes the setting.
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
    // The file has to be gone, not just empty, so stat must fail.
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
    // The first 5 is bound and the second matches it; 7 and -1 differ from the bound id and are
    // refused without replacing it.
    const struct {
        int64_t id;
        bool bound;
    } calls[] = {{5, true}, {5, true}, {7, false}, {-1, false}};
    for (const auto& call : calls) EXPECT_EQ(config->BindFacebookID(call.id), call.bound) << call.id;
    EXPECT_EQ(config->m_i64BindFacebookID, 5);
    // Binding writes the setting by itself; no OnSaveSNSData is called here.
    EXPECT_EQ(settings()->getStringForKey("sns_i64BindFacebookID", ""), "5");

    CSNSConfig::DestroyInstance();
    // A fresh instance knows no bound id until Init reads the setting.
    EXPECT_EQ(CSNSConfig::GetInstance()->m_i64BindFacebookID, 0);
    CSNSConfig::GetInstance()->Init();
    EXPECT_EQ(CSNSConfig::GetInstance()->m_i64BindFacebookID, 5);
}

}  // namespace
