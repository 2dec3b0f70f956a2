// Names from the web service: broken UTF-8 is cleaned away byte by byte, sound text is kept.
#include <gtest/gtest.h>

#include <string>

#include "net/CSNSManager.h"

namespace {

struct Cleaning {
    const char* name;
    std::string text;
    std::string cleaned;
};

class NameCleaning : public ::testing::TestWithParam<Cleaning> {};

TEST_P(NameCleaning, ConvertUtf8) {
    // Starting with text in the output shows that it is replaced and not appended to; the empty
    // case must leave it empty.
    std::string out = "old";
    CSNSManager::convertUtf8(out, GetParam().text);
    EXPECT_EQ(out, GetParam().cleaned);
}

// Only the faulty bytes go, so in the broken continuation 0xC3 is dropped and the bracket after it
// stays. Some literals are split because a hex escape would swallow a following a or b as another
// digit. The zero byte case needs the explicit length 3, or the string would end after its first
// letter.
INSTANTIATE_TEST_SUITE_P(
    Names, NameCleaning,
    ::testing::Values(Cleaning{"Ascii", "Ann", "Ann"}, Cleaning{"Empty", "", ""},
                      Cleaning{"TwoAndThreeBytes", "B\xC3\xB6 \xE4\xB8\xAD", "B\xC3\xB6 \xE4\xB8\xAD"},
                      Cleaning{"LoneContinuation",
                               "a\x80"
                               "b",
                               "ab"},
                      Cleaning{"CutAtTheEnd", "ab\xC3", "ab"}, Cleaning{"CutThreeBytes", "\xE4\xB8", ""},
                      Cleaning{"BrokenContinuation", "a\xC3(b", "a(b"},
                      Cleaning{"NeverValidBytes",
                               "\xFF\xFE"
                               "ab\xFE",
                               "ab"},
                      Cleaning{"FaultThenGoodSequences", "x\x80\xC3\xA9\xE4\xB8\xAD\xBFy",
                               "x\xC3\xA9\xE4\xB8\xADy"},
                      Cleaning{"FourBytesKept", "\xF0\x9F\x98\x80!", "\xF0\x9F\x98\x80!"},
                      Cleaning{"FourBytesAfterAFault", "\x80\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                      Cleaning{"CutFourBytes", "ok\xF0\x9F\x98", "ok"},
                      Cleaning{"ZeroByteKept", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const ::testing::TestParamInfo<Cleaning>& info) { return std::string(info.param.name); });

struct Check {
    std::string text;
    // The position of the faulty byte counted from 1, with 0 for sound text. A sequence cut off at
    // the end is reported one past the text: three bytes give 4.
    int fault;
    const char* reason;
};

TEST(NameCheck, FindsTheFirstFaultyByteAndWhy) {
    // The last row faults at byte 4, the start of a four-byte sequence. This check refuses such
    // sequences, although convertUtf8 keeps them.
    const Check checks[] = {
        {"Ann", 0, nullptr},
        {"a\x80", 2, "start"},
        {"ab\xC3", 4, "continuation"},
        {"\xC3(", 2, "continuation"},
        {"\xE4\xB8\xAD\xF0\x9F\x98\x80", 4, "start"},
    };
    for (const Check& check : checks) {
        // Reset for each row, so a reason left by an earlier text cannot satisfy a later one.
        const char* reason = nullptr;
        EXPECT_EQ(CSNSManager::checkUtfBytes(check.text, &reason), check.fault) << check.text;
        if (check.reason) {
            ASSERT_NE(reason, nullptr) << check.text;
            EXPECT_STREQ(reason, check.reason) << check.text;
        }
    }
}

}  // namespace
