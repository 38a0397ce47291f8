#include "game/goals/goal_stats.hpp"

#include <algorithm>

#include "engine/store/prefs.hpp"
#include "game/core/app.hpp"
#include "game/records/records.hpp"

namespace {

struct Total {
    const char* key;
    int FlightGains::*gain;
};

// The totals of the flights' events the records leave out.
constexpr Total TOTALS[] = {
    {"goal_meteors", &FlightGains::meteors}, {"goal_gold", &FlightGains::gold},
    {"goal_items", &FlightGains::items},     {"goal_boxes", &FlightGains::boxes},
    {"goal_relives", &FlightGains::relives},
};

template <class Array>
int countOf(const Array& values, int wanted) {
    return static_cast<int>(std::count(values.begin(), values.end(), wanted));
}

}  // namespace

void addGoalTotals(Prefs& prefs, const FlightGains& flight) {
    for (const Total& t : TOTALS)
        if (flight.*t.gain > 0)
            prefs.setInt(t.key, saturatingAdd(prefs.getInt(t.key, 0), flight.*t.gain));
    if (flight.hits == 0)
        prefs.setInt("goal_clean", saturatingAdd(prefs.getInt("goal_clean", 0), 1));
}

int goalStat(const Prefs& prefs, const Records& r, int stat) {
    if (stat < 0 || stat >= GOAL_STAT_COUNT) return 0;
    switch (static_cast<GoalStat>(stat)) {
        case GoalStat::best_distance:
            return App::best_distance;
        case GoalStat::flights:
            return r.flights;
        case GoalStat::kills:
            return r.kills;
        case GoalStat::bosses:
            return r.bosses;
        case GoalStat::meteors:
            return prefs.getInt("goal_meteors", 0);
        case GoalStat::planes:
            return countOf(App::plane_open, 1);
        case GoalStat::plane_level:
            return *std::max_element(App::plane_level.begin(), App::plane_level.end()) + 1;
        case GoalStat::pilots:
            return countOf(App::jsy_open, 1);
        case GoalStat::pilot_star:
            return *std::max_element(App::jsy_star.begin(), App::jsy_star.end());
        case GoalStat::gold:
            return prefs.getInt("goal_gold", 0);
        case GoalStat::items:
            return prefs.getInt("goal_items", 0);
        case GoalStat::clean_flights:
            return prefs.getInt("goal_clean", 0);
        case GoalStat::relives:
            return prefs.getInt("goal_relives", 0);
        case GoalStat::total_distance:
            return r.distance;
        case GoalStat::boxes:
            return prefs.getInt("goal_boxes", 0);
        case GoalStat::best_gold:
            return r.best_gold;
    }
    return 0;
}
