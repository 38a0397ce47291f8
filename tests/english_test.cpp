#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "automation/sim_session.hpp"
#include "game/core/app.hpp"
#include "game/core/cells.hpp"
#include "game/core/strings.hpp"

using json = nlohmann::json;

namespace {

// Chinese characters and the CJK and full-width punctuation that comes with them.
bool holdsChinese(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : c & (0x3F >> (len - 1));
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        if ((cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
            (cp >= 0xFF00 && cp <= 0xFFEF))
            return true;
        i += static_cast<size_t>(len);
    }
    return false;
}

// The menu's language button names Chinese in Chinese in every language, so that a player
// who reads only Chinese finds it.
constexpr const char* CHINESE_IN_CHINESE = "中文";

std::set<std::string> placeholders(std::string_view text) {
    std::set<std::string> out;
    std::string s(text);
    std::regex slot(R"(\{\d\})");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), slot); it != std::sregex_iterator();
         ++it)
        out.insert(it->str());
    return out;
}

}  // namespace

TEST(StringTable, EveryEntryHasBothTextsWithTheSameSlotsAndNoChineseInTheEnglish) {
    for (const strings::Entry& e : strings::table()) {
        SCOPED_TRACE(std::string(e.key));
        EXPECT_FALSE(e.zh.empty());
        EXPECT_FALSE(e.en.empty());
        if (e.en != CHINESE_IN_CHINESE) {
            EXPECT_FALSE(holdsChinese(std::string(e.en))) << e.en;
        }
        EXPECT_EQ(placeholders(e.zh), placeholders(e.en));
    }
}

// The texts of the data tables the game draws, against the tables it ships.
TEST(StringTable, EveryDrawnTableTextHasAnEntryWhoseChineseIsTheCell) {
    SimSession session{HostOptions{}};
    session.handle(json{{"op", "seconds"}, {"s", 1.5}});
    const std::set<std::string> drawn = {"plane::desc", "skill::name",       "skill::desc",
                                         "shop::name",  "shop::desc",        "pilot::name",
                                         "pilot::desc", "pilot::skill_line", "pilot_skill::text"};
    int checked = 0;
    for (const CellRule& rule : cells::RULES) {
        if (!drawn.count(rule.name)) continue;
        const Table& table = App::table(rule.table);
        for (int row = rule.row0; row <= rule.row1; ++row)
            for (int col = rule.col0; col <= rule.col1; ++col) {
                std::string key = strings::dataKey(rule.table, row, col);
                const strings::Entry* found = nullptr;
                for (const strings::Entry& e : strings::table())
                    if (e.key == key) found = &e;
                ASSERT_TRUE(found) << "no entry " << key;
                EXPECT_EQ(found->zh, table.cell(Cell{row, col})) << key;
                ++checked;
            }
    }
    EXPECT_GT(checked, 60);
}

namespace {

struct TourState {
    std::string name;
    json requests;
};

std::vector<TourState> tourStates() {
    std::ifstream in(AEROLANE_TEST_FIXTURES "/../../tools/screen_states.json");
    json file = json::parse(in);
    std::map<std::string, json> by_name;
    for (const json& s : file["states"]) by_name[s["name"]] = s;
    std::vector<TourState> out;
    for (const json& s : file["states"]) {
        json requests = json::array();
        std::vector<const json*> chain;
        for (const json* at = &s; at;
             at = at->contains("after") ? &by_name.at((*at)["after"]) : nullptr)
            chain.insert(chain.begin(), at);
        for (const json* step : chain)
            for (const json& r : (*step)["requests"]) requests.push_back(r);
        out.push_back({s["name"], requests});
    }
    return out;
}

struct Box {
    double x, y, w, h;
    bool holds(const Box& in, double slack) const {
        return in.x >= x - slack && in.y >= y - slack && in.x + in.w <= x + w + slack &&
               in.y + in.h <= y + h + slack;
    }
};

Box boxOf(const json& rect) {
    return {rect[0], rect[1], rect[2], rect[3]};
}

// The draw list of a tour state, played from a fresh start in `language`.
json drawList(const TourState& state, const char* language) {
    SimSession session{HostOptions{}};
    auto ask = [&](const json& request) {
        json answer = session.handle(request);
        EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
        return answer;
    };
    ask({{"op", "prefs_set"}, {"key", "opt_language"}, {"text", language}});
    ask({{"op", "relaunch"}});
    for (const json& r : state.requests) ask(r);
    return ask({{"op", "draw_list"}})["items"];
}

// The sprite a text sits on: the nearest of its ancestors (or the node itself) drawn as a
// sprite of its own, the screen when there is none.
Box panelOf(const json& items, const std::string& path) {
    Box best{0, 0, 640, 1136};
    size_t best_len = 0;
    for (const json& item : items) {
        if (item["kind"] != "sprite") continue;
        std::string p = item["path"];
        if (p.size() > best_len && (path == p || path.rfind(p + "/", 0) == 0)) {
            best = boxOf(item["rect"]);
            best_len = p.size();
        }
    }
    return best;
}

class EnglishTour : public ::testing::TestWithParam<TourState> {};

}  // namespace

// Each English text lies on the sprite it sits on, or within the room its Chinese took (texts
// placed beside their art, like a counter under its icon).
TEST_P(EnglishTour, NoChineseIsDrawnAndEveryTextFitsWhereTheChineseStood) {
    json chinese = drawList(GetParam(), "zh");
    json english = drawList(GetParam(), "en");
    std::map<std::string, Box> chinese_rects;
    for (const json& item : chinese)
        if (item["kind"] == "text") chinese_rects.emplace(item["path"], boxOf(item["rect"]));
    int texts = 0;
    for (const json& item : english) {
        if (item["kind"] != "text") continue;
        ++texts;
        std::string path = item["path"], text = item["name"];
        Box rect = boxOf(item["rect"]), panel = panelOf(english, path);
        if (text != CHINESE_IN_CHINESE) {
            EXPECT_FALSE(holdsChinese(text)) << path << ": " << text;
        }
        auto zh = chinese_rects.find(path);
        bool fits =
            panel.holds(rect, 2) || (zh != chinese_rects.end() && zh->second.holds(rect, 2));
        EXPECT_TRUE(fits) << path << ": \"" << text << "\" " << item["rect"].dump()
                          << " runs off its panel "
                          << json{panel.x, panel.y, panel.w, panel.h}.dump();
    }
    EXPECT_GT(texts, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, EnglishTour, ::testing::ValuesIn(tourStates()),
                         [](const auto& info) { return info.param.name; });
