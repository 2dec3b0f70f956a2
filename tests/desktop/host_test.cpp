// The desktop host as a user runs it: its options, its log on standard output and its tree dump.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "tests/support/temp_dir.h"

namespace {

// What a finished command left behind. The exit code stays -1 unless the command ended by a normal
// exit, so a run that never started fails the tests' checks for 0, 2 or 3. The positions that
// find() gives are byte offsets into the output, and npos is the largest size_t, which several
// order checks below rely on.
struct HostRun {
    int exitCode = -1;
    std::string out;

    // The position of the first line containing `text` at or after `from`, or npos.
    size_t find(const std::string& text, size_t from = 0) const { return out.find(text, from); }
    bool has(const std::string& text) const { return find(text) != std::string::npos; }
};

class Host : public ::testing::Test {
  protected:
    // Runs the host with `arguments` (and a writable folder of this test), standard error included.
    HostRun run(const std::string& arguments, bool java = false) {
        // The redirect sits here and not in hostCommand, so that the window test can place the
        // bare command in a shell script and add its own.
        return runCommand(hostCommand(arguments, java) + " 2>&1");
    }
    std::string hostCommand(const std::string& arguments, bool java = false) const {
        // The paths put in here are quoted for the shell, but `arguments` goes in as it is: it may
        // hold several options, and a test that passes a path quotes it itself.
        std::string command =
            std::string("'") + GAME_HOST + "' --writable '" + m_writable.path() + "' " + arguments;
        // This comes after the caller's arguments, so an option left without its value at their
        // end is followed by this word and not by the end of the command line.
        if (!java) command += " --no-java";
        return command;
    }
    static HostRun runCommand(const std::string& command) {
        HostRun result;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return result;
        char buffer[4096];
        // The pipe is read to its end before pclose waits for the command; a host with more output
        // than the pipe holds would otherwise block on writing while the test waited for it.
        // Appending by count keeps whatever bytes arrive.
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
        const int status = pclose(pipe);
        // pclose gives a wait status, not the exit code: the code has to be taken out of it, and
        // exists only after a normal exit.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }
    // Every one of `lines` is in the run's output, each after the one before.
    static void expectInOrder(const HostRun& r, std::initializer_list<const char*> lines) {
        // The search goes on from the start of the last match, not from behind it. A text listed
        // twice in a row is therefore met by one occurrence. A failed ASSERT leaves only this
        // helper, and the rest of the calling test still runs.
        size_t at = 0;
        for (const char* line : lines) {
            const size_t found = r.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
            at = found;
        }
    }
    // googletest builds a new fixture for each test, so tests share no saved state through this
    // folder, while several runs inside one test do. Files that a test writes for the host, such
    // as touch scripts, go here too.
    testing_support::TempDir m_writable;
};

// The times follow from 60 frames a second: frame 1 is t=0.017, frame 31 is 0.517, frame 55 is
// 0.917, and three seconds make the 180 frames of the log. Another frame step would change all of
// them.
TEST_F(Host, ThreeHeadlessSecondsShowTheStartUpAndEndOnTheLoadingScenesTarget) {
    const HostRun r = run("--headless --seconds 3 --dump-tree");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    size_t at = 0;
    for (const char* line :
         {"D/main: set umeng evn", "D/main: platecut_app_init", "new view \"My Game\" of 600 x 900",
          "UI scale 1", "t=0.017 running scene Scene(ZuvoLounch)",
          "t=0.517 running scene TransitionCrossFade", "t=0.917 running scene Scene(UILoadingScene)",
          "running scene TransitionFade", "running scene Scene(CStartLayer)", "ran 180 frames",
          "summary: no level was played"}) {
        const size_t found = r.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
        at = found;
    }
    // The line break and the two spaces tie CStartLayer to the scene as its first child in the
    // dump; a layer of that name elsewhere in the tree would not match.
    EXPECT_TRUE(r.has("Scene name=\"\" tag=-1 pos=(0, 0) visible=yes\n  CStartLayer name=")) << r.out;
}

// 1200 x 900 is wider than the 2:3 shape of the default 600 x 900 view. With 640 units across, one
// unit is 1200 / 640 = 1.875 pixels, which leaves 900 / 1.875 = 480 units of height, half of 960,
// in line with the UI scale of 0.5.
TEST_F(Host, AScreenOfItsOwnIsKeptAndScalesTheUi) {
    const HostRun r = run("--frame-size 1200x900 --seconds 0.1");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.has("keeping the view of 1200 x 900")) << r.out;
    EXPECT_TRUE(r.has("visible 640 x 480, UI scale 0.5")) << r.out;
}

TEST_F(Host, ALevelIsStartedThroughTheLoadingSceneOfTheGame) {
    const HostRun r = run("--level 7 --seconds 6 --dump-tree");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.has("starting classic level 7")) << r.out;
    EXPECT_TRUE(r.has("HelloWorld: level 7")) << r.out;
    // A missing first line would give npos here, which is below no position, so the order check
    // would fail as well.
    const size_t started = r.find("starting classic level 7"),
                 touches = r.find("the level takes touches from now");
    ASSERT_NE(touches, std::string::npos) << r.out;
    EXPECT_LT(started, touches);
    EXPECT_TRUE(r.has("Scene name=\"HelloWorld\" tag=-1 pos=(0, 0) visible=yes\n  HelloWorld name=\"layer\""))
        << r.out;
}

