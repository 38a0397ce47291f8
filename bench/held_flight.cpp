#include "held_flight.hpp"

#include <stdexcept>

#include "automation/flight_scenario.hpp"
#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"
#include "host/host.hpp"

namespace {

constexpr double STEP_SECONDS = 0.02;
// Long enough that the rampage and the double fire never run out between two of our checks.
constexpr float FOREVER_SECONDS = 1e9f;

}  // namespace

HeldFlight::HeldFlight(int plane, int level) {
    HostOptions o;
    o.seed = 1;
    o.clock = LocalDateTime{2026, 6, 1, 12, 0, 0};
    host_ = std::make_unique<Host>(o);
    FlightScenario scenario{Loadout{plane, level}, true};
    if (!scenario.start(*host_)) throw std::runtime_error("the benchmark's flight did not start");
    keepAlive();
}

// A shield picked up mid-flight would end the plane's invincibility when it runs out.
void HeldFlight::keepAlive() {
    UI_Game::role_is_invincible = true;
    UI_Game::role_invincible_time = 0;
    UI_Game::role_invincible_max_time = FOREVER_SECONDS;
}

HeldFlight::~HeldFlight() = default;

void HeldFlight::flyAt(int distance, double seconds) {
    pinned_distance_ = distance;
    UI_Game::role_move_distance = distance;
    for (double t = 0; t < seconds; t += STEP_SECONDS) step();
}

void HeldFlight::keepPeak() {
    peak_ = true;
    rearmPeak();
}

void HeldFlight::step() {
    host_->frame(STEP_SECONDS);
    UI_Game::role_move_distance = pinned_distance_;
    keepAlive();
    if (peak_) rearmPeak();
}

void HeldFlight::rearmPeak() {
    UI_Game& game = *UI_Game::share();
    Engine& eng = host_->engine();
    // A double-fire pickup sets its own shorter length: the clocks start over every step.
    UI_Game::baozou_bullet_time = 0;
    UI_Game::double_bullet_time = 0;
    if (!UI_Game::baozou_bullet) eng.dispatch([&] { game.flyBaoZou_start(); });
    if (!UI_Game::double_bullet) eng.dispatch([&] { game.makeDouble(FOREVER_SECONDS); });
    if (UI_Game::is_enemy_alive23 == 0) eng.dispatch([&] { game.addEnemy23(); });
    // The next strike waits for the last one's warnings and meteors to be gone, as the game's
    // own schedule would.
    if (!UI_Game::ys_state && game.yunshi_layer->children().empty())
        eng.dispatch([&] { game.initYS(2); });
}

bool HeldFlight::flying() const {
    return UI_Game::dead_state == 0 && host_->engine().time.time_scale > 0;
}

size_t HeldFlight::liveNodes() const {
    return host_->engine().scene.liveNodes();
}

size_t HeldFlight::activeNodes() const {
    size_t n = 0;
    host_->engine().scene.forEachActive([&n](Node&) { ++n; });
    return n;
}

size_t HeldFlight::colliders() const {
    return host_->engine().physics.lastColliderCount();
}
