// The game in a web page: the SDL front end on the page's canvas, one frame per callback of
// the browser's main loop; or, with --automation, frames only when a request asks for them.
#include <emscripten.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/clock.hpp"
#include "frontend/sdl_app.hpp"
#include "game/records/ui_records.hpp"
#include "game/settings/ui_set.hpp"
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

// The seed as the address gives it (?seed=N): digits only, within 32 bits.
bool parseSeed(const std::string& text, unsigned& seed) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, seed);
    return error == std::errc() && stop == end;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Aerolane in a web page"};
    SdlAppOptions opt;
    std::string clock, seed;
    bool automation = false;
    cli.add_option("--store", opt.game.store, "save file (SQLite), or :memory:");
    cli.add_option("--seed", seed, "seed of the random engine");
    cli.add_option("--clock", clock, "local date and time at start, \"YYYY-MM-DD HH:MM:SS\"");
    cli.add_flag("--automation", automation, "answer window.aerolane's requests");
    CLI11_PARSE(cli, argc, argv);
    if (!clock.empty()) {
        LocalDateTime local;
        if (!Clock::parseLocal(clock, local)) {
            page::failed("the clock must be YYYY-MM-DD HH:MM:SS, not " + clock);
            return 2;
        }
        opt.game.clock = local;
    }
    if (cli.count("--seed") && !parseSeed(seed, opt.game.seed)) {
        page::failed("the seed must be a whole number from 0 to 4294967295, not \"" + seed + "\"");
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
