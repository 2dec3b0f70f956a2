/*
 * Checks that values stored through UserDefault come back after the database is closed and opened
 * again, and that damage to the file, its folder or the process's resources is survived with the
 * expected loss. Each test works in a fresh temporary folder: `reopen()` closes the database and
 * the next `settings()` call works with a new instance, so what is read then comes from disk. The
 * damage tests share one path: store or plant data, close, alter the file, then use the settings
 * and look at the values, the log and the folder.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <string>

#include "engine/storage/file_utils.h"
#include "engine/storage/sqlite_db.h"
#include "engine/storage/user_default.h"
#include "temp_dir.h"
#include "tests/support/log_capture.h"

namespace {

using engine::FileUtils;
using engine::UserDefault;
using storage_test::listFolder;
using storage_test::readFile;
using storage_test::TempDir;
using storage_test::writeFile;

// Takes every file descriptor the process has left (its limit lowered, so that they are few) while
// it lives.
class AllDescriptorsTaken {
  public:
    // Saves the old limit, lowers it, then opens /dev/null until open() fails. From then on,
    // opening a file fails in this process until the destructor has closed the descriptors and put
    // the limit back.
    AllDescriptorsTaken() {
        ::getrlimit(RLIMIT_NOFILE, &m_limit);
        rlimit few = m_limit;
        // Lowers the soft limit and leaves a limit already below 256 as it is, so 1024 becomes 256
        // while 100 stays 100. Without this the loop below might have to open a very large number
        // of descriptors.
        few.rlim_cur = std::min<rlim_t>(m_limit.rlim_cur, 256);
        ::setrlimit(RLIMIT_NOFILE, &few);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) m_taken.push_back(fd);
    }
    ~AllDescriptorsTaken() {
        for (int fd : m_taken) ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_limit);
    }
    // A copy would close the same descriptor numbers a second time, by when they may belong to
    // other files.
    AllDescriptorsTaken(const AllDescriptorsTaken&) = delete;
    AllDescriptorsTaken& operator=(const AllDescriptorsTaken&) = delete;

  private:
    rlimit m_limit{};
    std::vector<int> m_taken;
};

// Settings in a fresh writable folder; every test starts and ends with the database closed.
class UserDefaultTest : public ::testing::Test {
  protected:
    // An empty path means that the temporary folder could not be made. The old instance goes
    // before the path is set, so that a database left open by earlier code cannot serve this test
    // from another folder.
    void SetUp() override {
        ASSERT_FALSE(m_dir.path().empty());
        UserDefault::destroyInstance();
        ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(m_dir.path()));
    }
    // Runs before the fixture's members are destroyed, so the database is closed by the time m_dir
    // removes its folder.
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }
    static UserDefault* settings() { return UserDefault::getInstance(); }
    // Does just the closing half; the opening happens when the settings are next used. Tests
    // therefore also call it before they change the file on disk.
    static void reopen() { UserDefault::destroyInstance(); }

    // Must stay declared before m_database, whose initialiser uses it.
    TempDir m_dir;
    std::string m_database = m_dir / "UserDefault.sqlite";
};

// With no default passed, the getters fall back to 0, false and the empty string.
TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaultOfEachType) {
    EXPECT_EQ(settings()->getIntegerForKey("none", 7), 7);
    EXPECT_EQ(settings()->getIntegerForKey("none"), 0);
    EXPECT_TRUE(settings()->getBoolForKey("none", true));
    EXPECT_FALSE(settings()->getBoolForKey("none"));
    EXPECT_EQ(settings()->getFloatForKey("none", 2.5f), 2.5f);
    EXPECT_EQ(settings()->getDoubleForKey("none", -1.25), -1.25);
    EXPECT_EQ(settings()->getStringForKey("none", "fallback"), "fallback");
    EXPECT_EQ(settings()->getStringForKey("none"), "");
}

TEST_F(UserDefaultTest, EveryTypeSurvivesClosingAndReopening) {
    // Quotes, SQL text, a zero byte and non-ASCII bytes in one value: it comes back whole only if
    // it is neither pasted into a statement nor cut at the zero byte. The '\0' is added as a char
    // because a string literal holding it would end there.
    const std::string awkward =
        std::string("it's \"quoted\"'); DROP TABLE settings; --") + '\0' + "tail \xe4\xb8\xad";
    ASSERT_TRUE(settings()->setIntegerForKey("coins", INT_MIN));
    ASSERT_TRUE(settings()->setIntegerForKey("best", INT_MAX));
    ASSERT_TRUE(settings()->setBoolForKey("music", true));
    ASSERT_TRUE(settings()->setBoolForKey("sound", false));
    ASSERT_TRUE(settings()->setFloatForKey("speed", 0.1f));
    ASSERT_TRUE(settings()->setDoubleForKey("ratio", 1e-300));
    ASSERT_TRUE(settings()->setStringForKey("name", awkward));
    ASSERT_TRUE(settings()->setStringForKey("key with ' and ?", "odd key"));
    settings()->flush();
    reopen();

    // The defaults passed here differ from the stored values, so a lost key cannot pass for a
    // stored one; the same goes for the two booleans below, whose defaults are the opposite of
    // what was set.
    EXPECT_EQ(settings()->getIntegerForKey("coins", 1), INT_MIN);
    EXPECT_EQ(settings()->getIntegerForKey("best"), INT_MAX);
    EXPECT_TRUE(settings()->getBoolForKey("music", false));
    EXPECT_FALSE(settings()->getBoolForKey("sound", true));
    // Compared exactly, without a tolerance: storing a float must not change it.
    EXPECT_EQ(settings()->getFloatForKey("speed"), 0.1f);
    EXPECT_EQ(settings()->getDoubleForKey("ratio"), 1e-300);
    EXPECT_EQ(settings()->getStringForKey("name"), awkward);
    EXPECT_EQ(settings()->getStringForKey("key with ' and ?"), "odd key");
    EXPECT_EQ(settings()->getDatabasePath(), m_database);
    // Taken while the database is open, so this also shows that no journal or set-aside copy lies
    // beside it.
    EXPECT_EQ(listFolder(m_dir.path()), std::vector<std::string>{"UserDefault.sqlite"});
}

TEST_F(UserDefaultTest, OverwritingAndDeletingReplaceTheValue) {
    ASSERT_TRUE(settings()->setIntegerForKey("level", 3));
    ASSERT_TRUE(settings()->setIntegerForKey("level", 4));
    EXPECT_EQ(settings()->getIntegerForKey("level"), 4);
    ASSERT_TRUE(settings()->deleteValueForKey("level"));
    EXPECT_EQ(settings()->getIntegerForKey("level", -1), -1);
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(settings()->deleteValueForKey("never set"));
}

TEST_F(UserDefaultTest, AValueOfAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(settings()->setIntegerForKey("int", 1));
    ASSERT_TRUE(settings()->setFloatForKey("float", 1.5f));
    ASSERT_TRUE(settings()->setStringForKey("string", "1"));
    testing_support::LogCapture log;
    // Asked with both defaults, because one call could not tell the default from a stored 1
    // converted to true. The other defaults likewise differ from what a conversion would give,
    // such as 9 against 1.5 or "1".
    EXPECT_TRUE(settings()->getBoolForKey("int", true));
    EXPECT_FALSE(settings()->getBoolForKey("int", false));
    EXPECT_EQ(settings()->getStringForKey("int", "d"), "d");
    EXPECT_EQ(settings()->getDoubleForKey("float", 9.0), 9.0);
    EXPECT_EQ(settings()->getIntegerForKey("float", 9), 9);
    EXPECT_EQ(settings()->getIntegerForKey("string", 9), 9);
    EXPECT_TRUE(log.contains("key 'int' holds type int, not bool"));

    // Setting with another type replaces the value and its type.
    ASSERT_TRUE(settings()->setStringForKey("int", "now text"));
    EXPECT_EQ(settings()->getStringForKey("int"), "now text");
    EXPECT_EQ(settings()->getIntegerForKey("int", 5), 5);
}

TEST_F(UserDefaultTest, OpensInTheWritablePathOfItsFirstUse) {
    TempDir later;
    // Getting the instance does not open the database yet: the path is changed after this line,
    // and the file still lands in `later`.
    UserDefault* created = settings();
    ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(later.path()));
    ASSERT_TRUE(created->setIntegerForKey("k", 1));
    EXPECT_EQ(created->getDatabasePath(), later / "UserDefault.sqlite");
    EXPECT_TRUE(listFolder(m_dir.path()).empty());

    // Once open, it stays where it is until it is closed.
    ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(m_dir.path()));
    ASSERT_TRUE(settings()->setIntegerForKey("k", 2));
    EXPECT_TRUE(listFolder(m_dir.path()).empty());
    reopen();
    // The value 2 went to the database in `later`. After closing, the writable path is m_dir,
    // where a new database without the key is opened.
    EXPECT_EQ(settings()->getIntegerForKey("k", -1), -1);
}

// The fork comes before this test's first use of the settings, so parent and child each open their
// own connection; an SQLite connection must not be carried across a fork.
TEST_F(UserDefaultTest, ASetIsOnDiskWhenItReturns) {
    // The child leaves without any exit handlers or destructors right after the set.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The result travels in the exit status, since a failed check in the child's copy of the
        // test would not be seen by the parent.
        bool stored = UserDefault::getInstance()->setIntegerForKey("highscore", 4242) &&
                      UserDefault::getInstance()->setStringForKey("player", "ann");
        ::_exit(stored ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only when the child ended by itself and not by a signal, so
    // this is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(settings()->getIntegerForKey("highscore"), 4242);
    EXPECT_EQ(settings()->getStringForKey("player"), "ann");
}

TEST_F(UserDefaultTest, GarbageInPlaceOfTheDatabaseIsSetAside) {
    const std::string garbage(3000, 'G');
    // Two rounds show the numbering: the first file becomes ".corrupt-1", and as that one is still
    // there, the second becomes ".corrupt-2" and does not overwrite it.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Closes the database of the round before, so that the garbage replaces a file that is not
        // in use and the next call has to open it afresh.
        reopen();
        writeFile(m_database, garbage);
        testing_support::LogCapture log;
        ASSERT_TRUE(settings()->setIntegerForKey("after", round));
        EXPECT_EQ(settings()->getIntegerForKey("after"), round);

        std::string aside = m_database + ".corrupt-" + std::to_string(round);
        EXPECT_TRUE(log.contains("moved aside to " + aside));
        EXPECT_EQ(readFile(aside), garbage);
    }
    reopen();
    EXPECT_EQ(settings()->getIntegerForKey("after"), 2);
}

TEST_F(UserDefaultTest, DamagedPagesBehindAValidHeaderAreSetAside) {
    // 200 values of 100 bytes make at least 20,000 bytes, more than the 12,288 that the damage
    // below needs.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(settings()->setStringForKey("key" + std::to_string(i), std::string(100, 'v')));
    }
    reopen();
    std::string content = readFile(m_database);
    ASSERT_GT(content.size(), 3 * 4096u);
    // Overwrites bytes 4096 to 12287 and leaves the header before them intact, so the file still
    // looks like a database at its start. The pattern is the low byte of i * 7: 0 at 4096, 7 at
    // 4097, 14 at 4098.
    for (size_t i = 4096; i < 3 * 4096; ++i) content[i] = static_cast<char>(i * 7);
    writeFile(m_database, content);

    testing_support::LogCapture log;
    // Here a read is the first use after the damage, so finding and setting aside a bad file does
    // not depend on a write.
    EXPECT_EQ(settings()->getStringForKey("key1", "gone"), "gone");
    EXPECT_TRUE(log.contains("moved aside"));
    ASSERT_TRUE(settings()->setIntegerForKey("fresh", 1));
    EXPECT_EQ(settings()->getIntegerForKey("fresh"), 1);
}

// The keys of a settings database are found through its index; an index entry whose key is damaged
// passes SQLite's quick check, yet makes a set add a second row that reads never find.
TEST_F(UserDefaultTest, AnIndexThatDisagreesWithTheValuesIsRebuiltAndKeepsThem) {
    ASSERT_TRUE(settings()->setIntegerForKey("coins", 120));
    ASSERT_TRUE(settings()->setStringForKey("name", "player"));
    ASSERT_TRUE(settings()->setDoubleForKey("time", 1.5));
    reopen();
    sqlite3_int64 indexPage = 0, pageSize = 0;
    {
        // The inner scope closes this second connection before the file is read and rewritten as
        // plain bytes.
        engine::SqliteDatabase db;
        ASSERT_EQ(db.open(m_database), SQLITE_OK);
        engine::SqliteStatement root(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
        ASSERT_TRUE(root.step());
        indexPage = root.columnInt64(0);
        engine::SqliteStatement size(db, "PRAGMA page_size");
        ASSERT_TRUE(size.step());
        pageSize = size.columnInt64(0);
    }
    std::string content = readFile(m_database);
    // SQLite counts pages from 1, so page n starts at (n - 1) * pageSize: with 4096-byte pages,
    // root page 3 would start at byte 8192.
    const size_t page = static_cast<size_t>((indexPage - 1) * pageSize);
    const size_t key = content.find("name", page);
    // The search runs on to the end of the file, so a hit must also lie within the index page;
    // otherwise the damage would fall on another page. If nothing is found, npos fails this check
    // as well.
    ASSERT_LT(key, page + static_cast<size_t>(pageSize)) << "the index holds the key";
    // One byte changes and no length does, so the page keeps its structure. Byte 8 sorts before
    // letters, so the entry between "coins" and "time" is now smaller than both, and a search for
    // "coins" that meets it turns the wrong way.
    content[key] = '\x08';
    writeFile(m_database, content);

    testing_support::LogCapture log;
    ASSERT_TRUE(settings()->setIntegerForKey("coins", 7));
    // Had the set added a second row for "coins", the read could still find the old 120.
    EXPECT_EQ(settings()->getIntegerForKey("coins"), 7);
    EXPECT_EQ(settings()->getStringForKey("name"), "player");
    EXPECT_TRUE(log.contains("rebuilt"));
    // Setting the file aside would also give a working database, but without "name" and "time";
    // the repair has to keep them.
    EXPECT_FALSE(log.contains("moved aside"));
    reopen();
    EXPECT_EQ(settings()->getIntegerForKey("coins"), 7);
    EXPECT_DOUBLE_EQ(settings()->getDoubleForKey("time"), 1.5);
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheDatabaseIsSetAside) {
    ASSERT_EQ(::mkdir(m_database.c_str(), 0755), 0);
    testing_support::LogCapture log;
    ASSERT_TRUE(settings()->setBoolForKey("ok", true));
    EXPECT_TRUE(settings()->getBoolForKey("ok"));
    EXPECT_TRUE(log.contains("moved aside"));
    struct stat info {};
    // The folder gets the same numbered name as a damaged file would, and is still a folder
    // afterwards.
    EXPECT_EQ(::stat((m_database + ".corrupt-1").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}

TEST_F(UserDefaultTest, WithoutAFolderSetsFailAndGetsGiveDefaults) {
    std::string gone = m_dir / "gone";
    ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(gone));
    // That rmdir() succeeds shows that setWritablePath() made the folder; it is taken away again
    // before the settings are first used.
    ASSERT_EQ(::rmdir(gone.c_str()), 0);
    testing_support::LogCapture log;
    EXPECT_FALSE(settings()->setIntegerForKey("k", 1));
    EXPECT_EQ(settings()->getIntegerForKey("k", 9), 9);
    // The database path stays empty as long as no database could be opened.
    EXPECT_EQ(settings()->getDatabasePath(), "");
    EXPECT_TRUE(log.contains("cannot open"));

    // The folder coming back is enough: the next use opens the database.
    ASSERT_EQ(::mkdir(gone.c_str(), 0755), 0);
    EXPECT_TRUE(settings()->setIntegerForKey("k", 1));
    EXPECT_EQ(settings()->getIntegerForKey("k", 9), 1);
}

TEST_F(UserDefaultTest, AReadTellsASettingsStoreThatCannotBeReadFromAnAbsentKey) {
    std::string gone = m_dir / "gone";
    ASSERT_TRUE(FileUtils::getInstance()->setWritablePath(gone));
    ASSERT_EQ(::rmdir(gone.c_str()), 0);
    int value = 0;
    // The result tells whether the store could be read, and `value` receives the default in both
    // cases. Here it is false with 9; once the folder is back, the same absent key gives true with
    // 9.
    EXPECT_FALSE(settings()->readIntegerForKey("k", value, 9)) << "nothing could be read";
    EXPECT_EQ(value, 9);

    ASSERT_EQ(::mkdir(gone.c_str(), 0755), 0);
    EXPECT_TRUE(settings()->readIntegerForKey("k", value, 9)) << "read, and absent";
    EXPECT_EQ(value, 9);
    ASSERT_TRUE(settings()->setIntegerForKey("k", 1));
    EXPECT_TRUE(settings()->readIntegerForKey("k", value, 9));
    EXPECT_EQ(value, 1);
}

// A process out of file descriptors cannot open the settings for a while; that says nothing of the
// file, which stays where it is with every value, whether it was open already or not yet.
TEST_F(UserDefaultTest, RunningOutOfFileDescriptorsKeepsTheSettings) {
    for (const bool openBefore : {true, false}) {
        SCOPED_TRACE(openBefore ? "open before" : "opened while out");
        reopen();
        ASSERT_TRUE(settings()->setIntegerForKey("coins", 120));
        if (!openBefore) reopen();
        // Both start with values that the checks below reject, so a call that did not take place
        // cannot pass.
        bool stored = true;
        int coins = 0;
        {
            // Checks report once descriptors are back: a failing one needs some to print.
            AllDescriptorsTaken taken;
            stored = settings()->setIntegerForKey("lives", 5);
            coins = settings()->getIntegerForKey("coins", -1);
        }
        EXPECT_FALSE(stored);
        // A database that was open can still be read without a new descriptor, which gives 120;
        // one that was closed cannot be opened, which gives the default -1. The set fails in both
        // cases.
        EXPECT_EQ(coins, openBefore ? 120 : -1);
        // A failed open must not be taken for a damaged file: no ".corrupt" name may appear.
        EXPECT_EQ(listFolder(m_dir.path()), std::vector<std::string>{"UserDefault.sqlite"});
        EXPECT_TRUE(settings()->setIntegerForKey("lives", 5));
        reopen();
        EXPECT_EQ(settings()->getIntegerForKey("coins"), 120);
        EXPECT_EQ(settings()->getIntegerForKey("lives"), 5);
        // Clears the key for the second round, whose check of 5 must rest on its own set.
        ASSERT_TRUE(settings()->deleteValueForKey("lives"));
    }
}

}  // namespace
