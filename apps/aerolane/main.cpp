#include <CLI/CLI.hpp>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "desktop_bench.hpp"
#include "desktop_script.hpp"
#include "desktop_soak.hpp"
#include "engine/store/store_file.hpp"
#include "frontend/sdl_app.hpp"
#include "host/game_options.hpp"
#include "paths.hpp"
#include "system_locale.hpp"

// Plays until the player quits. Without vsync (some drivers) the loop still keeps to about 60
// frames a second.
static void playPaced(SdlApp& app) {
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (!app.step()) return;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                       static_cast<double>(SDL_GetPerformanceFrequency());
        // Where vsync already blocked in step, most of the frame is spent and no delay is added.
        // Otherwise the rest is slept off: after 3 ms of a 16.7 ms frame, SDL_Delay gets 13 ms,
        // the fraction dropped.
        if (spent < Host::FRAME * 0.5) SDL_Delay(static_cast<Uint32>((Host::FRAME - spent) * 1000));
    }
}

// A player who started the game from the menu entry has no terminal to read a refusal in: it
// shows in a window as well. Not under the dummy or offscreen drivers (tests, headless runs),
// where no one could close it.
static void showRefusal(const std::string& text) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "dummy" || std::string_view(driver) == "offscreen"))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Aerolane", text.c_str(), nullptr);
}

int main(int argc, char** argv) {
    CLI::App cli{"Aerolane: a vertical-scrolling plane shooter"};
    SdlAppOptions opt;
    opt.game.store = defaultStorePath();
    std::string script, shot;
    long long frames = 0, bench = 0;
    double soak = 0;
    game_options::store(cli, opt.game.store)->capture_default_str();
    cli.add_option("--data", opt.game.data_dir, "folder of the ten data tables");
    cli.add_flag("--fullscreen", opt.fullscreen, "start in fullscreen (F11 toggles)");
    cli.add_option("--script", script,
                   "run automation requests from FILE (one JSON per line), answers on stdout");
    cli.add_option("--screenshot", shot, "save the frame as PNG after the script or --frames");
    auto* framing = cli.add_option("--frames", frames,
                                   "with --script or --screenshot: run N frames after the "
                                   "script, before the screenshot")
                        ->check(CLI::Range(0LL, MOST_BENCH_FRAMES));
    game_options::seed(cli, opt.game.seed);
    auto* benching = cli.add_option("--bench-frames", bench,
                                    "print the CPU time per frame over N frames of a flight")
                         ->check(CLI::Range(1LL, MOST_BENCH_FRAMES));
    auto* soaking =
        cli.add_option("--soak-seconds", soak,
                       "play flights for this much game time (up to a week) as fast as frames "
                       "go, drawn and heard, and fail when the memory keeps growing")
            ->check(game_options::seconds(604800));
    CLI11_PARSE(cli, argc, argv);
    // Alone, the frames would start the player's own game and be forgotten.
    if (*framing && script.empty() && shot.empty()) {
        std::cerr << "aerolane: --frames runs frames after --script or before --screenshot; "
                     "give one of them\n";
        return 2;
    }

    const bool playing = script.empty() && !*benching && shot.empty() && !*soaking;
    try {
        if (!playing) {
            if (opt.game.store == defaultStorePath()) opt.game.store = ":memory:";
        } else {
            opt.game.seed = static_cast<unsigned>(std::time(nullptr));
            opt.game.locale = systemLocale();
        }
        opt.game.keep_log = !script.empty();
        opt.window_size_file = windowSizeFile(opt.game.store);
        SdlApp app(opt);
        // The game in the window: the automation session's for a script, otherwise one of its
        // own. Either ends before the window.
        std::unique_ptr<DesktopScript> scripted;
        std::unique_ptr<Host> host;
        if (!script.empty()) {
            scripted = std::make_unique<DesktopScript>(app, opt.game);
        } else if (playing) {
            app.play(opt.game);
        } else {
            host = std::make_unique<Host>(opt.game, app.backends());
            app.show(*host);
        }
        if (*soaking) return soakDesktop(app, soak, std::cout) ? 0 : 1;
        if (*benching) return benchFlight(app, bench, std::cout) ? 0 : 1;
        if (playing) {
            playPaced(app);
            return 0;
        }
        bool ok = true;
        if (scripted) {
            std::ifstream in(script);
            if (!in) {
                std::cerr << "aerolane: cannot read the script " << script << "\n";
                return 2;
            }
            ok = scripted->run(in, std::cout);
        }
        app.runFrames(frames);
        if (!shot.empty()) {
            std::string error = app.screenshot(shot);
            if (!error.empty()) {
                std::cerr << "aerolane: " << error << "\n";
                return 2;
            }
        }
        return ok ? 0 : 1;
    } catch (const StoreRefused& e) {
        std::cerr << "aerolane: " << e.what() << "\n";
        if (playing) showRefusal(e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        // What the platform failed at: SDL, the window, the fonts, the store.
        std::cerr << "aerolane: " << e.what() << "\n";
        return 2;
    }
}
