#include "game/core/table.hpp"

#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "engine/data_error.hpp"

static std::vector<std::string> split(const std::string& s, const std::string& sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        if (at == std::string::npos) {
            out.push_back(s.substr(start));
            return out;
        }
        out.push_back(s.substr(start, at - start));
        start = at + sep.size();
    }
}

Table Table::parse(const std::string& name, const std::string& text) {
    Table t;
    t.name = name;
    auto lines = split(text, "\r\n");
    size_t n = split(lines[0], ",").size();
    t.rows.assign(n, {});
    for (size_t line = 2; line < lines.size(); ++line) {
        auto fields = split(lines[line], ",");
        if (fields.size() < n)
            t.problems.push_back({static_cast<int>(fields.size()), static_cast<int>(line - 2),
                                  "file line " + std::to_string(line + 1) + " has " +
                                      std::to_string(fields.size()) + " fields, " +
                                      std::to_string(n) + " expected"});
        // A short data line keeps its column: the cells it lacks are empty.
        for (size_t r = 0; r < n; ++r) t.rows[r].push_back(r < fields.size() ? fields[r] : "");
    }
    if (lines.size() == 1 && text.find('\n') != std::string::npos)
        t.problems.push_back({0, 0, "the file is not split into lines by \"\\r\\n\""});
    return t;
}

size_t Table::cellCount(int row) const {
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) return 0;
    return rows[row].size();
}

bool Table::has(int row, int col) const {
    return col >= 0 && static_cast<size_t>(col) < cellCount(row);
}

Table::ReadWatch Table::read_watch = nullptr;

const std::string& Table::text(Cell c) const {
    if (!has(c.row, c.col)) throw DataError(name, c.row, c.col, "the cell is missing");
    return rows[c.row][c.col];
}

const std::string& Table::cell(Cell c) const {
    if (read_watch) read_watch(*this, c, CellKind::Text);
    return text(c);
}

bool Table::parseInt(const std::string& text, int& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && b != e;
}

bool Table::parseFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+')) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size() && errno == 0;
}

Table::Parsed& Table::parsed(int row, int col) const {
    if (parsed_.size() != rows.size()) parsed_.assign(rows.size(), {});
    auto& line = parsed_[row];
    if (line.size() != rows[row].size()) line.assign(rows[row].size(), {});
    return line[col];
}

int Table::cellInt(Cell c) const {
    if (read_watch) read_watch(*this, c, CellKind::Int);
    const std::string& t = text(c);
    Parsed& p = parsed(c.row, c.col);
    if (p.int_state == Parsed::Unknown || p.int_text != t) {
        p.int_state = parseInt(t, p.i) ? Parsed::Good : Parsed::Bad;
        p.int_text = t;
    }
    if (p.int_state == Parsed::Bad)
        throw DataError(name, c.row, c.col, "'" + t + "' is not a whole number");
    return p.i;
}

float Table::cellFloat(Cell c) const {
    if (read_watch) read_watch(*this, c, CellKind::Float);
    const std::string& t = text(c);
    Parsed& p = parsed(c.row, c.col);
    if (p.float_state == Parsed::Unknown || p.float_text != t) {
        p.float_state = parseFloat(t, p.f) ? Parsed::Good : Parsed::Bad;
        p.float_text = t;
    }
    if (p.float_state == Parsed::Bad)
        throw DataError(name, c.row, c.col, "'" + t + "' is not a number");
    return p.f;
}
