#pragma once

class Prefs;
struct Records;

// What one flight did, as the goals count it: the results' distance and gold, and the flight's
// events (FlightTally).
struct FlightGains {
    int distance = 0;
    int gold = 0;  // paid, bonuses included
    int kills = 0;
    int bosses = 0;
    int meteors = 0;  // meteors that fell past the plane while it flew
    int items = 0;    // sprint items and bombs used
    int boxes = 0;    // pilot boxes picked up
    int hits = 0;     // hits taken
    int relives = 0;
};

// What an achievement counts, by its code in achieve_data's "stat" row.
enum class GoalStat {
    best_distance,
    flights,
    kills,
    bosses,
    meteors,
    planes,       // planes owned
    plane_level,  // the highest shown level of any plane
    pilots,       // pilots unlocked
    pilot_star,   // the most stars of any pilot
    gold,         // gold earned in flights
    items,
    clean_flights,  // flights without a hit
    relives,
    total_distance,
    boxes,
    best_gold,  // most gold paid for one flight
};
inline constexpr int GOAL_STAT_COUNT = static_cast<int>(GoalStat::best_gold) + 1;

// Adds a flight to the totals the records do not keep (keys goal_*).
void addGoalTotals(Prefs& prefs, const FlightGains& flight);
// The count of a stat now, with the records as they stand; 0 for a code no stat has (a table from
// a newer version).
int goalStat(const Prefs& prefs, const Records& records, int stat);
