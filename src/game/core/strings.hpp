#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "game/core/table.hpp"

class Node;

// Every text the game draws, in Chinese and in English, comes from the string table
// (string_table.cpp). A text with numbers in it holds "{0}", "{1}", ... where they go; the
// caller formats the numbers, so both languages show them alike.
enum class Language { Zh, En };

namespace strings {

struct Entry {
    std::string_view key;
    std::string_view zh;
    std::string_view en;
};
// The table, sorted by key.
std::span<const Entry> table();

Language language();
void setLanguage(Language language);
// "zh" or "en", as the store keeps it.
const char* code(Language language);
// Language::Zh or Language::En for "zh" or "en"; false for anything else.
bool parse(std::string_view code, Language& out);
// The language a device's locale asks for: Chinese for any "zh" locale ("zh-CN", "zh_TW.UTF-8",
// "zh-Hant-HK"), English for every other one.
Language ofLocale(std::string_view locale);

// The entry of `key` in the current language, "{i}" replaced by args[i]. A key missing from
// the table is a programming error.
std::string text(std::string_view key, const std::vector<std::string>& args = {});

// A distance with its unit, the same on the flight's counter, the results and the records.
std::string metres(int m);

// A text cell of a data table in the current language: the cell as the table has it in
// Chinese; in English the table entry named after the cell (dataKey).
std::string cell(TableId table, CellRow row, int col);
// The string table's key of a text cell: the cell's name in cells.hpp, its row counted from the
// first row of the name when the name spans several, and its column: "plane::desc.0",
// "pilot::skill_line.1.3".
std::string dataKey(TableId table, int row, int col);

}  // namespace strings

// A string-table entry a text node shows, kept with the node so that the node shows it again in
// another language the moment the language changes.
struct Say {
    Say(std::string key_, std::vector<std::string> args_ = {})
        : key(std::move(key_)), args(std::move(args_)) {}
    std::string key;
    std::vector<std::string> args;
};

class SaidText : public Component {
  public:
    Say said{""};
};

namespace strings {
// Shows `say` on the text node `n` and remembers it there.
void say(Node& n, Say say);
// Every node under `root` that shows a string-table entry shows it again in the current
// language.
void sayAgain(Node& root);
}  // namespace strings
