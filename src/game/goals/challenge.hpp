#pragma once

#include <array>

// The daily challenge: one flight a day that every player of this build flies alike, the seed
// from the date and the loadout from challenge_data's column for the day. The player's own
// loadout is set aside for it (key challenge_keep, in the same event that lends the day's) and
// given back at its results, or at the next launch when the game was ended mid-flight. A
// challenge flight pays no flight gold and counts in no records; the day's first one pays the
// day's reward (challenge_paid_day), and the day's farthest is kept (challenge_best,
// challenge_best_day).
namespace challenge {

struct Loadout {
    int plane = 0;
    int level = 0;  // stored level
    std::array<int, 6> stars{};
    std::array<int, 6> items{};
    int gold = 0;  // the day's first flight pays it
};

// The column of challenge_data for a day key (yyyymmdd): the days in turn.
int columnFor(int day_key);
Loadout forDay(int day_key);
// The random engine's seed for the day's flight.
unsigned seedFor(int day_key);

// Today is the daily reset's day (App::day_time).
Loadout today();
int bestToday();
bool rewardPaidToday();

// A challenge flight is under way (its loadout lent).
bool flying();
// Lends today's loadout and seeds the random engine for today's flight.
void begin();
// At the flight's results: keeps the day's best, pays the day's first, gives the player's own
// loadout back. Returns the gold paid (0 when today's reward was paid before).
int finish(int distance);
// Gives back a loadout a challenge cut short left lent.
void restoreLeftover();
// The results last shown were a challenge's (so its replay is kept as the day's); not saved.
bool lastResultsWereChallenge();
void noteOrdinaryResults();

}  // namespace challenge
