#pragma once

#include "engine/scene/component.hpp"

// A meteor strike's marker on one column: waits, blinks a warning, shows the lock-on mark,
// then launches the meteor down its column and removes itself.
class SpYunshiPoint : public Component {
  public:
    static constexpr int STATE_WAIT = -1, STATE_WARN = 0, STATE_LOCKED = 1, STATE_LAUNCHED = 2;
    static constexpr float WARN_SECONDS = 1.5f;
    static constexpr float LOCK_SECONDS = 0.3f;
    static constexpr float LAUNCH_HEIGHT = 700.f;

    Node* img_line = nullptr;
    Node* img_ts = nullptr;
    Node* img_ok = nullptr;
    float point_time = 0;  // seconds in the current state
    int point_state = STATE_WAIT;
    float out_time = 0;  // seconds left to wait before the warning

    void init(float time);
    void dealShow();
    void actOver();
    void fixedTick() override;
};
