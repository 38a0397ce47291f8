#include "game/flight/hit_kuang.hpp"

#include "engine/loop/engine.hpp"

void HitKuang::show() {
    show_time = SHOW_SECONDS;
}

void HitKuang::onEnable() {
    lastTime = Engine::get().time.real_time;
}

void HitKuang::frameTick() {
    double now = Engine::get().time.real_time;
    show_time -= static_cast<float>(now - lastTime);
    if (show_time <= 0) {
        show_time = 0;
        node().setShown(false);
    }
    lastTime = now;
}
