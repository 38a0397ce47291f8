#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/cells.hpp"
#include "game/core/options.hpp"
#include "game/core/saved_ranges.hpp"

// The two settings among the launch values of app_fields.hpp: from the environment, else the
// documented defaults.
static std::string setting(const char* env, const char* fallback) {
    const char* v = std::getenv(env);
    return v && *v ? v : fallback;
}

void App::resetStatics() {
    APP_STATIC_FIELDS(AEROLANE_RESET_STATIC, AEROLANE_RESET_STATIC)
    for (TableId id : ALL_TABLES) table(id) = Table{};
}

Table& App::table(TableId id) {
    static Table* const TABLES[] = {
#define AEROLANE_TABLE_ADDRESS(field, file) &App::field,
        AEROLANE_TABLES(AEROLANE_TABLE_ADDRESS)
#undef AEROLANE_TABLE_ADDRESS
    };
    return *TABLES[static_cast<int>(id)];
}

// A saved moment in Unix seconds. One outside the years a clock can show would overflow the
// offers' countdown sums: it gives 0, the first launch's, with a warning.
static int64_t readTime(const std::string& key) {
    Engine& eng = Engine::get();
    std::string text = eng.prefs.getString(key, "0");
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (!end || *end != '\0') return 0;
    if (errno == 0 && v >= Clock::EARLIEST && v <= Clock::LATEST) return v;
    eng.log.warn("the saved " + key + " " + text + " is outside the years " +
                 std::to_string(Clock::FIRST_YEAR) + " to " + std::to_string(Clock::LAST_YEAR) +
                 "; using 0");
    return 0;
}

// The range a cell rule gives, by the rule's name.
static constexpr const CellRule& ruleNamed(std::string_view name) {
    for (const CellRule& r : cells::RULES)
        if (name == r.name) return r;
    throw std::logic_error("no cell rule of that name");
}

static_assert(ruleNamed("plane::level_cap").hi == App::MAX_SHOWN_LEVEL,
              "the tables may cap a plane only where its bullet art goes");

// A saved value that would index outside an array or overflow the game's sums gives its
// first-launch value and a warning; any other value is used as read. The key is the field's name
// and, for an element of an array field, its index.
static int savedIn(std::string_view field, const std::string& index, int first_launch) {
    Engine& eng = Engine::get();
    std::string key = std::string(field) + index;
    FieldRange range = savedRange(field).value();
    int v = eng.prefs.getInt(key, first_launch);
    if (v >= range.lo && v <= range.hi) return v;
    eng.log.warn("the saved " + key + " " + std::to_string(v) + " is outside " +
                 std::to_string(range.lo) + " to " + std::to_string(range.hi) + "; using " +
                 std::to_string(first_launch));
    return first_launch;
}

void App::loadSaved() {
    Prefs& p = Engine::get().prefs;
    options::load();
    is_sound = p.getInt("is_sound", 1);
    plane_index = savedIn("plane_index", "", 0);
    total_gold = p.getInt("total_gold", FIRST_GOLD);
    total_diamond = p.getInt("total_diamond", FIRST_DIAMONDS);
    free_diamond_count = p.getInt("free_diamond_count", 0);
    best_distance = p.getInt("best_distance", 0);
    free_gold_state0 = p.getInt("free_gold_state0", 0);
    free_gold_sys_time0 = readTime("free_gold_sys_time0");
    free_gold_count0 = savedIn("free_gold_count0", "", 0);
    free_gold_state1 = p.getInt("free_gold_state1", 0);
    free_gold_sys_time1 = readTime("free_gold_sys_time1");
    free_gold_count1 = savedIn("free_gold_count1", "", 0);
    free_gold_baoji_count = p.getInt("free_gold_baoji_count", 0);
    for (int i = 0; i < PLANE_NUM; ++i) {
        plane_open[i] = p.getInt("plane_open" + std::to_string(i), 0);
        plane_level[i] = savedIn("plane_level", std::to_string(i), 0);
    }
    plane_open[0] = 1;
    capPlaneLevels();
    for (int i = 0; i < ITEM_NUM; ++i)
        item_has_num[i] = p.getInt("item_has_num" + std::to_string(i), 0);
    for (int i = 0; i < JSY_NUM; ++i) {
        std::string n = std::to_string(i);
        jsy_star[i] = savedIn("jsy_star", n, 0);
        jsy_soul[i] = p.getInt("jsy_soul" + n, 0);
        jsy_open[i] = p.getInt("jsy_open" + n, 0);
        jsy_place_open[i] = p.getInt("jsy_place_open" + n, 0);
        jsy_fight[i] = p.getInt("jsy_fight" + n, 0);
    }
    jsy_place_open[0] = jsy_place_open[1] = jsy_place_open[2] = 1;
}

// A plane's level past its own cap has no bullets in the tables: once they are in, such a saved
// level gives the first launch's with a warning, as the ranges above do.
void App::capPlaneLevels() {
    for (int i = 0; i < PLANE_NUM; ++i) {
        std::optional<int> levels = planeLevels(i);
        if (!levels || plane_level[i] < *levels) continue;
        Engine::get().log.warn("the saved plane_level" + std::to_string(i) + " " +
                               std::to_string(plane_level[i]) + " is past plane " +
                               std::to_string(i) + "'s " + std::to_string(*levels) +
                               " levels; using 0");
        plane_level[i] = 0;
    }
}

// The calendar date, so that 31 January and 1 February, or one date in two years, differ.
int App::dayKey() {
    LocalDateTime t = Engine::get().clock.local();
    return t.year * 10000 + t.month * 100 + t.day;
}

void App::resetDay() {
    Engine& eng = Engine::get();
    int key = dayKey();
    day_time = eng.prefs.getInt("day_time", 0);
    if (key == day_time) return;
    day_time = key;
    eng.prefs.setInt("day_time", day_time);
    eng.log.info("====== resetDay =====");
    free_diamond_count = free_gold_count0 = free_gold_count1 = free_gold_baoji_count = 0;
    eng.prefs.setInt("free_diamond_count", 0);
    eng.prefs.setInt("free_gold_count0", 0);
    eng.prefs.setInt("free_gold_count1", 0);
    eng.prefs.setInt("free_gold_baoji_count", 0);
}

// Unix seconds in 64 bits: no overflow in 2038 and no jumps with time zone or summer time.
int64_t App::getSysTime() {
    return Engine::get().clock.unixSeconds();
}

int saturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int appRandomRange(int lo, int hi) {
    return Engine::get().random.range(lo, hi);
}
