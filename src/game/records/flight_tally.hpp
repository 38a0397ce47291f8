#pragma once

// What the flight under way has done that its results do not show: enemies and bosses downed
// and the time flown. The flight counts into it; the results screen reads it into the records.
struct FlightTally {
    int kills = 0;
    int bosses = 0;
    long long fixed_steps = 0;  // steps of the flight's own time (a pause stops them)

    static FlightTally& current();
    void reset() { *this = FlightTally{}; }
};
