#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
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
#include "game/core/app.hpp"
#include "game/core/progress_file.hpp"
#include "game/core/table_check.hpp"
#include "host/game_options.hpp"
#include "host/host.hpp"

namespace {

// `script`: the game answering one JSON request per line of standard input.
CLI::App* addScript(CLI::App& cli, HostOptions& opt) {
    auto* script = cli.add_subcommand("script", "read JSON requests on stdin, answer on stdout");
    script->add_option("--data", opt.data_dir, "folder of the ten tables");
    game_options::store(*script, opt.store);
    game_options::seed(*script, opt.seed);
    game_options::clock(*script, opt.clock);
    return script;
}

int scriptCommand(const HostOptions& opt) {
    try {
        SimSession session(opt);
        std::string line;
        while (std::getline(std::cin, line))
            std::cout << answerLine(session.handle(line)) << "\n" << std::flush;
    } catch (const std::runtime_error& e) {
        // The store: it could not be opened, or a write did not go through.
        std::cerr << "aerolane-sim: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

// `check-data [DIR]`: each problem of a table folder; exit 1 when there is one.
CLI::App* addCheckData(CLI::App& cli, std::string& folder) {
    auto* check = cli.add_subcommand("check-data", "validate a folder of tables");
    check->add_option("dir", folder, "the folder (default: the game's own tables)");
    return check;
}

int checkDataCommand(std::string folder) {
    if (folder.empty()) folder = defaultDataDir();
    auto problems = checkTableFolder(folder);
    for (auto& p : problems) std::cout << p << "\n";
    if (problems.empty()) std::cout << "all tables are sound\n";
    return problems.empty() ? 0 : 1;
}

// `export FILE --store PATH` and `import FILE --store PATH`: the whole store to or from one
// checked file.
struct Transfer {
    std::string file, store;
};

CLI::App* addTransfer(CLI::App& cli, const char* name, const char* what, Transfer& t) {
    auto* sub = cli.add_subcommand(name, what);
    sub->add_option("file", t.file, "the exported progress file")->required();
    sub->add_option("--store", t.store, "preference store file")->required();
    return sub;
}

// Exit 1: the file was refused or could not be written; 2: the store cannot be used.
int transferCommand(bool exporting, const Transfer& t) {
    try {
        if (exporting && !std::filesystem::exists(t.store)) {
            std::cerr << "aerolane-sim: there is no store at " << t.store << "\n";
            return 2;
        }
        Prefs prefs;
        std::string note = prefs.open(t.store);
        if (!note.empty()) std::cerr << "aerolane-sim: " << note << "\n";
        std::string error = exporting ? exportPrefs(prefs, t.file) : importPrefs(prefs, t.file);
        if (!error.empty()) {
            std::cerr << "aerolane-sim: " << error << "\n";
            return 1;
        }
        std::cout << (exporting ? "exported " : "imported ") << prefs.all().size() << " keys "
                  << (exporting ? "to " : "from ") << t.file << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "aerolane-sim: " << e.what() << "\n";
        return 2;
    }
}

// `autopilot`: whole flights flown by a bot, summarised per configuration.
struct Autopilot {
    AutopilotOptions ap;
    std::vector<int> planes{0}, levels{1};
    std::string pilots, items, report, profile;
    bool no_relay = false, relive = false;
    CareerOptions career;
    int career_hours = 0;
};

CLI::App* addAutopilot(CLI::App& cli, Autopilot& a) {
    AutopilotOptions& ap = a.ap;
    auto* pilot =
        cli.add_subcommand("autopilot", "play whole flights with a bot and summarise them");
    pilot->add_option("--flights", ap.flights, "flights per configuration")
        ->check(CLI::Range(1, 1000000));
    pilot->add_option("--seed", ap.seed, "seed of the whole run");
    pilot->add_option("--jobs", ap.jobs, "parallel processes (default: all cores)")
        ->check(CLI::Range(0, 1024));
    pilot->add_option("--plane", a.planes, "plane(s) 0-4, one configuration each")
        ->delimiter(',')
        ->check(CLI::Range(0, App::PLANE_NUM - 1));
    pilot->add_option("--level", a.levels, "shown level(s) of the plane, 1 to 80")
        ->delimiter(',')
        ->check(CLI::Range(1, App::MAX_SHOWN_LEVEL));
    pilot->add_option("--pilots", a.pilots,
                      "stars of pilots 0-5, e.g. 15,15,15,0,15,15 (seated when above 0)");
    pilot->add_option("--items", a.items,
                      "stock of items 0-5 at each flight's start, e.g. 3,3,1,1,1,1");
    pilot->add_flag("--no-relay", a.no_relay, "never press a relay button");
    pilot->add_flag("--relive", a.relive, "pay 50 diamonds for the relive when offered");
    pilot->add_option("--profile", a.profile, "start every flight from this store file");
    pilot->add_option("--max-seconds", ap.max_seconds, "end a flight after this much game time")
        ->check(game_options::seconds(86400));
    pilot->add_option("--data", ap.data_dir, "folder of the ten tables");
    pilot->add_option("--report", a.report, "write an HTML report with plots");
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
    pilot
        ->add_option("--career", a.career_hours,
                     "instead of the configurations: a new player's first HOURS of play on one "
                     "store, one day an hour, the gold and diamonds of each hour")
        ->check(CLI::Range(1, 1000));
    pilot->add_flag("--claim", a.career.claim,
                    "with --career: claim every goal's reward and fly each day's challenge");
    pilot
        ->add_option("--careers", a.career.careers, "with --career: careers to average (default 4)")
        ->check(CLI::Range(1, 1000));
    return pilot;
}

// "15,15,15,0,15,15": six whole numbers from 0 to `most`.
std::array<int, 6> six(const std::string& text, const char* what, int most) {
    std::array<int, 6> out{};
    if (text.empty()) return out;
    auto refuse = [&] {
        return CLI::ValidationError(std::string(what) + " takes six whole numbers from 0 to " +
                                    std::to_string(most) + " separated by ',', not \"" + text +
                                    "\"");
    };
    size_t at = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        size_t comma = std::min(text.find(',', at), text.size());
        const char* first = text.data() + at;
        const char* last = text.data() + comma;
        auto [end, error] = std::from_chars(first, last, out[i]);
        bool final = i + 1 == out.size();
        if (error != std::errc{} || end != last || first == last || out[i] < 0 || out[i] > most ||
            final != (comma == text.size()))
            throw refuse();
        at = comma + 1;
    }
    return out;
}

// One configuration per plane and level asked for; throws for options that do not fit.
std::vector<PilotConfig> autopilotConfigs(const Autopilot& a) {
    if (!a.profile.empty())
        if (std::string problem = profileProblem(a.profile); !problem.empty())
            throw CLI::ValidationError("--profile: " + problem);
    std::vector<PilotConfig> configs;
    for (int p : a.planes)
        for (int l : a.levels) {
            if (std::string problem = levelCapProblem(a.ap.data_dir, p, l); !problem.empty())
                throw CLI::ValidationError(problem);
            PilotConfig c;
            c.plane = p;
            c.level = l - 1;
            c.pilot_stars = six(a.pilots, "--pilots", App::JSY_MAX_STAR);
            // The most any pilot lets a flight carry.
            c.items = six(a.items, "--items", 999);
            c.relay = !a.no_relay;
            c.relive = a.relive;
            c.profile = a.profile;
            configs.push_back(c);
        }
    return configs;
}

// With --check: whether each job's memory stayed flat, said on standard error.
bool memoryFlat(const std::vector<std::vector<FlightResult>>& results, int every) {
    MemoryTrend memory = memoryTrend(results, every);
    std::cerr << memory.describe();
    if (!memory.growing()) return true;
    std::cerr << "aerolane-sim autopilot: memory keeps growing (more than "
              << MemoryTrend::HEAP_LIMIT << " KB of live heap or " << MemoryTrend::RESIDENT_LIMIT
              << " KB resident per 100 flights)\n";
    return false;
}

int autopilotCommand(const Autopilot& a) {
    if (a.career_hours > 0) {
        CareerOptions career = a.career;
        career.hours = a.career_hours;
        std::cout << careerJson(career, runCareers(career, a.ap));
        return 0;
    }
    std::vector<PilotConfig> configs;
    try {
        configs = autopilotConfigs(a);
    } catch (const std::exception& e) {
        std::cerr << "aerolane-sim autopilot: " << e.what() << "\n";
        return 2;
    }
    // Opened before the flights, so that a path that cannot be written fails at once.
    std::ofstream report_file;
    if (!a.report.empty()) {
        report_file.open(a.report, std::ios::binary | std::ios::trunc);
        if (!report_file) {
            std::cerr << "aerolane-sim autopilot: cannot write the report " << a.report << ": "
                      << std::strerror(errno) << "\n";
            return 2;
        }
    }
    std::vector<std::vector<FlightResult>> results;
    try {
        results = runAutopilot(configs, a.ap);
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
    if (a.ap.check && !memoryFlat(results, a.ap.memory_every)) broken = true;
    if (!a.report.empty()) {
        report_file << reportHtml(configs, results);
        report_file.close();
        if (!report_file) {
            std::cerr << "aerolane-sim autopilot: the report " << a.report
                      << " could not be written whole (is the disk full?)\n";
            return 2;
        }
        std::cerr << "report written to " << a.report << "\n";
    }
    return broken ? 1 : 0;
}

// `replay FILE`: a recorded flight played again headless.
struct ReplayArgs {
    std::string file, data;
};

CLI::App* addReplay(CLI::App& cli, ReplayArgs& r) {
    auto* replay = cli.add_subcommand(
        "replay", "play a recorded flight headless; exit 0 when it ends as recorded, 1 if not");
    replay->add_option("file", r.file, "the replay file")->required();
    replay->add_option("--data", r.data, "folder of the ten tables");
    return replay;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"aerolane-sim: the game on the headless backend, for scripts and tools"};
    cli.require_subcommand(1);
    HostOptions script_options;
    std::string folder;
    Transfer transfer;
    Autopilot autopilot;
    ReplayArgs replay;
    auto* script = addScript(cli, script_options);
    auto* check = addCheckData(cli, folder);
    auto* exporter =
        addTransfer(cli, "export", "write the whole store to one checked file", transfer);
    auto* importer = addTransfer(
        cli, "import", "replace the whole store with an exported file's contents", transfer);
    auto* pilot = addAutopilot(cli, autopilot);
    auto* replaying = addReplay(cli, replay);
    CLI11_PARSE(cli, argc, argv);

    if (*replaying) return replayCommand(replay.file, replay.data);
    if (*pilot) return autopilotCommand(autopilot);
    if (*check) return checkDataCommand(folder);
    if (*exporter || *importer) return transferCommand(exporter->parsed(), transfer);
    if (*script) return scriptCommand(script_options);
    return 2;
}
