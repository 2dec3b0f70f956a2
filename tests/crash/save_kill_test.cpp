// The saves survive a kill at any moment. The save stress (saver/main.cpp) is started on one writable
// folder again and again and killed with SIGKILL at a random moment of its saving. After each kill
// every file reads back whole as one generation, the last one begun or the one before, in the order
// they are saved; no file goes back to an older generation than it held after the previous kill; and
// the game's stores start from the folder. PLATECUT_SAVE_KILLS sets the number of kills (default 20),
// and the desktop host is started on the folder halfway and at the end.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include "CLifeValueManager.h"
#include "engine/render/image.h"
#include "engine/storage/file_utils.h"
#include "engine/storage/user_default.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "tests/Classes/game_fixture.h"
#include "tests/crash/generations.h"
#include "tests/support/temp_dir.h"

extern char** environ;

namespace {

using namespace crash_testing;

// The files in the order the stress saves them.
enum Saved { kRecord, kNumber, kLives, kCache, kPicture, kImage, kCookie, kSavedCount };
const char* const kNames[] = {"settings record",    "settings number",     "lives",     "user cache",
                              "downloaded picture", "picture from pixels", "cookie jar"};

// Starts `argv` with its standard output into a pipe and its temporary folders under `temp`, which
// outlives it: a killed child cannot remove the folders it made. The child's id and the pipe's read end.
pid_t spawn(const std::vector<std::string>& args, const std::string& temp, int& output) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::string tempEntry = "TMPDIR=" + temp;
    std::vector<char*> env;
    for (char** entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("TMPDIR=", 0) != 0) env.push_back(*entry);
    env.push_back(tempEntry.data());
    env.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    output = fds[0];
    return pid;
}

// Reads the child's output until "ready"; false when it ended first.
bool waitForReady(int output) {
    std::string seen;
    char c;
    while (::read(output, &c, 1) == 1) {
        seen += c;
        if (seen.find("ready\n") != std::string::npos) return true;
    }
    return false;
}

long numberAfter(const std::string& text, const std::string& prefix) {
    if (text.compare(0, prefix.size(), prefix) != 0) return -1;
    return std::strtol(text.c_str() + prefix.size(), nullptr, 10);
}

class SaveKill : public game_testing::GameTest {
  protected:
    // The generation each file holds (0: not written yet); a torn or foreign file fails the test.
    std::array<long, kSavedCount> readBack() {
        std::array<long, kSavedCount> found{};
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->setWritablePath(m_folder.path());
        engine::UserDefault::destroyInstance();
        engine::UserDefault* settings = engine::UserDefault::getInstance();

        const std::string text = settings->getStringForKey(kRecordKey);
        found[kRecord] = text.empty() ? 0 : numberAfter(text, "g");
        if (!text.empty()) {
            EXPECT_EQ(text, record(found[kRecord])) << "the settings record is whole";
        }
        found[kNumber] = settings->getIntegerForKey(kNumberKey);

        const std::string clock = settings->getStringForKey("lifevalue_time");
        found[kLives] = clock.empty() ? 0 : std::strtol(clock.c_str(), nullptr, 10) - kClockBase;
        if (!clock.empty()) {
            // The count is saved just before the clock, so it may already be one generation on.
            const int count = settings->getIntegerForKey("lifevalue_iCurLifeValue");
            EXPECT_TRUE(count == found[kLives] % 20 || count == (found[kLives] + 1) % 20) << count;
        }

        const std::string cache = files->getStringFromFile(m_folder.path() + "sns_user_db");
        if (!cache.empty()) {
            rapidjson::Document parsed;
            parsed.Parse(cache.c_str(), cache.size());
            EXPECT_FALSE(parsed.HasParseError()) << "the user cache is whole";
            CSNSManager::DestroyInstance();
            CUser* me = CSNSManager::GetInstance()->GetMySelf();
            found[kCache] = numberAfter(me->m_sName, "player ");
            EXPECT_EQ(me->m_sName, playerName(found[kCache]));
            EXPECT_EQ(me->m_vScore[0], found[kCache]);
        }

        const std::vector<unsigned char> bytes =
            files->getDataFromFile(CSNSManager::GetPhotoPathById(kPictureId));
        if (!bytes.empty()) {
            found[kPicture] = bytes.size() > 4
                                  ? std::strtol(reinterpret_cast<const char*>(bytes.data()) + 4, nullptr, 10)
                                  : -1;
            EXPECT_TRUE(bytes == picture(found[kPicture])) << "the downloaded picture is whole";
        }

        if (files->isFileExist(m_folder.path() + kImageFile)) {
            engine::Image image;
            EXPECT_TRUE(image.initWithImageFile(m_folder.path() + kImageFile)) << "the picture decodes";
            // Red, green and blue hold the generation's low, middle and high bytes.
            const uint32_t rgb = image.getPixel(0, 0) >> 8;
            found[kImage] = (rgb >> 16 & 0xff) | (rgb >> 8 & 0xff) << 8 | (rgb & 0xff) << 16;
        }

        const std::string jar = files->getStringFromFile(m_folder.path() + "cookieFile.txt");
        if (!jar.empty()) {
            EXPECT_EQ(jar.compare(0, 27, "# Netscape HTTP Cookie File"), 0);
            EXPECT_EQ(jar.back(), '\n') << "the cookie jar is whole";
            std::istringstream lines(jar);
            std::string line;
            found[kCookie] = -1;
            while (std::getline(lines, line)) {
                const std::string tail = std::string("\t") + kCookieName + "\t";
                const size_t at = line.find(tail);
                if (at != std::string::npos)
                    found[kCookie] = std::strtol(line.c_str() + at + tail.size(), nullptr, 10);
            }
        }
        return found;
    }

