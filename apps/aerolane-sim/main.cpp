#include <CLI/CLI.hpp>
#include <iostream>

#include "core/table_check.hpp"
#include "scene/game_scene.hpp"
#include "sim_session.hpp"

int main(int argc, char** argv) {
    CLI::App cli{"aerolane-sim: the game on the headless backend, for scripts and tools"};
    cli.require_subcommand(1);

    SimOptions opt;
    std::string clock;
    auto* script = cli.add_subcommand("script", "read JSON requests on stdin, answer on stdout");
    script->add_option("--data", opt.data_dir, "folder of the ten tables");
    script->add_option("--store", opt.store, "preference store file, or :memory:");
    script->add_option("--seed", opt.seed, "seed of the random engine");
    script->add_option("--clock", clock, "local date and time at start, \"YYYY-MM-DD HH:MM:SS\"");

    std::string folder;
    auto* check = cli.add_subcommand("check-data", "validate a folder of tables");
    check->add_option("dir", folder, "the folder (default: the game's own tables)");

    CLI11_PARSE(cli, argc, argv);

    if (*check) {
        if (folder.empty()) folder = assetsDir() + "/data";
        auto problems = checkTableFolder(folder);
        for (auto& p : problems) std::cout << p << "\n";
        if (problems.empty()) std::cout << "all tables are sound\n";
        return problems.empty() ? 0 : 1;
    }

    if (!clock.empty()) opt.clock = clock;
    try {
        SimSession session(opt);
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::cout << session.handle(line).dump() << "\n" << std::flush;
        }
    } catch (const std::exception& e) {
        std::cerr << "aerolane-sim: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
