#include <algorithm>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/core/table_check.hpp"

void App::awake() {
    Engine& eng = Engine::get();
    instance = this;
    eng.time.target_fps = 60;
    if (eng.ads) eng.ads->initialize(vexo_ads, this);
    ui_load->setShown(true);
    filepath = "file://" + data_dir + "/";
    table_step_ = 0;
    loadNextTable();
}

void App::start() {
    loadSaved();
    ui_logo->setShown(true);
    for (ScreenId id : ALL_SCREENS)
        if (id != ScreenId::ui_logo && id != ScreenId::ui_load) screenNode(id)->setShown(false);
    app_state = 0;
    resetDay();
}

// One file per completed request, strictly in order. When the last one is stored, every cell
// the game reads is checked; a broken table keeps the loading cover up with the problems on it.
void App::loadNextTable() {
    if (table_step_ >= std::size(ALL_TABLES)) {
        TableSet loaded;
        for (TableId id : ALL_TABLES) loaded[static_cast<int>(id)] = &table(id);
        data_problems = checkTables(loaded);
        if (data_problems.empty()) {
            capPlaneLevels();
            ui_load->setShown(false);
            return;
        }
        Engine& eng = Engine::get();
        std::string shown = strings::text("boot.bad_tables");
        for (size_t i = 0; i < data_problems.size(); ++i) {
            eng.log.warn("data table: " + data_problems[i]);
            if (i < 12) shown += "\n" + data_problems[i];
        }
        if (data_problems.size() > 12)
            shown += "\n(+" + std::to_string(data_problems.size() - 12) + ")";
        if (Node* txt = ui_load->find("txt_error")) {
            txt->setShown(true);
            if (txt->text) txt->text->str = shown;
        }
        return;
    }
    TableId id = ALL_TABLES[table_step_];
    std::string file = filepath + tableFile(id);
    Engine::get().files.request(
        file,
        [this, id, file](const std::string& text, bool ok) {
            Table& t = table(id) = Table::parse(tableFile(id), text);
            if (!ok) t.unreadable = Files::whyUnreadable(file, Table::MAX_BYTES);
            ++table_step_;
            loadNextTable();
        },
        Table::MAX_BYTES);
}

void App::fixedTick() {
    showStoreNotice();
    if (app_state != 0) return;
    counter_app += Engine::get().time.fixed_delta;
    if (counter_app >= 1.0f) {
        app_state = 1;
        counter_app = 0;
        ui_logo->setShown(false);
        initMenu();
    }
}

void App::initMenu() {
    if (is_sound == 1) instance->as_menu->play();
    initMenuEx();
}

void App::initMenuEx() {
    map_move_speed = 1;
    open(ScreenId::ui_menu);
}

void App::makeTS(const std::string& text) {
    instance->ui_ts->setShown(true);
    if (Node* txt = instance->ui_ts->find("txt_info")) txt->text->str = text;
}

void App::btnTS_close() {
    instance->ui_ts->setShown(false);
}

void App::makeMoney(int kind) {
    if (kind == 0) {
        open(ScreenId::ui_gold);
    } else if (kind == 1) {
        open(ScreenId::ui_diamond);
    }
}

Node* App::screenNode(ScreenId id) {
    static constexpr Node* App::*FIELDS[] = {
#define AEROLANE_SCREEN_MEMBER(name, builder) &App::name,
        AEROLANE_SCREENS(AEROLANE_SCREEN_MEMBER)
#undef AEROLANE_SCREEN_MEMBER
    };
    return instance->*FIELDS[static_cast<int>(id)];
}

ScreenController& App::screen(ScreenId id) {
    return *screenNode(id)->get<ScreenController>();
}

ScreenController& App::open(ScreenId id) {
    // A screen change is a moment nobody notices the store folding its log of commits in.
    Engine::get().prefs.checkpoint();
    screenNode(id)->setShown(true);
    ScreenController& c = screen(id);
    c.init();
    return c;
}
