#pragma once

#include <string>
#include <vector>

// A data table: rows of text cells, parsed at the point of use. Its file stores it transposed:
// lines end with "\r\n", lines 0 and 1 are headers, line 0's field count is the number of rows,
// and data line c fills column c.
class Table {
  public:
    std::string name;  // the file it came from, for error messages
    std::vector<std::vector<std::string>> rows;
    // What the file itself got wrong (short lines, wrong line ends), found while parsing.
    struct Problem {
        int row, col;
        std::string what;
    };
    std::vector<Problem> problems;

    static Table parse(const std::string& name, const std::string& text);

    size_t rowCount() const { return rows.size(); }
    size_t cellCount(int row) const;
    bool has(int row, int col) const;
    // The cell as text; a missing cell raises DataError.
    const std::string& cell(int row, int col) const;
    // A 32-bit decimal integer; anything else raises DataError naming the cell.
    int cellInt(int row, int col) const;
    // A decimal number with a point; anything else raises DataError.
    float cellFloat(int row, int col) const;

    static bool parseInt(const std::string& text, int& out);
    static bool parseFloat(const std::string& text, float& out);

  private:
    // The flight reads the same tuning cells on every tick: a cell's number (or that it does not
    // parse) is remembered with the text it came from, so a cell written since is parsed again.
    struct Parsed {
        std::string int_text, float_text;
        enum : unsigned char { Unknown, Good, Bad } int_state = Unknown, float_state = Unknown;
        int i = 0;
        float f = 0;
    };
    Parsed& parsed(int row, int col) const;
    mutable std::vector<std::vector<Parsed>> parsed_;
};
