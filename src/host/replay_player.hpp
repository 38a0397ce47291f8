#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/host.hpp"
#include "host/replay.hpp"

// What a flight played back came to.
struct ReplayOutcome {
    int distance = 0;
    int gold = 0;
    uint64_t hash = 0;
    // The three agree with what the recording came to.
    bool matches(const Replay& r) const {
        return distance == r.distance && gold == r.gold && hash == r.hash;
    }
};

// Plays a recorded flight on a game of its own: boots it on the recorded store, brings it to
// the ready screen with the recorded random engine and time, then feeds it the recorded frames.
// The game is static: while a player plays, no other game runs in the process.
class ReplayPlayer {
  public:
    // What a replay of another build's tables says.
    static constexpr const char* MADE_ELSEWHERE =
        "the replay was made with another version of "
        "the game";
    // Plays a script's call recorded between frames (an operation by name and its arguments as
    // JSON text); the automation sets it where scripts run. A replay that holds calls is
    // refused where none is set.
    using ScriptedCalls =
        std::function<void(Engine&, const std::string& operation, const std::string& args)>;
    static void playScriptedCalls(ScriptedCalls calls);

    // Throws ReplayError when the replay was recorded on other tables than these, or holds
    // calls no one here can play. The front
    // end's backends show and sound it; its videos and clock are the recording's.
    ReplayPlayer(const Replay& replay, HostOptions options, Host::BackendFactory backends = {});

    // Plays the next recorded frame; false when there is none left.
    bool step();
    void skipToEnd() {
        while (step()) {
        }
    }
    // Plays the frames spent on the ready screen at once: watching starts as the plane takes
    // off, however long the player shopped before.
    void skipToTakeOff();
    bool finished() const { return next_ >= replay_.frames.size(); }
    // The real time the next frame takes; 0 at the end.
    double nextSeconds() const { return finished() ? 0 : replay_.frames[next_].seconds; }
    ReplayOutcome outcome();
    Host& host() { return *host_; }

  private:
    Replay replay_;
    std::unique_ptr<Host> host_;
    size_t next_ = 0;
};

// Plays the whole replay headless on the tables in `data_dir` (empty: the game's own).
ReplayOutcome playReplay(const Replay& replay, const std::string& data_dir = {});
