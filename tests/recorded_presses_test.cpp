#ifdef AEROLANE_DESKTOP_CONTROLS

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "automation/sim_session.hpp"
#include "frontend/sdl_app.hpp"
#include "game/core/app.hpp"
#include "game/result/ui_result.hpp"
#include "host/replay.hpp"

// Presses held over frames, as a player's hand holds them, on Take Off and on the start-sprint
// offer: each flight the player's game records plays back headless to its end, at any frame rate
// and whatever pressed. The events go through SDL's queue and the window's own event pump.

namespace {

namespace fs = std::filesystem;

enum class Hand { Mouse, Finger, Key, Pad };

const char* name(Hand h) {
    switch (h) {
        case Hand::Mouse:
            return "mouse";
        case Hand::Finger:
            return "finger";
        case Hand::Key:
            return "key";
        case Hand::Pad:
            return "pad";
    }
    return "";
}

// The window the app opened: the last one SDL made.
SDL_Window* appWindow() {
    SDL_Window* last = nullptr;
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) last = w;
    return last;
}

// A design screen point in the window's pixels and as a fraction of it (a touch).
struct WindowPoint {
    float x, y, fx, fy;
};
WindowPoint windowPoint(Vec2 screen) {
    SDL_Window* w = appWindow();
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GetRendererOutputSize(SDL_GetRenderer(w), &ow, &oh);
    View v = View::fit(ow, oh);
    float px = v.ox + screen.x * v.k, py = v.oy + (DESIGN_H - screen.y) * v.k;
    return {px * ww / ow, py * wh / oh, px / ow, py / oh};
}

void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pointer(Hand h, bool down, Vec2 screen) {
    WindowPoint p = windowPoint(screen);
    SDL_Event e{};
    if (h == Hand::Mouse) {
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(p.x);
        e.button.y = static_cast<Sint32>(p.y);
    } else {
        e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
        e.tfinger.fingerId = 7;
        e.tfinger.x = p.fx;
        e.tfinger.y = p.fy;
    }
    push(e);
}

void key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    push(e);
}

void padButton(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    push(e);
}

