#include "game/core/strings.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/cells.hpp"

namespace strings {

namespace {

Language current = Language::Zh;

const Entry& entry(std::string_view key) {
    auto all = table();
    auto at = std::lower_bound(all.begin(), all.end(), key,
                               [](const Entry& e, std::string_view k) { return e.key < k; });
    if (at == all.end() || at->key != key)
        throw std::logic_error("no text in the string table under the key " + std::string(key));
    return *at;
}

std::string fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t from = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        bool slot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                    pattern[i + 1] >= '0' && pattern[i + 1] <= '9';
        if (!slot) continue;
        size_t arg = static_cast<size_t>(pattern[i + 1] - '0');
        if (arg >= args.size())
            throw std::logic_error("the text \"" + std::string(pattern) + "\" needs more values");
        out.append(pattern, from, i - from).append(args[arg]);
        i += 2;
        from = i + 1;
    }
    return out.append(pattern, from);
}

std::string fill(const Entry& e, const std::vector<std::string>& args) {
    return fill(current == Language::En ? e.en : e.zh, args);
}

}  // namespace

Language language() {
    return current;
}

void setLanguage(Language language) {
    current = language;
}

const char* code(Language language) {
    return language == Language::En ? "en" : "zh";
}

bool parse(std::string_view code, Language& out) {
    if (code == "zh")
        out = Language::Zh;
    else if (code == "en")
        out = Language::En;
    else
        return false;
    return true;
}

Language ofLocale(std::string_view locale) {
    bool zh = locale.size() >= 2 && (locale[0] == 'z' || locale[0] == 'Z') &&
              (locale[1] == 'h' || locale[1] == 'H') &&
              (locale.size() == 2 || locale[2] == '-' || locale[2] == '_' || locale[2] == '.');
    return zh ? Language::Zh : Language::En;
}

std::string text(std::string_view key, const std::vector<std::string>& args) {
    return fill(entry(key), args);
}

std::string metres(int m) {
    // The flight's distance is written every other step.
    static const Entry& unit = entry("common.metres");
    return fill(unit, {std::to_string(m)});
}

std::string dataKey(TableId table, int row, int col) {
    for (const CellRule& rule : cells::RULES) {
        if (rule.table != table || row < rule.row0 || row > rule.row1) continue;
        // Appended piece by piece, not "." + text: GCC 12 at -O3 reports a false overlap
        // (-Wrestrict) there.
        std::string key = rule.name;
        if (rule.row1 > rule.row0) key.append(".").append(std::to_string(row - rule.row0));
        return key.append(".").append(std::to_string(col));
    }
    throw std::logic_error("the game reads a text cell that cells.hpp does not name");
}

std::string cell(TableId table, CellRow row, int col) {
    if (current == Language::Zh) return App::table(table).cell(row, col);
    return text(dataKey(table, row.row, col));
}

void say(Node& n, Say say) {
    SaidText* said = n.get<SaidText>();
    if (!said) said = &n.add<SaidText>();
    n.text->str = text(say.key, say.args);
    said->said = std::move(say);
}

void sayAgain(Node& root) {
    if (SaidText* said = root.get<SaidText>())
        root.text->str = text(said->said.key, said->said.args);
    for (const auto& child : root.children()) sayAgain(*child);
}

}  // namespace strings
