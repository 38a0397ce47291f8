// The game in a web page: the SDL front end on the page's canvas, one frame per callback of
// the browser's main loop; or, with --automation, frames only when a request asks for them.
#include <emscripten.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/audio.hpp"
#include "frontend/flight_controls.hpp"
#include "frontend/sdl_app.hpp"
#include "game/core/app.hpp"
#include "game/core/art_wait.hpp"
#include "game/core/options.hpp"
#include "game/records/ui_records.hpp"
#include "game/settings/ui_set.hpp"
#include "host/game_options.hpp"
#include "page.hpp"
#include "web_automation.hpp"

namespace {

// What the page runs: made once in main() and never ended, as a page has no exit.
struct Game {
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<WebAutomation> automation;
    std::optional<Language> told_language;  // what the page was last told
    bool held = false;                      // the page asks the player to turn the phone
    bool menu_reached = false;
    // The share of the flights' art in so far, while the page loads it behind the menu.
    std::optional<int> art_arriving;
};
Game game;

// The page's own texts (update banner, second tab, loading) follow the game's language.
void playFrame() {
    if (game.held) return;
    game.app->step();
    Language now = options::get().language;
    if (now != game.told_language) {
        game.told_language = now;
        page::languageIs(strings::code(now));
    }
    if (!game.menu_reached && App::app_state == 1 && !App::share()->ui_load->shown()) {
        game.menu_reached = true;
        page::menuReached();
    }
}

}  // namespace

// The page's "turn your phone" hint is up (1) or gone (0): the game stands still under it, and
// a flight in play waits on its pause panel for the player's return.
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_hold(int on) {
    if (!game.app || game.automation) return;
    game.held = on != 0;
    if (game.held) pauseFlight(game.app->host().engine());
}

// The page's progress on the package it loads behind the menu (web/loader.js): a share of it
// (0 to 100), then -1 once its files are in.
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_later_progress(int percent) {
    if (!game.app || !game.art_arriving) return;
    if (percent >= 0) {
        game.art_arriving = percent;
        return;
    }
    game.art_arriving.reset();
    game.app->setArtArriving(false);
}

// The menu's music, which the page loads behind the menu (web/loader.js), is in: it starts now
// if the game has asked for it meanwhile.
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_music_in() {
    if (!game.app) return;
    AudioSource* music = App::share()->as_menu;
    if (music && music->playing) music->play();
}

// A touch beside the canvas (web/shell.js): 0 down, 1 move, 2 up, at fractions of the canvas.
extern "C" EMSCRIPTEN_KEEPALIVE void aerolane_touch_beside(int phase, float fx, float fy) {
    if (!game.app || phase < 0 || phase > 2) return;
    game.app->touchBeside(static_cast<Input::Phase>(phase), fx, fy);
}

int main(int argc, char** argv) {
    CLI::App cli{"Aerolane in a web page"};
    SdlAppOptions opt;
    bool automation = false;
    game_options::store(cli, opt.game.store);
    game_options::seed(cli, opt.game.seed);
    game_options::clock(cli, opt.game.clock);
    cli.add_flag("--automation", automation, "answer window.aerolane's requests");
    cli.add_option("--locale", opt.game.locale, "the browser's language, for a first run's");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // The page's address gave them: say so on the page.
        page::failed(e.what());
        return 2;
    }
    if (!automation) opt.game.seed = static_cast<unsigned>(std::time(nullptr));
    opt.game.keep_log = automation;
    opt.game.on_commit = page::flushSaves;
    // The page's folders are out of the player's reach: progress leaves as a download and
    // comes in through a file picker.
    UI_Set::hand_over = page::download;
    UI_Set::pick_import = page::pickProgressFile;
    UI_Records::pick_replay = page::pickReplayFile;
    try {
        game.app = std::make_unique<SdlApp>(opt);
        if (automation) {
            game.automation = std::make_unique<WebAutomation>(*game.app, opt.game);
        } else {
            // Automation gets every package before main(); a player meets the menu first.
            game.art_arriving = 0;
            game.app->setArtArriving(true);
            ArtWait::arriving = [] { return game.art_arriving; };
            game.app->play(opt.game);
        }
    } catch (const std::runtime_error& e) {
        // What the page could not give: WebGL, sound, the fonts, the store.
        page::failed(e.what());
        return 2;
    }
    // The automation's frames run inside its requests; between them the canvas keeps its
    // picture.
    if (automation)
        page::automationReady();
    else
        emscripten_set_main_loop(playFrame, 0, false);
    return 0;
}
