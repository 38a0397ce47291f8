#include "game/goals/goals.hpp"

#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/goals/achievements.hpp"
#include "game/goals/goal_stats.hpp"
#include "game/goals/inbox.hpp"
#include "game/goals/missions.hpp"

namespace goals {

namespace {

int tuning(Cell c) {
    return App::all_data.cellInt(c);
}

// A player who has flown before this build is not new: the notes, not the welcome.
void welcomeOrNews(Prefs& prefs) {
    int seen = prefs.getInt("news_version", 0);
    if (seen >= NEWS_VERSION) return;
    prefs.setInt("news_version", NEWS_VERSION);
    if (prefs.getInt("stat_flights", 0) == 0 && seen == 0) {
        inbox::send(inbox::Kind::welcome, "", tuning(cells::all::welcome_gold),
                    tuning(cells::all::welcome_diamonds));
        return;
    }
    inbox::send(inbox::Kind::news, std::to_string(NEWS_VERSION), tuning(cells::all::news_gold));
}

void tierGifts(Prefs& prefs) {
    for (int tier = 0; tier < achievements::TIERS; ++tier) {
        std::string sent = "ach_tier_mail" + std::to_string(tier);
        if (prefs.getInt(sent, 0) == 1 || !achievements::tierComplete(tier)) continue;
        prefs.setInt(sent, 1);
        inbox::send(inbox::Kind::tier, std::to_string(tier), 0,
                    tuning(cells::all::tier_gift_diamonds));
    }
}

}  // namespace

void refresh() {
    Prefs& prefs = Engine::get().prefs;
    welcomeOrNews(prefs);
    missions::renew();
    tierGifts(prefs);
}

void countFlight(const FlightGains& flight) {
    Prefs& prefs = Engine::get().prefs;
    addGoalTotals(prefs, flight);
    missions::countFlight(flight);
    tierGifts(prefs);
}

void noteRestored(const std::string& backup_time) {
    inbox::send(inbox::Kind::restored, backup_time);
}

}  // namespace goals
