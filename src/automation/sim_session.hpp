#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "host/host.hpp"
#include "host/player_game.hpp"

class ArtMeasure;
class HeadlessAudio;
class ScriptedAds;
class ScriptedHost;

// An answer as one line of text. A request that was not UTF-8 is quoted in its answer's error,
// and its stray bytes come out as U+FFFD, so that writing an answer never fails.
std::string answerLine(const nlohmann::json& answer);

// One request line as JSON, or why it is none (an empty line, not JSON, a number beyond a
// double, nesting deeper than any request needs).
struct RequestLine {
    nlohmann::json request;
    std::string error;  // empty when `request` holds the line
};
RequestLine parseRequestLine(const std::string& line);

// Makes the automation's operations known and lets replays play the script's calls they
// recorded (ReplayPlayer::playScriptedCalls); every session does it, and so does a replay
// played headless.
void playScriptedCallsInReplays();

// The real game on a host, driven one JSON request at a time.
class SimSession {
  public:
    // `factory` makes the front end's backends at each launch (the desktop's window, sound and
    // videos). Sounds are recorded either way; videos and the host activity it leaves empty are
    // the scripted ones. With `watch_flights` the game is the player's (PlayerGame): its flights
    // are recorded and can be watched, and the frames requested play a flight watched.
    explicit SimSession(HostOptions options, Host::BackendFactory factory = {},
                        bool watch_flights = false);
    ~SimSession();

    // Answers one request line: {"ok":true,...} or {"ok":false,"error":"..."}; every line gets
    // an answer, an empty one too.
    nlohmann::json handle(const std::string& line);
    nlohmann::json handle(const nlohmann::json& request);

    // The game shown now; a flight watched has a host of its own.
    Host& host() { return game_->host(); }
    PlayerGame& game() { return *game_; }
    // The engine of the current launch; a relaunch makes a new one, and the log moves over.
    Engine& engine() { return host().engine(); }
    void runFrames(long long n);
    // Runs after every frame the session itself runs (the desktop draws it).
    void setFrameHook(std::function<void()> hook) { frame_hook_ = std::move(hook); }

  private:
    friend struct SimOps;
    // The front end's backends with the recording and scripted parts the operations need.
    Engine::Backends backends();
    nlohmann::json op(const std::string& name, const nlohmann::json& req);
    nlohmann::json nodeInfo(const std::string& path);
    nlohmann::json state();

    void endVideo(AdResult result);

    Host::BackendFactory factory_;
    std::function<void()> frame_hook_;
    // Measures texts and sprites for draw_list, made at first use.
    std::unique_ptr<ArtMeasure> art_;
    // The current launch's doubles, set as the host makes its backends.
    HeadlessAudio* audio_ = nullptr;
    ScriptedAds* ads_ = nullptr;
    ScriptedHost* host_activity_ = nullptr;
    bool ads_ready_ = true;
    bool host_available_ = false;
    std::unique_ptr<PlayerGame> game_;
};
