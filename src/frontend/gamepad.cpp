#include "gamepad.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/options.hpp"
#include "game/flight/flight_status.hpp"

namespace {

// A flight's buttons by the pad button that stands for each, as paths under the flight screen.
struct PadButton {
    SDL_GameControllerButton button;
    const char* path;
};
const PadButton FLIGHT_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, "btn_item1"},  // bomb
    {SDL_CONTROLLER_BUTTON_B, "btn_item0"},  // sprint item
    {SDL_CONTROLLER_BUTTON_X, "btn_skill"},
    {SDL_CONTROLLER_BUTTON_Y, "btn_start"},  // start sprint
};

// The focus ring: bright enough to find over any screen, thick enough to see on a phone-sized
// window, a little outside the button so it never hides the button's own edge.
constexpr SDL_Color RING = {255, 214, 0, 255};
constexpr float RING_WIDTH = 6, RING_GAP = 4;

std::optional<Vec2> dpadDirection(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Vec2{-1, 0};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Vec2{1, 0};
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Vec2{0, 1};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Vec2{0, -1};
        default:
            return std::nullopt;
    }
}

}  // namespace

Gamepad::Gamepad() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        throw std::runtime_error(std::string("SDL game controllers: ") + SDL_GetError());
}

Gamepad::~Gamepad() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Vec2 Gamepad::steering(float x, float y) {
    float tilt = std::sqrt(x * x + y * y);
    if (tilt <= DEAD_ZONE) return {0, 0};
    float past = std::min(1.f, (tilt - DEAD_ZONE) / (1 - DEAD_ZONE));
    // SDL's y axis points down, the game's up.
    return Vec2{x, -y} * (past * past / tilt);
}

bool Gamepad::handleEvent(Engine& eng, const SDL_Event& e, bool act) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            added(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            removed(eng, e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            float v = std::max(-1.f, e.caxis.value / 32767.f);
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_x_ = v;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_y_ = v;
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
            if (act) button(eng, static_cast<SDL_GameControllerButton>(e.cbutton.button));
            return true;
        case SDL_CONTROLLERBUTTONUP:
            return true;
        default:
            return false;
    }
}

void Gamepad::added(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) return;
    // SDL announces the pads present at start and may announce one twice.
    if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) {
        SDL_GameControllerClose(pad);
        return;
    }
    pads_.push_back(pad);
}

void Gamepad::removed(Engine& eng, SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](SDL_GameController* p) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id;
    });
    if (it == pads_.end()) return;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    stick_x_ = stick_y_ = 0;
    // A pad pulled out mid-flight leaves the plane to nobody: hold the game, as losing the
    // window's focus does.
    if (pads_.empty()) pauseFlight(eng);
}

void Gamepad::button(Engine& eng, SDL_GameControllerButton b) {
    if (flightInPlay(eng)) {
        if (b == SDL_CONTROLLER_BUTTON_START) {
            pauseFlight(eng);
            return;
        }
        for (const PadButton& pb : FLIGHT_BUTTONS)
            if (pb.button == b) pressFlightButton(eng, pb.path);
        return;
    }
    if (auto dir = dpadDirection(b)) {
        focus_.move(eng, *dir);
        return;
    }
    if (b == SDL_CONTROLLER_BUTTON_A) focus_.press(eng);
    // Start again leaves the pause panel, where its resume button would.
    if (b == SDL_CONTROLLER_BUTTON_START) pressFlightButton(eng, "pause_layer/btn_resume");
}

void Gamepad::rumble(Uint16 low, Uint16 high, Uint32 ms) {
    // Pads without motors refuse; there is nothing else to do for them.
    for (SDL_GameController* p : pads_) SDL_GameControllerRumble(p, low, high, ms);
}

void Gamepad::update(Engine& eng, double real_seconds, bool pointer_held) {
    steering_.update(eng, steering(stick_x_, stick_y_), real_seconds, pointer_held);
    flight::Status f = flight::status();
    bool flying = f.shown;
    int hp = f.hp, bombs = f.bombs;
    // The vibration option speaks for the pad's motors too.
    bool buzz = options::get().vibrate;
    if (buzz && flying && hp < last_hp_) rumble(0xC000, 0x8000, 200);
    if (buzz && flying && bombs < last_bombs_) rumble(0xFFFF, 0x6000, 350);
    last_hp_ = hp;
    last_bombs_ = bombs;
}

void Gamepad::drawFocus(Engine& eng, SDL_Renderer* renderer, const View& view) const {
    if (pads_.empty() || flightInPlay(eng)) return;
    Node* b = focus_.focused(eng);
    if (!b) return;
    Vec2 s = b->worldScale();
    Vec2 centre = view.toPixels(b->worldPos());
    float hw = (std::fabs(b->size.x * s.x) / 2 + RING_GAP) * view.k;
    float hh = (std::fabs(b->size.y * s.y) / 2 + RING_GAP) * view.k;
    float w = RING_WIDTH * view.k;
    SDL_FRect edges[] = {
        {centre.x - hw - w, centre.y - hh - w, 2 * (hw + w), w},  // top
        {centre.x - hw - w, centre.y + hh, 2 * (hw + w), w},      // bottom
        {centre.x - hw - w, centre.y - hh, w, 2 * hh},            // left
        {centre.x + hw, centre.y - hh, w, 2 * hh},                // right
    };
    Uint8 r, g, bl, a;
    SDL_GetRenderDrawColor(renderer, &r, &g, &bl, &a);
    SDL_SetRenderDrawColor(renderer, RING.r, RING.g, RING.b, RING.a);
    SDL_RenderFillRectsF(renderer, edges, 4);
    SDL_SetRenderDrawColor(renderer, r, g, bl, a);
}
