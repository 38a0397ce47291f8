#pragma once

#include <optional>
#include <string>

#include "engine/ads.hpp"

// The rewarded videos of the desktop and browser builds: a short "video" of our own that
// counts down in real time. Watching it to the end reports Finished, the skip button Skipped.
// Listener calls happen inside update(), skip() and finish(): call them inside an engine event.
class LocalAds : public AdsProvider {
  public:
    static constexpr double VIDEO_SECONDS = 5.0;

    void initialize(const std::string& game_id, AdsListener* listener) override;
    bool isReady() const override { return ready_; }
    // Starts the countdown. A placement asked for while another one plays fails at once.
    void show(const std::string& placement) override;

    // Advances the countdown by real seconds; reaching 0 reports Finished.
    void update(double real_seconds);
    // The player gave up on the video: reports Skipped.
    void skip();
    // Ends the video now with any result (automation); false when none is showing.
    bool finish(AdResult result);

    void setReady(bool on) { ready_ = on; }
    bool showing() const { return placement_.has_value(); }
    const std::optional<std::string>& pending() const { return placement_; }
    double remaining() const { return remaining_; }
    // Seconds the current video has played, for its animation.
    double elapsed() const { return VIDEO_SECONDS - remaining_; }

  private:
    AdsListener* listener_ = nullptr;
    bool ready_ = true;
    std::optional<std::string> placement_;
    double remaining_ = 0;
};
