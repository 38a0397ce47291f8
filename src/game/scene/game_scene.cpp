#include "game/scene/game_scene.hpp"

#include "engine/engine.hpp"
#include "game/art/clip_looks.hpp"
#include "game/core/app.hpp"
#include "game/core/assets_dir.hpp"
#include "game/core/boot_screens.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/flight_overlays.hpp"
#include "game/flight/flight_templates.hpp"
#include "game/flight/game_screen.hpp"
#include "game/flight/ui_game.hpp"
#include "game/hangar/plane_screen.hpp"
#include "game/menu/menu_screen.hpp"
#include "game/money/money_screens.hpp"
#include "game/pilots/jsy_screen.hpp"
#include "game/records/records_screen.hpp"
#include "game/result/result_screen.hpp"
#include "game/settings/settings_screen.hpp"
#include "game/shop/ready_screen.hpp"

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
    app.as_menu = &*(app_node.audio = std::make_unique<AudioSource>());
    app.as_menu->name = "as_menu";
    app.as_menu->clip = "menu";
    app.as_menu->loop = true;
    app.as_menu->music = true;
    Node& click = app_node.addChild("click");
    click.audio = std::make_unique<AudioSource>();
    click.audio->name = "as_click";
    click.audio->clip = "click";
    kit::setClickSound(click.audio.get());

    buildMapStrip(root);
    app.ui_menu = &buildMenuScreen(root);
    app.ui_plane = &buildPlaneScreen(root);
    app.ui_jsy = &buildJsyScreen(root);
    app.ui_ready = &buildReadyScreen(root);
    app.ui_game = &buildGameScreen(root);
    attachFlightOverlays(*app.ui_game->get<UI_Game>());
    app.ui_result = &buildResultScreen(root);
    app.ui_result_box = &buildResultBoxPanel(root);
    app.ui_buy_sell = &buildBuySellDialog(root);
    app.ui_gold = &buildGoldShop(root);
    app.ui_diamond = &buildDiamondScreen(root);
    app.ui_free_box = &buildFreeBox(root);
    app.ui_set = &buildSettings(root);
    app.ui_records = &buildRecordsScreen(root);
    buildBootScreens(root, app);

    eng.dispatch([&] { app.awake(); });
    eng.dispatch([&] { app.start(); });
    return app;
}
