#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class Engine;
class HeadlessAudio;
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
    explicit SimSession(SimOptions options);
    ~SimSession();

    // Answers one request line: {"ok":true,...} or {"ok":false,"error":"..."}.
    nlohmann::json handle(const std::string& line);
    nlohmann::json handle(const nlohmann::json& request);

    Engine& engine() { return *engine_; }
    void runFrames(long long n);
    long long framesRun() const { return frames_; }

  private:
    void launch(int64_t unix_time, bool set_clock);
    nlohmann::json op(const std::string& name, const nlohmann::json& req);
    nlohmann::json nodeInfo(const std::string& path);
    nlohmann::json state();

    SimOptions options_;
    std::unique_ptr<Engine> engine_;
    HeadlessAudio* audio_ = nullptr;
    ScriptedAds* ads_ = nullptr;
    ScriptedHost* host_ = nullptr;
    long long frames_ = 0;
    bool ads_ready_ = true;
    bool host_available_ = false;
};
