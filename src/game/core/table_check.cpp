#include "game/core/table_check.hpp"

#include <sstream>

#include "engine/files.hpp"
#include "game/core/app.hpp"

const std::vector<TableFile>& tableFiles() {
    static const std::vector<TableFile> files = {
        {"jsy_skill_data.csv", &App::jsy_skill_data}, {"jsy_info_data.csv", &App::jsy_info_data},
        {"item_data.csv", &App::item_data},           {"enemy_data.csv", &App::enemy_data},
        {"offy_data.csv", &App::offy_data},           {"all_data.csv", &App::all_data},
        {"plane_all_data.csv", &App::plane_data},     {"skill_data.csv", &App::skill_data},
        {"diamond_data.csv", &App::diamond_data},     {"shop_data.csv", &App::shop_data},
    };
    return files;
}

namespace {

enum class Kind { Text, Int, Float, Template, SkillIds };

// The cell dictionary as a checker walks it.
class Checker {
  public:
    Checker(const std::map<std::string, const Table*>& t, std::vector<std::string>& out)
        : tables_(t), out_(out) {}

    const Table* table(const std::string& file) {
        auto it = tables_.find(file);
        if (it == tables_.end() || !it->second) {
            out_.push_back(file + ": the file is missing or could not be read");
            return nullptr;
        }
        for (auto& p : it->second->problems) report(file, p.row, p.col, p.what);
        return it->second;
    }

    void cells(const std::string& file, std::initializer_list<int> rows, int col0, int col1,
               Kind kind) {
        const Table* t = lookup(file);
        if (!t) return;
        for (int r : rows)
            for (int c = col0; c <= col1; ++c) check(*t, r, c, kind);
    }

    void check(const Table& t, int r, int c, Kind kind) {
        if (!t.has(r, c)) {
            report(t.name, r, c, "the cell is missing");
            return;
        }
        const std::string& v = t.rows[r][c];
        int i;
        float f;
        switch (kind) {
            case Kind::Text:
                break;
            case Kind::Int:
                if (!Table::parseInt(v, i))
                    report(t.name, r, c, "'" + v + "' is not a whole number");
                break;
            case Kind::Float:
                if (!Table::parseFloat(v, f)) report(t.name, r, c, "'" + v + "' is not a number");
                break;
            case Kind::Template:
                if (v.find('/') == std::string::npos)
                    report(t.name, r, c, "'" + v + "' has no '/' between the text and the value");
                break;
            case Kind::SkillIds:
                checkSkillIds(t, r, c, v);
                break;
        }
    }

    const Table* lookup(const std::string& file) {
        auto it = tables_.find(file);
        return it == tables_.end() ? nullptr : it->second;
    }

    void report(const std::string& file, int r, int c, const std::string& what) {
        out_.push_back(file + ": row " + std::to_string(r) + ", column " + std::to_string(c) +
                       ": " + what);
    }

    std::vector<int> skill_ids;

  private:
    void checkSkillIds(const Table& t, int r, int c, const std::string& v) {
        if (v == "x") return;
        std::istringstream in(v);
        std::string piece;
        int count = 0;
        while (std::getline(in, piece, '|')) {
            int id;
            if (!Table::parseInt(piece, id) || id < 1) {
                report(t.name, r, c, "'" + v + "' is not skill ids separated by '|' or 'x'");
                return;
            }
            skill_ids.push_back(id);
            ++count;
        }
        if (count == 0 || count > 4) report(t.name, r, c, "a plane lists 1 to 4 skills");
    }

    const std::map<std::string, const Table*>& tables_;
    std::vector<std::string>& out_;
};

}  // namespace

