#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/headless/headless_audio.hpp"
#include "flight_fixture.hpp"
#include "game/core/options.hpp"
#include "game/core/volume_row.hpp"

using json = nlohmann::json;

namespace {

class OptionsTest : public FlightTest {
  protected:
    void openOptions() {
        toMenu();
        call("UI_Menu.btnPress", {5});
        call("UI_Options.open");
    }
    void relaunch() { sim({{"op", "relaunch"}}); }
    json prefs() { return sim({{"op", "prefs"}})["prefs"]; }
    HeadlessAudio::Mix mix() { return dynamic_cast<HeadlessAudio&>(*eng().audio).mix(); }
    // The row's own component, as its buttons reach it.
    VolumeRow& row(const std::string& path) {
        return *eng().scene.root().find(path)->get<VolumeRow>();
    }
    json drawList() { return sim({{"op", "draw_list"}})["items"]; }
};

struct SwitchCase {
    const char* name;
    const char* target;
    json args;
    const char* key;
    json stored;
};

class OptionSwitch : public OptionsTest, public ::testing::WithParamInterface<SwitchCase> {};

}  // namespace

TEST_P(OptionSwitch, IsSavedTheMomentItChangesAndHoldsAcrossARelaunch) {
    const SwitchCase& c = GetParam();
    openOptions();
    EXPECT_FALSE(prefs().contains(c.key)) << "an option at its default is not written";
    call(c.target, c.args);
    EXPECT_EQ(prefs()[c.key], c.stored);
    Options before = options::get();
    relaunch();
    toMenu();
    const Options& after = options::get();
    EXPECT_EQ(after.reduce_flash, before.reduce_flash);
    EXPECT_EQ(after.left_handed, before.left_handed);
    EXPECT_EQ(after.vibrate, before.vibrate);
    EXPECT_EQ(after.language, before.language);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionSwitch,
    ::testing::Values(
        SwitchCase{"reduce_flash", "UI_Options.btnSwitch", {0}, "opt_reduce_flash", 1},
        SwitchCase{"left_handed", "UI_Options.btnSwitch", {1}, "opt_left_handed", 1},
        SwitchCase{"vibrate", "UI_Options.btnSwitch", {2}, "opt_vibrate", 0},
        SwitchCase{"language", "UI_Options.btnLanguage", json::array(), "opt_language", "en"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsTest, VolumesStepByTenAreSavedAndHeardAtOnceFromBothPanels) {
    openOptions();
    VolumeRow& music = row("ui_options/row_music");
    music.step(-1);
    music.step(-1);
    EXPECT_EQ(prefs()["opt_music"], 80);
    EXPECT_FLOAT_EQ(mix().music, 0.8f);
    EXPECT_FLOAT_EQ(mix().effects, 1.f);
    for (int i = 0; i < 12; ++i) music.step(-1);
    EXPECT_EQ(prefs()["opt_music"], 0) << "the slider stops at its ends";
    EXPECT_EQ(music.node().find("bar/txt_value")->text->str, "0");
    call("UI_Options.close");
    call("UI_Set.btnSet", {0});

    startFlight();
    call("UI_Game.btnPause", {0});
    row("ui_game/pause_layer/row_effects").step(-1);
    EXPECT_EQ(prefs()["opt_effects"], 90);
    EXPECT_FLOAT_EQ(mix().effects, 0.9f);
    EXPECT_EQ(node("App.ui_game/pause_layer/row_music/bar/txt_value")["text"], "0");
    relaunch();
    EXPECT_FLOAT_EQ(mix().music, 0.f);
    EXPECT_FLOAT_EQ(mix().effects, 0.9f);
}

struct StoredCase {
    const char* key;
    json value;
    const char* warning;
};

class OptionStored : public OptionsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(OptionStored, OutOfRangeReadsAsTheDefaultWithOneWarning) {
    const StoredCase& c = GetParam();
    json set = {{"op", "prefs_set"}, {"key", c.key}};
    set[c.value.is_string() ? "text" : "int"] = c.value;
    sim(set);
    expectLog(c.warning);
    relaunch();
    toMenu();
    Options def;
    const Options& o = options::get();
    EXPECT_EQ(o.music, def.music);
    EXPECT_EQ(o.effects, def.effects);
    EXPECT_EQ(o.reduce_flash, def.reduce_flash);
    EXPECT_EQ(o.language, def.language);
    EXPECT_EQ(eng().log.warningCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionStored,
    ::testing::Values(StoredCase{"opt_music", 55, "option opt_music holds 55"},
                      StoredCase{"opt_effects", 110, "option opt_effects holds 110"},
                      StoredCase{"opt_effects", -10, "option opt_effects holds -10"},
                      StoredCase{"opt_reduce_flash", 2, "option opt_reduce_flash holds 2"},
                      StoredCase{"opt_language", "fr", "option opt_language holds \"fr\""}),
    [](const auto& info) {
        std::string v = info.param.value.dump();
        for (char& ch : v)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return std::string(info.param.key) + "_" + v;
    });

namespace {

bool holdsChinese(const std::string& s) {
    for (unsigned char ch : s)
        if (ch >= 0xE4 && ch <= 0xE9) return true;  // lead bytes of U+4000..U+9FFF
    return false;
}

}  // namespace

TEST_F(OptionsTest, SwitchingToEnglishRedrawsEveryShownTextAndSpriteAtOnce) {
    openOptions();
    call("UI_Options.btnLanguage");
    for (const json& item : drawList()) {
        if (item["kind"] == "text") {
            // The menu's language button names Chinese in Chinese.
            if (item["name"] != "中文") {
                EXPECT_FALSE(holdsChinese(item["name"])) << item.dump();
            }
        }
    }
    EXPECT_EQ(node("App.ui_menu/logo")["sprite"], "ui/logo")
        << "the sprite path stays; its English art is drawn in its place";
    EXPECT_EQ(eng().sprites.resolve("ui/logo"), "en/ui/logo");
    call("UI_Options.btnLanguage");
    EXPECT_EQ(node("App.ui_set/title")["text"], "设置");
    EXPECT_EQ(eng().sprites.resolve("ui/logo"), "ui/logo");
}

namespace {

// Centre x of everything drawn under the four action buttons, by path.
std::map<std::string, double> actionCentres(const json& items) {
    std::map<std::string, double> out;
    for (const json& item : items) {
        std::string path = item["path"];
        for (const char* b : {"btn_item0", "btn_item1", "btn_start", "btn_skill"})
            if (path.find(std::string("ui_game/") + b) != std::string::npos)
                out[path + " " + item["kind"].get<std::string>()] =
                    item["rect"][0].get<double>() + item["rect"][2].get<double>() / 2;
    }
    return out;
}

}  // namespace

TEST_F(OptionsTest, LeftHandedMirrorsTheActionButtonsWithEverythingOnThem) {
    FlightScenario owning;
    owning.loadout = Loadout{0, 0, {}, {2, 2, 1, 1, 0, 0}};
    startFlight(owning);
    auto right = actionCentres(drawList());
    sim({{"op", "prefs_set"}, {"key", "opt_left_handed"}, {"int", 1}});
    relaunch();
    startFlight(owning);
    auto left = actionCentres(drawList());
    ASSERT_GE(right.size(), 6u);
    ASSERT_EQ(left.size(), right.size());
    for (const auto& [path, x] : right) {
        ASSERT_TRUE(left.count(path)) << path;
        // A glyph's ink sits a little off the centre of its box; the box itself is mirrored.
        bool text = path.ends_with(" text");
        EXPECT_NEAR(left[path], 640 - x, text ? 4 : 1.5) << path;
    }
    EXPECT_EQ(node("App.ui_game/btn_item1")["x"], -240) << "the node moves, its name stays";
}

TEST_F(OptionsTest, HitsAndBombsVibrateUnlessTheOptionIsOff) {
    int pulses = 0;
    eng().haptics.pulse = [&pulses](int ms) {
        EXPECT_GT(ms, 0);
        ++pulses;
    };
    startFlight();
    call("UI_Game.dealDead", {1});
    call("UI_Game.dealZhaDanEx");
    EXPECT_EQ(pulses, 2);
    sim({{"op", "prefs_set"}, {"key", "opt_vibrate"}, {"int", 0}});
    relaunch();
    eng().haptics.pulse = [&pulses](int) { ++pulses; };
    startFlight();
    call("UI_Game.dealDead", {1});
    call("UI_Game.dealZhaDanEx");
    EXPECT_EQ(pulses, 2);
}

TEST_F(OptionsTest, FewerFlashesPlayTheEdgeGlowForAsLongAsTheFlash) {
    sim({{"op", "prefs_set"}, {"key", "opt_reduce_flash"}, {"int", 1}});
    relaunch();
    startFlight();
    call("UI_Game.dealZhaDanEx");
    call("UI_Game.addScreenEfx");
    std::set<std::string> effects;
    for (const json& item : drawList())
        if (item["kind"] == "effect") effects.insert(item["name"]);
    EXPECT_TRUE(effects.count("Animation1_B_soft"));
    EXPECT_TRUE(effects.count("efx_soft"));
    EXPECT_FALSE(effects.count("Animation1_B") || effects.count("efx"));
    for (const char* clip : {"efx", "Animation1_B", "role_9"})
        EXPECT_EQ(eng().clips.duration(clip), eng().clips.duration(std::string(clip) + "_soft"));
}

namespace {

struct LocaleCase {
    const char* locale;
    const char* stored;  // opt_language after the first run; "" for none written
    Language language;
};

class FirstRunLanguage : public ::testing::TestWithParam<LocaleCase> {};

}  // namespace

// The front ends pass the device's locale; scripts, tests and the autopilot pass none and keep
// the game's Chinese.
TEST_P(FirstRunLanguage, ComesFromTheDeviceLocaleAndThePlayersChoiceStays) {
    const LocaleCase& c = GetParam();
    HostOptions o;
    o.locale = c.locale;
    SimSession sim{o};
    sim.handle(json{{"op", "seconds"}, {"s", 1.1}});
    json prefs = sim.handle(json{{"op", "prefs"}})["prefs"];
    if (*c.stored)
        EXPECT_EQ(prefs["opt_language"], c.stored);
    else
        EXPECT_FALSE(prefs.contains("opt_language"));
    EXPECT_EQ(options::get().language, c.language);

    // The menu's language button, at the top right under the settings.
    for (const char* phase : {"down", "up"}) {
        sim.handle(json{{"op", "pointer"}, {"phase", phase}, {"x", 582}, {"y", 158}});
        sim.handle(json{{"op", "frames"}, {"n", 1}});
    }
    Language chosen = c.language == Language::En ? Language::Zh : Language::En;
    EXPECT_EQ(options::get().language, chosen);
    sim.handle(json{{"op", "relaunch"}});
    sim.handle(json{{"op", "seconds"}, {"s", 1.1}});
    EXPECT_EQ(options::get().language, chosen) << "the locale decides the first run only";
}

INSTANTIATE_TEST_SUITE_P(Locales, FirstRunLanguage,
                         ::testing::Values(LocaleCase{"en-US", "en", Language::En},
                                           LocaleCase{"zh-CN", "zh", Language::Zh},
                                           LocaleCase{"zh_TW.UTF-8", "zh", Language::Zh},
                                           LocaleCase{"zh-Hant-HK", "zh", Language::Zh},
                                           LocaleCase{"fr_FR.UTF-8", "en", Language::En},
                                           LocaleCase{"zu-ZA", "en", Language::En},
                                           LocaleCase{"", "", Language::Zh}));
