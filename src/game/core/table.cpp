#include "game/core/table.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>

#include "engine/core/data_error.hpp"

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

static size_t count(const std::string& s, const std::string& part, size_t end) {
    size_t n = 0;
    for (size_t at = s.find(part); at < end; at = s.find(part, at + part.size())) ++n;
    return n;
}

Table Table::parse(const std::string& name, const std::string& text) {
    Table t;
    t.name = name;
    if (text.size() > MAX_BYTES) {
        t.unreadable = "the file is larger than " + std::to_string(MAX_BYTES) +
                       " bytes, more than a table holds";
        return t;
    }
    size_t first_end = std::min(text.find("\r\n"), text.size());
    size_t labels = count(text, ",", first_end) + 1, lines = count(text, "\r\n", text.size()) + 1;
    if (labels * std::max<size_t>(lines, 3) - 2 * labels > MAX_CELLS || labels > MAX_CELLS) {
        t.unreadable = "the file's " + std::to_string(labels) + " rows of " +
                       std::to_string(lines > 2 ? lines - 2 : 0) + " cells are more than the " +
                       std::to_string(MAX_CELLS) + " cells a table holds";
        return t;
    }
    auto lines_of = split(text, "\r\n");
    size_t n = split(lines_of[0], ",").size();
    t.rows.assign(n, {});
    for (size_t line = 2; line < lines_of.size(); ++line) {
        auto fields = split(lines_of[line], ",");
        if (fields.size() < n)
            t.problems.push_back({static_cast<int>(fields.size()), static_cast<int>(line - 2),
                                  "file line " + std::to_string(line + 1) + " has " +
                                      std::to_string(fields.size()) + " fields, " +
                                      std::to_string(n) + " expected"});
        // A short data line keeps its column: the cells it lacks are empty.
        for (size_t r = 0; r < n; ++r) t.rows[r].push_back(r < fields.size() ? fields[r] : "");
    }
    if (lines_of.size() == 1 && text.find('\n') != std::string::npos)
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

// The length of the UTF-8 character of printable text that starts at `at`, 0 for a control
// character or a byte that starts none (overlong forms and surrogates included).
static size_t plainCharAt(const std::string& text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char b = byte(at);
    if (b < 0x80) return b >= 0x20 && b != 0x7F ? 1 : 0;
    size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (n == 0 || b > 0xF4 || at + n > text.size()) return 0;
    unsigned code = b & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(at + i) & 0x3F);
    }
    static constexpr unsigned LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
    bool sound = code >= LEAST[n] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    bool control = code < 0xA0;  // U+0080 to U+009F
    return sound && !control ? n : 0;
}

bool Table::isPlainText(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        size_t n = plainCharAt(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Table::quoted(const std::string& text) {
    std::string out = "'";
    for (size_t i = 0; i < text.size();) {
        size_t n = plainCharAt(text, i);
        if (n > 0) {
            out.append(text, i, n);
            i += n;
            continue;
        }
        static constexpr char HEX[] = "0123456789ABCDEF";
        auto b = static_cast<unsigned char>(text[i++]);
        out += {'\\', 'x', HEX[b >> 4], HEX[b & 15]};
    }
    return out + "'";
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
        throw DataError(name, c.row, c.col, quoted(t) + " is not a whole number");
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
        throw DataError(name, c.row, c.col, quoted(t) + " is not a number");
    return p.f;
}
