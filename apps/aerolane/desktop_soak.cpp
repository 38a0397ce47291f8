#include "desktop_soak.hpp"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "automation/flight_scenario.hpp"
#include "engine/diagnostics/resident_memory.hpp"
#include "engine/loop/engine.hpp"
#include "frontend/flight_controls.hpp"
#include "frontend/menu_focus.hpp"
#include "frontend/sdl_app.hpp"

namespace {

// Growth beyond this many KB per game hour fails the soak: a leak of a few KB a flight shows
// well above it within the hour.
constexpr double LIMIT_KB_PER_HOUR = 2048;
constexpr double SAMPLE_EVERY = 60;

// Off the field, the buttons that lead from the result screen into the next flight, in the
// order a player meets them: the box reward, then "fly again"; a relive offer is declined.
const char* const NEXT_FLIGHT[] = {"btn_get", "btn_again", "btn_give_up", "btn_start", "btn_fight"};

bool pressTowardsNextFlight(Engine& eng) {
    std::vector<Node*> buttons = pressableButtons(eng);
    for (const char* name : NEXT_FLIGHT)
        for (Node* b : buttons)
            if (b->name == name) return pressButton(eng, b);
    return false;
}

}  // namespace

bool soakDesktop(SdlApp& app, double game_seconds, std::ostream& out) {
    Host& host = app.host();
    app.unthrottle();
    if (!FlightScenario{}.start(host)) {
        out << "the first flight did not start\n";
        return false;
    }
    KeySteering finger;
    std::vector<double> at;
    std::vector<long long> kb;
    long long flights = 1, frames = 0;
    const auto total = static_cast<long long>(game_seconds / Host::FRAME);
    const auto sample_frames = static_cast<long long>(SAMPLE_EVERY / Host::FRAME);
    bool was_in_play = true;
    for (; frames < total; ++frames) {
        Engine& eng = host.engine();
        bool in_play = flightInPlay(eng);
        if (in_play && !was_in_play) ++flights;
        was_in_play = in_play;
        // A slow figure of eight over the field, so the plane meets enemies and their fire.
        double t = static_cast<double>(frames) * Host::FRAME;
        Vec2 dir{static_cast<float>(std::cos(t * 0.9)),
                 static_cast<float>(0.6 * std::sin(t * 1.7))};
        finger.update(eng, in_play ? dir : Vec2{0, 0}, Host::FRAME, false);
        // Once a second off the field, the next button on the way back into a flight.
        if (!in_play && frames % 60 == 0) pressTowardsNextFlight(eng);
        app.runFrames(1);
        if (app.quitting()) break;
        if ((frames + 1) % sample_frames == 0) {
            at.push_back(static_cast<double>(frames + 1) * Host::FRAME / 3600);
            kb.push_back(residentKb());
        }
    }
    double slope = slopeAfterWarmUp(at, kb), later = slopeOfLaterHalf(at, kb);
    char line[128];
    std::snprintf(line, sizeof line, "%.0f s of game time, %lld flights, %lld frames\n",
                  static_cast<double>(frames) * Host::FRAME, flights, frames);
    out << line << "resident memory every " << SAMPLE_EVERY << " s (MB):";
    for (long long k : kb) {
        std::snprintf(line, sizeof line, " %.1f", static_cast<double>(k) / 1024);
        out << line;
    }
    std::snprintf(line, sizeof line,
                  "\nafter the first minute: %+.0f KB per game hour; over the later half (judged): "
                  "%+.0f KB per game hour\n",
                  slope, later);
    out << line << "live nodes at the end: " << host.engine().scene.liveNodes() << "\n";
    if (kb.size() < 6) {
        out << "too few samples for a trend\n";
        return true;
    }
    return later <= LIMIT_KB_PER_HOUR;
}
