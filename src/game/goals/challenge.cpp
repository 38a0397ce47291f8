#include "game/goals/challenge.hpp"

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"

namespace challenge {

namespace {

constexpr const char* KEEP = "challenge_keep";

bool last_results_challenge = false;

// Days since 1970-01-01 of a proleptic Gregorian date, so the days run in turn across months.
long long daysFrom(int day_key) {
    int y = day_key / 10000, m = day_key / 100 % 100, d = day_key % 100;
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Every saved field a challenge lends, in the order challenge_keep holds them.
std::vector<int*> lentFields() {
    std::vector<int*> out{&App::plane_index};
    for (auto* array : {&App::plane_open, &App::plane_level})
        for (int& v : *array) out.push_back(&v);
    for (int& v : App::item_has_num) out.push_back(&v);
    for (auto* array : {&App::jsy_star, &App::jsy_open, &App::jsy_fight})
        for (int& v : *array) out.push_back(&v);
    return out;
}

// The store keys of lentFields(), in the same order.
std::vector<std::string> lentKeys() {
    std::vector<std::string> out{"plane_index"};
    for (const char* name : {"plane_open", "plane_level"})
        for (int i = 0; i < App::PLANE_NUM; ++i) out.push_back(name + std::to_string(i));
    for (int i = 0; i < App::ITEM_NUM; ++i) out.push_back("item_has_num" + std::to_string(i));
    for (const char* name : {"jsy_star", "jsy_open", "jsy_fight"})
        for (int i = 0; i < App::JSY_NUM; ++i) out.push_back(name + std::to_string(i));
    return out;
}

void saveLent() {
    Prefs& prefs = Engine::get().prefs;
    std::vector<int*> fields = lentFields();
    std::vector<std::string> keys = lentKeys();
    for (size_t i = 0; i < fields.size(); ++i) prefs.setInt(keys[i], *fields[i]);
}

}  // namespace

int columnFor(int day_key) {
    long long n = static_cast<long long>(App::challenge_data.cellCount(cells::challenge::plane));
    if (n <= 0) return 0;
    long long r = daysFrom(day_key) % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

Loadout forDay(int day_key) {
    const Table& t = App::challenge_data;
    int c = columnFor(day_key);
    Loadout l;
    l.plane = t.cellInt(cells::challenge::plane, c);
    l.level = t.cellInt(cells::challenge::level, c);
    for (int i = 0; i < 6; ++i) {
        l.stars[i] = t.cellInt(cells::challenge::stars[i], c);
        l.items[i] = t.cellInt(cells::challenge::items[i], c);
    }
    l.gold = t.cellInt(cells::challenge::gold, c);
    return l;
}

unsigned seedFor(int day_key) {
    // A fixed mix of the date, the same on every platform.
    uint32_t x = static_cast<uint32_t>(day_key) * 2654435761u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return x == 0 ? 1 : x;
}

Loadout today() {
    return forDay(App::day_time);
}

int bestToday() {
    const Prefs& prefs = Engine::get().prefs;
    return prefs.getInt("challenge_best_day", 0) == App::day_time
               ? prefs.getInt("challenge_best", 0)
               : 0;
}

bool rewardPaidToday() {
    return Engine::get().prefs.getInt("challenge_paid_day", 0) >= App::day_time;
}

bool flying() {
    return !Engine::get().prefs.getString(KEEP, "").empty();
}

void begin() {
    if (flying()) return;
    Engine& eng = Engine::get();
    std::ostringstream kept;
    for (int* v : lentFields()) kept << *v << ' ';
    eng.prefs.setString(KEEP, kept.str());
    Loadout l = today();
    App::plane_index = l.plane;
    App::plane_open[l.plane] = 1;
    App::plane_level[l.plane] = l.level;
    for (int i = 0; i < 6; ++i) {
        App::jsy_star[i] = l.stars[i];
        App::jsy_open[i] = App::jsy_fight[i] = l.stars[i] > 0 ? 1 : 0;
        App::item_has_num[i] = l.items[i];
    }
    saveLent();
    App::dealJsySkill();
    eng.random.seed(seedFor(App::day_time));
}

void restoreLeftover() {
    if (!flying()) return;
    Prefs& prefs = Engine::get().prefs;
    std::istringstream kept(prefs.getString(KEEP, ""));
    std::vector<int*> fields = lentFields();
    std::vector<int> values;
    int v = 0;
    while (values.size() < fields.size() && kept >> v) values.push_back(v);
    // A damaged note gives back nothing rather than half a loadout; what was lent stays.
    if (values.size() == fields.size()) {
        for (size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
        saveLent();
    } else {
        Engine::get().log.warn(std::string(KEEP) + " is damaged; the challenge's loadout stays");
    }
    prefs.setString(KEEP, "");
    App::plane_open[0] = 1;
    App::jsy_place_open[0] = App::jsy_place_open[1] = App::jsy_place_open[2] = 1;
    App::dealJsySkill();
}

int finish(int distance) {
    Prefs& prefs = Engine::get().prefs;
    if (distance > bestToday()) {
        prefs.setInt("challenge_best_day", App::day_time);
        prefs.setInt("challenge_best", distance);
    }
    int paid = 0;
    if (!rewardPaidToday()) {
        prefs.setInt("challenge_paid_day", App::day_time);
        paid = today().gold;
        App::addMoney(0, paid);
    }
    restoreLeftover();
    last_results_challenge = true;
    return paid;
}

bool lastResultsWereChallenge() {
    return last_results_challenge;
}

void noteOrdinaryResults() {
    last_results_challenge = false;
}

}  // namespace challenge
