#include "host/replay_viewer.hpp"

#include "engine/loop/engine.hpp"
#include "game/core/ui_kit.hpp"

namespace {

// Under the flight's counters at the top, clear of the side buttons at the bottom.
constexpr float BAR_Y = 340;
constexpr Vec2 BUTTON{140, 64};

Node& barButton(Node& bar, const std::string& name, const std::string& sprite, float x, Say say) {
    Node& b = kit::image(bar, name, sprite, {x, BAR_Y}, BUTTON);
    kit::text(b, "label", std::move(say), {0, 0}, 24, kit::WHITE, {BUTTON.x - 10, BUTTON.y - 8});
    return b;
}

}  // namespace

ReplayViewer::ReplayViewer(Engine& eng) {
    bar_ = &kit::group(eng.scene.root(), "replay_viewer");
    kit::text(*bar_, "txt_label", Say{"replay.label"}, {0, 458}, 36, kit::GOLD, {200, 48});
    speed_ = &barButton(*bar_, "btn_speed", "ui/btn_blue", -225, Say{"replay.speed", {"1"}});
    pause_ = &barButton(*bar_, "btn_pause", "ui/btn_green", -75, Say{"replay.pause"});
    skip_ = &barButton(*bar_, "btn_skip", "ui/btn_yellow", 75, Say{"replay.skip"});
    leave_ = &barButton(*bar_, "btn_leave", "ui/btn_red", 225, Say{"replay.leave"});
    show(1, false);
}

void ReplayViewer::show(int speed, bool paused) {
    if (speed != shown_speed_)
        strings::say(*speed_->find("label"), {"replay.speed", {std::to_string(speed)}});
    if (static_cast<int>(paused) != shown_paused_)
        strings::say(*pause_->find("label"), {paused ? "replay.resume" : "replay.pause"});
    shown_speed_ = speed;
    shown_paused_ = paused;
}

ViewerAction ReplayViewer::press(Vec2 screen) const {
    Vec2 p = Input::screenToScene(screen);
    if (rectContains(*speed_, p)) return ViewerAction::Speed;
    if (rectContains(*pause_, p)) return ViewerAction::Pause;
    if (rectContains(*skip_, p)) return ViewerAction::Skip;
    if (rectContains(*leave_, p)) return ViewerAction::Leave;
    return ViewerAction::None;
}
