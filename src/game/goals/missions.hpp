#pragma once

#include <array>

struct FlightGains;

// The three daily missions, drawn from mission_data by weight when the game's daily reset has
// moved to a later day (App::day_time), so a relaunch, a second run of the reset on the same
// day or a clock set back to an earlier day draws nothing again. Saved under mission_day,
// mission_pick/count/claimed + slot, and mission_bonus (all three claimed and the bonus paid).
namespace missions {

inline constexpr int PER_DAY = 3;

// What a mission counts over the day's flights, by its code in mission_data's "kind" row.
enum class Kind { flights, distance, reach, kills, bosses, meteors, gold, items, boxes };

struct Mission {
    bool valid = false;  // false when the saved pick is not a column of this build's table
    int column = 0;
    int kind = 0;
    int target = 1;
    int gold = 0;
    int count = 0;
    bool claimed = false;
    bool done() const { return count >= target; }
};

// Draws the day's three when the daily reset's day is later than the saved one.
void renew();
Mission get(int slot);
std::array<Mission, PER_DAY> today();
// Counts a flight into the day's missions (before claiming, and only up to each target).
void countFlight(const FlightGains& flight);
// Pays a done, unclaimed mission once; false (nothing paid) otherwise.
bool claim(int slot);
// Pays the bonus once all three are claimed; false otherwise.
bool claimBonus();
bool bonusClaimed();
bool anyClaimable();
// The columns the draw picks for a day key, as renew() saves them.
std::array<int, PER_DAY> draw(int day_key);

}  // namespace missions
