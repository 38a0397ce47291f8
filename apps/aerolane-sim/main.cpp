#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "autopilot.hpp"
#include "autopilot_memory.hpp"
#include "level_cap.hpp"
#include "profile_copy.hpp"
#include "replay_command.hpp"

#include "automation/sim_session.hpp"
#include "engine/clock.hpp"
#include "game/core/app.hpp"
#include "game/core/progress_file.hpp"
#include "game/core/table_check.hpp"
#include "host/host.hpp"

int main(int argc, char** argv) {
    CLI::App cli{"aerolane-sim: the game on the headless backend, for scripts and tools"};
    cli.require_subcommand(1);

    HostOptions opt;
    std::string clock;
    auto* script = cli.add_subcommand("script", "read JSON requests on stdin, answer on stdout");
    script->add_option("--data", opt.data_dir, "folder of the ten tables");
    script->add_option("--store", opt.store, "preference store file, or :memory:");
    script->add_option("--seed", opt.seed, "seed of the random engine");
    script->add_option("--clock", clock, "local date and time at start, \"YYYY-MM-DD HH:MM:SS\"")
        ->check(
            [](const std::string& text) {
                LocalDateTime t;
                return Clock::parseLocal(text, t) ? "" : "takes " + Clock::localFormat();
            },
            "LOCAL TIME");

    std::string folder;
    auto* check = cli.add_subcommand("check-data", "validate a folder of tables");
    check->add_option("dir", folder, "the folder (default: the game's own tables)");

    std::string transfer_file, transfer_store;
    auto* exporter = cli.add_subcommand("export", "write the whole store to one checked file");
    auto* importer =
        cli.add_subcommand("import", "replace the whole store with an exported file's contents");
    for (auto* sub : {exporter, importer}) {
        sub->add_option("file", transfer_file, "the exported progress file")->required();
        sub->add_option("--store", transfer_store, "preference store file")->required();
    }

    AutopilotOptions ap;
    std::vector<int> planes{0}, levels{1};
    std::string pilots, items, report, profile;
    bool no_relay = false, relive = false;
    auto* pilot =
        cli.add_subcommand("autopilot", "play whole flights with a bot and summarise them");
    pilot->add_option("--flights", ap.flights, "flights per configuration")
        ->check(CLI::Range(1, 1000000));
    pilot->add_option("--seed", ap.seed, "seed of the whole run");
    pilot->add_option("--jobs", ap.jobs, "parallel processes (default: all cores)")
        ->check(CLI::Range(0, 1024));
    pilot->add_option("--plane", planes, "plane(s) 0-4, one configuration each")
        ->delimiter(',')
        ->check(CLI::Range(0, App::PLANE_NUM - 1));
    pilot->add_option("--level", levels, "shown level(s) of the plane, 1 to 80")
        ->delimiter(',')
        ->check(CLI::Range(1, App::MAX_SHOWN_LEVEL));
    pilot->add_option("--pilots", pilots,
                      "stars of pilots 0-5, e.g. 15,15,15,0,15,15 (seated when above 0)");
    pilot->add_option("--items", items,
                      "stock of items 0-5 at each flight's start, e.g. 3,3,1,1,1,1");
    pilot->add_flag("--no-relay", no_relay, "never press a relay button");
    pilot->add_flag("--relive", relive, "pay 50 diamonds for the relive when offered");
    pilot->add_option("--profile", profile, "start every flight from this store file");
    pilot->add_option("--max-seconds", ap.max_seconds, "end a flight after this much game time")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Written so that "nan" fails too.
                double s = std::strtod(text.c_str(), nullptr);
                return s >= 1 && s <= 86400 ? "" : "takes seconds from 1 to 86400";
            },
            "SECONDS"));
    pilot->add_option("--data", ap.data_dir, "folder of the ten tables");
    pilot->add_option("--report", report, "write an HTML report with plots");
    pilot->add_option("--replays", ap.replays_dir,
                      "write one replay file per flight into this folder");
    pilot->add_flag(
        "--check", ap.check,
        "soak checks: invariants and no warning after each flight, and each job's memory flat "
        "(exit 1 when one breaks)");
    pilot
        ->add_option("--memory-every", ap.memory_every,
                     "with --check: sample each job's resident memory every N of its flights")
        ->check(CLI::PositiveNumber);

    CareerOptions career;
    int career_hours = 0;
    pilot
        ->add_option("--career", career_hours,
                     "instead of the configurations: a new player's first HOURS of play on one "
                     "store, one day an hour, the gold and diamonds of each hour")
        ->check(CLI::Range(1, 1000));
    pilot->add_flag("--claim", career.claim,
                    "with --career: claim every goal's reward and fly each day's challenge");
    pilot->add_option("--careers", career.careers, "with --career: careers to average (default 4)")
        ->check(CLI::Range(1, 1000));

    std::string replay_file, replay_data;
    auto* replay = cli.add_subcommand(
        "replay", "play a recorded flight headless; exit 0 when it ends as recorded, 1 if not");
    replay->add_option("file", replay_file, "the replay file")->required();
    replay->add_option("--data", replay_data, "folder of the ten tables");

    CLI11_PARSE(cli, argc, argv);

    if (*replay) return replayCommand(replay_file, replay_data);

    if (*pilot && career_hours > 0) {
        career.hours = career_hours;
        std::cout << careerJson(career, runCareers(career, ap));
        return 0;
    }
    if (*pilot) {
        // "15,15,15,0,15,15": six whole numbers from 0 to `most`.
        auto six = [](const std::string& text, const char* what, int most) {
            std::array<int, 6> out{};
            if (text.empty()) return out;
            auto refuse = [&] {
                return CLI::ValidationError(
                    std::string(what) + " takes six whole numbers from 0 to " +
                    std::to_string(most) + " separated by ',', not \"" + text + "\"");
            };
            size_t at = 0;
            for (size_t i = 0; i < out.size(); ++i) {
                size_t comma = std::min(text.find(',', at), text.size());
                const char* first = text.data() + at;
                const char* last = text.data() + comma;
                auto [end, error] = std::from_chars(first, last, out[i]);
                bool final = i + 1 == out.size();
                if (error != std::errc{} || end != last || first == last || out[i] < 0 ||
                    out[i] > most || final != (comma == text.size()))
                    throw refuse();
                at = comma + 1;
            }
            return out;
        };
        std::vector<PilotConfig> configs;
        try {
            if (!profile.empty())
                if (std::string problem = profileProblem(profile); !problem.empty())
                    throw CLI::ValidationError("--profile: " + problem);
            for (int p : planes)
                for (int l : levels) {
                    if (std::string problem = levelCapProblem(ap.data_dir, p, l); !problem.empty())
                        throw CLI::ValidationError(problem);
                    PilotConfig c;
                    c.plane = p;
                    c.level = l - 1;
                    c.pilot_stars = six(pilots, "--pilots", App::JSY_MAX_STAR);
                    // The most any pilot lets a flight carry.
                    c.items = six(items, "--items", 999);
                    c.relay = !no_relay;
                    c.relive = relive;
                    c.profile = profile;
                    configs.push_back(c);
                }
        } catch (const std::exception& e) {
            std::cerr << "aerolane-sim autopilot: " << e.what() << "\n";
            return 2;
        }
        // Opened before the flights, so that a path that cannot be written fails at once.
        std::ofstream report_file;
        if (!report.empty()) {
            report_file.open(report, std::ios::binary | std::ios::trunc);
            if (!report_file) {
                std::cerr << "aerolane-sim autopilot: cannot write the report " << report << ": "
                          << std::strerror(errno) << "\n";
                return 2;
            }
        }
        std::vector<std::vector<FlightResult>> results;
        try {
            results = runAutopilot(configs, ap);
        } catch (const std::runtime_error& e) {
            // A job could not start, or it ended without finishing its flights.
            std::cerr << "aerolane-sim autopilot: " << e.what() << "\n";
            return 1;
        }
        for (size_t c = 0; c < configs.size(); ++c)
            std::cout << summaryJson(configs[c], results[c]) << "\n";
        bool broken = false;
        for (auto& list : results)
            for (auto& f : list) broken = broken || !f.broken.empty();
        if (ap.check) {
            MemoryTrend memory = memoryTrend(results, ap.memory_every);
            std::cerr << memory.describe();
            if (memory.growing()) {
                std::cerr << "aerolane-sim autopilot: memory keeps growing (more than "
                          << MemoryTrend::HEAP_LIMIT << " KB of live heap or "
                          << MemoryTrend::RESIDENT_LIMIT << " KB resident per 100 flights)\n";
                broken = true;
            }
        }
        if (!report.empty()) {
            report_file << reportHtml(configs, results);
            report_file.close();
            if (!report_file) {
                std::cerr << "aerolane-sim autopilot: the report " << report
                          << " could not be written whole (is the disk full?)\n";
                return 2;
            }
            std::cerr << "report written to " << report << "\n";
        }
        return broken ? 1 : 0;
    }

    if (*check) {
        if (folder.empty()) folder = defaultDataDir();
        auto problems = checkTableFolder(folder);
        for (auto& p : problems) std::cout << p << "\n";
        if (problems.empty()) std::cout << "all tables are sound\n";
        return problems.empty() ? 0 : 1;
    }

    if (*exporter || *importer) {
        // Exit 1: the file was refused or could not be written; 2: the store cannot be used.
        try {
            if (*exporter && !std::filesystem::exists(transfer_store)) {
                std::cerr << "aerolane-sim: there is no store at " << transfer_store << "\n";
                return 2;
            }
            Prefs prefs;
            std::string note = prefs.open(transfer_store);
            if (!note.empty()) std::cerr << "aerolane-sim: " << note << "\n";
            std::string error =
                *exporter ? exportPrefs(prefs, transfer_file) : importPrefs(prefs, transfer_file);
            if (!error.empty()) {
                std::cerr << "aerolane-sim: " << error << "\n";
                return 1;
            }
            std::cout << (*exporter ? "exported " : "imported ") << prefs.all().size() << " keys "
                      << (*exporter ? "to " : "from ") << transfer_file << "\n";
            return 0;
        } catch (const std::exception& e) {
            std::cerr << "aerolane-sim: " << e.what() << "\n";
            return 2;
        }
    }

    if (!clock.empty()) {
        LocalDateTime local;
        if (!Clock::parseLocal(clock, local)) {
            std::cerr << "aerolane-sim: --clock takes " << Clock::localFormat() << "\n";
            return 2;
        }
        opt.clock = local;
    }
    try {
        SimSession session(opt);
        std::string line;
        while (std::getline(std::cin, line)) {
            std::cout << answerLine(session.handle(line)) << "\n" << std::flush;
        }
    } catch (const std::runtime_error& e) {
        // The store: it could not be opened, or a write did not go through.
        std::cerr << "aerolane-sim: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
