#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <thread>

#include "killtest.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* DAMAGE = "this store was damaged on purpose; ";

// A backup of `progress` with a large text beside it, so that copying it in takes long enough
// for kills to fall inside the copy as well as around it.
std::string makeBackup(const std::string& dir, const StoreState& progress) {
    StoreState with_ballast = progress;
    with_ballast["killtest_ballast"] = std::string(4 << 20, 'b');
    Prefs p;
    p.open(dir + "/template.db");
    if (std::string error = p.replaceAll(with_ballast); !error.empty())
        throw std::runtime_error(error);
    std::string backup = dir + "/template.db.backup";
    if (std::string error = p.copyTo(backup); !error.empty()) throw std::runtime_error(error);
    return backup;
}

void damagedStoreBeside(const std::string& store, const std::string& backup) {
    fs::create_directories(fs::path(store).parent_path());
    std::ofstream out(store, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < 400; ++i) out << DAMAGE;
    out.close();
    fs::copy_file(backup, store + ".backup", fs::copy_options::overwrite_existing);
}

std::string firstBytes(const std::string& file, size_t n) {
    std::ifstream in(file, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<size_t>(in.gcount()));
    return s;
}

// Empty when the store holds every key of `progress` as it is there.
std::string checkRestored(const std::string& store, const StoreState& progress) {
    Prefs p;
    std::string note;
    try {
        note = p.open(store);
    } catch (const std::exception& e) {
        return std::string("the store cannot be opened: ") + e.what();
    }
    if (note.find("starts from the defaults") != std::string::npos) return note;
    for (auto& [key, value] : progress) {
        auto it = p.all().find(key);
        if (it == p.all().end() || it->second != value)
            return "\"" + key + "\" is not the backup's" + (note.empty() ? "" : " (" + note + ")");
    }
    return {};
}

}  // namespace

int recoveryKills(const std::string& sim, const SessionSetup& setup, const StoreState& progress,
                  const std::string& dir, int kills, int jobs) {
    std::string backup = makeBackup(dir, progress);
    const std::vector<ScriptLine> script = {{R"({"op":"get","field":"App.total_gold"})", "start"}};
    // How long a start that recovers takes, to its first answer.
    std::string timed = dir + "/timed/store.db";
    damagedStoreBeside(timed, backup);
    Feed lockstep;
    lockstep.lockstep = true;
    ChildRun whole = runChild(sim, script, setup, timed, lockstep);
    if (!whole.error.empty() || whole.took.empty() || !checkRestored(timed, progress).empty()) {
        std::cerr << "aerolane_killtest: an unkilled recovery does not restore the backup "
                  << whole.error << "\n";
        return 2;
    }
    std::cout << "recovery kill test: a start on a damaged store beside a backup of "
              << fs::file_size(backup) / 1024 << " KB answers in " << int(whole.took[0] * 1000)
              << " ms\n";

    std::atomic<int> next{0};
    std::mutex mu;
    int bad = 0, still_damaged = 0, restored = 0;
    auto worker = [&] {
        for (int k; (k = next++) < kills;) {
            std::mt19937 rng(setup.seed * 104729u + unsigned(k));
            Feed feed;
            feed.kill_after = std::uniform_real_distribution<double>(0, whole.took[0] * 1.2)(rng);
            std::string store = dir + "/recover" + std::to_string(k) + "/store.db";
            damagedStoreBeside(store, backup);
            ChildRun run = runChild(sim, script, setup, store, feed);
            bool damaged = firstBytes(store, 10) == std::string(DAMAGE).substr(0, 10);
            std::string problem = !run.error.empty()   ? run.error
                                  : !fs::exists(store) ? "no store at its place"
                                                       : checkRestored(store, progress);
            std::lock_guard<std::mutex> lock(mu);
            if (!problem.empty()) {
                ++bad;
                std::cout << "INCONSISTENT: recovery kill " << k << " " << feed.kill_after * 1e6
                          << " us after the start: " << problem << "\n";
                continue;
            }
            ++(damaged ? still_damaged : restored);
            std::error_code ec;
            fs::remove_all(fs::path(store).parent_path(), ec);
        }
    };
    std::vector<std::thread> pool;
    for (int j = 0; j < jobs; ++j) pool.emplace_back(worker);
    for (auto& t : pool) t.join();
    std::cout << "recovery kills: " << kills
              << ", the damaged store still in place: " << still_damaged
              << ", restored: " << restored << ", inconsistencies: " << bad << "\n";
    return bad == 0 ? 0 : 1;
}