    // The desktop host starts on the folder and ends by itself.
    void hostStarts() {
#ifdef GAME_HOST
        const std::string command = std::string(GAME_HOST) +
                                    " --headless --seconds 0.5 --no-java --writable " + m_folder.path() +
                                    " > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
#endif
    }

    testing_support::TempDir m_folder;
    testing_support::TempDir m_childTemp;
};

TEST_F(SaveKill, EveryFileReadsBackWholeAfterAKillAtAnyMoment) {
    const char* asked = std::getenv("PLATECUT_SAVE_KILLS");
    const int kills = asked ? std::atoi(asked) : 20;
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> delayMs(0, 400);
    std::array<long, kSavedCount> before{};
    std::map<std::string, int> killedDuring;

    for (int kill = 1; kill <= kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int output = -1;
        const pid_t child = spawn({SAVE_STRESS, m_folder.path()}, m_childTemp.path(), output);
        ASSERT_GT(child, 0);
        const bool ready = waitForReady(output);
        if (ready) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(output);
        ASSERT_TRUE(ready) << "the save stress started";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it was still saving";

        const std::array<long, kSavedCount> now = readBack();
        std::string during = "between generations";
        for (int i = 0; i < kSavedCount; ++i) {
            SCOPED_TRACE(kNames[i]);
            EXPECT_GE(now[i], before[i]) << "nothing goes back to an older generation";
            EXPECT_GE(now[i], now[kRecord] - 1)
                << "each file holds the last generation begun or the one before";
            if (i > 0) {
                EXPECT_LE(now[i], now[i - 1]) << "files are saved in order";
            }
            if (i > 0 && now[i] < now[i - 1] && during == "between generations") during = kNames[i];
        }
        ++killedDuring[during];
        before = now;
        CSNSManager::DestroyInstance();
        CLifeValueManager::DestroyInstance();
        EXPECT_NE(CLifeValueManager::getInstance(), nullptr);
        CLifeValueManager::DestroyInstance();
        if (kill == kills / 2 || kill == kills) hostStarts();
        if (HasFailure()) break;
    }
    std::string summary =
        "kills: " + std::to_string(kills) + "; generations saved: " + std::to_string(before[kRecord]);
    for (const auto& [during, count] : killedDuring) summary += "; " + during + ": " + std::to_string(count);
    std::printf("%s\n", summary.c_str());
}

}  // namespace
