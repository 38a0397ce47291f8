#pragma once

// The achievements of achieve_data, one a column: each counts a GoalStat to a target and pays
// its reward once, when the player claims it (key "ach_claimed" + index).
namespace achievements {

inline constexpr int TIERS = 3;

struct Achievement {
    int index = 0;
    int stat = 0;
    int target = 1;
    int currency = 0;  // 0 gold, 1 diamonds
    int reward = 0;
    int tier = 0;
    int progress = 0;  // the stat now
    bool claimed = false;
    bool done() const { return progress >= target; }
};

int count();
Achievement get(int index);
// Pays a completed, unclaimed achievement and marks it claimed; false (nothing paid) otherwise.
bool claim(int index);
bool anyClaimable();
// Every achievement of the tier is complete.
bool tierComplete(int tier);

}  // namespace achievements
