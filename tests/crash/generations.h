#pragma once
// What the save stress writes in generation `g` of each file, shared by the writer and the checker,
// so that a file read back after a kill can be told to hold one whole generation.

#include <string>
#include <vector>

namespace crash_testing {

// The user setting that holds the generation's record, and the one that holds the number alone.
constexpr const char* kRecordKey = "save_test_record";
constexpr const char* kNumberKey = "save_test_generation";
// The lives' clock of generation g is kClockBase + g; their count g % 20.
constexpr long kClockBase = 1000000;
// The downloaded picture's player id, and the picture written from pixels.
constexpr const char* kPictureId = "7";
constexpr const char* kImageFile = "save_test.png";
// The cookie the loopback service sets: "gen=<g>".
constexpr const char* kCookieName = "gen";

// The record of generation g: its number and a body long enough to span several pages.
inline std::string record(long g) {
    return "g" + std::to_string(g) + ":" + std::string(5000, static_cast<char>('a' + g % 26));
}

// The bytes of generation g's downloaded picture: a JPEG start, its number, and 100 KB of filling.
inline std::vector<unsigned char> picture(long g) {
    std::vector<unsigned char> bytes = {0xFF, 0xD8, 0xFF, 0xE0};
    const std::string number = std::to_string(g) + ";";
    bytes.insert(bytes.end(), number.begin(), number.end());
    bytes.resize(100 * 1024, static_cast<unsigned char>(g));
    return bytes;
}

// The player's name in the user cache.
inline std::string playerName(long g) {
    return "player " + std::to_string(g);
}

}  // namespace crash_testing
