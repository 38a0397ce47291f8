#pragma once

#include <stdexcept>
#include <string>

// A table cell that is missing or does not parse. Thrown at the point of use; the loop's event
// boundary catches it, abandons that tick or handler and warns once per cell.
class DataError : public std::runtime_error {
  public:
    DataError(std::string table, int row, int col, const std::string& what)
        : std::runtime_error(table + ": row " + std::to_string(row) + ", column " +
                             std::to_string(col) + ": " + what),
          table_(std::move(table)),
          row_(row),
          col_(col) {}
    const std::string& table() const { return table_; }
    int row() const { return row_; }
    int col() const { return col_; }

  private:
    std::string table_;
    int row_, col_;
};
