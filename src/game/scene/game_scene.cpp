#include "game/scene/game_scene.hpp"

#include "engine/loop/engine.hpp"
#include "game/art/clip_looks.hpp"
#include "game/core/app.hpp"
#include "game/core/assets_dir.hpp"
#include "game/core/boot_screens.hpp"
#include "game/core/sound_mix.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/flight_overlays.hpp"
#include "game/flight/flight_templates.hpp"
#include "game/flight/game_screen.hpp"
#include "game/flight/ui_game.hpp"
#include "game/goals/goals.hpp"
#include "game/goals/goals_screens.hpp"
#include "game/hangar/plane_screen.hpp"
#include "game/menu/menu_screen.hpp"
#include "game/money/money_screens.hpp"
#include "game/pilots/jsy_screen.hpp"
#include "game/records/records_screen.hpp"
#include "game/result/result_screen.hpp"
#include "game/settings/settings_screen.hpp"
#include "game/shop/ready_screen.hpp"

namespace {

// The flight screen with the overlays that play over it.
Node& buildFlightScreen(Node& root) {
    Node& screen = buildGameScreen(root);
    attachFlightOverlays(*screen.get<UI_Game>());
    return screen;
}

// Each screen's App field and builder, in the order of the screen table.
struct ScreenBuild {
    Node* App::*field;
    Node& (*build)(Node& root);
};
constexpr ScreenBuild SCREENS[] = {
#define AEROLANE_SCREEN_BUILD(name, builder) {&App::name, builder},
    AEROLANE_SCREENS(AEROLANE_SCREEN_BUILD)
#undef AEROLANE_SCREEN_BUILD
};

// The screens as they stack, bottom first: one drawn later covers one drawn earlier.
constexpr ScreenId STACKING[] = {
    ScreenId::ui_menu,
    ScreenId::ui_plane,
    ScreenId::ui_jsy,
    ScreenId::ui_ready,
    ScreenId::ui_game,
    ScreenId::ui_result,
    ScreenId::ui_result_box,
    ScreenId::ui_buy_sell,
    ScreenId::ui_gold,
    ScreenId::ui_diamond,
    ScreenId::ui_free_box,
    ScreenId::ui_set,
    ScreenId::ui_achieve,
    ScreenId::ui_task,
    ScreenId::ui_mail,
    ScreenId::ui_challenge,
    // Over the trophy screen, which opens it.
    ScreenId::ui_records,
    ScreenId::ui_ts,
    ScreenId::ui_logo,
    ScreenId::ui_load,
};

// Every screen of the table stacks exactly once, so none is left out of the scene.
constexpr bool stacksEveryScreenOnce() {
    for (ScreenId id : ALL_SCREENS) {
        int times = 0;
        for (ScreenId s : STACKING) times += s == id;
        if (times != 1) return false;
    }
    return std::size(STACKING) == std::size(ALL_SCREENS);
}
static_assert(stacksEveryScreenOnce(), "each screen of AEROLANE_SCREENS goes into STACKING once");

}  // namespace

static void loadCatalogs(Engine& eng) {
    std::string dir = assetsDir();
    if (auto text = Files::readNow(dir + "/sprites/catalog.tsv")) {
        std::string err = eng.sprites.parse(*text);
        if (!err.empty()) eng.log.warn("sprites/catalog.tsv: " + err);
    } else {
        eng.log.warn(dir + "/sprites/catalog.tsv is missing: sprites have no size");
    }
    if (auto text = Files::readNow(dir + "/anim/clips.tsv")) {
        std::string err = eng.clips.parse(*text);
        if (!err.empty()) eng.log.warn("anim/clips.tsv: " + err);
    } else {
        eng.log.warn(dir + "/anim/clips.tsv is missing: animations end at once");
    }
}

App& bootGame(const std::string& data_dir) {
    Engine& eng = Engine::get();
    App::resetStatics();
    UI_Game::resetStatics();
    App::data_dir = data_dir;
    loadCatalogs(eng);
    addClipLooks(eng.looks);
    registerFlightTemplates();
    registerEnemyAndBulletTemplates();

    Node& root = eng.scene.root();
    Node& app_node = root.addChild("app");
    App& app = app_node.add<App>();
    app.as_menu = &attachSound(app_node, "as_menu", "menu", SoundCategory::Music);
    kit::setClickSound(
        &attachSound(app_node.addChild("click"), "as_click", "click", SoundCategory::Interface));

    buildMapStrip(root);
    for (ScreenId id : STACKING)
        app.*SCREENS[static_cast<int>(id)].field = &SCREENS[static_cast<int>(id)].build(root);
    App::on_store_restored = goals::noteRestored;

    eng.dispatch([&] { app.awake(); });
    eng.dispatch([&] { app.start(); });
    return app;
}
