#include <sstream>
#include <stdexcept>

#include "engine/core/bad_argument.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/core/table_list.hpp"

// Balances saturate instead of wrapping to a negative value; payments are checked by callers.
void App::addMoney(int kind, int num) {
    Prefs& p = Engine::get().prefs;
    if (kind == 1) {
        total_diamond = saturatingAdd(total_diamond, num);
        p.setInt("total_diamond", total_diamond);
    } else if (kind == 0) {
        total_gold = saturatingAdd(total_gold, num);
        p.setInt("total_gold", total_gold);
    }
    // Early in the boot there are no screens yet.
    if (!instance) return;
    for (ScreenId id : ALL_SCREENS)
        if (Node* n = screenNode(id))
            if (auto* screen = n->get<ScreenController>()) screen->balanceChanged();
}

void App::addItem(int index, int num) {
    item_has_num.at(index) = saturatingAdd(item_has_num.at(index), num);
    Engine::get().prefs.setInt("item_has_num" + std::to_string(index), item_has_num[index]);
}

int App::getPlaneNum() {
    int n = 0;
    for (int i = 0; i < PLANE_NUM; ++i)
        if (plane_open[i] == 1) ++n;
    return n;
}

int App::getPlaneData(int plane, CellRow row) {
    return plane_data.cellInt(row, plane);
}

std::optional<int> App::planeLevels(int plane) {
    if (!instance || instance->table_step_ < std::size(ALL_TABLES) || !data_problems.empty())
        return std::nullopt;
    return getPlaneData(plane, cells::plane::level_cap);
}

std::vector<int> App::getPlaneSkill(int plane) {
    std::vector<int> ids;
    std::istringstream in(plane_data.cell(cells::plane::skills, plane));
    std::string piece;
    while (std::getline(in, piece, '|')) {
        int id;
        if (!Table::parseInt(piece, id))
            throw DataError(plane_data.name, cells::plane::skills.row, plane, "bad skill id");
        ids.push_back(id);
    }
    return ids;
}

std::string App::getPlaneStr_name(int plane) {
    if (plane_data.cell(cells::plane::skills, plane) == "x")
        return strings::text("hangar.no_skill");
    std::string out;
    for (int id : getPlaneSkill(plane))
        out += strings::cell(TableId::skill_data, cells::skill::name, id - 1) + " ";
    return out;
}

std::string App::getPlaneBulletImage(int plane) {
    int shown_level = plane_level.at(plane) + 1;
    std::string prefix = std::to_string(plane + 1) + "_";
    if (shown_level < 10) return prefix + "1";
    return prefix + std::to_string(shown_level / 10 * 10);
}

int App::getJsySkValue(CellRow row, int star) {
    return jsy_skill_data.cellInt(row, star < 0 ? 0 : star);
}

int App::getJsyNeedSoul(int star, int advance_lv) {
    static constexpr int SOULS[] = {20,  30,  40,  50,  60,  70,  80,  90,
                                    100, 110, 120, 130, 140, 150, 200, 0};
    if (advance_lv != 0) return 0;
    if (star < 0 || star > JSY_MAX_STAR) return 0;
    return SOULS[star];
}

namespace ps = cells::pilot_skill;

// The row of skill line `num` of pilot `page`; pilot 1's lines are its carry limits.
static CellRow skillRow(int page, int num) {
    if (num < 0 || num > 1)
        throw std::out_of_range("App.getJsySkInfo: a pilot has skill lines 0 and 1, not " +
                                std::to_string(num));
    switch (page) {
        case 0:
            return num == 0 ? ps::start_sprint : ps::last_sprint;
        case 1:
            return num == 0 ? ps::sprint_item_max : ps::bomb_max;
        case 2:
            return ps::gold_bonus;
        case 3:
            return ps::wingman;
        case 4:
            return ps::attack_bonus;
        case 5:
            return ps::rampage_cooldown;
    }
    throw std::out_of_range("App.getJsySkInfo: there is no pilot " + std::to_string(page));
}

std::string App::getJsySkInfo(int page, int num, int star) {
    if (star > JSY_MAX_STAR)
        throw BadArgument("App.getJsySkInfo: a pilot has at most " + std::to_string(JSY_MAX_STAR) +
                          " stars, not " + std::to_string(star));
    int s = star < 0 ? 0 : star;
    auto part = [s](CellRow r) {
        std::string tpl = strings::cell(TableId::jsy_skill_data, r, ps::text.col);
        auto slash = tpl.find('/');
        if (slash == std::string::npos)
            throw DataError(jsy_skill_data.name, r.row, ps::text.col, "no '/'");
        return tpl.substr(0, slash) + std::to_string(jsy_skill_data.cellInt(r, s + 1)) +
               tpl.substr(slash + 1);
    };
    CellRow row = skillRow(page, num);
    // From the eleventh star pilot 1 shows each item's power next to its carry limit.
    if (page == 1 && s > 9)
        return part(row) + "," + part(num == 0 ? ps::sprint_item_power : ps::bomb_power);
    return part(row);
}

void App::dealJsySkill() {
    auto v = [](CellRow row, int pilot) { return getJsySkValue(row, jsy_star[pilot]); };
    jsy_cc_num = {0, 0};
    if (jsy_fight[0] == 1) jsy_cc_num = {v(ps::start_sprint, 0), v(ps::last_sprint, 0)};
    daoju_max_num = {3, 3};
    daoju_power = {0, 0};
    if (jsy_fight[1] == 1) {
        daoju_max_num = {v(ps::sprint_item_max, 1), v(ps::bomb_max, 1)};
        daoju_power = {v(ps::sprint_item_power, 1), v(ps::bomb_power, 1)};
    }
    jsy_add_gold = jsy_fight[2] == 1 ? v(ps::gold_bonus, 2) : 0;
    jsy_add_fly_atk = jsy_fight[4] == 1 ? v(ps::attack_bonus, 4) : 0;
    jsy_skill_time = jsy_fight[5] == 1 ? v(ps::rampage_cooldown, 5) : 0;
}
