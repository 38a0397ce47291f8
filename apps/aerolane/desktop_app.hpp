#pragma once

#include <SDL.h>

#include <iosfwd>
#include <memory>
#include <string>

#include "automation/sim_session.hpp"
#include "engine/sdl/ads_overlay.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/screenshot.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/window.hpp"
#include "flight_keys.hpp"

struct DesktopOptions {
    std::string store;
    std::string data_dir;
    bool fullscreen = false;
    unsigned seed = 1;
};

// The game in a window: SDL's window, renderer, sound and input around the real game. The
// player's loop is one step() per frame so a browser can drive it from its own callback.
class DesktopApp {
  public:
    // Seconds of one frame of the player's loop and of scripts.
    static constexpr double FRAME = 1.0 / 60.0;

    explicit DesktopApp(const DesktopOptions& options);
    ~DesktopApp();

    // One frame of play: events, keys, the game's frame, drawing. False once the player quits.
    bool step();
    // Runs automation requests, one JSON per line, answering each on `out`; besides the ops of
    // the automation CLI it takes {"op":"screenshot","path":FILE}, answered with the frame's
    // "colours" and "fingerprint". False if a request failed.
    bool runScript(std::istream& in, std::ostream& out);
    // Runs frames of the game as the script's ops do, drawing each.
    void runFrames(long long n) { session_->runFrames(n); }
    // Saves the current frame at the design resolution; empty text or the error.
    std::string screenshot(const std::string& png_path, ShotStats* stats = nullptr);
    // Prints the CPU time per frame over `frames` frames of a flight: the update, the drawing
    // and, timed in the same frames, the floor of the drawing (FrameFloor).
    void bench(long long frames, std::ostream& out);

  private:
    void paint(const View& view);
    void present();
    // Reads pending events; `play` routes input to the game, otherwise only quitting counts.
    void pollEvents(bool play);
    void handleEvent(const SDL_Event& e);
    void pointer(Input::Phase phase, Vec2 screen);
    Engine::Backends makeBackends();
    LocalAds* ads();

    Window window_;
    Mixer mixer_;
    SpriteTextures sprites_;
    TextCache texts_;
    SceneRenderer renderer_;
    AdsOverlay overlay_;
    FlightKeys keys_;
    std::unique_ptr<SimSession> session_;
    bool quit_ = false;
    bool pointer_held_ = false;
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
    Uint64 last_tick_ = 0;
};
