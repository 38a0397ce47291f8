#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "desktop_app.hpp"
#include "paths.hpp"

int main(int argc, char** argv) {
    CLI::App cli{"Aerolane: a vertical-scrolling plane shooter"};
    DesktopOptions opt;
    opt.store = defaultStorePath();
    std::string script, shot;
    long long frames = 0, bench = 0;
    cli.add_option("--store", opt.store, "save file (SQLite), or :memory:")->capture_default_str();
    cli.add_option("--data", opt.data_dir, "folder of the ten data tables");
    cli.add_flag("--fullscreen", opt.fullscreen, "start in fullscreen (F11 toggles)");
    cli.add_option("--script", script,
                   "run automation requests from FILE (one JSON per line), answers on stdout");
    cli.add_option("--screenshot", shot, "save the frame as PNG after the script or --frames");
    cli.add_option("--frames", frames, "run N frames (with --screenshot: before saving it)");
    cli.add_option("--seed", opt.seed, "seed of the random engine for scripts");
    cli.add_option("--bench-frames", bench,
                   "print the CPU time per frame over N frames of a flight");
    CLI11_PARSE(cli, argc, argv);

    try {
        if (!script.empty() || bench > 0 || !shot.empty()) {
            if (opt.store == defaultStorePath()) opt.store = ":memory:";
        } else {
            opt.seed = static_cast<unsigned>(std::time(nullptr));
        }
        opt.keep_log = !script.empty();
        DesktopApp app(opt);
        if (bench > 0) {
            app.bench(bench, std::cout);
            return 0;
        }
        if (script.empty() && shot.empty()) {
            while (app.step()) {
            }
            return 0;
        }
        bool ok = true;
        if (!script.empty()) {
            std::ifstream in(script);
            if (!in) {
                std::cerr << "aerolane: cannot read the script " << script << "\n";
                return 2;
            }
            ok = app.runScript(in, std::cout);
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
    } catch (const std::runtime_error& e) {
        // What the platform failed at: SDL, the window, the fonts, the store.
        std::cerr << "aerolane: " << e.what() << "\n";
        return 2;
    }
}
