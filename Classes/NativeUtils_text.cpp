// The text helpers of NativeUtils: number test, trimming, splitting, the build stamp and the UTF-8
// filter.
#include <cctype>
#include <sstream>

#include "NativeUtils.h"
#include "engine/base/log.h"

namespace {

bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// How many continuation bytes follow a lead byte, or -1 when the byte cannot start a character.
int continuationCount(unsigned char c) {
    if (c < 0x80) return 0;
    if (c >= 0xC0 && c <= 0xDF) return 1;
    if (c >= 0xE0 && c <= 0xEF) return 2;
    if (c >= 0xF0 && c <= 0xF7) return 3;
    return -1;
}

bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isKeptSingleByte(unsigned char c) {
    if (c == '\t' || c == '\n' || c == '\r') return true;
    return c >= 32 && c <= 126;
}

}  // namespace

bool NativeUtils::isNum(const std::string& text) {
    std::istringstream in(text);
    int value = 0;
    if (!(in >> value)) return false;
    in >> std::ws;
    return in.eof();
}

std::string& NativeUtils::Ltrim(std::string& text) {
    size_t first = 0;
    while (first < text.size() && isSpace(text[first])) ++first;
    text.erase(0, first);
    return text;
}

std::string& NativeUtils::Rtrim(std::string& text) {
    size_t end = text.size();
    while (end > 0 && isSpace(text[end - 1])) --end;
    text.erase(end);
    return text;
}

std::string& NativeUtils::Trim(std::string& text) {
    return Ltrim(Rtrim(text));
}

std::vector<std::string> NativeUtils::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        std::string whole = text;
        if (!Ltrim(whole).empty()) pieces.push_back(whole);
        return pieces;
    }
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        std::string piece = text.substr(start, end - start);
        if (!Ltrim(piece).empty()) pieces.push_back(piece);
        start = end + separator.size();
    }
    return pieces;
}

std::string NativeUtils::transformMonth(const std::string& name, bool /*flag*/) {
    static const char* const kNames[] = {"Jan", "Feb", "Mar",  "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
    static const char* const kNumbers[] = {"01", "02", "03", "04", "05", "06",
                                           "07", "08", "09", "10", "11", "12"};
    // The compiler writes September as "Sep"; both spellings are taken.
    if (name == "Sep") return "09";
    for (int i = 0; i < 12; ++i) {
        if (name == kNames[i]) return kNumbers[i];
    }
    return "";
}

std::string NativeUtils::getBulidTime() {
    const char* date = __DATE__;  // "Mmm dd yyyy"
    const char* time = __TIME__;  // "hh:mm:ss"
    engine::log("NativeUtils::getBulidTime() szDate = %s ,_szTime = %s", date, time);
    const std::vector<std::string> day = split(date, " ");
    const std::vector<std::string> clock = split(time, ":");
    std::string stamp = "Test";
    if (day.size() == 3) stamp += day[2] + transformMonth(day[0], false) + day[1];
    stamp += "-";
    for (const std::string& piece : clock) stamp += piece;
    return stamp;
}

int NativeUtils::FilterUtf8(char* bytes, int length) {
    if (!bytes) return 0;
    int i = 0;
    while (i < length) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        const int extra = continuationCount(lead);
        if (extra == 0) {
            if (!isKeptSingleByte(lead)) bytes[i] = '#';
            ++i;
            continue;
        }
        if (extra < 0) {
            bytes[i++] = '#';
            continue;
        }
        int taken = 1;
        while (taken <= extra && i + taken < length && isContinuation(bytes[i + taken])) ++taken;
        if (taken <= extra) {
            // A cut or broken sequence: every byte of it goes.
            for (int k = 0; k < taken; ++k) bytes[i + k] = '#';
        }
        i += taken;
    }
    return 1;
}
