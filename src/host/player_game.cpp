#include "host/player_game.hpp"

#include <iostream>

#include "game/records/ui_records.hpp"
#include "game/result/ui_result.hpp"

PlayerGame::PlayerGame(HostOptions options, Host::BackendFactory backends, bool watch_flights)
    : options_(std::move(options)), backends_(std::move(backends)) {
    if (watch_flights) {
        flights_ = std::make_unique<KeptFlights>(options_.store, options_.on_commit);
        options_.recorder = &flights_->recorder();
        UI_Records::has_best_flight = [this](int plane) {
            return flights_->best(plane).has_value();
        };
        UI_Records::watch_best_flight = [this](int plane) { requested_ = flights_->best(plane); };
    }
    startGame();
}

PlayerGame::~PlayerGame() {
    if (!flights_) return;
    UI_Result::watch_again = {};
    UI_Records::has_best_flight = {};
    UI_Records::watch_best_flight = {};
}

void PlayerGame::startGame() {
    watched_.reset();
    game_.reset();
    if (flights_) UI_Result::watch_again = [this] { requested_ = flights_->last(); };
    game_ = std::make_unique<Host>(options_, backends_);
}

void PlayerGame::startWatching(const Replay& flight) {
    game_.reset();  // its store is saved and closed before the flight's game boots
    // A watched flight's results offer no watching of their own: a watch starts from the
    // player's game.
    UI_Result::watch_again = {};
    HostOptions o = options_;
    o.recorder = nullptr;
    try {
        watched_ = std::make_unique<ReplayPlayer>(flight, o, backends_);
    } catch (const ReplayError& e) {
        std::cerr << "aerolane: the flight cannot be watched: " << e.what() << "\n";
        startGame();
        return;
    }
    speed_ = 1;
    owed_ = end_shown_ = 0;
    stop_ = false;
}

void PlayerGame::frame(double real_seconds) {
    if (stop_) {
        stop_ = false;
        if (watched_) startGame();
    }
    if (requested_) {
        Replay flight = std::move(*requested_);
        requested_.reset();
        startWatching(flight);
    }
    if (!watched_) {
        game_->frame(real_seconds);
        return;
    }
    owed_ += real_seconds * speed_;
    while (!watched_->finished() && owed_ >= watched_->nextSeconds()) {
        owed_ -= watched_->nextSeconds();
        watched_->step();
    }
    if (!watched_->finished()) return;
    // The flight's results arrive as they did, then the player's game is back.
    watched_->host().frame(real_seconds);
    if ((end_shown_ += real_seconds) > END_SECONDS) startGame();
}
