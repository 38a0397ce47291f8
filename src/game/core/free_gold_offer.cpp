#include "game/core/free_gold_offer.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"

FreeGoldOffer::FreeGoldOffer(int suffix, int per_day, int cooldown_seconds)
    : state_(suffix == 0 ? App::free_gold_state0 : App::free_gold_state1),
      sys_time_(suffix == 0 ? App::free_gold_sys_time0 : App::free_gold_sys_time1),
      has_time_(suffix == 0 ? App::free_gold_has_time0 : App::free_gold_has_time1),
      counter_(suffix == 0 ? App::counter_free_gold0 : App::counter_free_gold1),
      count_(suffix == 0 ? App::free_gold_count0 : App::free_gold_count1),
      suffix_(std::to_string(suffix)),
      per_day_(per_day),
      cooldown_(cooldown_seconds) {}

void FreeGoldOffer::save(const char* key, int value) const {
    Engine::get().prefs.setInt(key + suffix_, value);
}

void FreeGoldOffer::startCooldown() {
    sys_time_ = App::getSysTime();
    Engine::get().prefs.setString("free_gold_sys_time" + suffix_, std::to_string(sys_time_));
}

void FreeGoldOffer::take() {
    state_ = 1;
    save("free_gold_state", 1);
    startCooldown();
    // A second reading of the clock: the full cooldown unless a second passed in between.
    has_time_ = static_cast<int>(sys_time_ + cooldown_ - App::getSysTime());
    count_ += 1;
    save("free_gold_count", count_);
}

int FreeGoldOffer::recompute() {
    // In 64 bits: a saved start time far from now must not wrap into a plausible countdown.
    int64_t left = sys_time_ + cooldown_ - App::getSysTime();
    // A clock set back would leave more than the whole cooldown: start it again from now.
    if (left > cooldown_) {
        startCooldown();
        left = cooldown_;
    }
    has_time_ = static_cast<int>(std::max<int64_t>(left, 0));
    if (has_time_ == 0) end();
    return has_time_;
}

bool FreeGoldOffer::tick(double elapsed) {
    if (!coolingDown()) return false;
    counter_ += static_cast<float>(elapsed);
    if (counter_ < 1.0f) return false;
    counter_ = 0;
    has_time_ -= 1;
    return true;
}

void FreeGoldOffer::end() {
    state_ = 0;
    save("free_gold_state", 0);
}
