#include "game/records/records.hpp"

#include <string>

#include "engine/store/prefs.hpp"
#include "game/core/app.hpp"

static std::string bestKey(int plane) {
    return "stat_best_" + std::to_string(plane);
}

Records Records::load(const Prefs& prefs) {
    Records r;
    r.flights = prefs.getInt("stat_flights", 0);
    r.distance = prefs.getInt("stat_distance", 0);
    r.seconds = prefs.getInt("stat_seconds", 0);
    r.kills = prefs.getInt("stat_kills", 0);
    r.bosses = prefs.getInt("stat_bosses", 0);
    for (int p = 0; p < PLANES; ++p) r.best[p] = prefs.getInt(bestKey(p), 0);
    r.best_gold = prefs.getInt("stat_best_gold", 0);
    return r;
}

NewBests addFlight(Prefs& prefs, const FlightOutcome& flight) {
    Records r = Records::load(prefs);
    prefs.setInt("stat_flights", saturatingAdd(r.flights, 1));
    prefs.setInt("stat_distance", saturatingAdd(r.distance, flight.distance));
    prefs.setInt("stat_seconds", saturatingAdd(r.seconds, flight.seconds));
    prefs.setInt("stat_kills", saturatingAdd(r.kills, flight.kills));
    prefs.setInt("stat_bosses", saturatingAdd(r.bosses, flight.bosses));
    NewBests beaten;
    if (flight.plane >= 0 && flight.plane < Records::PLANES &&
        flight.distance > r.best[flight.plane]) {
        beaten.distance = r.best[flight.plane] > 0;
        prefs.setInt(bestKey(flight.plane), flight.distance);
    }
    if (flight.gold > r.best_gold) {
        beaten.gold = r.best_gold > 0;
        prefs.setInt("stat_best_gold", flight.gold);
    }
    return beaten;
}
