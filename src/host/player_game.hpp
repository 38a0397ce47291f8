#pragma once

#include <memory>
#include <optional>

#include "host/host.hpp"
#include "host/kept_flights.hpp"
#include "host/replay_player.hpp"

// The game a front end shows, and with `watch_flights` the player's: every flight recorded,
// the results watch the last one again and the records each plane's kept best. Watching ends
// the player's game (one game runs in a process at a time), plays the flight on a game of its
// own, holds its end a moment, then boots the player's game again on its store.
class PlayerGame {
  public:
    // How long a watched flight's end stays before the player's game comes back.
    static constexpr double END_SECONDS = 2.5;

    PlayerGame(HostOptions options, Host::BackendFactory backends, bool watch_flights);
    ~PlayerGame();
    PlayerGame(const PlayerGame&) = delete;
    PlayerGame& operator=(const PlayerGame&) = delete;

    // The game shown now: the player's, or the flight watched. It changes during frame().
    Host& host() { return watched_ ? watched_->host() : *game_; }
    // None unless flights are watched.
    KeptFlights* flights() { return flights_.get(); }
    bool watching() const { return watched_ != nullptr; }

    // One frame of `real_seconds`: the flight asked for in the last frame starts; a flight
    // watched plays as many of its recorded frames as the time at its speed covers.
    void frame(double real_seconds);
    // While watching: recorded time per real time (1, 2 or 4), all the rest at once, or back to
    // the player's game at the next frame.
    void setSpeed(int speed) { speed_ = speed; }
    int speed() const { return speed_; }
    void skipToEnd() { watched_->skipToEnd(); }
    void stopWatching() { stop_ = true; }

  private:
    void startGame();
    void startWatching(const Replay& flight);

    HostOptions options_;
    Host::BackendFactory backends_;
    std::unique_ptr<KeptFlights> flights_;
    std::unique_ptr<Host> game_;
    std::optional<Replay> requested_;
    std::unique_ptr<ReplayPlayer> watched_;
    int speed_ = 1;
    double owed_ = 0;       // real time owed to the recorded frames
    double end_shown_ = 0;  // seconds the end has been shown
    bool stop_ = false;
};
