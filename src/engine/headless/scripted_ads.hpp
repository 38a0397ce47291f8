#pragma once

#include <optional>
#include <string>

#include "engine/platform/ads.hpp"

// The headless ads provider: a shown placement stays pending until the script ends it.
class ScriptedAds : public AdsProvider {
  public:
    void initialize(const std::string& game_id, AdsListener* listener) override {
        game_id_ = game_id;
        listener_ = listener;
    }
    bool isReady() const override { return ready_; }
    void show(const std::string& placement) override { pending_ = placement; }

    void setReady(bool on) { ready_ = on; }
    const std::optional<std::string>& pending() const { return pending_; }
    const std::string& gameId() const { return game_id_; }
    // Ends the pending placement with `result`; false when nothing is pending.
    bool finish(AdResult result);

  private:
    AdsListener* listener_ = nullptr;
    std::string game_id_;
    bool ready_ = true;
    std::optional<std::string> pending_;
};

// A host activity the script can make reachable; it only records what it was asked to play.
class ScriptedHost : public HostBridge {
  public:
    void seeVideoGame(const std::string& activity_class, int purpose) override;
    void setAvailable(bool on) { available_ = on; }
    const std::optional<int>& lastPurpose() const { return last_purpose_; }

  private:
    bool available_ = false;
    std::optional<int> last_purpose_;
};
