#ifdef AEROLANE_DESKTOP_CONTROLS

#include <SDL.h>

#include <functional>
#include <string>

#include "flight_fixture.hpp"
#include "frontend/gamepad.hpp"

// The desktop's gamepad on SDL's virtual joystick: what a player's pad sends, through SDL's game
// controller layer and the event pump, into the real game.
class GamepadTest : public FlightTest {
  protected:
    void SetUp() override {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "virtual pad";
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16, Uint16) {
            ++static_cast<GamepadTest*>(self)->rumbles;
            return 0;
        };
        desc_ = desc;
        plugIn();
    }
    void TearDown() override {
        if (joystick_) unplug();
        FlightTest::TearDown();
    }
    void plugIn() {
        int index = SDL_JoystickAttachVirtualEx(&desc_);
        ASSERT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    }
    void unplug() {
        SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    // Frames as the desktop runs them: the event pump, the pad, the game's frame.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) pad.handleEvent(eng(), e, true);
            pad.update(eng(), Host::FRAME, false);
            session->runFrames(1);
        }
    }
    void press(SDL_GameControllerButton b) {
        SDL_JoystickSetVirtualButton(joystick_, b, 1);
        frames(1);
        SDL_JoystickSetVirtualButton(joystick_, b, 0);
        frames(1);
    }
    void tilt(float x, float y) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(x * 32767));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY,
                                   static_cast<Sint16>(y * 32767));
    }
    std::string focused() {
        Node* n = pad.focus().focused(eng());
        return n ? n->name : "";
    }
    // D-pad presses in one direction until the named button has the focus.
    void focusOn(const std::string& name, SDL_GameControllerButton towards) {
        for (int i = 0; i < 6 && focused() != name; ++i) press(towards);
        ASSERT_EQ(focused(), name);
    }
    bool visible(const std::string& path) { return node(path)["visible"].get<bool>(); }

    Gamepad pad;
    SDL_VirtualJoystickDesc desc_{};
    SDL_Joystick* joystick_ = nullptr;
    int rumbles = 0;
};

TEST(GamepadSteering, DeadZoneAndAimableSpeed) {
    struct Case {
        float x, y;
        Vec2 dir;
    };
    const Case cases[] = {
        {0.f, 0.f, {0, 0}},
        {0.15f, -0.1f, {0, 0}},  // resting, or inside the dead zone
        {1.f, 0.f, {1, 0}},
        {0.f, 1.f, {0, -1}},                // full tilt; SDL's y points down
        {0.6f, 0.f, {0.25f, 0}},            // half the travel: a quarter speed
        {0.8f, 0.8f, {0.7071f, -0.7071f}},  // past the edge of the gate: full
    };
    for (const Case& c : cases) {
        Vec2 d = Gamepad::steering(c.x, c.y);
        EXPECT_NEAR(d.x, c.dir.x, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(d.y, c.dir.y, 1e-3) << c.x << "," << c.y;
    }
}

TEST_F(GamepadTest, PlaysAWholeFlightFromTheMenuToTheResults) {
    call("App.addItem", {1, 3});
    frames(70);
    ASSERT_EQ(pad.connected(), 1);

    // The menu: the first D-pad press shows the ring on the main button, A presses it.
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(focused(), "btn_start");
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(visible("App.ui_ready"));
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    focusOn("btn_fight", SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(UI_Game::share() && visible("App.ui_game"));
    frames(30);

    // In the flight the stick steers, A bombs (and rumbles), the D-pad focuses nothing.
    auto planeX = [&] { return node("UI_Game.sp_role")["x"].get<float>(); };
    float x0 = planeX();
    tilt(1, 0);
    frames(20);
    tilt(0, 0);
    frames(2);
    EXPECT_GT(planeX(), x0 + 100);
    int bombs = get("UI_Game.game_item2_num").get<int>();
    ASSERT_GT(bombs, 0);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(get("UI_Game.game_item2_num").get<int>(), bombs - 1);
    EXPECT_GE(rumbles, 1);
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(focused(), "");

    // Start pauses; in the pause panel A presses only the panel's buttons; Start again resumes.
    press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(visible("UI_Game.pause_layer"));
    auto inPausePanel = [](const Node* n) {
        while (n && n->name != "pause_layer") n = n->parent();
        return n != nullptr;
    };
    for (Node* b : pressableButtons(eng())) EXPECT_TRUE(inPausePanel(b)) << b->name;
    bombs = get("UI_Game.game_item2_num").get<int>();
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(get("UI_Game.game_item2_num").get<int>(), bombs);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(visible("UI_Game.pause_layer"));

    // Left to the enemies, the plane is hit (each hit rumbles) and falls; the relive offer is
    // declined with the D-pad and A, and the flight ends on the result screen.
    int before_hits = rumbles;
    auto offered = [&](const std::string& name) {
        for (Node* b : pressableButtons(eng()))
            if (b->name == name) return true;
        return false;
    };
    for (int s = 0; s < 600 && UI_Game::dead_state != 4; ++s) {
        frames(60);
        if (offered("btn_give_up")) {
            focusOn("btn_give_up", SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            press(SDL_CONTROLLER_BUTTON_A);
        }
    }
    EXPECT_GT(rumbles, before_hits);
    frames(120);
    EXPECT_TRUE(visible("App.ui_result"));
}

TEST_F(GamepadTest, UnpluggedMidFlightPausesAndAPadPluggedInTakesOver) {
    FlightScenario scenario;
    startFlight(scenario);
    frames(30);
    ASSERT_EQ(pad.connected(), 1);
    unplug();
    frames(2);
    EXPECT_EQ(pad.connected(), 0);
    EXPECT_TRUE(visible("UI_Game.pause_layer"));
    plugIn();
    frames(2);
    EXPECT_EQ(pad.connected(), 1);
    press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(visible("UI_Game.pause_layer"));
}

#endif
