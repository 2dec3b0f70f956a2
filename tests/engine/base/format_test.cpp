#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"

using engine::formatString;

// Lines are formatted in a small buffer first and again at their length when longer: every length
// around the buffer's comes out whole.
TEST(FormatString, EveryLengthComesOutWholeAroundTheFirstBuffersSize) {
    for (int length : {1, 200, 254, 255, 256, 257, 1000, 70000}) {
        const std::string text(static_cast<size_t>(length), 'x');
        EXPECT_EQ(formatString("%s", text.c_str()), text) << length;
        EXPECT_EQ(formatString("%d:%s!", length, text.c_str()), std::to_string(length) + ":" + text + "!")
            << length;
    }
    EXPECT_EQ(formatString("%s", ""), "");
    EXPECT_EQ(formatString("(%.2f,%.1f)", 1.5, -2.25), "(1.50,-2.2)");
}
