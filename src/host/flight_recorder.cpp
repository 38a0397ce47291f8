#include "host/flight_recorder.hpp"

#include "engine/engine.hpp"
#include "game/core/app.hpp"
#include "game/goals/challenge.hpp"
#include "host/flight_fingerprint.hpp"

void FlightRecorder::attach(Engine& eng, unsigned seed) {
    seed_ = seed;
    start_.reset();
    flight_.reset();
    pending_.clear();
    video_.reset();
    clicks_.clear();
    eng.input.setObserver(
        [this](Input::Phase phase, Vec2 p) { pointer(static_cast<uint8_t>(phase), p.x, p.y); });
}

void FlightRecorder::videoEnded(const std::string& placement, AdResult result) {
    video_ = Replay::Video{placement, result};
}

void FlightRecorder::beforeFrame(Engine& eng, double seconds) {
    frame_ = Replay::Frame{seconds, std::move(pending_), std::move(video_), std::move(clicks_)};
    pending_.clear();
    video_.reset();
    clicks_.clear();
    if (flight_) {
        flight_->frames.push_back(frame_);
        return;
    }
    App* app = App::share();
    start_.reset();
    // A flight starts from the ready screen, or from the daily challenge's card.
    if (!app || !(app->ui_ready->shown() || app->ui_challenge->shown())) return;
    Replay& r = start_.emplace();
    r.seed = seed_;
    r.tables = tablesFingerprint();
    r.clock = eng.clock.unixSeconds();
    r.real_time = eng.time.real_time;
    r.accumulator = eng.accumulator();
    r.time_scale = eng.time.time_scale;
    r.random = randomState(eng);
    r.store = eng.prefs.all();
}

void FlightRecorder::afterFrame(Engine& eng) {
    App* app = App::share();
    if (!app) return;
    if (!flight_) {
        if (start_ && app->ui_game->shown()) {
            flight_ = std::move(start_);
            flight_->frames.push_back(frame_);
        }
        start_.reset();
        return;
    }
    if (app->ui_game->shown()) return;
    finish(eng, Replay::Ending::InAFrame);
}

void FlightRecorder::quitBetweenFrames(Engine& eng) {
    App* app = App::share();
    if (app && flight_ && !app->ui_game->shown()) finish(eng, Replay::Ending::QuitAfterLastFrame);
}

void FlightRecorder::finish(Engine& eng, Replay::Ending ending) {
    if (!App::share()->ui_result->shown()) {
        flight_.reset();  // the flight ended some other way: there is nothing to replay
        return;
    }
    flight_->ending = ending;
    // A challenge's results have given the player's own plane back already.
    flight_->plane =
        challenge::lastResultsWereChallenge() ? challenge::today().plane : App::plane_index;
    flight_->distance = App::result_distance;
    flight_->gold = App::result_gold;
    flight_->hash = flightFingerprint(eng);
    Replay done = std::move(*flight_);
    flight_.reset();
    on_flight_(std::move(done));
}
