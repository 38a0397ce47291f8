#pragma once

#include <cstdio>
#include <string>
#include "game/core/strings.hpp"

// The free-gold buttons' countdown, "倒计时 MM:SS": minutes within the hour, two digits each.
inline std::string countdownText(int seconds) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60 % 60, seconds % 60);
    return strings::text("common.countdown", {buf});
}
