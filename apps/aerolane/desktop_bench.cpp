#include "desktop_bench.hpp"

#include <algorithm>
#include <ctime>
#include <ostream>
#include <vector>

#include "automation/flight_scenario.hpp"
#include "desktop_app.hpp"

static double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void benchFlight(DesktopApp& app, long long frames, std::ostream& out) {
    Host& host = app.host();
    if (!FlightScenario{}.start(host)) out << "the flight did not start\n";
    // Two seconds in, the first waves are on the field.
    app.runFrames(120);
    std::vector<double> update, draw, total;
    for (long long i = 0; i < frames; ++i) {
        double t0 = cpuSeconds();
        host.frame(Host::FRAME);
        double t1 = cpuSeconds();
        app.present();
        double t2 = cpuSeconds();
        update.push_back((t1 - t0) * 1000);
        draw.push_back((t2 - t1) * 1000);
        total.push_back((t2 - t0) * 1000);
    }
    auto report = [&](const char* what, std::vector<double>& ms) {
        if (ms.empty()) return;
        std::sort(ms.begin(), ms.end());
        size_t p99 = std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99));
        out << what << ": median " << ms[ms.size() / 2] << " ms, p99 " << ms[p99] << " ms\n";
    };
    out << frames << " frames of a flight, CPU time per frame\n";
    report("update", update);
    report("draw", draw);
    report("frame", total);
    out << "live nodes at the end: " << host.engine().scene.liveNodes() << "\n";
}
