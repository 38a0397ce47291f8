#include "game/goals/missions.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/goals/goal_stats.hpp"

namespace missions {

namespace {

std::string key(const char* what, int slot) {
    return std::string("mission_") + what + std::to_string(slot);
}

// The day's draw has its own generator seeded by the day: the flights' random engine is left
// alone, and every launch of one day draws the same three.
uint64_t splitmix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int columns() {
    return static_cast<int>(App::mission_data.cellCount(cells::mission::kind));
}

int gainOf(int kind, const FlightGains& f) {
    switch (static_cast<Kind>(kind)) {
        case Kind::flights:
            return 1;
        case Kind::distance:
        case Kind::reach:
            return f.distance;
        case Kind::kills:
            return f.kills;
        case Kind::bosses:
            return f.bosses;
        case Kind::meteors:
            return f.meteors;
        case Kind::gold:
            return f.gold;
        case Kind::items:
            return f.items;
        case Kind::boxes:
            return f.boxes;
    }
    return 0;
}

}  // namespace

std::array<int, PER_DAY> draw(int day_key) {
    const Table& t = App::mission_data;
    std::vector<int> left;
    for (int c = 0; c < columns(); ++c)
        if (t.cellInt(cells::mission::weight, c) > 0) left.push_back(c);
    std::array<int, PER_DAY> picked{};
    picked.fill(-1);
    uint64_t state = static_cast<uint64_t>(day_key);
    for (int& slot : picked) {
        long long total = 0;
        for (int c : left) total += t.cellInt(cells::mission::weight, c);
        if (total == 0) break;
        long long roll = static_cast<long long>(splitmix(state) % static_cast<uint64_t>(total));
        auto it = left.begin();
        for (; it != left.end(); ++it) {
            roll -= t.cellInt(cells::mission::weight, *it);
            if (roll < 0) break;
        }
        slot = *it;
        left.erase(it);
    }
    return picked;
}

void renew() {
    Prefs& prefs = Engine::get().prefs;
    if (App::day_time <= prefs.getInt("mission_day", 0)) return;
    prefs.setInt("mission_day", App::day_time);
    std::array<int, PER_DAY> picked = draw(App::day_time);
    for (int s = 0; s < PER_DAY; ++s) {
        prefs.setInt(key("pick", s), picked[s]);
        prefs.setInt(key("count", s), 0);
        prefs.setInt(key("claimed", s), 0);
    }
    prefs.setInt("mission_bonus", 0);
}

Mission get(int slot) {
    const Prefs& prefs = Engine::get().prefs;
    const Table& t = App::mission_data;
    Mission m;
    m.column = prefs.getInt(key("pick", slot), -1);
    m.valid = m.column >= 0 && m.column < columns();
    if (!m.valid) return m;
    m.kind = t.cellInt(cells::mission::kind, m.column);
    m.target = t.cellInt(cells::mission::target, m.column);
    m.gold = t.cellInt(cells::mission::gold, m.column);
    m.count = prefs.getInt(key("count", slot), 0);
    m.claimed = prefs.getInt(key("claimed", slot), 0) == 1;
    return m;
}

std::array<Mission, PER_DAY> today() {
    std::array<Mission, PER_DAY> out;
    for (int s = 0; s < PER_DAY; ++s) out[s] = get(s);
    return out;
}

void countFlight(const FlightGains& flight) {
    Prefs& prefs = Engine::get().prefs;
    for (int s = 0; s < PER_DAY; ++s) {
        Mission m = get(s);
        if (!m.valid || m.claimed || m.done()) continue;
        int gain = gainOf(m.kind, flight);
        int count = static_cast<Kind>(m.kind) == Kind::reach ? std::max(m.count, gain)
                                                             : saturatingAdd(m.count, gain);
        prefs.setInt(key("count", s), std::min(count, m.target));
    }
}

bool claim(int slot) {
    if (slot < 0 || slot >= PER_DAY) return false;
    Mission m = get(slot);
    if (!m.valid || !m.done() || m.claimed) return false;
    Engine::get().prefs.setInt(key("claimed", slot), 1);
    App::addMoney(0, m.gold);
    return true;
}

bool bonusClaimed() {
    return Engine::get().prefs.getInt("mission_bonus", 0) == 1;
}

static bool allClaimed() {
    for (int s = 0; s < PER_DAY; ++s)
        if (!get(s).claimed) return false;
    return true;
}

bool claimBonus() {
    if (bonusClaimed() || !allClaimed()) return false;
    Engine::get().prefs.setInt("mission_bonus", 1);
    App::addMoney(0, App::all_data.cellInt(cells::all::mission_bonus_gold));
    App::addMoney(1, App::all_data.cellInt(cells::all::mission_bonus_diamonds));
    return true;
}

bool anyClaimable() {
    for (int s = 0; s < PER_DAY; ++s) {
        Mission m = get(s);
        if (m.valid && m.done() && !m.claimed) return true;
    }
    return !bonusClaimed() && allClaimed();
}

}  // namespace missions
