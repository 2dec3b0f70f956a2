/*
 * Checks on a real temporary folder how files are found and how they are written. Relative names
 * are tried in a list of roots in order, absolute ones are taken as they stand, and names climbing
 * out through ".." are refused. Writes go to a temporary beside the target and are renamed over
 * it, so the tests compare both the content and the folder listing after success and after forced
 * failures. Each fixture destroys the shared FileUtils in its tear-down, so roots and the writable
 * path do not carry over.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/storage/atomic_write.h"
#include "engine/storage/file_utils.h"
#include "temp_dir.h"
#include "tests/support/log_capture.h"

namespace {

using engine::FileUtils;
using storage_test::listFolder;
using storage_test::readFile;
using storage_test::TempDir;
using storage_test::writeFile;

// Two resource roots side by side, with a file outside both that ".." would reach.
class SearchPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Ends the set-up if there is no temporary folder, since the paths below are built from
        // it.
        ASSERT_FALSE(m_dir.path().empty());
        m_first = m_dir / "first";
        m_second = m_dir / "second";
        ASSERT_EQ(::mkdir(m_first.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir(m_second.c_str(), 0755), 0);
        ASSERT_EQ(::mkdir((m_second + "/levels").c_str(), 0755), 0);
        writeFile(m_first + "/both.txt", "first");
        writeFile(m_second + "/both.txt", "second");
        writeFile(m_second + "/levels/1.json", "level one");
        writeFile(m_first + "/..dots", "dots");
        writeFile(m_dir / "secret.txt", "outside");
        // One root is given without a closing slash and one with it; both must be stored with
        // exactly one.
        m_files->setSearchPaths({m_first, m_second + "/"});
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    TempDir m_dir;
    std::string m_first;
    std::string m_second;
    // Taken when the fixture object is built, before SetUp(). GoogleTest builds a new object for
    // each test, so the pointer does not refer to an instance destroyed by an earlier tear-down.
    FileUtils* m_files = FileUtils::getInstance();
};

TEST_F(SearchPathTest, FirstRootHoldingTheFileWins) {
    EXPECT_EQ(m_files->getSearchPaths(), (std::vector<std::string>{m_first + "/", m_second + "/"}));
    EXPECT_EQ(m_files->fullPathForFilename("both.txt"), m_first + "/both.txt");
    EXPECT_EQ(m_files->fullPathForFilename("levels/1.json"), m_second + "/levels/1.json");
    EXPECT_EQ(m_files->getStringFromFile("both.txt"), "first");

    // The second argument puts the root in front, and the same name now gives the other file: an
    // answer remembered from before the change would be wrong.
    m_files->addSearchPath(m_second, true);
    EXPECT_EQ(m_files->getSearchPaths().front(), m_second + "/");
    EXPECT_EQ(m_files->getStringFromFile("both.txt"), "second");

    // Once its folder is itself a root, secret.txt is found by its plain name, without climbing.
    m_files->addSearchPath(m_dir.path());
    EXPECT_EQ(m_files->getSearchPaths().back(), m_dir.path() + "/");
    EXPECT_EQ(m_files->getStringFromFile("secret.txt"), "outside");
}

TEST_F(SearchPathTest, MissingFilesGiveEmptyResults) {
    // Covers an absent name, a folder in the second root, the empty name, an absent absolute path
    // and an absolute folder. A folder is not a file, so it too gives the empty result.
    for (const std::string& name :
         std::vector<std::string>{"missing.txt", "levels", "", m_dir / "missing.txt", m_second}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(m_files->fullPathForFilename(name), "");
        EXPECT_FALSE(m_files->isFileExist(name));
        EXPECT_TRUE(m_files->getDataFromFile(name).empty());
        EXPECT_EQ(m_files->getStringFromFile(name), "");
    }
}

TEST_F(SearchPathTest, AbsolutePathsAreTakenAsTheyAre) {
    std::string outside = m_dir / "secret.txt";
    EXPECT_TRUE(m_files->isAbsolutePath(outside));
    EXPECT_FALSE(m_files->isAbsolutePath("levels/1.json"));
    // This file lies outside both roots, so finding it shows that absolute paths skip the search.
    EXPECT_EQ(m_files->fullPathForFilename(outside), outside);
    EXPECT_TRUE(m_files->isFileExist(outside));
    EXPECT_EQ(m_files->getStringFromFile(outside), "outside");
}

TEST_F(SearchPathTest, NamesClimbingOutOfTheRootsAreRefusedAndLogged) {
    // The names that end in secret.txt would reach a file that exists, so their empty results come
    // from the refusal. "levels/.." would merely lead back to a root and is refused as well: a
    // ".." component is enough.
    for (const char* name :
         {"../secret.txt", "levels/../../secret.txt", "levels/..", "..", "./../secret.txt"}) {
        SCOPED_TRACE(name);
        // A new capture for each name, so a line logged for an earlier one cannot satisfy the
        // check.
        testing_support::LogCapture log;
        EXPECT_EQ(m_files->fullPathForFilename(name), "");
        EXPECT_FALSE(m_files->isFileExist(name));
        EXPECT_EQ(m_files->getStringFromFile(name), "");
        EXPECT_TRUE(log.contains(name));
    }
    // Dots inside a component are an ordinary name.
    EXPECT_EQ(m_files->getStringFromFile("..dots"), "dots");
    // A leading "./" and a doubled slash do not climb, so they are accepted.
    EXPECT_EQ(m_files->getStringFromFile("./levels//1.json"), "level one");
}

TEST_F(SearchPathTest, BinaryContentRoundTripsThroughTheWriter) {
    // Holds zero bytes in the middle and at the end. Code that treated the content as a C string
    // would stop after 4 of the 9 bytes.
    std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', 0x00, 0x0d, 0x0a, 0xff, 0x00};
    ASSERT_TRUE(m_files->writeDataToFile(bytes, m_first + "/image.png"));
    EXPECT_EQ(m_files->getDataFromFile("image.png"), bytes);
    EXPECT_EQ(m_files->getStringFromFile("image.png").size(), bytes.size());
}

// A folder holding one existing file, the target of the writes.
class AtomicWriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(m_dir.path().empty());
        writeFile(m_target, "old content");
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    TempDir m_dir;
    // Built from m_dir, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    std::string m_target = m_dir / "account.json";
    FileUtils* m_files = FileUtils::getInstance();
};

TEST_F(AtomicWriteTest, ReplacesTheFileAndLeavesNothingBeside) {
    ASSERT_TRUE(m_files->writeStringToFile("new content", m_target));
    EXPECT_EQ(readFile(m_target), "new content");
    // Empty content is a valid write: the file stays, with nothing in it, and the call succeeds.
    ASSERT_TRUE(m_files->writeStringToFile("", m_target));
    EXPECT_EQ(readFile(m_target), "");
    ASSERT_TRUE(m_files->writeStringToFile("fresh", m_dir / "other.json"));
    EXPECT_EQ(listFolder(m_dir.path()), (std::vector<std::string>{"account.json", "other.json"}));
}

TEST_F(AtomicWriteTest, MissingFolderFailsAndCreatesNothing) {
    testing_support::LogCapture log;
    EXPECT_FALSE(m_files->writeStringToFile("x", m_dir / "no/such/folder/file.json"));
    EXPECT_FALSE(m_files->writeDataToFile({1, 2, 3}, m_dir / "no/file.bin"));
    // The listing shows that neither a temporary nor the first missing folder, "no", was made
    // along the way.
    EXPECT_EQ(listFolder(m_dir.path()), std::vector<std::string>{"account.json"});
    EXPECT_TRUE(log.contains("no/such/folder/file.json"));
}

TEST_F(AtomicWriteTest, FailedRenameKeepsTheOldEntryAndRemovesTheTemporary) {
    // A non-empty folder at the target cannot be replaced by a file.
    std::string target = m_dir / "pictures";
    ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
    writeFile(target + "/kept.png", "kept");
    testing_support::LogCapture log;
    // Writing the temporary works here and the last step fails, so this covers the clean-up after
    // a complete write.
    EXPECT_FALSE(m_files->writeStringToFile("new", target));
    EXPECT_EQ(readFile(target + "/kept.png"), "kept");
    EXPECT_EQ(listFolder(m_dir.path()), (std::vector<std::string>{"account.json", "pictures"}));
    EXPECT_TRUE(log.contains("rename"));
}

TEST_F(AtomicWriteTest, FailedWriteKeepsTheOldFileAndRemovesTheTemporary) {
    // The child may write at most 1 KiB per file, so a larger write fails part-way.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The limit is set in a child because it applies to the whole process and would hamper later
    // writes of the tests. SIGXFSZ has to be ignored first: by default it kills the process, while
    // ignored it lets the write return an error that the writer can handle.
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers just the soft limit and keeps the hard one that was read above.
        limit.rlim_cur = 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 64 KiB against a limit of 1 KiB. The exit code is 0 when the write reports failure, as
        // it must. Leaving through _exit() keeps the child from running the rest of the test, the
        // fixture's destructors and the exit handlers.
        bool written = FileUtils::getInstance()->writeStringToFile(std::string(64 * 1024, 'x'), m_target);
        ::_exit(written ? 1 : 0);
    }
    int status = 0;
    // The file and the folder may be examined only after the child has ended; the next check rules
    // out a death by signal, which would have no exit code to read.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was reported as a success";
    EXPECT_EQ(readFile(m_target), "old content");
    EXPECT_EQ(listFolder(m_dir.path()), std::vector<std::string>{"account.json"});
}

// Several writers making one file at once: the first to land is kept whole, the others change
// nothing and say so.
TEST_F(AtomicWriteTest, CreatingKeepsAFileThatIsThereAndMakesOneThatIsNot) {
    testing_support::LogCapture log;
    // Unlike writeStringToFile(), this call does not replace: an existing target gives false and
    // keeps its content.
    EXPECT_FALSE(engine::createFileAtomically(m_target, "new", 3));
    EXPECT_EQ(readFile(m_target), "old content");

    const std::string key = m_dir / "key";
    EXPECT_TRUE(engine::createFileAtomically(key, "first", 5, engine::FileAccess::OwnerOnly));
    EXPECT_FALSE(engine::createFileAtomically(key, "second", 6, engine::FileAccess::OwnerOnly));
    EXPECT_EQ(readFile(key), "first");
    struct stat info {};
    ASSERT_EQ(::stat(key.c_str(), &info), 0);
    // The mask strips the file type and leaves the permission bits: 0600 is reading and writing
    // for the owner and nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(listFolder(m_dir.path()), (std::vector<std::string>{"account.json", "key"}));
    // Has to stand before the missing-folder call below, which writes to the same capture.
    EXPECT_FALSE(log.contains("failed")) << "a file already there is not a failure";

    EXPECT_FALSE(engine::createFileAtomically(m_dir / "no/folder/key", "x", 1));
    EXPECT_TRUE(log.contains("no/folder/key"));
}

TEST_F(AtomicWriteTest, RemoveFileAndCreateDirectory) {
    EXPECT_TRUE(m_files->removeFile(m_target));
    // Removing a file that is already gone gives false, unlike createDirectory() below, which
    // succeeds for a folder that is already there.
    EXPECT_FALSE(m_files->removeFile(m_target));
    EXPECT_FALSE(m_files->isFileExist(m_target));

    std::string nested = m_dir / "a/b/c/";
    EXPECT_TRUE(m_files->createDirectory(nested));
    EXPECT_TRUE(m_files->isDirectoryExist(nested));
    EXPECT_TRUE(m_files->createDirectory(nested));
    EXPECT_TRUE(m_files->writeStringToFile("deep", nested + "file.txt"));
    // A regular file in the middle of the path cannot become a folder, so the call fails.
    EXPECT_FALSE(m_files->createDirectory(nested + "file.txt/below"));
}

TEST_F(AtomicWriteTest, WritablePathIsCreatedAndEndsInOneSlash) {
    std::string defaultPath = m_files->getWritablePath();
    ASSERT_FALSE(defaultPath.empty());
    EXPECT_EQ(defaultPath.back(), '/');

    ASSERT_TRUE(m_files->setWritablePath(m_dir / "data/user//"));
    // The two closing slashes are reduced to one, so a file name can be appended directly.
    EXPECT_EQ(m_files->getWritablePath(), m_dir / "data/user/");
    EXPECT_TRUE(m_files->isDirectoryExist(m_files->getWritablePath()));

    // A file in the way: the folder cannot be made, and the previous path stays.
    testing_support::LogCapture log;
    EXPECT_FALSE(m_files->setWritablePath(m_target + "/sub"));
    EXPECT_EQ(m_files->getWritablePath(), m_dir / "data/user/");
}

// A writer killed between its create and its rename leaves its temporary; the next launch removes
// those of ended processes and nothing else.
TEST_F(AtomicWriteTest, TemporariesOfEndedProcessesAreRemovedAndEverythingElseKept) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    // Waiting does more than let the child end: it also releases the process number, which a
    // zombie would still occupy. From here on the number belongs to an ended process.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const std::string ended = std::to_string(child);
    const std::string own = std::to_string(::getpid());
    ASSERT_TRUE(m_files->createDirectory(m_dir / "pictures"));
    // The pattern is the target's name, ".tmp-", a process number, "-" and a counter. The second
    // name lies in a subfolder, so the sweep has to go down into folders.
    const std::vector<std::string> abandoned = {"account.json.tmp-" + ended + "-3",
                                                "pictures/head_7.png.tmp-" + ended + "-12"};
    // After the target itself and a temporary of this running process come near misses: no
    // counter, a counter that is not a number, no target name before ".tmp-", and a process number
    // too large for a 32-bit pid_t. A looser match would delete files that are not leftovers.
    const std::vector<std::string> kept = {
        "account.json",
        "account.json.tmp-" + own + "-1",  // this process may be writing it
        "lives.tmp-" + ended,              // not a temporary's name
        "lives.tmp-" + ended + "-x",
        ".tmp-" + ended + "-1",
        "pictures/a.tmp-99999999999-1"};
    // Gives each file the same content, account.json included, so one comparison serves for the
    // whole list below.
    for (const auto& names : {abandoned, kept})
        for (const std::string& name : names) writeFile(m_dir / name, "x");

    testing_support::LogCapture log;
    // The result is the number of files removed, one for each name in `abandoned`.
    EXPECT_EQ(engine::removeAbandonedTemporaries(m_dir.path()), 2);
    // The helper returns this marker for an absent file, which keeps it apart from an empty one.
    for (const std::string& name : abandoned) EXPECT_EQ(readFile(m_dir / name), "<missing>") << name;
    for (const std::string& name : kept) EXPECT_EQ(readFile(m_dir / name), "x") << name;
    // A folder that does not exist has nothing to remove and gives 0, not an error value.
    EXPECT_EQ(engine::removeAbandonedTemporaries(m_dir / "no such folder"), 0);
}

}  // namespace
