#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "desktop_run.hpp"

// The desktop build end to end under SDL's dummy video and audio drivers: from the menu into a
// flight and back through the results, with screenshots of the menu and the flight.

#ifdef AEROLANE_DESKTOP_PATH

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

struct Step {
    const char* request;
    const char* shown_after;  // a screen that must be shown once the request is answered
};

bool isPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char sig[8] = {};
    in.read(sig, 8);
    return in && std::string(sig + 1, 3) == "PNG";
}

}  // namespace

TEST(DesktopSmoke, MenuToFlightToResultsAndBackWithScreenshots) {
    fs::path dir = fs::temp_directory_path() / ("aerolane-smoke-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string menu_png = (dir / "menu.png").string(), flight_png = (dir / "flight.png").string();
    const Step steps[] = {
        {R"({"op":"seconds","s":1.5})", "ui_menu"},
        {nullptr, nullptr},  // the menu's screenshot
        {R"({"op":"call","target":"UI_Menu.btnPress","args":[10]})", "ui_ready"},
        {R"({"op":"call","target":"UI_Ready.btnFight","args":[]})", "ui_game"},
        {R"({"op":"seconds","s":3})", "ui_game"},
        {nullptr, nullptr},  // the flight's screenshot
        {R"({"op":"call","target":"UI_Game.btnPause","args":[0]})", "ui_game"},
        {R"({"op":"call","target":"UI_Game.btnPause","args":[1]})", nullptr},
        {R"({"op":"seconds","s":1})", "ui_result"},
        {R"({"op":"call","target":"UI_Result.btnResult","args":[2]})", "ui_menu"},
        {R"({"op":"seconds","s":0.5})", "ui_menu"},
    };
    std::vector<std::string> lines;
    int shots = 0;
    for (const Step& s : steps) {
        if (!s.request) {
            json shot = {{"op", "screenshot"}, {"path", shots++ == 0 ? menu_png : flight_png}};
            lines.push_back(shot.dump());
            continue;
        }
        lines.push_back(s.request);
        if (s.shown_after) lines.push_back(R"({"op":"state"})");
    }
    fs::path script = dir / "smoke.jsonl";
    {
        std::ofstream out(script);
        for (auto& l : lines) out << l << "\n";
    }

    auto answers = runDesktop(script, dir / "stderr.txt");
    ASSERT_EQ(answers.size(), lines.size()) << "the desktop build stopped early";
    size_t i = 0;
    std::vector<json> shot_answers;
    for (const Step& s : steps) {
        const json& a = answers[i++];
        ASSERT_TRUE(a.is_object() && a.value("ok", false)) << lines[i - 1] << " -> " << a.dump();
        if (!s.request) {
            shot_answers.push_back(a);
            continue;
        }
        if (!s.shown_after) continue;
        const json& state = answers[i++];
        ASSERT_TRUE(state.value("ok", false)) << state.dump();
        auto shown = state["shown"].get<std::vector<std::string>>();
        EXPECT_NE(std::find(shown.begin(), shown.end(), s.shown_after), shown.end())
            << "after " << s.request << " the shown screens are " << state["shown"].dump();
    }

    ASSERT_EQ(shot_answers.size(), 2u);
    for (const std::string& png : {menu_png, flight_png}) EXPECT_TRUE(isPng(png)) << png;
    // A frame of one flat colour (nothing drawn) has a handful of colours; art has thousands.
    for (const json& a : shot_answers) EXPECT_GT(a["colours"].get<int>(), 200) << a.dump();
    EXPECT_NE(shot_answers[0]["fingerprint"], shot_answers[1]["fingerprint"]);
    // Sprites, sounds and fonts all load: nothing warns.
    std::ifstream errors(dir / "stderr.txt");
    for (std::string line; std::getline(errors, line);)
        EXPECT_EQ(line.find("[warning]"), std::string::npos) << line;
    fs::remove_all(dir);
}

#else

TEST(DesktopSmoke, MenuToFlightToResultsAndBackWithScreenshots) {
    GTEST_SKIP() << "built without the desktop game";
}

#endif
