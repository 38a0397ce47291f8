/*
 * Measures what a frame of a flight costs in CPU time and prints the spread. Each pass updates the
 * game, draws the frame, then draws it again through the floor, reading the clock between the
 * steps. The samples gather in four parallel lists and are summarised after the loop, so printing
 * stays out of the timings.
 */
#include "desktop_bench.hpp"

#include <algorithm>
#include <ctime>
#include <ostream>
#include <vector>

#include "automation/flight_scenario.hpp"
#include "engine/sdl/frame_floor.hpp"
#include "frontend/sdl_app.hpp"

namespace {

double cpuSeconds() {
    timespec ts{};
    // Counts CPU time of the whole process, all threads included, so time spent waiting or asleep
    // does not show.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Spread {
    double median = 0, p99 = 0;
};

Spread spread(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    // The index is cut down to a whole number and kept inside the list: 120 samples give 118.8, so
    // index 118, the second largest.
    size_t p99 = std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99));
    return {ms[ms.size() / 2], ms[p99]};
}

}  // namespace

bool benchFlight(SdlApp& app, long long frames, std::ostream& out) {
    Host& host = app.host();
    if (!FlightScenario{}.start(host)) out << "the flight did not start\n";
    // Two seconds in, the first waves are on the field.
    app.runFrames(120);
    FrameFloor floor;
    std::vector<double> update, draw, total, least;
    long long measured = 0;
    for (; measured < frames && !app.quitRequested(); ++measured) {
        double t0 = cpuSeconds();
        host.frame(Host::FRAME);
        double t1 = cpuSeconds();
        app.present();
        double t2 = cpuSeconds();
        // The same frame again, as little as drawing its sprites can cost.
        app.presentFloor(floor);
        double t3 = cpuSeconds();
        update.push_back((t1 - t0) * 1000);
        draw.push_back((t2 - t1) * 1000);
        // Runs from t0 to t2, so the extra floor drawing is not charged to the frame.
        total.push_back((t2 - t0) * 1000);
        least.push_back((t3 - t2) * 1000);
    }
    auto report = [&](const char* what, const Spread& s) {
        out << what << ": median " << s.median << " ms, p99 " << s.p99 << " ms\n";
    };
    if (measured < frames) out << "stopped after " << measured << " of " << frames << " frames\n";
    out << measured << " frames of a flight, CPU time per frame\n";
    report("update", spread(update));
    Spread d = spread(draw), f = spread(least);
    report("draw", d);
    report("frame", spread(total));
    report("floor (the frame's sprites from one atlas page in one call)", f);
    // With no frames measured both figures are zero, and the ratios are left out rather than
    // divided by zero.
    if (f.median > 0 && f.p99 > 0)
        out << "draw / floor: median " << d.median / f.median << "x, p99 " << d.p99 / f.p99
            << "x\n";
    if (floor.skipped() > 0)
        out << "the floor left out " << floor.skipped() << " sprites on other atlas pages\n";
    out << "live nodes at the end: " << host.engine().scene.liveNodes() << "\n";
    return measured == frames;
}
