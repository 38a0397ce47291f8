#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

class Node;

// A volume slider in steps of ten: its label, a minus button, the bar with the value, a plus
// button. The options panel and a flight's pause panel both have the music and effects ones.
class VolumeRow : public Component {
  public:
    enum class Channel { Music, Effects };
    explicit VolumeRow(Channel channel) : channel_(channel) {}

    void onEnable() override { refresh(); }
    // One step up (+1) or down (-1), saved and heard at once.
    void step(int direction);
    void refresh();

  private:
    Channel channel_;
};

// Child `name` of `parent` at `pos`, 500 wide.
Node& buildVolumeRow(Node& parent, const char* name, VolumeRow::Channel channel, Vec2 pos);
