#pragma once
// GCCsvHelper: reads one comma-separated table from the app's resources into rows of text fields.
//
// Promises: rows are the non-empty lines (LF or CR-LF ends; a line that is empty once its CR is
// dropped is no row either); fields are split at commas, a field that starts with a double quote
// runs to the next double quote (no escaped quotes; the character after the closing quote starts the
// next field, so `"b",c` gives b, an empty field and c). A missing file reads as an empty table.
// `getData` never fails: positions outside the table give "", an empty field gives "0".

#include <string>
#include <vector>

class GCCsvHelper {
  public:
    GCCsvHelper();

    // Reads and splits the resource `path` (through the engine's file utilities), replacing what was
    // read before. False when the file is missing or empty.
    bool openAndResolveFile(const char* path);
    // Number of rows read.
    int getRowLength() const { return static_cast<int>(m_rows.size()); }
    // Number of fields of the widest row; 0 for an empty table.
    int getColLength() const { return m_colLength; }
    // The field at (row, col): "" outside the table or past that row's end, "0" when empty; the
    // text lives as long as the reader.
    const char* getData(int row, int col) const;
    // The field at (row, col) read as an integer the way atoi reads it (0 when it holds none). A
    // number outside the range of int is an error: it is logged and reads as 0, never wrapped.
    int getInt(int row, int col) const;

  private:
    void resolveLine(const std::string& line);

    std::string m_seperator;
    std::vector<std::vector<std::string>> m_rows;
    int m_colLength;
};
