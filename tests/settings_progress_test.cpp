#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "automation/flight_scenario.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/settings/ui_set.hpp"
#include "host/host.hpp"

// The settings' export and import: the progress goes to the file beside the store and comes
// back from it; a damaged file changes nothing and says so; a store in memory has no file.

namespace {

namespace fs = std::filesystem;

class SettingsProgress : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("aerolane-settings-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        host_.reset();
        fs::remove_all(dir_);
    }
    void launch(const std::string& store) {
        HostOptions o;
        o.store = store;
        o.keep_log = false;
        host_ = std::make_unique<Host>(o, Host::BackendFactory{});
        runToMenu(*host_);
        ASSERT_TRUE(tapButton(*host_, App::share()->ui_menu->find("btn_set")));
    }
    void press(const char* button) {
        ASSERT_TRUE(tapButton(*host_, App::share()->ui_set->find(button)));
    }
    void confirm(const char* button) {
        Node* ask = App::share()->ui_set->parent()->find("ui_import");
        ASSERT_TRUE(tapButton(*host_, ask->find(button)));
    }
    // The tip the last press showed, closed again as the player closes it.
    std::string tip() {
        Node* ts = App::share()->ui_ts;
        EXPECT_TRUE(ts->shown());
        std::string said = ts->find("txt_info")->text->str;
        EXPECT_TRUE(tapButton(*host_, ts->find("btn_close")));
        return said;
    }
    static void spend(int gold) {
        App::total_gold -= gold;
        Engine::get().prefs.setInt("total_gold", App::total_gold);
    }

    fs::path dir_;
    std::unique_ptr<Host> host_;
};

TEST_F(SettingsProgress, AnExportedProgressComesBackOnImport) {
    launch((dir_ / "store.db").string());
    const int gold = App::total_gold;
    press("btn_export");
    const fs::path file = dir_ / "aerolane-progress.json";
    EXPECT_TRUE(fs::is_regular_file(file));
    EXPECT_EQ(tip(), strings::text("store.exported", {file.string()}));
    spend(500);

    press("btn_import");
    confirm("btn_ok");
    EXPECT_EQ(tip(), strings::text("store.imported"));
    EXPECT_EQ(App::total_gold, gold);
    host_.reset();
    launch((dir_ / "store.db").string());
    EXPECT_EQ(App::total_gold, gold);
}

// An import shows what it would bring beside what the player has, changes nothing until
// confirmed, and the settings take it back.
TEST_F(SettingsProgress, AnImportAsksFirstAndCanBeUndone) {
    launch((dir_ / "store.db").string());
    press("btn_export");
    tip();
    const int exported_gold = App::total_gold;
    spend(700);
    App::best_distance = 4321;
    Engine::get().prefs.setInt("best_distance", 4321);
    App::plane_open[2] = 1;
    Engine::get().prefs.setInt("plane_open2", 1);
    EXPECT_FALSE(App::share()->ui_set->find("btn_undo_import")->button->interactable);

    press("btn_import");
    Node* ask = App::share()->ui_set->parent()->find("ui_import");
    ASSERT_TRUE(ask->shown());
    auto row = [&](int r, const char* column) {
        return ask->find("row" + std::to_string(r) + "/" + column)->text->str;
    };
    EXPECT_EQ(row(0, "txt_now"), std::to_string(exported_gold - 700));
    EXPECT_EQ(row(0, "txt_file"), std::to_string(exported_gold));
    EXPECT_EQ(row(2, "txt_now"), "2");
    EXPECT_EQ(row(2, "txt_file"), "1");
    EXPECT_EQ(row(3, "txt_now"), "4321");
    EXPECT_EQ(row(3, "txt_file"), "0");
    confirm("btn_cancel");
    EXPECT_FALSE(ask->shown());
    EXPECT_EQ(App::total_gold, exported_gold - 700);

    press("btn_import");
    // The keys were read when it asked: the browser's picked file is gone by the answer.
    fs::remove(dir_ / "aerolane-progress.json");
    confirm("btn_ok");
    EXPECT_EQ(tip(), strings::text("store.imported"));
    EXPECT_EQ(App::total_gold, exported_gold);
    EXPECT_EQ(App::best_distance, 0);
    EXPECT_TRUE(fs::is_regular_file(dir_ / "store.db.before-import"));

    ASSERT_TRUE(App::share()->ui_set->find("btn_undo_import")->button->interactable);
    press("btn_undo_import");
    EXPECT_EQ(tip(), strings::text("store.import_undone"));
    EXPECT_EQ(App::total_gold, exported_gold - 700);
    EXPECT_EQ(App::best_distance, 4321);
    EXPECT_EQ(App::plane_open[2], 1);
    host_.reset();
    launch((dir_ / "store.db").string());
    EXPECT_EQ(App::best_distance, 4321);
    EXPECT_FALSE(App::share()->ui_set->find("btn_undo_import")->button->interactable);
}

TEST_F(SettingsProgress, ADamagedOrMissingFileChangesNothingAndSaysSo) {
    launch((dir_ / "store.db").string());
    spend(300);
    const int gold = App::total_gold;
    press("btn_import");  // nothing exported yet
    const std::string failed = strings::text("store.import_failed", {""});
    EXPECT_EQ(tip().rfind(failed, 0), 0u);
    std::ofstream(dir_ / "aerolane-progress.json") << "{\"format\": \"something else\"}";
    press("btn_import");
    EXPECT_EQ(tip().rfind(failed, 0), 0u);
    EXPECT_EQ(App::total_gold, gold);
    EXPECT_EQ(Engine::get().prefs.getInt("total_gold", -1), gold);
}

TEST_F(SettingsProgress, AStoreInMemoryHasNoFileToMove) {
    launch(":memory:");
    for (const char* button : {"btn_export", "btn_import"}) {
        press(button);
        EXPECT_EQ(tip(), strings::text("store.no_file")) << button;
    }
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
