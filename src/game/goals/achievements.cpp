#include "game/goals/achievements.hpp"

#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/goals/goal_stats.hpp"
#include "game/records/records.hpp"

namespace achievements {

static std::string claimedKey(int index) {
    return "ach_claimed" + std::to_string(index);
}

int count() {
    return static_cast<int>(App::achieve_data.cellCount(cells::achieve::stat));
}

// One achievement, its progress read from `records` (loaded once for a walk of them all).
static Achievement read(int index, const Records& records) {
    const Table& t = App::achieve_data;
    const Prefs& prefs = Engine::get().prefs;
    Achievement a;
    a.index = index;
    a.stat = t.cellInt(cells::achieve::stat, index);
    a.target = t.cellInt(cells::achieve::target, index);
    a.currency = t.cellInt(cells::achieve::currency, index);
    a.reward = t.cellInt(cells::achieve::reward, index);
    a.tier = t.cellInt(cells::achieve::tier, index);
    a.progress = goalStat(prefs, records, a.stat);
    a.claimed = prefs.getInt(claimedKey(index), 0) == 1;
    return a;
}

Achievement get(int index) {
    return read(index, Records::load(Engine::get().prefs));
}

bool claim(int index) {
    if (index < 0 || index >= count()) return false;
    Achievement a = get(index);
    if (!a.done() || a.claimed) return false;
    Engine::get().prefs.setInt(claimedKey(index), 1);
    App::addMoney(a.currency, a.reward);
    return true;
}

bool anyClaimable() {
    Records records = Records::load(Engine::get().prefs);
    for (int i = 0; i < count(); ++i) {
        Achievement a = read(i, records);
        if (a.done() && !a.claimed) return true;
    }
    return false;
}

bool tierComplete(int tier) {
    Records records = Records::load(Engine::get().prefs);
    bool any = false;
    for (int i = 0; i < count(); ++i) {
        Achievement a = read(i, records);
        if (a.tier != tier) continue;
        if (!a.done()) return false;
        any = true;
    }
    return any;
}

}  // namespace achievements
