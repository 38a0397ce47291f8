#include <benchmark/benchmark.h>

#include "held_flight.hpp"

namespace {

constexpr double STEP_SECONDS = 0.02;
// Flown before timing, so that the waves of the distance fill the field.
constexpr double WARM_UP_SECONDS = 20;
// Timed steps: a set number (1000 s of flight), so every run times the same flight.
constexpr int64_t TIMED_STEPS = 50000;

// Times the flight's 0.02 s steps and reports them per live node and as a multiple of real time.
void timeSteps(benchmark::State& state, HeldFlight& flight) {
    for (auto _ : state) flight.step();
    if (!flight.flying()) state.SkipWithError("the flight ended while it was timed");
    double nodes = double(flight.liveNodes());
    state.counters["live_nodes"] = nodes;
    state.counters["active_nodes"] = double(flight.activeNodes());
    state.counters["colliders"] = double(flight.colliders());
    state.counters["per_node_ns"] = benchmark::Counter(
        nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    // Flight seconds per second of one core: steps per second times the step's length.
    state.counters["x_real_time"] =
        benchmark::Counter(STEP_SECONDS, benchmark::Counter::kIsIterationInvariantRate);
}

// A new player's plane 0 at distance 3000: normal waves and the first special enemies.
void BM_FlightStepTypical(benchmark::State& state) {
    HeldFlight flight(0, 0);
    flight.flyAt(3000, WARM_UP_SECONDS);
    timeSteps(state, flight);
}
BENCHMARK(BM_FlightStepTypical)->Iterations(TIMED_STEPS)->Unit(benchmark::kMicrosecond);

// Past 25000 with everything at once: plane 4 at its top level in rampage with double fire, a
// boss, a five-meteor strike and the fastest waves.
void BM_FlightStepPeak(benchmark::State& state) {
    HeldFlight flight(4, -1);
    flight.keepPeak();
    flight.flyAt(26000, WARM_UP_SECONDS);
    timeSteps(state, flight);
}
BENCHMARK(BM_FlightStepPeak)->Iterations(TIMED_STEPS)->Unit(benchmark::kMicrosecond);

}  // namespace
