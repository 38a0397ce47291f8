#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>

#include "engine/headless/headless_audio.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/assets_dir.hpp"
#include "game/core/table_check.hpp"

namespace {

std::unique_ptr<Engine> bareEngine() {
    Engine::Backends b;
    b.audio = std::make_unique<HeadlessAudio>();
    auto eng = std::make_unique<Engine>(std::move(b));
    eng->prefs.open(":memory:");
    return eng;
}

// The field grows with the count (a screen per thousand colliders), so the density, and so the
// number of overlaps per collider, stays that of a busy flight.
float fieldHeight(int n) {
    return 1136.f * std::max(1, n / 1000);
}

// Bodies drift down the field and wrap, so the density stays the same while they move.
struct Mover : Component {
    float height = 1136;
    void fixedTick() override {
        Node& n = node();
        n.pos.y -= 4;
        if (n.pos.y < -height / 2) n.pos.y += height;
    }
};

// The step of a flight's scene with n live colliders: ticks, contacts, destroys.
void BM_EngineStep(benchmark::State& state) {
    auto eng = bareEngine();
    int n = static_cast<int>(state.range(0));
    float h = fieldHeight(n);
    Node& layer = eng->scene.root().addChild("layer");
    for (int i = 0; i < n; ++i) {
        Node& c = layer.addChild("c");
        c.pos = {float((i * 37) % 640 - 320), std::fmod(i * 53.f, h) - h / 2, 0};
        c.addBoxCollider({24, 24});
        c.add<Mover>().height = h;
    }
    for (auto _ : state) eng->frame(0.02);
    state.counters["per_collider_ns"] = benchmark::Counter(
        double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pairs"] = double(eng->physics.overlappingPairs());
}
BENCHMARK(BM_EngineStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same movement and contact search over flat arrays: the floor the engine is measured against.
void BM_FlatBaseline(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    float h = fieldHeight(n);
    std::vector<float> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = float((i * 37) % 640 - 320);
        y[i] = std::fmod(i * 53.f, h) - h / 2;
    }
    std::unordered_map<uint64_t, std::vector<uint32_t>> grid;
    std::unordered_set<uint64_t> current, previous;
    size_t began = 0;
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            y[i] -= 4;
            if (y[i] < -h / 2) y[i] += h;
        }
        grid.clear();
        std::swap(current, previous);
        current.clear();
        for (uint32_t i = 0; i < uint32_t(n); ++i) {
            int x0 = int(std::floor((x[i] - 12) / 128)), x1 = int(std::floor((x[i] + 12) / 128));
            int y0 = int(std::floor((y[i] - 12) / 128)), y1 = int(std::floor((y[i] + 12) / 128));
            for (int gx = x0; gx <= x1; ++gx)
                for (int gy = y0; gy <= y1; ++gy) {
                    auto& bucket = grid[(uint64_t(uint32_t(gx)) << 32) | uint32_t(gy)];
                    for (uint32_t j : bucket) {
                        if (std::fabs(x[i] - x[j]) > 24 || std::fabs(y[i] - y[j]) > 24) continue;
                        uint64_t key = (uint64_t(std::min(i, j)) << 32) | std::max(i, j);
                        if (current.insert(key).second && !previous.count(key)) ++began;
                    }
                    bucket.push_back(i);
                }
        }
        benchmark::DoNotOptimize(began);
    }
    state.counters["per_collider_ns"] = benchmark::Counter(
        double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FlatBaseline)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The ten shipped tables parsed and checked cell by cell.
void BM_TableLoadAndCheck(benchmark::State& state) {
    std::string dir = assetsDir() + "/data";
    for (auto _ : state) benchmark::DoNotOptimize(checkTableFolder(dir));
}
BENCHMARK(BM_TableLoadAndCheck)->Unit(benchmark::kMicrosecond);

// One game event that saves a few keys: one transaction on a file store.
void BM_PrefsEventCommit(benchmark::State& state) {
    auto path = std::filesystem::temp_directory_path() / "aerolane_bench_store.db";
    std::filesystem::remove(path);
    Prefs p;
    p.open(path.string());
    int v = 0;
    for (auto _ : state) {
        p.beginEvent();
        p.setInt("total_gold", ++v);
        p.setInt("item_has_num0", v);
        p.endEvent();
    }
    p.close();
    std::filesystem::remove(path);
}
BENCHMARK(BM_PrefsEventCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
