// The touch script reader of the desktop host: four columns for one finger, a fifth for more.
#include "desktop/touch_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::TouchPhase;
using host::ScriptedTouch;

TEST(TouchScript, TwoFingersAreScriptedWithAFifthColumnAndFourColumnsMeanFingerZero) {
    // The lines are out of time order on purpose: 0.30 stands before 0.25. The reader must return
    // the touches sorted by time, and neither the comment nor the empty line may yield a touch.
    const std::string text =
        "# finger 0 strokes while finger 1 taps\n"
        "0.10 began 100 200\n"
        "0.20 began 300 400 1\n"
        "0.30 moved 150 200 0\n"
        "\n"
        "0.25 ended 300 400 1\n"
        "0.40 ended 200 200\n";
    std::vector<ScriptedTouch> touches;
    std::string error;
    ASSERT_TRUE(host::parseTouchScript(text, touches, error)) << error;
    struct Expected {
        double time;
        TouchPhase phase;
        float x, y;
        int finger;
    };
    const Expected expected[] = {
        {0.10, TouchPhase::Began, 100, 200, 0}, {0.20, TouchPhase::Began, 300, 400, 1},
        {0.25, TouchPhase::Ended, 300, 400, 1}, {0.30, TouchPhase::Moved, 150, 200, 0},
        {0.40, TouchPhase::Ended, 200, 200, 0},
    };
    // This has to stop the test on a wrong count, since the loop uses the index of one list in the
    // other.
    ASSERT_EQ(touches.size(), std::size(expected));
    for (size_t i = 0; i < touches.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(touches[i].time, expected[i].time);
        EXPECT_EQ(touches[i].phase, expected[i].phase);
        EXPECT_FLOAT_EQ(touches[i].location.x, expected[i].x);
        EXPECT_FLOAT_EQ(touches[i].location.y, expected[i].y);
        EXPECT_EQ(touches[i].finger, expected[i].finger);
    }
}

TEST(TouchScript, ABadLineIsNamedAndRefused) {
    // In turn: an unknown phase, a missing Y, a negative time, a negative finger, a finger that is
    // no number, one with a fraction, a sixth column, and a finger too large for an int.
    const char* lines[] = {
        "0.5 pressed 1 2", "0.5 began 1",       "-1 began 1 2",      "0.5 began 1 2 -1",
        "0.5 began 1 2 x", "0.5 began 1 2 1.5", "0.5 began 1 2 1 9", "0.5 began 1 2 99999999999",
    };
    for (const char* line : lines) {
        std::vector<ScriptedTouch> touches;
        std::string error;
        EXPECT_FALSE(host::parseTouchScript(std::string("0 began 1 2\n") + line + "\n", touches, error))
            << line;
        EXPECT_EQ(error, std::string("line 2: expected \"TIME PHASE X Y [FINGER]\", got \"") + line + "\"");
    }
}

}  // namespace
