#pragma once

#include <functional>

// A short vibration where the device has one. The desktop has none and leaves `pulse` empty; a
// front end on a phone fills it (the browser's with the page's vibration).
struct Haptics {
    std::function<void(int milliseconds)> pulse;

    void vibrate(int milliseconds) const {
        if (pulse) pulse(milliseconds);
    }
};
