#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/engine.hpp"

class HeadlessAudio;
class LocalAds;
class ScriptedAds;
class ScriptedHost;

struct SimOptions {
    std::string data_dir;  // empty: the game's own assets/data
    std::string store = ":memory:";
    unsigned seed = 1;
    std::optional<std::string> clock;  // "YYYY-MM-DD HH:MM:SS" local; empty: the real time
    // Keep every log line for the "log" request; off for a front end that never answers one.
    bool keep_log = true;
};

// An answer as one line of text. A request that was not UTF-8 is quoted in its answer's error,
// and its stray bytes come out as U+FFFD, so that writing an answer never fails.
std::string answerLine(const nlohmann::json& answer);

// The real game on the headless backend, driven one JSON request at a time.
class SimSession {
  public:
    // Makes the engine's backends at each launch (the desktop's window, sound and videos).
    // Backends it leaves empty are the headless ones; sounds are recorded either way.
    using BackendFactory = std::function<Engine::Backends()>;

    // Throws std::invalid_argument for a clock that does not parse, std::runtime_error for a
    // store that cannot be opened.
    explicit SimSession(SimOptions options, BackendFactory factory = {});
    ~SimSession();

    // Answers one request line: {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json handle(const std::string& line);
    nlohmann::json handle(const nlohmann::json& request);

    // The engine of the current launch; a relaunch makes a new one, and the log moves over.
    Engine& engine() { return *engine_; }
    void runFrames(long long n);
    // Runs after every frame the session itself runs (the desktop draws it).
    void setFrameHook(std::function<void()> hook) { frame_hook_ = std::move(hook); }
    long long framesRun() const { return frames_; }

  private:
    void launch(int64_t unix_time, bool set_clock);
    nlohmann::json op(const std::string& name, const nlohmann::json& req);
    nlohmann::json nodeInfo(const std::string& path);
    nlohmann::json state();

    void endVideo(AdResult result);

    SimOptions options_;
    BackendFactory factory_;
    std::function<void()> frame_hook_;
    std::unique_ptr<Engine> engine_;
    HeadlessAudio* audio_ = nullptr;
    ScriptedAds* ads_ = nullptr;
    LocalAds* local_ads_ = nullptr;
    ScriptedHost* host_ = nullptr;
    long long frames_ = 0;
    bool ads_ready_ = true;
    bool host_available_ = false;
};
