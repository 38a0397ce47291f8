#include "game/core/table_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/platform/files.hpp"

namespace {

// A range bound as tools/data/cells.py writes it: 1000000, 0.1.
std::string number(double v) {
    return fmt::format("{}", v);
}

std::string range(const CellRule& rule) {
    return number(rule.lo) + " to " + number(rule.hi);
}

std::optional<std::string> skillIdsProblem(const CellRule& rule, const std::string& v) {
    if (v == "x") return std::nullopt;
    int ids = 0;
    size_t start = 0;
    while (true) {
        size_t bar = std::min(v.find('|', start), v.size());
        int id;
        if (!Table::parseInt(v.substr(start, bar - start), id) || id < rule.lo || id > rule.hi)
            return Table::quoted(v) + " is not skill ids " + range(rule) +
                   " separated by '|', or 'x'";
        ++ids;
        if (bar == v.size()) break;
        start = bar + 1;
    }
    // The hangar's skills panel has four lines.
    if (ids > 4) return "a plane lists 1 to 4 skills";
    return std::nullopt;
}

// What is wrong with one cell's text for its rule, if anything.
std::optional<std::string> problem(const CellRule& rule, const std::string& v) {
    // The game draws texts and sends them on in JSON and the log, one line each.
    if (!Table::isPlainText(v)) return Table::quoted(v) + " is not UTF-8 text on one line";
    int i;
    float f;
    switch (rule.kind) {
        case CellKind::Text:
            return std::nullopt;
        case CellKind::Template:
            if (v.find('/') != std::string::npos) return std::nullopt;
            return Table::quoted(v) + " has no '/' between the text and the value";
        case CellKind::SkillIds:
            return skillIdsProblem(rule, v);
        case CellKind::Int:
            if (!Table::parseInt(v, i)) return Table::quoted(v) + " is not a whole number";
            if (i < rule.lo || i > rule.hi) return v + " is outside " + range(rule);
            return std::nullopt;
        case CellKind::Float:
            if (!Table::parseFloat(v, f)) return Table::quoted(v) + " is not a number";
            // Bounds as floats, so that a cell holding a bound's own text is inside.
            if (f < static_cast<float>(rule.lo) || f > static_cast<float>(rule.hi))
                return v + " is outside " + range(rule);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> checkTables(const TableSet& tables) {
    std::vector<std::string> out;
    auto report = [&out](TableId id, int r, int c, const std::string& what) {
        out.push_back(std::string(tableFile(id)) + ": row " + std::to_string(r) + ", column " +
                      std::to_string(c) + ": " + what);
    };
    for (TableId id : ALL_TABLES) {
        const Table* t = tables[static_cast<int>(id)];
        if (!t || !t->unreadable.empty()) {
            out.push_back(std::string(tableFile(id)) + ": " +
                          (t ? t->unreadable : "the file is missing or could not be read"));
            continue;
        }
        for (auto& p : t->problems) report(id, p.row, p.col, p.what);
    }
    for (const CellRule& rule : cells::RULES) {
        const Table* t = tables[static_cast<int>(rule.table)];
        if (!t || !t->unreadable.empty()) continue;
        for (int r = rule.row0; r <= rule.row1; ++r) {
            int last =
                rule.open ? std::max(rule.col1, static_cast<int>(t->cellCount(r)) - 1) : rule.col1;
            for (int c = rule.col0; c <= last; ++c) {
                auto what = t->has(r, c) ? problem(rule, t->rows[r][c]) : "the cell is missing";
                if (what) report(rule.table, r, c, *what + " (" + rule.name + ")");
            }
        }
    }
    return out;
}

std::vector<std::string> checkTableFolder(const std::string& folder) {
    std::array<Table, TABLE_COUNT> loaded;
    TableSet view{};
    for (TableId id : ALL_TABLES) {
        std::string file = folder + "/" + tableFile(id);
        auto text = Files::readNow(file, Table::MAX_BYTES);
        int i = static_cast<int>(id);
        loaded[i] = Table::parse(tableFile(id), text.value_or(""));
        if (!text) loaded[i].unreadable = Files::whyUnreadable(file, Table::MAX_BYTES);
        view[i] = &loaded[i];
    }
    return checkTables(view);
}