TEST_F(Host, TheShippedStrokesOfLevel1PrintALinePerCutAsThePlateShrinks) {
    const HostRun r = run(std::string("--headless --level 1 --seed 1 --seconds 9 --touches '") +
                          PLATECUT_RESOURCES + "/strokes/level_1.txt'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The expected text runs to the line break, so the score and the coins must match to their
    // last digit. The later searches start at the top of the output again, which is why the
    // positions are compared.
    const size_t first = r.find("cut: level=1 left=50.0% score=15000 coins=100\n");
    const size_t second = r.find("cut: level=1 left=25.0% score=20000 coins=140\n");
    ASSERT_NE(first, std::string::npos) << r.out;
    ASSERT_NE(second, std::string::npos) << r.out;
    EXPECT_LT(first, second);
    // 140 coins of the cuts and 500 for each of the three new stars.
    const size_t won = r.find("result: level=1 mode=classic outcome=won score=20000 stars=3 coins=1640\n");
    ASSERT_NE(won, std::string::npos) << r.out;
    EXPECT_LT(second, won);
    // Searching from the result line on makes sure that the summary follows it.
    EXPECT_NE(r.find("summary: ", won), std::string::npos) << r.out;
}

TEST_F(Host, TheShippedStrokesOfLevels2To5WinThem) {
    // Each level has a stroke file named after its number, and all four share one seed and one
    // length of run, so 14 seconds must be enough for the slowest of them.
    for (int level = 2; level <= 5; ++level) {
        const std::string n = std::to_string(level);
        const HostRun r = run("--headless --level " + n + " --seed 1 --seconds 14 --touches '" +
                              PLATECUT_RESOURCES + "/strokes/level_" + n + ".txt'");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        const size_t won = r.find("result: level=" + n + " mode=classic outcome=won ");
        ASSERT_NE(won, std::string::npos) << r.out;
        // Starting one past the win steps over the line just found; any further result line, won
        // or failed, then breaks the test.
        EXPECT_EQ(r.find("result: ", won + 1), std::string::npos) << "one result line: " << r.out;
    }
}

TEST_F(Host, ALevelLostToAStrokeOrToTheClockEndsOnOneFailedResultLine) {
    const HostRun hit = run(std::string("--headless --level 2 --seed 1 --seconds 8 --touches '") +
                            PLATECUT_RESOURCES + "/strokes/level_2_fail.txt'");
    ASSERT_EQ(hit.exitCode, 0) << hit.out;
    // The whole line is compared, so a loss must leave score, stars and coins at zero. The second
    // search below starts one byte after the first match and must find no copy.
    const std::string lost2 = "result: level=2 mode=classic outcome=failed score=0 stars=0 coins=0\n";
    ASSERT_TRUE(hit.has(lost2)) << hit.out;
    EXPECT_EQ(hit.find(lost2, hit.find(lost2) + 1), std::string::npos) << "once";

    // Level 18 has 90 s; left untouched it runs out, and time-up offers no revival.
    const HostRun clock = run("--headless --level 18 --seed 1 --seconds 100");
    ASSERT_EQ(clock.exitCode, 0) << clock.out;
    EXPECT_TRUE(clock.has("result: level=18 mode=classic outcome=failed score=0 stars=0 coins=0\n"))
        << clock.out;
}

// A touch script of straight drags, each in moves of at most 10 a 2400th of a second apart, as the
// shipped stroke scripts are drawn; a drag of no length is a tap.
struct Drag {
    // Seconds from the start of the run; the points are in the coordinates of the script's X and Y
    // columns.
    double at;
    float x0, y0, x1, y1;
};
// Turns each drag into one "began" line, its moves and one "ended" line, in the order given. The
// drags are not sorted or checked for overlap, so callers list them by time, each starting after
// the one before has ended.
std::string dragScript(const std::vector<Drag>& drags) {
    std::string text;
    char line[96];
    for (const Drag& d : drags) {
        // A stroke from (0, 500) to (640, 500) is 640 long and gets 64 moves, ending 65 steps or
        // about 0.027 s after it began. The lower bound of 1 gives a tap one move on the spot.
        const int moves = std::max(1, static_cast<int>(std::ceil(std::hypot(d.x1 - d.x0, d.y1 - d.y0) / 10)));
        double t = d.at;
        std::snprintf(line, sizeof line, "%.4f began %g %g\n", t, d.x0, d.y0);
        text += line;
        for (int m = 1; m <= moves; ++m) {
            t += 1.0 / 2400;
            // Each point is worked out from the start of the drag and not from the point before,
            // so no rounding adds up and the last move, with m equal to moves, lands on the end
            // point. Four decimals are enough to keep steps of 0.0004 s apart: 4.7000, 4.7004,
            // 4.7008.
            std::snprintf(line, sizeof line, "%.4f moved %.1f %.1f\n", t, d.x0 + (d.x1 - d.x0) * m / moves,
                          d.y0 + (d.y1 - d.y0) * m / moves);
            text += line;
        }
        std::snprintf(line, sizeof line, "%.4f ended %g %g\n", t + 1.0 / 2400, d.x1, d.y1);
        text += line;
    }
    return text;
}

TEST_F(Host, EachEventThatMattersInALevelHasALine) {
    struct Case {
        const char* what;
        int level;
        std::vector<Drag> drags;
        std::vector<const char*> lines;  // in this order
    };
    // The drags start late enough for the level to be taking touches, and the last one, at 7.5 s,
    // leaves a second of the 8.5 s run for its line to appear. The expected texts may be only the
    // start of a line, as "result: level=2" is.
    const std::vector<Case> cases = {
        {"level 5's left edge is steel; the pause button, then a tap on the overlay",
         5,
         {{5.5, 0, 500, 300, 500}, {6.5, 50, 910, 50, 910}, {7.5, 320, 480, 320, 480}},
         {"steel: level=5 the stroke stopped on steel\n", "pause: level=5\n", "resume: level=5\n"}},
        {"level 2's two sheep stand either side of x 300 at the start",
         2,
         {{4.7, 300, 960, 300, 0}},
         {"refused: level=2 creatures stand on both sides\n"}},
        {"a stroke through a sheep",
         2,
         {{4.7, 0, 500, 640, 500}},
         {"through: level=2 the stroke went through a creature of species 1\n", "result: level=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string script = m_writable.write("drags.txt", dragScript(c.drags));
        const HostRun r = run("--headless --level " + std::to_string(c.level) +
                              " --seed 1 --seconds 8.5 --touches '" + script + "'");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        size_t at = 0;
        for (const char* line : c.lines) {
            const size_t found = r.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
            at = found;
        }
        // None of these strokes may count as a cut: one stops on steel, one is refused and one
        // goes through a creature.
        EXPECT_FALSE(r.has("cut: ")) << r.out;
    }
}

TEST_F(Host, ARevivalByAWatchedVideoGivesPlayBackAndTheLevelGoesOn) {
    // Level 2's sheep taken by its failing stroke; the revive button; the tap that resumes play.
    std::ifstream shipped(std::string(PLATECUT_RESOURCES) + "/strokes/level_2_fail.txt");
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named script instead of reading the file.
    std::string script((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
    // The two taps are added behind the shipped strokes and must come later than them: the one at
    // 8.0 s presses the revive button, the one at 10.0 s resumes play.
    script += dragScript({{8.0, 320, 400, 320, 400}, {10.0, 320, 480, 320, 480}});
    const std::string file = m_writable.write("revival.txt", script);
    const HostRun r =
        run("--headless --level 2 --seed 1 --seconds 12 --watch-videos --touches '" + file + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    expectInOrder(r, {"through: level=2 the stroke went through a creature of species 1\n",
                      "a rewarded video is shown", "the video was watched to its end",
                      "revived: level=2 play goes on at the next tap\n", "summary: level=2 outcome=playing"});
    // A revived level is still open, so the loss must not have been reported as a result; the
    // summary gives its outcome as playing.
    EXPECT_FALSE(r.has("result: ")) << r.out;
}

TEST_F(Host, AnArcadeStageWonLeadsToTheNextWhoseLossEndsTheRun) {
    // Seed 24 draws level 1 for the first stage and level 14 for the second. The title's arcade
    // button and the arcade screen's play; level 1 won by its shipped strokes, with a tap on each
    // spotlight of its tutorial and the first cut along its guide; a stroke through both of level
    // 14's rabbits as they walk.
    const HostRun r = run("--headless --seed 24 --seconds 24 --touches '" +
                          m_writable.write("arcade_run.txt", dragScript({{5.0, 450, 130, 450, 130},
                                                                         {7.0, 320, 139, 320, 139},
                                                                         {12.05, 320, 100, 320, 100},
                                                                         {12.3, 0, 500, 640, 500},
                                                                         {13.2, 320, 100, 320, 100},
                                                                         {13.55, 320, 960, 320, 0},
                                                                         {15.05, 200, 960, 200, 0},
                                                                         {16.55, 440, 960, 440, 0},
                                                                         {17.7, 251, 960, 251, 0}})) +
                          "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The failed line of level 14 carries a score of 20000, the same as a won level 1 ends on in
    // the classic test: the score of the first stage is still there when the run ends in the
    // second.
    expectInOrder(r, {"HelloWorld: level 1\n", "cut: level=1 left=25.0%", "HelloWorld: level 14\n",
                      "through: level=14 the stroke went through a creature of species 2\n",
                      "result: level=14 mode=arcade outcome=failed score=20000 stars=0 coins=0\n",
                      "summary: level=14 outcome=failed"});
}

TEST_F(Host, BackgroundAndForegroundComeAtTheirTimes) {
    const HostRun r = run("--seconds 2 --background-at 1 --foreground-at 1.5");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const size_t away = r.find("t=1.000 entering the background");
    // This position needs no check of its own: if the line were missing, npos would not be below
    // the position of the return to the foreground, and the last comparison would fail.
    const size_t push = r.find("pushHandle enter");
    const size_t back = r.find("t=1.500 coming back to the foreground");
    ASSERT_NE(away, std::string::npos) << r.out;
    ASSERT_NE(back, std::string::npos) << r.out;
    EXPECT_LT(away, push);
    EXPECT_LT(push, back);
}

TEST_F(Host, TouchesAreReadFromTheScript) {
    // A comment line and an empty line must be passed over without an error.
    const std::string script =
        m_writable.write("touches.txt", "# a tap\n0.5 began 320 480\n0.6 ended 320 480\n\n");
    EXPECT_EQ(run("--seconds 1 --touches '" + script + "'").exitCode, 0);
    // Finger 0 stays down from 0.5 to 0.7 s while finger 1 taps in between. The first line names
    // finger 0 in a fifth column and the last leaves the column out, and both mean the same
    // finger.
    const std::string twoFingers = m_writable.write(
        "fingers.txt", "0.5 began 100 480 0\n0.55 began 500 480 1\n0.6 ended 500 480 1\n0.7 ended 100 480\n");
    EXPECT_EQ(run("--seconds 1 --touches '" + twoFingers + "'").exitCode, 0);
    // An unknown phase word is refused as a wrong option is, with status 2, and the message must
    // name the line. The run needs no length because it must not get that far.
    const std::string bad = m_writable.write("bad.txt", "0.5 pressed 320 480\n");
    const HostRun r = run("--touches '" + bad + "'");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.has("line 1")) << r.out;
    EXPECT_TRUE(run("--help").has("[FINGER]"));
}

// Touches of a classic game from the title: play, level 1 on the map, "go" on its prepare panel.
constexpr const char* kClassicTouches =
    "5.0 began 190 130\n5.1 ended 190 130\n"
    "7.0 began 110 260\n7.1 ended 110 260\n"
    "8.0 began 320 400\n8.1 ended 320 400\n";

TEST_F(Host, TheTitlesPlayButtonLeadsThroughTheMapAndItsPreparePanelToLevelOne) {
    const std::string script = m_writable.write("classic.txt", kClassicTouches);
    const HostRun r = run("--headless --seconds 14 --dump-tree --touches '" + script + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The tap ends at 5.1 s, which is frame 306, and the transition shows on the next one: 307 /
    // 60 = 5.117. "Go" is released at 8.1 s and its transition comes two seconds later, at 10.100.
    expectInOrder(r, {"running scene Scene(CStartLayer)", "t=5.117 running scene TransitionFade",
                      "running scene Scene(CSelectLevel)", "t=10.100 running scene TransitionFade",
                      "running scene Scene(UILoadingScene)", "HelloWorld: level 1",
                      "running scene Scene \"HelloWorld\"(HelloWorld)"});
    EXPECT_TRUE(r.has("Scene name=\"HelloWorld\" tag=-1 pos=(0, 0) visible=yes\n  HelloWorld name=\"layer\""))
        << r.out;
}

// Touches of an arcade run from the title: the arcade button, then play on the arcade-mode screen.
constexpr const char* kArcadeTouches =
    "5.0 began 450 130\n5.1 ended 450 130\n"
    "7.0 began 320 139\n7.1 ended 320 139\n";

TEST_F(Host, TheTitlesArcadeButtonLeadsToTheArcadeScreenWhosePlayStartsARun) {
    const std::string script = m_writable.write("arcade.txt", kArcadeTouches);
    const HostRun r = run("--headless --seconds 13 --touches '" + script + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // Play is released at 7.1 s and the transition follows two seconds later, at 9.100; the
    // message about the play button has to come between the arcade screen and that transition.
    expectInOrder(r, {"running scene Scene(CStartLayer)", "t=5.117 running scene TransitionFade",
                      "running scene Scene(UIGameModeLayer)", "u_msg_arcade_play_btn_num",
                      "t=9.100 running scene TransitionFade", "running scene Scene(UILoadingScene)",
                      "running scene Scene \"HelloWorld\"(HelloWorld)"});
}

TEST_F(Host, TheMainRoadRunsFromTheTitleThroughAWonLevelOneBackToTheMap) {
    const HostRun r = run(std::string("--headless --seed 1 --seconds 24 --touches '") + PLATECUT_RESOURCES +
                          "/strokes/main_road.txt'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The map is expected twice, before the level and after the win. As the search only moves
    // forward, the first visit cannot stand in for the return. The coin count printed on the way
    // back must equal the 1640 of the result line.
    expectInOrder(r, {"running scene Scene(CStartLayer)", "running scene Scene(CSelectLevel)",
                      "running scene Scene \"HelloWorld\"(HelloWorld)", "the level takes touches from now",
                      "cut: level=1 left=50.0%", "cut: level=1 left=25.0%",
                      "result: level=1 mode=classic outcome=won score=20000 stars=3 coins=1640\n",
                      "m_iJinbiNum=1640\n", "running scene Scene(CSelectLevel)"});
}

TEST_F(Host, TheMapOfASaveOfTwelveLevelsLocksTheButtonsFromFourteenOn) {
    // The account cache of a player who has scored levels 1 to 12.
    std::string zeros, scores;
    // Three lists of 250 entries, one for each level, go into the record: two of zeros, and one
    // with 100 in its first twelve places, for levels 1 to 12.
    for (int i = 0; i < 250; ++i) {
        zeros += i ? ",0" : "0";
        scores += std::string(i ? "," : "") + (i < 12 ? "100" : "0");
    }
    // The file has to be in the writable folder before the host starts. The record is a list read
    // by position, so its entries must keep their order and number.
    m_writable.write("sns_user_db", "{\"sns_user_my\":[0,0,-1,0,12,\"\",\"\",\"\",\"\",\"\",[" + zeros +
                                        "],[" + scores + "],[" + zeros + "],0,0,0]}");
    const std::string script = m_writable.write("play.txt", "5.0 began 190 130\n5.1 ended 190 130\n");
    const HostRun r = run("--headless --seconds 7 --dump-tree --touches '" + script + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(r.has("CSelectLevel name=")) << r.out;
    int buttons = 0, locked = 0;
    // Every button in the dump is visited; moving on by one byte is enough to leave the current
    // match behind.
    for (size_t at = r.find("Button name=\"MyButton_"); at != std::string::npos;
         at = r.find("Button name=\"MyButton_", at + 1)) {
        const std::string line = r.out.substr(at, r.out.find('\n', at) - at);
        ++buttons;
        const bool lock = line.find("picture=\"LevelMap/xg_btn_weijiesuo.png\"") != std::string::npos;
        locked += lock;
        // stoi stops at the first character that is no digit, here the quote that closes the name:
        // MyButton_14" gives 14.
        const int level = std::stoi(line.substr(std::string("Button name=\"MyButton_").size()));
        // Twelve levels are scored and the thirteenth is the next to play, so 13 buttons are open
        // and the lock starts at 14. That leaves 250 - 13 = 237 locked ones.
        EXPECT_EQ(lock, level >= 14) << line;
    }
    EXPECT_EQ(buttons, 250);
    EXPECT_EQ(locked, 250 - 13);
}

// A level that cannot be played is not played: the host names the reason and ends with status 3.
TEST_F(Host, ALevelThatCannotBePlayedIsRejectedWithItsReason) {
    // A resource folder of its own, apart from the writable one, made for the third case; the
    // other two cases use the shared fixtures.
    testing_support::TempDir offPlate;
    offPlate.write("levels/Ani_Num.csv",
                   "level,jsonId\nrow label,shape file\n1,301,1,0,45,0,0,0,100,200,300,0,0,1\n");
    // The table above sends level 1 to shape file 301. Its outline is a square from 120 to 520 by
    // 280 to 680, and the one creature position, (5, 5), is what gets the level rejected.
    offPlate.write("levels/Level_301.json", R"({"drewPointCenter": [640, 960],
        "draw": [[120, 280], [520, 280], [520, 680], [120, 680]], "zuobiao": [[5, 5]]})");
    struct Case {
        std::string arguments, reason;
    };
    const Case cases[] = {
        {std::string("--resources '") + PLATECUT_FIXTURES + "/game' --level 6",
         "level 6 is rejected: the outline of levels/Level_206.json crosses itself"},
        {std::string("--resources '") + PLATECUT_FIXTURES + "' --level 8",
         "level 8 is rejected: its shape file levels/Level_999.json is missing"},
        {"--resources '" + offPlate.path() + "' --level 1",
         "level 1 is rejected: a creature of species 1 starts off the plate"},
    };
    for (const Case& c : cases) {
        const HostRun r = run(c.arguments + " --seconds 8");
        // Status 3 keeps a level that cannot be played apart from a wrong option, which ends with
        // 2. The level must also never have reached the point where it takes touches.
        EXPECT_EQ(r.exitCode, 3) << c.arguments << "\n" << r.out;
        EXPECT_TRUE(r.has(c.reason)) << r.out;
        EXPECT_FALSE(r.has("takes touches")) << r.out;
    }
}

TEST_F(Host, BadOptionsAreRefused) {
    // Levels run from 1 to 250, so 0 and 251 test both ends. Where an option here lacks its value,
    // the next word the host sees is the --no-java that hostCommand adds.
    for (const char* arguments :
         {"--frame-size 600", "--seconds", "--level 0", "--level 251", "--bogus", "--seed x",
          "--screenshot-at", "--screenshot-at x shot.png", "--screenshot-at -1 shot.png"}) {
        EXPECT_EQ(run(arguments).exitCode, 2) << arguments;
    }
    const HostRun help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.has("--service-host URL"));
}

TEST_F(Host, ScreenshotsShowTheFramesOfTheirTimes) {
    const std::string title = m_writable.path() + "title.png", level = m_writable.path() + "level1.png";
    const HostRun r = run("--headless --level 1 --seed 3 --seconds 6 --screenshot-at 1.5 '" + title +
                          "' --screenshot-at 5.5 '" + level + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.has("drawing 640x960 on a headless surface")) << r.out;
    EXPECT_TRUE(r.has("t=1.500 screenshot written to " + title)) << r.out;
    EXPECT_TRUE(r.has("t=5.500 screenshot written to " + level)) << r.out;
    for (const std::string& file : {title, level}) {
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(file)) << file;
        EXPECT_EQ(image.getWidth(), 640);
        EXPECT_EQ(image.getHeight(), 960);
    }
    // The level: the plate in the middle, its border and the creatures on it, over the background.
    engine::Image shot;
    ASSERT_TRUE(shot.initWithImageFile(level));
    std::set<uint32_t> colours;
    // Every fourth pixel each way gives 160 x 240 = 38400 samples. An empty frame would hold a
    // single colour, so six or more show that something was drawn without fixing the exact
    // picture.
    for (int y = 0; y < 960; y += 4)
        for (int x = 0; x < 640; x += 4) colours.insert(shot.getPixel(x, y));
    EXPECT_GE(colours.size(), 6u);
    // Both points lie on the same row, one in the middle of the screen and one 20 pixels from its
    // left edge.
    EXPECT_NE(shot.getPixel(320, 480), shot.getPixel(20, 480));  // plate against background
}

TEST_F(Host, InAWindowOnAVirtualDisplayTheShippedStrokesCutLevel1) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no Xvfb (scripts/setup installs it)";
    // A display of its own: Xvfb takes the first free display number and writes it to fd 3. SDL
    // unloads the X libraries it opened at exit, so the leak check could not tell their own
    // allocations apart; it is left to the headless runs.
    const std::string display = m_writable.path() + "display", shot = m_writable.path() + "window.png";
    const std::string script = m_writable.path() + "window.sh";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before sh reads it. The script waits until the display number is written, or until Xvfb has
    // died, so a failed start cannot hang the test. It stores the host's status before kill and
    // wait replace it, and exits with it. Leak checking is added behind any ASAN_OPTIONS already
    // set.
    std::ofstream(script) << "Xvfb -displayfd 3 -nolisten tcp -screen 0 720x1000x24 3>'" << display
                          << "' 2>/dev/null &\nx=$!\n"
                          << "while [ ! -s '" << display
                          << "' ] && kill -0 $x 2>/dev/null; do sleep 0.1; done\n"
                          << "DISPLAY=:$(cat '" << display
                          << "') ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                          << hostCommand(std::string("--window --level 1 --seed 1 --seconds 9 --touches '") +
                                         PLATECUT_RESOURCES + "/strokes/level_1.txt' --screenshot-at 8.5 '" +
                                         shot + "'")
                          << " 2>&1\nstatus=$?\nkill $x\nwait $x 2>/dev/null\nexit $status\n";
    // runCommand is called directly because the script already joins the host's standard error to
    // its output.
    const HostRun r = runCommand("sh '" + script + "'");
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.has("drawing 640x960 on a window")) << r.out;
    const size_t cut = r.find("cut: level=1 left=50.0%");
    ASSERT_NE(cut, std::string::npos) << r.out;
    EXPECT_NE(r.find("outcome=won", cut), std::string::npos) << r.out;
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(shot)) << r.out;
    EXPECT_EQ(image.getWidth(), 640);
    EXPECT_EQ(image.getHeight(), 960);
    std::set<uint32_t> colours;
    // Sampled more coarsely than the headless shot, at 80 x 120 = 9600 points, and with a lower
    // bound of four colours.
    for (int y = 0; y < 960; y += 8)
        for (int x = 0; x < 640; x += 8) colours.insert(image.getPixel(x, y));
    EXPECT_GE(colours.size(), 4u);
}

TEST_F(Host, AScreenshotThatCannotBeTakenFailsTheRun) {
    // The shot is due at 2 s but the run ends at 0.5 s, so it can never be taken. The second run
    // reaches its time and fails on a folder that does not exist. Both must end with status 3, so
    // that a script waiting for the picture notices.
    const HostRun late = run("--seconds 0.5 --screenshot-at 2 '" + m_writable.path() + "late.png'");
    EXPECT_EQ(late.exitCode, 3) << late.out;
    EXPECT_TRUE(late.has("the run ended before t=2.000")) << late.out;
    const HostRun nowhere =
        run("--seconds 0.5 --screenshot-at 0.1 '" + m_writable.path() + "absent/dir/x.png'");
    EXPECT_EQ(nowhere.exitCode, 3) << nowhere.out;
    EXPECT_TRUE(nowhere.has("cannot write the screenshot")) << nowhere.out;
}

TEST_F(Host, TheSettingsAreKeptInTheWritableFolder) {
    ASSERT_EQ(run("--seconds 0.1").exitCode, 0);
    // Only the presence of the file is checked, after the host has exited; its contents are not
    // read.
    FILE* database = fopen((m_writable.path() + "/UserDefault.sqlite").c_str(), "rb");
    EXPECT_NE(database, nullptr);
    if (database) fclose(database);
}

#ifdef HOST_WITH_JAVA
// Passing true leaves --no-java out, and the machine must be up before the library logs its first
// line.
TEST_F(Host, WithAJavaMachineTheLibraryIsLoadedThroughTheStandIn) {
    const HostRun r = run("--seconds 1", true);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(r.has("Java machine started")) << r.out;
    EXPECT_LT(r.find("Java machine started"), r.find("D/main: set umeng evn"));
}
#endif

}  // namespace
