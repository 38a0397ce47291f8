#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "host/host.hpp"
#include "host/kept_flights.hpp"
#include "host/replay_player.hpp"
#include "host/replay_viewer.hpp"

// Tells the player why a replay cannot be watched: made with another version of the game, or
// damaged (the log has the details).
void tellCannotWatch(const ReplayError& e);

// The game a front end shows, and with `watch_flights` the player's: every flight recorded,
// the results watch the last one again and the records each plane's kept best. Watching ends
// the player's game (one game runs in a process at a time), plays the flight on a game of its
// own under the viewer's bar, holds its end a moment, then boots the player's game again on its
// store and brings it back to where the watch was opened.
class PlayerGame {
  public:
    // How long a watched flight's end stays before the player's game comes back.
    static constexpr double END_SECONDS = 2.5;
    // Brings the player's game, booted again on its store and on its menu, back to where a
    // watch was opened (the results as they stood, the records).
    using Back = std::function<void(Host&)>;

    PlayerGame(HostOptions options, Host::BackendFactory backends, bool watch_flights);
    ~PlayerGame();
    PlayerGame(const PlayerGame&) = delete;
    PlayerGame& operator=(const PlayerGame&) = delete;

    // The game shown now: the player's, or the flight watched. It changes during frame().
    Host& host() { return watched_ ? watched_->host() : *game_; }
    // None unless flights are watched.
    KeptFlights* flights() { return flights_.get(); }
    bool watching() const { return watched_ != nullptr; }

    // Watches `flight` from the next frame on, then runs `back` on the player's game. A
    // replay that cannot play (other tables) leaves the player's game as it is, with a tip.
    void watch(Replay flight, Back back);
    // One frame of `real_seconds`: the flight asked for in the last frame starts; a flight
    // watched plays as many of its recorded frames as the time at its speed covers.
    void frame(double real_seconds);

    // While watching: recorded time per real time (1, 2 or 4); the next of them in turn;
    // paused or not; all the rest at once; back to the player's game at the next frame.
    void setSpeed(int speed) { speed_ = speed; }
    int speed() const { return speed_; }
    void togglePause() { paused_ = !paused_; }
    bool paused() const { return paused_; }
    void skipToEnd() { watched_->skipToEnd(); }
    void stopWatching() { stop_ = true; }
    // What a touch at `screen` (design pixels) asks of the viewer, and doing it.
    ViewerAction viewerAt(Vec2 screen) const;
    void act(ViewerAction action);

  private:
    void startGame(const Back& back);
    void startWatching(const Replay& flight);
    // The watch buttons of the results and the records, their save and open buttons; none.
    void offerWatching();
    static void offerNothing();
    // A kept flight written as a file the player keeps (beside the store, or handed over).
    void save(const Replay& flight);
    // Watches a replay file the player has, then back to the records.
    void open(const std::string& file);

    HostOptions options_;
    Host::BackendFactory backends_;
    std::unique_ptr<KeptFlights> flights_;
    std::unique_ptr<Host> game_;
    std::optional<Replay> requested_;
    Back back_;
    std::unique_ptr<ReplayPlayer> watched_;
    std::unique_ptr<ReplayViewer> viewer_;
    int speed_ = 1;
    bool paused_ = false;
    double owed_ = 0;       // real time owed to the recorded frames
    double end_shown_ = 0;  // seconds the end has been shown
    bool stop_ = false;
};
