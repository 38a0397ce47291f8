#include "sdl_app.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "engine/loop/engine.hpp"
#include "engine/platform/local_ads.hpp"
#include "engine/sdl/frame_floor.hpp"
#include "flight_controls.hpp"
#include "game/art/video_look.hpp"
#include "game/core/assets_dir.hpp"
#include "game/core/strings.hpp"

// A stall (a dragged window, a breakpoint) counts as one long frame at most.
static constexpr double LONGEST_FRAME = 0.1;
// Time each frame gives to decoding sprites no frame has drawn yet: during the logo's second
// most of the art gets in, before the menu and the flights draw it.
static constexpr double LOAD_AHEAD_SECONDS = 0.004;

namespace {

// SDL and its image and font parts, up before everything that uses them and down after.
struct SdlLibraries {
    SdlLibraries() {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
        IMG_Init(IMG_INIT_PNG);
        if (TTF_Init() != 0) throw std::runtime_error(std::string("fonts: ") + TTF_GetError());
    }
};

SdlLibraries& libraries() {
    static SdlLibraries once;
    return once;
}

Window::Options windowOptions(const SdlAppOptions& o) {
    libraries();
    return {o.fullscreen, o.window_size_file};
}

// Mixer needs a log before the engine exists; its warnings go to standard error.
Log& bootLog() {
    static Log log;
    return log;
}

}  // namespace

SdlApp::SdlApp(const SdlAppOptions& o)
    : window_(windowOptions(o)),
      mixer_(assetsDir() + "/audio", bootLog()),
      sprites_(window_.renderer(), assetsDir() + "/sprites"),
      texts_(window_.renderer(), findCjkFont()),
      renderer_(window_.renderer(), sprites_, texts_) {}

Host::BackendFactory SdlApp::backends() {
    return [this] {
        Engine::Backends b;
        b.audio = std::make_unique<SdlAudio>(mixer_);
        b.ads = std::make_unique<LocalAds>();
        b.clock = Clock::Mode::System;
#ifdef __EMSCRIPTEN__
        // A phone's browser vibrates; a desktop browser ignores it.
        b.vibrate = [](int ms) {
            EM_ASM(
                {
                    if (navigator.vibrate) navigator.vibrate($0);
                },
                ms);
        };
#endif
        return b;
    };
}

void SdlApp::show(Host& host) {
    host_ = &host;
    last_tick_ = SDL_GetPerformanceCounter();
}

void SdlApp::show(PlayerGame& game) {
    player_ = &game;
    watching_ = game.watching();
    show(game.host());
}

void SdlApp::followPlayer() {
    if (!player_) return;
    host_ = &player_->host();
    if (watching_ == player_->watching()) return;
    watching_ = player_->watching();
    pointer_held_ = finger_down_ = other_finger_down_ = beside_down_ = false;
    keys_ = FlightKeys{};
}

LocalAds* SdlApp::video() {
    LocalAds* a = host_->localAds();
    return a && a->showing() ? a : nullptr;
}

void SdlApp::paint(const View& view) {
    Engine& eng = host_->engine();
    renderer_.render(eng, view);
    if (LocalAds* a = video())
        overlay_.draw(eng, renderer_, view, *a, videoLook(eng.looks));
    else
        gamepad_.drawFocus(eng, window_.renderer(), view);
}

void SdlApp::present() {
    window_.clear();
    paint(window_.view());
    SDL_RenderPresent(window_.renderer());
}

void SdlApp::presentFloor(FrameFloor& floor) {
    window_.clear();
    floor.draw(host_->engine(), sprites_, window_.renderer(), window_.view());
    SDL_RenderPresent(window_.renderer());
}

std::string SdlApp::screenshot(const std::string& png_path, ShotStats* stats) {
    return saveScreenshot(
        window_.renderer(), [this](const View& v) { paint(v); }, png_path, stats);
}

void SdlApp::pointer(Input::Phase phase, Vec2 screen) {
    Engine& eng = host_->engine();
    if (LocalAds* a = video()) {
        overlay_.pointer(eng, *a, phase, screen);
        return;
    }
    if (std::optional<Vec2> to = bands_.route(eng, phase, screen)) eng.input.queue(phase, *to);
}

void SdlApp::touchBeside(Input::Phase phase, float fx, float fy) {
    if (phase == Input::Phase::Down) {
        if (pointer_held_) return;  // a finger on the picture leads
        beside_down_ = true;
    } else if (!beside_down_) {
        return;
    }
    if (phase == Input::Phase::Up) beside_down_ = false;
    pointer_held_ = beside_down_;
    pointer(phase, window_.screenFromTouch(fx, fy));
}

