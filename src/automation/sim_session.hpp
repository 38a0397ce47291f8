#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/engine.hpp"

class ArtMeasure;
class HeadlessAudio;
class LocalAds;
class ScriptedAds;
class ScriptedHost;

struct SimOptions {
    std::string data_dir;  // empty: the game's own assets/data
    std::string store = ":memory:";
    unsigned seed = 1;
    std::optional<std::string> clock;  // "YYYY-MM-DD HH:MM:SS" local; empty: the real time
};

// The real game on the headless backend, driven one JSON request at a time.
class SimSession {
  public:
    // Makes the engine's backends at each launch (the desktop's window, sound and videos).
    // Backends it leaves empty are the headless ones; sounds are recorded either way.
    using BackendFactory = std::function<Engine::Backends()>;

    explicit SimSession(SimOptions options, BackendFactory factory = {});
    ~SimSession();

    // Answers one request line: {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json handle(const std::string& line);
    nlohmann::json handle(const nlohmann::json& request);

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
    std::unique_ptr<ArtMeasure>
        art_;  // measures texts and sprites for draw_list, made at first use
    HeadlessAudio* audio_ = nullptr;
    ScriptedAds* ads_ = nullptr;
    LocalAds* local_ads_ = nullptr;
    ScriptedHost* host_ = nullptr;
    long long frames_ = 0;
    bool ads_ready_ = true;
    bool host_available_ = false;
};
