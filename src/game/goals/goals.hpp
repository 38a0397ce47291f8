#pragma once

#include <string>

struct FlightGains;

// Where the goals meet the rest of the game.
namespace goals {

// The version of the notes this build carries (string table "inbox.news_body"); a player who
// last played an older one gets them in the inbox.
inline constexpr int NEWS_VERSION = 1;

// Brings the goals up to date as the menu opens: the welcome gift on the first launch, the
// notes of a new version, the day's missions, a gift for each tier of achievements complete.
void refresh();
// Counts a flight that reached its results into the totals and the day's missions.
void countFlight(const FlightGains& flight);
// A note that the save was damaged and restored from the backup made at `backup_time`.
void noteRestored(const std::string& backup_time);

}  // namespace goals
