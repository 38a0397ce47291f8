#include "band_steering.hpp"

#include "flight_controls.hpp"

namespace {

bool onPicture(Vec2 screen) {
    return screen.x >= 0 && screen.x <= DESIGN_W && screen.y >= 0 && screen.y <= DESIGN_H;
}

}  // namespace

std::optional<Vec2> BandSteering::route(Engine& eng, Input::Phase phase, Vec2 screen) {
    switch (phase) {
        case Input::Phase::Tap:
            // A second finger's press: on the picture only.
            if (onPicture(screen)) return screen;
            return std::nullopt;
        case Input::Phase::Down:
            if (onPicture(screen)) {
                hold_ = Hold::Picture;
                return screen;
            }
            if (!flightInPlay(eng)) {
                hold_ = Hold::Nothing;
                return std::nullopt;
            }
            hold_ = Hold::Steering;
            offset_ = FIELD_MIDDLE - screen;
            return FIELD_MIDDLE;
        case Input::Phase::Move:
        case Input::Phase::Up:
            break;
    }
    Hold hold = hold_;
    if (phase == Input::Phase::Up) hold_ = Hold::Picture;
    switch (hold) {
        case Hold::Picture:
            return screen;
        case Hold::Steering:
            return screen + offset_;
        case Hold::Nothing:
            break;
    }
    return std::nullopt;
}
