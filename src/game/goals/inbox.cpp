#include "game/goals/inbox.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"

namespace inbox {

namespace {

// Far more than the game ever sends (one welcome, one a version, three tiers, a restore now
// and then); a damaged count reads no further.
constexpr int MOST = 1000;

std::string key(int index, const char* what) {
    return "mail" + std::to_string(index) + "_" + what;
}

Prefs& prefs() {
    return Engine::get().prefs;
}

}  // namespace

int count() {
    int n = prefs().getInt("mail_count", 0);
    return n < 0 ? 0 : n > MOST ? MOST : n;
}

Mail get(int index) {
    const Prefs& p = prefs();
    Mail m;
    int kind = p.getInt(key(index, "kind"), 0);
    m.kind = kind >= 0 && kind <= static_cast<int>(Kind::restored) ? static_cast<Kind>(kind)
                                                                   : Kind::news;
    m.arg = p.getString(key(index, "arg"), "");
    m.gold = std::max(0, p.getInt(key(index, "gold"), 0));
    m.diamonds = std::max(0, p.getInt(key(index, "diamonds"), 0));
    m.read = p.getInt(key(index, "read"), 0) == 1;
    m.claimed = p.getInt(key(index, "claimed"), 0) == 1;
    return m;
}

void send(Kind kind, const std::string& arg, int gold, int diamonds) {
    int index = count();
    if (index >= MOST) return;
    Prefs& p = prefs();
    p.setInt(key(index, "kind"), static_cast<int>(kind));
    p.setString(key(index, "arg"), arg);
    p.setInt(key(index, "gold"), gold);
    p.setInt(key(index, "diamonds"), diamonds);
    p.setInt(key(index, "read"), 0);
    p.setInt(key(index, "claimed"), 0);
    p.setInt("mail_count", index + 1);
}

void markRead(int index) {
    if (index < 0 || index >= count() || get(index).read) return;
    prefs().setInt(key(index, "read"), 1);
}

bool claim(int index) {
    if (index < 0 || index >= count()) return false;
    Mail m = get(index);
    if (!m.hasGift() || m.claimed) return false;
    markRead(index);
    prefs().setInt(key(index, "claimed"), 1);
    if (m.gold > 0) App::addMoney(0, m.gold);
    if (m.diamonds > 0) App::addMoney(1, m.diamonds);
    return true;
}

bool waiting() {
    for (int i = 0; i < count(); ++i)
        if (get(i).waiting()) return true;
    return false;
}

}  // namespace inbox
