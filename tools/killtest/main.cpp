#include <sqlite3.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/store/store_db.hpp"
#include "killtest.hpp"

namespace fs = std::filesystem;

namespace {

std::string show(const Prefs::Value& v) {
    if (auto* i = std::get_if<long long>(&v)) return std::to_string(*i);
    return "\"" + std::get<std::string>(v) + "\"";
}

// The keys where `disk` and `committed` differ, as "key: disk / committed".
std::string differences(const StoreState& disk, const StoreState& committed) {
    std::string out;
    auto add = [&](const std::string& key) {
        auto d = disk.find(key), c = committed.find(key);
        out += "\n    " + key + ": " + (d == disk.end() ? "missing" : show(d->second)) +
               " on disk, " + (c == committed.end() ? "missing" : show(c->second)) +
               " last answered";
    };
    for (auto& [k, v] : disk)
        if (!committed.count(k) || committed.at(k) != v) add(k);
    for (auto& [k, v] : committed)
        if (!disk.count(k)) add(k);
    return out;
}

std::string integrityOf(const std::string& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot be opened";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        verdict = "the integrity check did not run";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return verdict;
}

struct Verdict {
    std::string problem;   // empty: the store is sound and holds a committed state
    long long commit = 0;  // the committed event whose state the store holds
};

// The earliest state recorded at or after commit `from` that equals `state`, or -1.
long long findState(const Reference& ref, const StoreState& state, long long from) {
    for (auto& c : ref.states)
        if (c.commit >= from && c.state == state) return c.commit;
    return -1;
}

Verdict check(const std::string& store, const Reference& ref, long long acked) {
    Verdict v;
    if (fs::exists(store)) {
        std::string integrity = integrityOf(store);
        if (integrity != "ok") return {"the integrity check says: " + integrity};
    }
    StoreState state;
    try {
        Prefs prefs;
        std::string note = prefs.open(store);
        if (!note.empty()) return {"the store reports: " + note};
        state = prefs.all();
    } catch (const std::exception& e) {
        return {std::string("the store cannot be opened: ") + e.what()};
    }
    v.commit = findState(ref, state, acked);
    if (v.commit < 0) {
        const StoreState* last = &ref.states.front().state;
        for (auto& c : ref.states)
            if (c.commit <= acked) last = &c.state;
        v.problem = "the store holds no state committed at or after event " +
                    std::to_string(acked) + ":" + differences(state, *last);
        return v;
    }
    std::string backup = store + ".backup";
    if (fs::exists(backup)) {
        std::string integrity = integrityOf(backup);
        if (integrity != "ok") return {"the backup's integrity check says: " + integrity};
        try {
            store_db::Opened b = store_db::open(backup, store_db::Use::Inspect);
            sqlite3_close(b.db);
            if (findState(ref, b.contents.values, 0) < 0)
                return {"the backup holds a state the game never committed"};
        } catch (const std::exception& e) {
            return {std::string("the backup cannot be read: ") + e.what()};
        }
    }
    return v;
}

std::string besideMe(const char* name) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (self.parent_path() / name).string();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{
        "aerolane_killtest: kills the headless game at random moments and checks its store"};
    int kills = 50, events = 40, jobs = 4;
    SessionSetup setup;
    std::string sim = besideMe("aerolane-sim"), dir;
    double at_ms = -1;
    long long hold = -1;
    cli.add_option("--kills", kills, "kills to make")->check(CLI::PositiveNumber);
    cli.add_option("--seed", setup.seed, "seed of the script, the game and the kill times");
    cli.add_option("--events", events, "events in the script")->check(CLI::PositiveNumber);
    cli.add_option("--jobs", jobs, "games running at once")->check(CLI::PositiveNumber);
    cli.add_option("--sim", sim, "the aerolane-sim to kill");
    cli.add_option("--dir", dir, "folder for the stores (default: a fresh one under /tmp)");
    cli.add_option("--hold", hold, "kill while this request runs (a reproducer)");
    cli.add_option("--at", at_ms, "kill this many milliseconds after it went in (a reproducer)");
    bool recovery = false;
    cli.add_flag("--recovery", recovery,
                 "kill starts that recover a damaged store from its backup instead");
    CLI11_PARSE(cli, argc, argv);

