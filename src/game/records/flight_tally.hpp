#pragma once

// What the flight under way has done that its results do not show: enemies and bosses downed
// and the time flown. The flight counts into it; the results screen reads it into the records.
struct FlightTally {
    int kills = 0;
    int bosses = 0;
    int meteors = 0;  // rocks that fell past the plane while it flew
    int items = 0;    // sprint items and bombs used
    int hits = 0;
    int relives = 0;
    long long fixed_steps = 0;  // steps of the flight's own time (a pause stops them)

    static FlightTally& current();
    void reset() { *this = FlightTally{}; }
};