std::vector<std::string> checkTables(const std::map<std::string, const Table*>& tables) {
    std::vector<std::string> out;
    Checker ck(tables, out);
    for (auto& f : tableFiles()) ck.table(f.file);

    // all_data: one tuning value per column of row 1.
    const char* all = "all_data.csv";
    ck.cells(all, {1}, 0, 4, Kind::Float);
    for (int c : {5, 7, 9, 12, 13, 15}) ck.cells(all, {1}, c, c, Kind::Int);
    for (int c : {6, 8, 10, 11}) ck.cells(all, {1}, c, c, Kind::Float);
    ck.cells(all, {1}, 16, 20, Kind::Float);
    ck.cells(all, {1}, 21, 26, Kind::Int);
    ck.cells(all, {1}, 27, 27, Kind::Float);
    ck.cells(all, {1}, 29, 33, Kind::Int);

    const char* plane = "plane_all_data.csv";
    ck.cells(plane, {1}, 0, App::PLANE_NUM - 1, Kind::Text);
    ck.cells(plane, {2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, 0, App::PLANE_NUM - 1, Kind::Int);
    ck.cells(plane, {11}, 0, App::PLANE_NUM - 1, Kind::SkillIds);
    if (const Table* p = ck.lookup(plane))
        for (int c = 0; c < App::PLANE_NUM; ++c) {
            int hp;
            if (p->has(2, c) && Table::parseInt(p->rows[2][c], hp) && (hp < 1 || hp > 5))
                ck.report(plane, 2, c, "hit points must be 1 to 5 (one pip each)");
        }

    const char* skill = "skill_data.csv";
    for (int id : ck.skill_ids) ck.cells(skill, {1, 2}, id - 1, id - 1, Kind::Text);
    for (int c : {0, 1, 3}) ck.cells(skill, {3}, c, c, Kind::Int);

    const char* shop = "shop_data.csv";
    ck.cells(shop, {1, 2, 3}, 0, App::ITEM_NUM, Kind::Text);
    ck.cells(shop, {4, 5}, 1, App::ITEM_NUM, Kind::Int);

    const char* info = "jsy_info_data.csv";
    ck.cells(info, {1, 2, 3}, 0, App::JSY_NUM - 1, Kind::Text);
    ck.cells(info, {6}, 0, App::JSY_NUM - 1, Kind::Int);
    if (const Table* t = ck.lookup(info))
        for (int c = 0; c < App::JSY_NUM; ++c) {
            int lines;
            if (!t->has(6, c) || !Table::parseInt(t->rows[6][c], lines)) continue;
            if (lines < 0 || lines > 2) ck.report(info, 6, c, "a pilot has 0 to 2 skill lines");
            if (lines == 2) ck.cells(info, {4}, c, c, Kind::Text);
        }

    const char* sk = "jsy_skill_data.csv";
    ck.cells(sk, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 0, Kind::Template);
    ck.cells(sk, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, App::JSY_MAX_STAR, Kind::Int);

    ck.cells("diamond_data.csv", {1, 2}, 0, 3, Kind::Int);
    ck.cells("enemy_data.csv", {1}, 0, 9, Kind::Int);
    ck.cells("offy_data.csv", {1, 2, 3, 4, 5}, 0, 4, Kind::Float);

    // The box enemy's draw takes pickup kinds 0, 6, 7 and 8, so there are at least nine.
    const char* item = "item_data.csv";
    if (const Table* t = ck.lookup(item)) {
        int kinds = static_cast<int>(t->cellCount(0));
        if (kinds < 9) ck.report(item, 0, kinds, "at least 9 pickup kinds are needed");
        ck.cells(item, {1}, 0, std::max(kinds, 9) - 1, Kind::Int);
    }
    return out;
}

std::vector<std::string> checkTableFolder(const std::string& folder) {
    std::map<std::string, Table> loaded;
    std::map<std::string, const Table*> view;
    for (auto& f : tableFiles()) {
        auto text = Files::readNow(folder + "/" + f.file);
        if (!text) continue;
        loaded[f.file] = Table::parse(f.file, *text);
        view[f.file] = &loaded[f.file];
    }
    return checkTables(view);
}