    if (dir.empty())
        dir = (fs::temp_directory_path() / ("aerolane-killtest-" + std::to_string(getpid())))
                  .string();
    fs::remove_all(dir);
    fs::create_directories(dir);

    std::vector<ScriptLine> script = makeScript(setup.seed, events);
    Reference ref = playReference(script, setup, dir + "/reference.db");
    if (recovery) {
        int status = recoveryKills(sim, setup, ref.states.back().state, dir, kills, jobs);
        if (status == 0) fs::remove_all(dir);
        return status;
    }
    // An unkilled run must answer as the reference did, or nothing below means anything.
    Feed lockstep;
    lockstep.lockstep = true;
    ChildRun whole = runChild(sim, script, setup, dir + "/whole.db", lockstep);
    if (!whole.error.empty() || whole.answers != ref.answers) {
        std::cerr << "aerolane_killtest: an unkilled run does not match the reference "
                  << (whole.error.empty() ? "(the game is not deterministic on this script)"
                                          : whole.error)
                  << "\n";
        return 2;
    }
    long long last_commit = ref.states.back().commit;
    double total = 0;
    for (double t : whole.took) total += t;
    std::cout << "kill test: seed " << setup.seed << ", " << events << " events (" << script.size()
              << " requests, " << last_commit << " commits), an unkilled run answers in "
              << int(total * 1000) << " ms\n";

    std::atomic<int> next{0};
    std::mutex mu;
    long long checked = 0;
    int bad = 0;
    std::map<std::string, int> by_kind;
    auto worker = [&] {
        for (int k; (k = next++) < kills;) {
            // A request drawn evenly, then a moment while it runs: kills fall on quick purchases
            // as often as on long flights. Request 0 waits for the boot, so kills there fall on
            // the start too.
            std::mt19937 rng(setup.seed * 7919u + unsigned(k));
            Feed feed;
            feed.hold = hold >= 0
                            ? size_t(hold)
                            : std::uniform_int_distribution<size_t>(0, script.size() - 1)(rng);
            feed.kill_after = at_ms >= 0 ? at_ms / 1000
                                         : std::uniform_real_distribution<double>(
                                               0, whole.took[feed.hold] * 1.2)(rng);
            std::string store = dir + "/kill" + std::to_string(k) + ".db";
            ChildRun run = runChild(sim, script, setup, store, feed);
            long long answered = static_cast<long long>(run.answers.size());
            long long acked = answered == 0 ? 0 : ref.commits_after[size_t(answered - 1)];
            Verdict v = run.error.empty() ? check(store, ref, acked) : Verdict{run.error};
            const char* kind = answered < static_cast<long long>(script.size())
                                   ? script[size_t(answered)].kind
                                   : "after the last request";
            std::lock_guard<std::mutex> lock(mu);
            ++by_kind[kind];
            if (!v.problem.empty()) {
                ++bad;
                std::cout << "INCONSISTENT: kill " << k << " " << feed.kill_after * 1e6
                          << " us after request " << feed.hold << " went in, " << answered
                          << " requests answered, during a " << kind << ": " << v.problem
                          << "\n    reproduce: aerolane_killtest --seed " << setup.seed
                          << " --events " << events << " --kills 1 --hold " << feed.hold << " --at "
                          << feed.kill_after * 1000 << "\n";
                continue;
            }
            checked += v.commit;
            std::error_code ec;
            for (const char* suffix : {"", "-wal", ".backup", ".stderr"})
                fs::remove(store + suffix, ec);
        }
    };
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; ++j) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    std::cout << "kills: " << kills << ", events checked: " << checked
              << ", inconsistencies: " << bad << "\nkilled during:";
    for (auto& [kind, n] : by_kind) std::cout << " " << kind << " " << n << ";";
    std::cout << "\n";
    if (bad == 0) fs::remove_all(dir);
    return bad == 0 ? 0 : 1;
}
