// The table loader and checker on hostile table files. An input is a table's file name, a line
// break and the file's bytes; the other nine tables are the game's own. Whatever the bytes, the
// check ends, and each problem it reports is one line of UTF-8 naming the file, as check-data
// and the boot screen print them.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/files.hpp"
#include "game/core/table_check.hpp"
#include "host/host.hpp"

namespace {

struct ShippedTables {
    std::array<Table, TABLE_COUNT> tables;
    ShippedTables() {
        for (TableId id : ALL_TABLES) {
            auto text = Files::readNow(defaultDataDir() + "/" + tableFile(id));
            if (!text) {
                std::fprintf(stderr, "the game's table %s cannot be read\n", tableFile(id));
                std::abort();
            }
            tables[static_cast<int>(id)] = Table::parse(tableFile(id), *text);
        }
    }
};

void expectOneLine(const std::string& problem, const char* file) {
    bool named = problem.rfind(std::string(file) + ": ", 0) == 0;
    bool one_line = problem.find_first_of("\r\n") == std::string::npos;
    // A strict dump throws on bytes that are not UTF-8.
    (void)nlohmann::json(problem).dump();
    if (!named || !one_line) {
        std::fprintf(stderr, "a problem of %s is not one line naming it: %s\n", file,
                     problem.c_str());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ShippedTables shipped;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t eol = input.find('\n');
    if (eol == std::string_view::npos) return -1;
    auto id = [&]() -> std::optional<TableId> {
        for (TableId t : ALL_TABLES)
            if (input.substr(0, eol) == tableFile(t)) return t;
        return std::nullopt;
    }();
    if (!id) return -1;

    Table hostile = Table::parse(tableFile(*id), std::string(input.substr(eol + 1)));
    TableSet view;
    for (TableId t : ALL_TABLES) view[static_cast<int>(t)] = &shipped.tables[static_cast<int>(t)];
    view[static_cast<int>(*id)] = &hostile;
    for (const std::string& problem : checkTables(view)) expectOneLine(problem, tableFile(*id));
    return 0;
}