int sim(const std::string& args, std::string* out) {
    std::string command = std::string("'") + AEROLANE_SIM_PATH + "' " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    char buf[4096];
    for (size_t n; p && (n = fread(buf, 1, sizeof buf, p)) > 0;) out->append(buf, n);
    int raw = p ? pclose(p) : -1;
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The window and a player's game on it, put together as the desktop does (a game of its own)
// or as the page's automation does (a script session's game).
class PlayersGame {
  public:
    PlayersGame(SdlApp& app, bool page) : app_(app) {
        HostOptions o;
        o.seed = 12;
        o.clock = LocalDateTime{2026, 12, 22, 10, 0, 0};
        o.keep_log = false;
        if (page) {
            session_ = std::make_unique<SimSession>(o, app.backends(), true);
            game_ = &session_->game();
        } else {
            own_ = std::make_unique<PlayerGame>(o, app.backends(), true);
            game_ = own_.get();
        }
        app.show(*game_);
        SdlApp::recordKeyPresses(*game_);
        // Start sprints for every flight of the table.
        game_->host().engine().prefs.setInt("item_has_num2", 999);
        game_->host().relaunch();
        for (int i = 0; i < 600 && !menuUp(); ++i) app_.step(Host::FRAME);
    }
    static bool menuUp() { return App::app_state == 1 && !App::share()->ui_load->shown(); }
    PlayerGame& game() { return *game_; }
    Engine& eng() { return game_->host().engine(); }
    void frames(int n, double seconds) {
        for (int i = 0; i < n; ++i) app_.step(seconds);
    }
    Vec2 tapPoint(const Node* button) {
        auto p = eng().input.tapPoint(button);
        EXPECT_TRUE(p) << button->name;
        return p.value_or(Vec2{});
    }

  private:
    SdlApp& app_;
    std::unique_ptr<SimSession> session_;
    std::unique_ptr<PlayerGame> own_;
    PlayerGame* game_ = nullptr;
};

struct Press {
    Hand hand;
    int held;  // frames between the press and the release
    int fps;
};

// Presses Take Off (the keys have none: a mouse click) and then the start-sprint offer with
// `p`'s hand, each held its frames; quits the flight from outside a moment later.
void fly(PlayersGame& g, const Press& p) {
    const double step = 1.0 / p.fps;
    App* app = App::share();
    Node* fight = app->ui_ready->find("btn_fight");
    switch (p.hand) {
        case Hand::Mouse:
        case Hand::Finger:
            pointer(p.hand, true, g.tapPoint(fight));
            g.frames(p.held, step);
            pointer(p.hand, false, g.tapPoint(fight));
            break;
        case Hand::Key:
            pointer(Hand::Mouse, true, g.tapPoint(fight));
            g.frames(1, step);
            pointer(Hand::Mouse, false, g.tapPoint(fight));
            break;
        case Hand::Pad:
            // The first press shows the focus ring on the screen's main button, the next presses
            // it.
            padButton(SDL_CONTROLLER_BUTTON_A, true);
            padButton(SDL_CONTROLLER_BUTTON_A, false);
            g.frames(1, step);
            padButton(SDL_CONTROLLER_BUTTON_A, true);
            g.frames(p.held, step);
            padButton(SDL_CONTROLLER_BUTTON_A, false);
            break;
    }
    g.frames(1, step);
    ASSERT_TRUE(app->ui_game->shown()) << "Take Off was not pressed";
    g.frames(p.fps / 5, step);
    Node* sprint = app->ui_game->find("btn_start");
    ASSERT_TRUE(sprint->shown());
    switch (p.hand) {
        case Hand::Mouse:
        case Hand::Finger:
            pointer(p.hand, true, g.tapPoint(sprint));
            g.frames(p.held, step);
            pointer(p.hand, false, g.tapPoint(sprint));
            break;
        case Hand::Key:
            key(SDLK_RETURN, true);
            g.frames(p.held, step);
            key(SDLK_RETURN, false);
            break;
        case Hand::Pad:
            padButton(SDL_CONTROLLER_BUTTON_Y, true);
            g.frames(p.held, step);
            padButton(SDL_CONTROLLER_BUTTON_Y, false);
            break;
    }
    g.frames(1, step);
    EXPECT_FALSE(sprint->shown()) << "the start sprint was not pressed";
    g.frames(p.fps / 2, step);
    ASSERT_TRUE(g.game().host().quitFlight());
    g.frames(1, step);
}

TEST(RecordedPresses, EveryPressHeldIntoTheFlightPlaysBackHeadless) {
    SdlAppOptions window;
    SdlApp app(window);
    const fs::path file =
        fs::temp_directory_path() / ("aerolane-presses-" + std::to_string(getpid()) + ".replay");
    for (bool page : {false, true}) {
        PlayersGame g(app, page);
        ASSERT_TRUE(PlayersGame::menuUp());
        App* app_now = App::share();
        pointer(Hand::Mouse, true, g.tapPoint(app_now->ui_menu->find("btn_start")));
        g.frames(1, Host::FRAME);
        pointer(Hand::Mouse, false, g.tapPoint(app_now->ui_menu->find("btn_start")));
        g.frames(1, Host::FRAME);
        for (Hand hand : {Hand::Mouse, Hand::Finger, Hand::Key, Hand::Pad})
            for (int fps : {30, 60, 144})
                for (int held : {1, 2, 5, 10}) {
                    const std::string what =
                        std::string(page ? "the page's game, " : "the desktop's game, ") +
                        name(hand) + " held " + std::to_string(held) + " frames at " +
                        std::to_string(fps);
                    SCOPED_TRACE(what);
                    ASSERT_TRUE(App::share()->ui_ready->shown());
                    fly(g, {hand, held, fps});
                    ASSERT_TRUE(App::share()->ui_result->shown());
                    const std::optional<Replay>& flight = g.game().flights()->last();
                    ASSERT_TRUE(flight);
                    writeReplayFile(file.string(), *flight);
                    std::string out;
                    EXPECT_EQ(sim("replay '" + file.string() + "'", &out), 0) << out;
                    // Back to the ready screen for the next flight, as the results' button does.
                    Engine& eng = g.eng();
                    eng.dispatch([] { App::share()->ui_result->get<UI_Result>()->btnResult(0); });
                    g.frames(1, Host::FRAME);
                }
    }
    fs::remove(file);
}

}  // namespace

#endif