void SdlApp::handleEvent(const SDL_Event& e) {
    Engine& eng = host_->engine();
    bool playing_video = video() != nullptr;
    if (gamepad_.handleEvent(eng, e, !playing_video)) return;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            pointer_held_ = true;
            pointer(Input::Phase::Down, window_.screenFromWindow(e.button.x, e.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !pointer_held_) return;
            pointer(Input::Phase::Move, window_.screenFromWindow(e.motion.x, e.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            pointer_held_ = false;
            pointer(Input::Phase::Up, window_.screenFromWindow(e.button.x, e.button.y));
            return;
        // The first finger steers or presses. While it is down another finger can press a
        // button (bomb, pause) without taking the pad from it; more are ignored.
        case SDL_FINGERDOWN:
            if (finger_down_ || beside_down_) {
                if (!other_finger_down_) {
                    other_finger_down_ = true;
                    other_finger_ = e.tfinger.fingerId;
                }
                return;
            }
            finger_down_ = pointer_held_ = true;
            finger_ = e.tfinger.fingerId;
            pointer(Input::Phase::Down, window_.screenFromTouch(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERMOTION:
            if (!finger_down_ || e.tfinger.fingerId != finger_) return;
            pointer(Input::Phase::Move, window_.screenFromTouch(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_FINGERUP:
            if (other_finger_down_ && e.tfinger.fingerId == other_finger_) {
                other_finger_down_ = false;
                if (!video())
                    pointer(Input::Phase::Tap, window_.screenFromTouch(e.tfinger.x, e.tfinger.y));
                return;
            }
            if (!finger_down_ || e.tfinger.fingerId != finger_) return;
            finger_down_ = pointer_held_ = false;
            pointer(Input::Phase::Up, window_.screenFromTouch(e.tfinger.x, e.tfinger.y));
            return;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11) {
                if (!e.key.repeat) window_.toggleFullscreen();
                return;
            }
            if (!playing_video) keys_.keyDown(eng, e.key.keysym.sym, e.key.repeat != 0);
            return;
        case SDL_KEYUP:
            keys_.keyUp(e.key.keysym.sym);
            return;
        case SDL_WINDOWEVENT:
            // A hidden page (another tab, a call on the phone) is a lost focus too.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                if (!playing_video) keys_.focusLost(eng);
                // The player is away: the moment to fold the store's log in.
                eng.prefs.checkpoint();
            }
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) window_.rememberSize();
            return;
        default:
            return;
    }
}

void SdlApp::pollEvents(bool play) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit_ = true;
        if (!play) continue;
        if (watching_)
            replayEvent(e);
        else
            handleEvent(e);
    }
}

void SdlApp::recordKeyPresses(PlayerGame& game) {
    setPressObserver([&game](Node& button) {
        game.flights()->recorder().pressed(game.host().engine(), button);
    });
}

void SdlApp::play(HostOptions options) {
    own_player_ = std::make_unique<PlayerGame>(std::move(options), backends(), true);
    recordKeyPresses(*own_player_);
    show(*own_player_);
}

void SdlApp::replayEvent(const SDL_Event& e) {
    // Pads plugged in or out while watching are still taken; their buttons work the viewer.
    if (e.type != SDL_CONTROLLERBUTTONDOWN && gamepad_.handleEvent(host_->engine(), e, false))
        return;
    switch (e.type) {
        case SDL_KEYDOWN:
            if (e.key.repeat) return;
            switch (e.key.keysym.sym) {
                case SDLK_1:
                case SDLK_2:
                case SDLK_4:
                    player_->setSpeed(e.key.keysym.sym - SDLK_0);
                    return;
                case SDLK_TAB:
                    player_->act(ViewerAction::Speed);
                    return;
                case SDLK_SPACE:
                case SDLK_p:
                    player_->act(ViewerAction::Pause);
                    return;
                case SDLK_END:
                    player_->act(ViewerAction::Skip);
                    return;
                case SDLK_ESCAPE:
                case SDLK_BACKSPACE:
                    player_->act(ViewerAction::Leave);
                    return;
                case SDLK_F11:
                    window_.toggleFullscreen();
                    return;
                default:
                    return;
            }
        case SDL_CONTROLLERBUTTONDOWN:
            switch (e.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                case SDL_CONTROLLER_BUTTON_START:
                    player_->act(ViewerAction::Pause);
                    return;
                case SDL_CONTROLLER_BUTTON_X:
                    player_->act(ViewerAction::Speed);
                    return;
                case SDL_CONTROLLER_BUTTON_Y:
                    player_->act(ViewerAction::Skip);
                    return;
                case SDL_CONTROLLER_BUTTON_B:
                case SDL_CONTROLLER_BUTTON_BACK:
                    player_->act(ViewerAction::Leave);
                    return;
                default:
                    return;
            }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            player_->act(player_->viewerAt(window_.screenFromWindow(e.button.x, e.button.y)));
            return;
        case SDL_FINGERDOWN:
            player_->act(player_->viewerAt(window_.screenFromTouch(e.tfinger.x, e.tfinger.y)));
            return;
        default:
            return;
    }
}

bool SdlApp::step() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt =
        static_cast<double>(now - last_tick_) / static_cast<double>(SDL_GetPerformanceFrequency());
    last_tick_ = now;
    return step(std::min(dt, LONGEST_FRAME));
}

bool SdlApp::step(double dt) {
    followPlayer();
    pollEvents(true);
    // The keys' and the pad's virtual fingers rest while a video holds the game.
    if (!watching_ && !video()) {
        keys_.update(host_->engine(), dt, pointer_held_);
        gamepad_.update(host_->engine(), dt, pointer_held_);
    }
    if (player_)
        player_->frame(dt);
    else
        host_->frame(dt);
    followPlayer();
    present();
    Engine& eng = host_->engine();
    sprites_.loadAhead(LOAD_AHEAD_SECONDS, eng.sprites, eng.log);
    return !quit_;
}

bool SdlApp::quitRequested() {
    pollEvents(false);
    return quit_;
}

void SdlApp::runFrames(long long n) {
    for (long long i = 0; i < n && !quit_; ++i) {
        host_->frame(Host::FRAME);
        showFrame();
    }
}

void SdlApp::showFrame(bool take_input) {
    followPlayer();
    pollEvents(take_input);
    present();
}
