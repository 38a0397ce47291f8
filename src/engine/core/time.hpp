#pragma once

// Game time. Game code reads time only from here and from the Clock, never from the OS.
struct Time {
    float fixed_delta = 0.02f;  // seconds per fixed step
    float time_scale = 1.f;     // 0 pauses fixed steps, tweens and animations
    double real_time = 0;       // unscaled seconds since start-up
    float frame_delta = 0;      // unscaled seconds of the current frame
    int target_fps = 60;
    long long frame_count = 0;
    long long fixed_step_count = 0;
};
