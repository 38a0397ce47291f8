#pragma once

#include <array>

class Prefs;

// What the player has achieved over every flight, as the store keeps it (keys stat_*).
struct Records {
    static constexpr int PLANES = 5;

    int flights = 0;
    int distance = 0;  // total, metres
    int seconds = 0;   // total flight time
    int kills = 0;
    int bosses = 0;
    std::array<int, PLANES> best{};  // best distance of each plane
    int best_gold = 0;               // most gold paid for one flight

    static Records load(const Prefs& prefs);
};

// One flight as it reached its results.
struct FlightOutcome {
    int plane = 0;
    int distance = 0;
    int gold = 0;
    int seconds = 0;
    int kills = 0;
    int bosses = 0;
};

// Which records a flight beat. A first flight sets records but beats none: there was nothing
// to beat.
struct NewBests {
    bool distance = false;
    bool gold = false;
    bool any() const { return distance || gold; }
};

// Adds the flight to the records and writes every key that changed; the caller runs inside the
// event that pays the flight, so the records and the gold are saved together.
NewBests addFlight(Prefs& prefs, const FlightOutcome& flight);
