#include "flight_scenario.hpp"

#include <stdexcept>

#include "game/core/app.hpp"
#include "game/flight/ui_game.hpp"

namespace {

constexpr double STEP_SECONDS = 0.02;
// Long enough that the rampage and the double fire never run out between two of our checks.
constexpr float FOREVER_SECONDS = 1e9f;

std::string key(const char* name, int index) {
    return name + std::to_string(index);
}

}  // namespace

FlightScenario::FlightScenario(int plane, int level) {
    SimOptions o;
    o.seed = 1;
    o.clock = "2026-06-01 12:00:00";
    session_ = std::make_unique<SimSession>(o);
    // The tables load while the logo shows: the top level is known once the menu is open.
    toMenu();
    if (level < 0) level = App::getPlaneData(plane, cells::plane::level_cap) - 1;
    Prefs& p = session_->engine().prefs;
    p.setInt("is_sound", 0);
    p.setInt(key("plane_open", plane), 1);
    p.setInt(key("plane_level", plane), level);
    p.setInt("plane_index", plane);
    request({{"op", "relaunch"}});
    toMenu();
    // As a player goes: the menu's fight button first, so the menu is not left running under
    // the flight.
    call("UI_Menu.btnPress", {10});
    call("UI_Ready.btnFight");
    keepAlive();
}

// A shield picked up mid-flight would end the plane's invincibility when it runs out.
void FlightScenario::keepAlive() {
    UI_Game::role_is_invincible = true;
    UI_Game::role_invincible_time = 0;
    UI_Game::role_invincible_max_time = FOREVER_SECONDS;
}

FlightScenario::~FlightScenario() = default;

void FlightScenario::request(const nlohmann::json& req) {
    auto answer = session_->handle(req);
    if (!answer.value("ok", false)) throw std::runtime_error(req.dump() + " -> " + answer.dump());
}

void FlightScenario::toMenu() {
    request({{"op", "seconds"}, {"s", 1.1}});
}

void FlightScenario::call(const std::string& target, nlohmann::json args) {
    request({{"op", "call"}, {"target", target}, {"args", args}});
}

void FlightScenario::flyAt(int distance, double seconds) {
    pinned_distance_ = distance;
    UI_Game::role_move_distance = distance;
    for (double t = 0; t < seconds; t += STEP_SECONDS) step();
}

void FlightScenario::keepPeak() {
    peak_ = true;
    rearmPeak();
}

void FlightScenario::step() {
    session_->engine().frame(STEP_SECONDS);
    UI_Game::role_move_distance = pinned_distance_;
    keepAlive();
    if (peak_) rearmPeak();
}

void FlightScenario::rearmPeak() {
    // A double-fire pickup sets its own shorter length: the clocks start over every step.
    UI_Game::baozou_bullet_time = 0;
    UI_Game::double_bullet_time = 0;
    if (!UI_Game::baozou_bullet) call("UI_Game.flyBaoZou_start");
    if (!UI_Game::double_bullet) call("UI_Game.makeDouble", {FOREVER_SECONDS});
    if (UI_Game::is_enemy_alive23 == 0) call("UI_Game.addEnemy23");
    // The next strike waits for the last one's warnings and meteors to be gone, as the game's
    // own schedule would.
    if (!UI_Game::ys_state && UI_Game::share()->yunshi_layer->children().empty())
        call("UI_Game.initYS", {2});
}

bool FlightScenario::flying() const {
    return UI_Game::dead_state == 0 && session_->engine().time.time_scale > 0;
}

size_t FlightScenario::liveNodes() const {
    return session_->engine().scene.liveNodes();
}

size_t FlightScenario::activeNodes() const {
    size_t n = 0;
    session_->engine().scene.forEachActive([&n](Node&) { ++n; });
    return n;
}

size_t FlightScenario::colliders() const {
    return session_->engine().physics.lastColliderCount();
}
