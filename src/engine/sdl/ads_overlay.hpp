#pragma once

#include "engine/platform/input.hpp"
#include "engine/platform/local_ads.hpp"
#include "engine/sdl/scene_renderer.hpp"

class Engine;

// The local rewarded video on screen: our planes flying over the map for a few seconds, a
// countdown ring and a skip button. While it shows it takes every touch before the game does.
class AdsOverlay {
  public:
    // Routes a pointer event to the overlay; a release on the skip button skips the video.
    void pointer(Engine& eng, LocalAds& ads, Input::Phase phase, Vec2 screen);
    void draw(Engine& eng, SceneRenderer& r, const View& view, const LocalAds& ads,
              const VideoLook& look);

    // Where the skip button sits, in scene units.
    static constexpr Vec2 SKIP_POS{220, 500};
    static constexpr Vec2 SKIP_SIZE{170, 66};

  private:
    bool overSkip(Vec2 screen) const;
    bool pressed_ = false;
};
