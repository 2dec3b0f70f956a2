/*
 * Checks conversion between UTF-8 and UTF-16 in both directions. Well-formed text must survive a
 * round trip byte for byte, while malformed input never fails the call and yields U+FFFD in place
 * of the bad piece.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/utf16.h"

namespace {

using engine::utf16ToUtf8;
using engine::utf8ToUtf16;

TEST(Utf16, WellFormedTextRoundTripsExactly) {
    // The explicit length of 10 keeps the embedded nul: 3 letters, the nul, then 6 more. Built
    // from the bare literal, the string would end at the nul.
    const std::string cases[] = {
        "",
        "plain ascii",
        "caf\xC3\xA9",                                 // two-byte é
        "\xE2\x98\x83 snow",                           // three-byte ☃
        "clef \xF0\x9D\x84\x9E and \xF0\x9F\x98\x80",  // four-byte 𝄞 and 😀, outside the basic plane
        std::string("nul\0inside", 10),
        "\xEF\xBF\xBF\xF4\x8F\xBF\xBF",  // U+FFFF and U+10FFFF, the ends of the range
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(utf16ToUtf8(utf8ToUtf16(text)), text);
    }
}

TEST(Utf16, CharactersBeyondTheBasicPlaneBecomeSurrogatePairs) {
    // U+1D11E minus 0x10000 is 0xD11E; its upper ten bits, 0x34, give 0xD834 and its lower ten,
    // 0x11E, give 0xDD1E.
    EXPECT_EQ(utf8ToUtf16("\xF0\x9D\x84\x9E"), (std::u16string{0xD834, 0xDD1E}));
    EXPECT_EQ(utf8ToUtf16("a\xC3\xA9"), (std::u16string{u'a', 0xE9}));
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD83D, 0xDE00}), "\xF0\x9F\x98\x80");
}

TEST(Utf16, EachMalformedUtf8PieceBecomesOneReplacement) {
    const std::u16string R(1, 0xFFFD);
    struct Case {
        const char* name;
        std::string input;
        std::u16string expected;
    };
    // A sequence with a valid lead byte counts as one piece even when its value is forbidden, but
    // 0xC0 can never lead, so its follower is a second stray piece. The literal before "A" is
    // split because A is a hex digit and would join the escape.
    const Case cases[] = {
        {"stray continuation", "a\x80z", u"a" + R + u"z"},
        {"truncated at the end", "a\xC3", u"a" + R},
        {"truncated before ascii",
         "\xE2\x98"
         "A",
         R + u"A"},
        {"overlong slash", "\xC0\xAF", R + R},
        {"overlong three-byte", "\xE0\x80\xAF", R},
        {"encoded surrogate", "\xED\xA0\x80", R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R},
        {"invalid lead bytes", "\xF8\xFF", R + R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8ToUtf16(c.input), c.expected);
    }
}

TEST(Utf16, LoneSurrogatesBecomeReplacements) {
    const std::string R = "\xEF\xBF\xBD";
    EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', 0xD834}), "a" + R);
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xDD1E, u'b'}), R + "b");
    // The pair is broken by the c between its halves, so both count as lone and the c itself
    // survives.
    EXPECT_EQ(utf16ToUtf8(std::u16string{0xD834, u'c', 0xDD1E}), R + "c" + R);
}

}  // namespace
