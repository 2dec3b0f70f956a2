// The text helpers of NativeUtils.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "NativeUtils.h"

namespace {

TEST(NativeUtilsText, IsNumTakesOneIntegerWithWhiteSpaceAround) {
    // A sign and outer white space are allowed, but the whole rest must be decimal digits, so
    // "0x10" and "1.5" fail. 99999999999 fails by size, being above the int limit of 2147483647.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"12", true},   {" 12 ", true},  {"-7", true},   {"+3\n", true}, {"12a", false},
        {"", false},    {"  ", false},   {"1 2", false}, {"1.5", false}, {"99999999999", false},
        {"abc", false}, {"0x10", false},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(NativeUtils::isNum(text), number) << '"' << text << '"';
}

TEST(NativeUtilsText, TrimsWhiteSpaceInPlaceAndReturnsTheSameText) {
    struct Case {
        std::string text, left, right, both;
    };
    const std::vector<Case> cases = {
        {" \t a b \n", "a b \n", " \t a b", "a b"},
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"x", "x", "x", "x"},
        // Bytes above 127 are no white space, and testing them is safe.
        {"\xA0\xC3\xA9 ", "\xA0\xC3\xA9 ", "\xA0\xC3\xA9", "\xA0\xC3\xA9"},
    };
    for (const Case& c : cases) {
        // Each helper changes its argument, so each gets its own copy of the text.
        std::string left = c.text, right = c.text, both = c.text;
        // Comparing addresses proves that the result is a reference to the argument and not a
        // trimmed copy.
        EXPECT_EQ(&NativeUtils::Ltrim(left), &left);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(NativeUtils::Rtrim(right), c.right);
        EXPECT_EQ(&NativeUtils::Trim(both), &both);
        EXPECT_EQ(both, c.both);
    }
}

TEST(NativeUtilsText, SplitDropsEmptyPiecesAndLeadingWhiteSpace) {
    using Pieces = std::vector<std::string>;
    // The compiler's date pads a one-digit day with a second space; the empty piece between the
    // two spaces has to go, or the year would move to another index.
    EXPECT_EQ(NativeUtils::split("Dec  6 2025", " "), (Pieces{"Dec", "6", "2025"}));
    EXPECT_EQ(NativeUtils::split("09:01:02", ":"), (Pieces{"09", "01", "02"}));
    // Only leading white space is removed from a piece: " b" becomes "b", but "c " keeps its
    // space.
    EXPECT_EQ(NativeUtils::split("a, b,,c ", ","), (Pieces{"a", "b", "c "}));
    EXPECT_EQ(NativeUtils::split("", ","), Pieces{});
    EXPECT_EQ(NativeUtils::split("a--b", "--"), (Pieces{"a", "b"}));
}

TEST(NativeUtilsText, MonthsBecomeTwoDigits) {
    // The match is exact and case-sensitive: "dec" and "June" give an empty string, while
    // September is known by both "Sep" and "Sept".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Jan", "01"}, {"Feb", "02"}, {"Mar", "03"},  {"Apr", "04"}, {"May", "05"}, {"Jun", "06"},
        {"Jul", "07"}, {"Aug", "08"}, {"Sept", "09"}, {"Sep", "09"}, {"Oct", "10"}, {"Nov", "11"},
        {"Dec", "12"}, {"dec", ""},   {"", ""},       {"June", ""},
    };
    for (const auto& [name, number] : cases)
        EXPECT_EQ(NativeUtils::transformMonth(name, false), number) << name;
}

TEST(NativeUtilsText, BuildTimeIsTestDateDashTime) {
    const std::string stamp = NativeUtils::getBulidTime();
    // The day may have one digit because it is not padded, while the time always has six: 09:01:02
    // becomes 090102.
    EXPECT_TRUE(std::regex_match(stamp, std::regex(R"(Test20\d\d(0[1-9]|1[0-2])\d{1,2}-\d{6})"))) << stamp;
}

// FilterUtf8 on `length` bytes of a buffer that goes on with `after`, which must stay untouched.
std::string filtered(const std::string& text, const std::string& after = "") {
    std::string buffer = text + after;
    // Only the size of `text` is passed, so the bytes of `after` lie in the buffer but outside the
    // stated length. Bad bytes are overwritten one for one, which is why the result has the same
    // size.
    EXPECT_EQ(NativeUtils::FilterUtf8(buffer.data(), static_cast<int>(text.size())), 1);
    EXPECT_EQ(buffer.substr(text.size()), after) << "bytes past the length were touched";
    return buffer.substr(0, text.size());
}

TEST(NativeUtilsText, FilterUtf8KeepsGoodSequencesAndMarksEveryOtherByte) {
    // Each byte of a broken sequence gets its own '#', and checking resumes at the next byte, so
    // the 'z' after a cut sequence survives. Control characters are marked too, except tab,
    // carriage return and line feed. The NUL case gives its length because a plain literal would
    // end at the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain text\t\r\n", "plain text\t\r\n"},
        {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {"a\x80z", "a#z"},                  // a continuation byte on its own
        {"a\xC3z", "a#z"},                  // a lead byte without its continuation
        {"\xE4\xB8z", "##z"},               // a three-byte sequence cut after two
        {"\xF8\x80\x80\x80\x80", "#####"},  // 248 and up never start a character
        {"\xFF", "#"},
        {"bell\x07 del\x7F", "bell# del#"},
        {std::string("nul\0!", 5), "nul#!"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(filtered(in), out);
}

TEST(NativeUtilsText, FilterUtf8NeverReadsPastItsLength) {
    // The sequence would be complete with the byte after the length; within it, it is cut.
    EXPECT_EQ(filtered("a\xC3", "\xA9"), "a#");
    // 0xF0 announces four bytes but only three are within the length, so all three are marked
    // although the fourth follows in memory.
    EXPECT_EQ(filtered("\xF0\x9F\x98", "\x80"), "###");
    EXPECT_EQ(filtered("", "\x80"), "");
}

TEST(NativeUtilsText, FilterUtf8OfNothing) {
    // A null buffer is answered with 0 whatever the length; a negative length on a real buffer
    // counts as nothing to do and returns 1.
    EXPECT_EQ(NativeUtils::FilterUtf8(nullptr, 4), 0);
    char byte = '\x80';
    EXPECT_EQ(NativeUtils::FilterUtf8(&byte, -1), 1);
    EXPECT_EQ(byte, '\x80');
}

}  // namespace
