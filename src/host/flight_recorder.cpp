#include "host/flight_recorder.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/goals/challenge.hpp"
#include "host/flight_fingerprint.hpp"

namespace {

// The node's path from the root, as Node::find takes it.
std::string pathOf(const Node& n) {
    std::string path;
    for (const Node* at = &n; at->parent(); at = at->parent())
        path = path.empty() ? at->name : at->name + "/" + path;
    return path;
}

}  // namespace

void FlightRecorder::attach(Engine& eng, unsigned seed) {
    seed_ = seed;
    flight_.reset();
    flew_ = false;
    pending_.clear();
    video_.reset();
    eng.input.setObserver(
        [this](Input::Phase phase, Vec2 p) { pointer(static_cast<uint8_t>(phase), p.x, p.y); });
}

void FlightRecorder::videoEnded(const std::string& placement, AdResult result) {
    video_ = Replay::Video{placement, result};
}

void FlightRecorder::beforeFrame(Engine& eng, double seconds) {
    Replay::Frame frame{seconds, std::move(pending_), std::move(video_), {}};
    pending_.clear();
    video_.reset();
    App* app = App::share();
    if (!flight_) {
        // A flight starts from the ready screen, or from the daily challenge's card.
        bool challenge = app && app->ui_challenge->shown();
        if (!app || !(app->ui_ready->shown() || challenge)) return;
        Replay& r = flight_.emplace();
        flew_ = false;
        r.start = challenge ? Replay::Start::Challenge : Replay::Start::ReadyScreen;
        r.seed = seed_;
        r.tables = tablesFingerprint();
        r.clock = eng.clock.unixSeconds();
        r.real_time = eng.time.real_time;
        r.accumulator = eng.accumulator();
        r.time_scale = eng.time.time_scale;
        r.random = randomState(eng);
        r.store = eng.prefs.all();
    }
    flight_->frames.push_back(std::move(frame));
}

void FlightRecorder::afterFrame(Engine& eng) {
    settle(eng);
}

void FlightRecorder::quit(Engine& eng) {
    betweenFrames(eng, {Replay::Event::Kind::Quit, {}, {}});
}

void FlightRecorder::pressed(Engine& eng, const Node& button) {
    std::string path = pathOf(button);
    // A button another of its name hides from Node::find could not be pressed again.
    if (flight_ && eng.scene.root().find(path) != &button) {
        eng.log.warn("a flight's recording ends: " + path + " is not the first of its name");
        flight_.reset();
        return;
    }
    betweenFrames(eng, {Replay::Event::Kind::Press, std::move(path), {}});
}

void FlightRecorder::called(Engine& eng, const std::string& operation, const std::string& args) {
    betweenFrames(eng, {Replay::Event::Kind::Call, operation, args});
}

void FlightRecorder::betweenFrames(Engine& eng, Replay::Event event) {
    if (!flight_) return;
    flight_->frames.back().after.push_back(std::move(event));
    settle(eng);
}

void FlightRecorder::settle(Engine& eng) {
    App* app = App::share();
    if (!flight_ || !app) return;
    if (app->ui_game->shown()) {
        flew_ = true;
        return;
    }
    if (!flew_ && (app->ui_ready->shown() || app->ui_challenge->shown())) return;
    bool reached_results = flew_ && app->ui_result->shown();
    Replay done = std::move(*flight_);
    flight_.reset();
    // Left the ready screen some other way, or the flight ended without results: nothing to
    // watch.
    if (!reached_results) return;
    // A challenge's results have given the player's own plane back already.
    done.plane =
        challenge::lastResultsWereChallenge() ? challenge::today().plane : App::plane_index;
    done.distance = App::result_distance;
    done.gold = App::result_gold;
    done.hash = flightFingerprint(eng);
    on_flight_(std::move(done));
}
