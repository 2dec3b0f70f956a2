/*
 * Splits a comma-separated resource into rows of text fields and answers lookups by row and
 * column. Loading clears the old table, cuts the text into lines and passes each non-empty one to
 * resolveLine, which appends a row and widens the column count where needed. The lookups read
 * whatever the last load left, and the integer lookup parses the text that getData returns.
 */
#include "resources/GCCsvHelper.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace {

const char kQuote = '"';
const char* const kEmptyField = "0";

}  // namespace

GCCsvHelper::GCCsvHelper() : m_seperator(","), m_colLength(0) {}

bool GCCsvHelper::openAndResolveFile(const char* path) {
    m_rows.clear();
    m_colLength = 0;
    if (!path) return false;
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    // The table ends at the first zero byte, as a text file would.
    text.resize(std::strlen(text.c_str()));
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank line of a CR-LF file is no row, just like one of an LF file.
        if (!line.empty()) resolveLine(line);
        // For a last line without a newline this steps past the end of the text, which ends the
        // loop.
        start = end + 1;
    }
    return !m_rows.empty();
}

void GCCsvHelper::resolveLine(const std::string& line) {
    std::vector<std::string> fields;
    const std::size_t length = line.size();
    std::size_t pos = 0;
    std::size_t fieldEnd = 0;
    // The body runs once more while the last field ended before the line did, so a trailing comma
    // yields a final empty field: "a," ends its first field at 1, moves pos to 2 and adds an empty
    // one. pos never exceeds the length here, which substr requires.
    do {
        std::size_t next = 0;
        if (pos < length && line[pos] == kQuote) {
            const std::size_t close = pos + 1 < length ? line.find(kQuote, pos + 1) : std::string::npos;
            if (close == std::string::npos) {
                // An opening quote without its pair: the rest of the line is the field.
                std::string field = line.substr(pos + 1);
                engine::log("resoleve the line error: no pair quote, line:%s, field:%s, start index:%d",
                            line.c_str(), field.c_str(), static_cast<int>(pos));
                fields.push_back(std::move(field));
                fieldEnd = length;
                next = length;
            } else {
                fields.push_back(line.substr(pos + 1, close - pos - 1));
                fieldEnd = close;
                next = close + 1;
            }
        } else {
            const std::size_t comma = line.find(m_seperator, pos);
            fieldEnd = comma == std::string::npos ? length : comma;
            fields.push_back(line.substr(pos, fieldEnd - pos));
            next = fieldEnd + 1;
        }
        pos = next;
    } while (fieldEnd < length);
    if (static_cast<int>(fields.size()) > m_colLength) m_colLength = static_cast<int>(fields.size());
    m_rows.push_back(std::move(fields));
}

const char* GCCsvHelper::getData(int row, int col) const {
    // m_colLength is the widest row's count, so a shorter row needs its own check below.
    if (row < 0 || col < 0 || row >= getRowLength() || col >= m_colLength) return "";
    const std::vector<std::string>& fields = m_rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(col) >= fields.size()) return "";
    const std::string& field = fields[static_cast<std::size_t>(col)];
    return field.empty() ? kEmptyField : field.c_str();
}

int GCCsvHelper::getInt(int row, int col) const {
    const char* text = getData(row, col);
    // strtol sets errno only on failure, so a stale ERANGE would turn a good number into 0. Both
    // tests below are needed: where long is as narrow as int only ERANGE reveals an overflow,
    // where it is wider the comparison does.
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        engine::log("GCCsvHelper: the number \"%s\" at row %d, column %d is out of range", text, row, col);
        return 0;
    }
    return static_cast<int>(value);
}
