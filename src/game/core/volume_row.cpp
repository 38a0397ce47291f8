#include "game/core/volume_row.hpp"

#include <string>

#include "game/core/options.hpp"
#include "game/core/ui_kit.hpp"

namespace {

int volumeOf(VolumeRow::Channel channel) {
    const Options& o = options::get();
    return channel == VolumeRow::Channel::Music ? o.music : o.effects;
}

}  // namespace

void VolumeRow::step(int direction) {
    int v = volumeOf(channel_) + direction * options::VOLUME_STEP;
    if (channel_ == Channel::Music)
        options::setMusic(v);
    else
        options::setEffects(v);
    refresh();
}

void VolumeRow::refresh() {
    int v = volumeOf(channel_);
    node().child("bar/fill").image->fill = v / 100.f;
    node().child("bar/txt_value").text->str = std::to_string(v);
}

Node& buildVolumeRow(Node& parent, const char* name, VolumeRow::Channel channel, Vec2 pos) {
    Node& row = kit::group(parent, name, pos);
    row.size = {500, 60};
    auto step = [&row](int direction) {
        return [&row, direction] { row.need<VolumeRow>().step(direction); };
    };
    const char* label = channel == VolumeRow::Channel::Music ? "options.music" : "options.effects";
    kit::text(row, "label", Say{label}, {-150, 0}, 28, kit::WHITE, {200, 44}).text->align =
        TextAlign::Left;
    kit::button(row, "btn_less", "ui/btn_blue", {-10, 0}, step(-1), "-", {56, 52}, 34);
    Node& bar = kit::image(row, "bar", "ui/bar_bg", {115, 0}, {170, 30});
    Node& fill = kit::image(bar, "fill", "ui/bar_fill", {0, 0}, {170, 30});
    fill.image->fill_method = FillMethod::Horizontal;
    kit::text(bar, "txt_value", "100", {0, 0}, 24, kit::WHITE, {170, 30});
    kit::button(row, "btn_more", "ui/btn_blue", {230, 0}, step(1), "+", {56, 52}, 34);
    // Last, so that its first redraw finds the bar.
    row.add<VolumeRow>(channel);
    return row;
}
