#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "band_steering.hpp"
#include "engine/sdl/ads_overlay.hpp"
#include "engine/sdl/scene_renderer.hpp"
#include "engine/sdl/screenshot.hpp"
#include "engine/sdl/sdl_audio.hpp"
#include "engine/sdl/window.hpp"
#include "flight_keys.hpp"
#include "gamepad.hpp"
#include "host/host.hpp"
#include "host/player_game.hpp"

struct SdlAppOptions {
    HostOptions game;
    bool fullscreen = false;
    std::string window_size_file;  // where the window's size is remembered; empty: nowhere
};

class FrameFloor;

// The game in an SDL window (the desktop's, or the page's canvas): the renderer, sound and
// input around a host's game. The player's loop is one step() per frame, so that the desktop's
// loop and the browser's frame callback both drive it.

class SdlApp {
  public:
    // Opens the window and the sound device; the game to show comes with show().
    explicit SdlApp(const SdlAppOptions& options);

    // The backends for each launch of a game: the window's sound, the local videos and the
    // system clock.
    Host::BackendFactory backends();
    // Shows and plays `host`'s game from now on. It ends before the window does, so that its
    // sounds stop before the device closes.
    void show(Host& host);
    // Shows and plays `game` from now on, whichever host it shows. While it shows a flight
    // watched, the viewer's bar takes touches and clicks; keys 1, 2 and 4 (Tab in turn) set the
    // speed, Space or P pauses and resumes, End skips to the end, Escape or Backspace leaves; a
    // pad's X, A or Start, Y and B or Back do the same.
    void show(PlayerGame& game);
    Host& host() { return *host_; }
    // The player's game on `options`' store, every flight recorded: the results can watch the
    // last flight again and the records each plane's best.
    void play(HostOptions options);
    // A button the keys or a pad press goes into `game`'s recordings.
    static void recordKeyPresses(PlayerGame& game);

    // One frame of play, as long as the time since the last one: events, keys, the game's
    // frame, drawing. False once the player quits.
    bool step();
    // The same for a frame of `seconds`, as a display at that rate gives it.
    bool step(double seconds);
    // Runs frames of Host::FRAME, each drawn, until the window is asked to close (SIGTERM too);
    // of the window's events only quitting counts.
    void runFrames(long long n);
    // Reads the window's events, only quitting counting: true once asked to close.
    bool quitRequested();
    // Draws the game's current frame and reads the window's events (the frames a script runs):
    // with `take_input` the touches, mouse and keys reach the game as in play, otherwise only
    // quitting counts.
    void showFrame(bool take_input = false);
    // Draws the game's current frame.
    void present();
    // Draws the current frame as its floor (the benchmark's yardstick).
    void presentFloor(FrameFloor& floor);
    bool quitting() const { return quit_; }
    // Presents without waiting for the display (or SDL's stand-in for one): frames go as fast
    // as they can be made.
    void unthrottle() { SDL_RenderSetVSync(window_.renderer(), 0); }
    // Saves the current frame at the design resolution; empty text or the error.
    std::string screenshot(const std::string& png_path, ShotStats* stats = nullptr);

    // A touch the page saw beside the canvas, where SDL's touches do not reach: at fractions
    // of the canvas's size (below 0 or above 1), so it steers from the side bands.
    void touchBeside(Input::Phase phase, float fx, float fy);
    // Some of the art is still on its way (the browser's flight art): see SpriteTextures.
    void setArtArriving(bool arriving) { sprites_.setArtArriving(arriving); }

  private:
    void paint(const View& view);
    // Reads pending events; `play` routes input to the game, otherwise only quitting counts.
    void pollEvents(bool play);
    void handleEvent(const SDL_Event& e);
    void pointer(Input::Phase phase, Vec2 screen);
    // The local video playing now, if any.
    LocalAds* video();
    // Follows the player's game to the host it shows now; a flight watched begins or ends
    // with no finger or key held.
    void followPlayer();
    void replayEvent(const SDL_Event& e);

    Window window_;
    Mixer mixer_;
    SpriteTextures sprites_;
    TextCache texts_;
    SceneRenderer renderer_;
    AdsOverlay overlay_;
    FlightKeys keys_;
    BandSteering bands_;
    Gamepad gamepad_;
    Host* host_ = nullptr;
    bool quit_ = false;
    bool pointer_held_ = false;
    bool beside_down_ = false;  // a touch beside the canvas holds the pointer
    // The finger that steers and presses, the first down; another finger only presses buttons.
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
    SDL_FingerID other_finger_ = 0;
    bool other_finger_down_ = false;
    Uint64 last_tick_ = 0;

    std::unique_ptr<PlayerGame> own_player_;  // play()'s
    PlayerGame* player_ = nullptr;
    bool watching_ = false;
};
