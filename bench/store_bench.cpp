#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/prefs.hpp"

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
