#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/prefs.hpp"

namespace fs = std::filesystem;

namespace {

// A store file of the size a played game has, in a fresh folder under the system's temp dir.
std::string freshStore(Prefs& p) {
    fs::path dir = fs::temp_directory_path() / "aerolane_store_bench";
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string path = (dir / "store.db").string();
    p.open(path);
    for (int i = 0; i < 80; ++i) p.setInt("key" + std::to_string(i), i);
    return path;
}

// One event's commit, as a purchase makes it: the balance and the item, saved together.
void BM_StoreCommit(benchmark::State& state) {
    Prefs p;
    freshStore(p);
    int i = 0;
    for (auto _ : state) {
        p.beginEvent();
        p.setInt("total_gold", ++i);
        p.setInt("item_has_num0", i);
        p.endEvent();
    }
    state.counters["commits"] = double(p.commits());
}
BENCHMARK(BM_StoreCommit)->Unit(benchmark::kMicrosecond);

constexpr int LATENCY_COMMITS = 20000;

double quantile(std::vector<double> sorted, double q) {
    return sorted[std::min(sorted.size() - 1, size_t(q * double(sorted.size())))];
}

// Each of 20,000 commits timed on its own (the wall clock, microseconds), as a player makes
// them: in runs of `range(0)` between quiet moments (screen changes) where the store folds its
// log in, or with no quiet moment at all for 0. The folds are timed apart: nobody plays
// through them.
void BM_StoreCommitLatency(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto us = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    const int run = static_cast<int>(state.range(0));
    std::vector<double> commits, folds;
    for (auto _ : state) {
        Prefs p;
        freshStore(p);
        commits.clear();
        folds.clear();
        for (int i = 1; i <= LATENCY_COMMITS; ++i) {
            auto start = Clock::now();
            p.beginEvent();
            p.setInt("total_gold", i);
            p.setInt("item_has_num0", i);
            p.endEvent();
            commits.push_back(us(Clock::now() - start));
            if (run > 0 && i % run == 0) {
                start = Clock::now();
                p.checkpoint();
                folds.push_back(us(Clock::now() - start));
            }
        }
    }
    std::sort(commits.begin(), commits.end());
    state.counters["p50_us"] = quantile(commits, 0.5);
    state.counters["p99_us"] = quantile(commits, 0.99);
    state.counters["p99.9_us"] = quantile(commits, 0.999);
    state.counters["max_us"] = commits.back();
    state.counters["over_2ms"] =
        double(commits.end() - std::upper_bound(commits.begin(), commits.end(), 2000.0));
    if (!folds.empty()) {
        std::sort(folds.begin(), folds.end());
        state.counters["fold_p50_us"] = quantile(folds, 0.5);
        state.counters["fold_max_us"] = folds.back();
    }
}
BENCHMARK(BM_StoreCommitLatency)->Arg(200)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// An event that writes nothing: the cost the loop pays on every tick.
void BM_StoreEmptyEvent(benchmark::State& state) {
    Prefs p;
    freshStore(p);
    for (auto _ : state) {
        p.beginEvent();
        p.endEvent();
    }
}
BENCHMARK(BM_StoreEmptyEvent);

}  // namespace
