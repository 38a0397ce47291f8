#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/clip_effects.hpp"
#include "engine/platform/ads.hpp"

// What the local video shows, supplied by the game: its map scrolling under a formation of its
// planes, a burst ahead of them each second, a countdown ring and a skip button, and its words.
struct VideoLook {
    std::vector<std::string> map_tiles;  // sprites stacked from the bottom up, scrolling down
    float map_tile_h = 0;                // design units of each tile
    std::vector<std::string> planes;     // the formation, left to right
    ClipLook::Paint burst = nullptr;
    std::string ring_bg, ring;  // the countdown: its track, and the part that empties
    std::string skip_button;
    std::string title;  // over the video
    std::string skip;   // on the skip button
    std::string hint;   // under the video
};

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
