#pragma once

#include <cstdint>
#include <string>

// A timed free-gold offer: each reward starts a cooldown, and it pays a fixed number of times a
// day. The hangar's runs on App's fields with suffix 0, the main menu's on suffix 1; each screen
// draws its own button and decides when to redraw it.
class FreeGoldOffer {
  public:
    FreeGoldOffer(int suffix, int per_day, int cooldown_seconds);

    bool usedUp() const { return count_ >= per_day_; }
    int leftToday() const { return per_day_ - count_; }
    bool coolingDown() const { return state_ == 1; }
    int secondsLeft() const { return has_time_; }

    // A reward is taken: the cooldown starts now and the day's count goes up, both saved.
    void take();
    // The seconds left, recomputed from the wall clock, so the cooldown runs on while the screen
    // is closed or the app is not running; 0 once it is over, which ends the cooldown.
    int recompute();
    // Adds real seconds toward the next one-second step of the countdown; true when a step
    // was taken (the remainder is dropped).
    bool tick(double elapsed);
    void end();

  private:
    void save(const char* key, int value) const;
    void startCooldown();

    int& state_;
    int64_t& sys_time_;
    int& has_time_;
    float& counter_;
    int& count_;
    std::string suffix_;
    int per_day_, cooldown_;
};
