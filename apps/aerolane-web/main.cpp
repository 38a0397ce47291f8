// The game in a web page: the SDL front end on the page's canvas, one frame per callback of
// the browser's main loop; or, with --automation, frames only when a request asks for them.
#include <emscripten.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "frontend/sdl_app.hpp"
#include "game/settings/ui_set.hpp"
#include "host/game_options.hpp"
#include "page.hpp"
#include "web_automation.hpp"

namespace {

// What the page runs: made once in main() and never ended, as a page has no exit.
struct Game {
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<WebAutomation> automation;
};
Game game;

void playFrame() {
    game.app->step();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Aerolane in a web page"};
    SdlAppOptions opt;
    bool automation = false;
    game_options::store(cli, opt.game.store);
    game_options::seed(cli, opt.game.seed);
    game_options::clock(cli, opt.game.clock);
    cli.add_flag("--automation", automation, "answer window.aerolane's requests");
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
    try {
        game.app = std::make_unique<SdlApp>(opt);
        if (automation) {
            game.automation = std::make_unique<WebAutomation>(*game.app, opt.game);
        } else {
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
