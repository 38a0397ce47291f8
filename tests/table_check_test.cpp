#include <gtest/gtest.h>

#include "engine/platform/files.hpp"
#include "game/core/assets_dir.hpp"
#include "game/core/table_check.hpp"

namespace {

// The shipped tables, loaded as the game loads them, for one cell at a time to be spoiled.
class TableCheckTest : public ::testing::Test {
  protected:
    TableCheckTest() {
        for (TableId id : ALL_TABLES) {
            auto text = Files::readNow(assetsDir() + "/data/" + tableFile(id));
            tables[static_cast<int>(id)] = Table::parse(tableFile(id), text.value_or(""));
        }
    }
    Table& table(TableId id) { return tables[static_cast<int>(id)]; }
    std::vector<std::string> check() {
        TableSet set;
        for (TableId id : ALL_TABLES) set[static_cast<int>(id)] = &table(id);
        return checkTables(set);
    }
    std::array<Table, TABLE_COUNT> tables;
};

struct SpoiltCell {
    TableId table;
    Cell cell;
    const char* text;
    const char* problem;  // empty: the cell is still sound
};

TEST_F(TableCheckTest, EachCellIsHeldToItsKindAndRange) {
    using enum TableId;
    const SpoiltCell cases[] = {
        {plane_data,
         {2, 3},
         "6",
         "plane_all_data.csv: row 2, column 3: 6 is outside 1 to 5 (plane::hp)"},
        {plane_data,
         {8, 0},
         "0",
         "plane_all_data.csv: row 8, column 0: 0 is outside 1 to 100000000 (plane::attack_max)"},
        {plane_data,
         {11, 2},
         "2|9",
         "plane_all_data.csv: row 11, column 2: '2|9' is not skill ids 1 to 5 separated by '|', or "
         "'x' (plane::skills)"},
        {plane_data,
         {11, 2},
         "1|2|3|4|5",
         "plane_all_data.csv: row 11, column 2: a plane lists 1 to 4 skills (plane::skills)"},
        {plane_data, {11, 2}, "1|2|3|4", ""},
        {all_data,
         {1, 5},
         "12.0",
         "all_data.csv: row 1, column 5: '12.0' is not a whole number (all::meteor1_from)"},
        {all_data,
         {1, 19},
         "0.01",
         "all_data.csv: row 1, column 19: 0.01 is outside 0.02 to 10 (all::volley_interval)"},
        {all_data, {1, 19}, "0.02", ""},  // the bounds are inside
        {all_data, {1, 14}, "not read", ""},
        {offy_data,
         {5, 4},
         "61",
         "offy_data.csv: row 5, column 4: 61 is outside -167 to 60 (wave::slot_offset)"},
        {jsy_info_data,
         {6, 5},
         "3",
         "jsy_info_data.csv: row 6, column 5: 3 is outside 0 to 2 (pilot::skill_lines)"},
        {jsy_skill_data,
         {7, 0},
         "金币加成",
         "jsy_skill_data.csv: row 7, column 0: '金币加成' has no '/' between the text and the "
         "value "
         "(pilot_skill::text)"},
        // Past the nine kinds every table must have, as far as the table goes.
        {item_data,
         {1, 9},
         "-1",
         "item_data.csv: row 1, column 9: -1 is outside 0 to 1000 (pickup::weight)"},
        // A weight that stalls a flight, and one that takes the memory.
        {item_data,
         {1, 0},
         "99999999",
         "item_data.csv: row 1, column 0: 99999999 is outside 0 to 1000 (pickup::weight)"},
        {item_data,
         {1, 0},
         "1000000000",
         "item_data.csv: row 1, column 0: 1000000000 is outside 0 to 1000 (pickup::weight)"},
        {item_data,
         {1, 0},
         "1e9",
         "item_data.csv: row 1, column 0: '1e9' is not a whole number (pickup::weight)"},
        {plane_data,
         {8, 0},
         "-5",
         "plane_all_data.csv: row 8, column 0: -5 is outside 1 to 100000000 (plane::attack_max)"},
        // Texts reach the screen, JSON answers and the log: UTF-8 on one line, and the message
        // about one stays one line.
        {plane_data,
         {1, 0},
         "Jet\xff",
         "plane_all_data.csv: row 1, column 0: 'Jet\\xFF' is not UTF-8 text on one line "
         "(plane::desc)"},
        {plane_data,
         {1, 0},
         "Jet\xe4\xbd",
         "plane_all_data.csv: row 1, column 0: 'Jet\\xE4\\xBD' is not UTF-8 text on one line "
         "(plane::desc)"},
        {plane_data,
         {2, 0},
         "3\n4",
         "plane_all_data.csv: row 2, column 0: '3\\x0A4' is not UTF-8 text on one line "
         "(plane::hp)"},
        {plane_data, {1, 0}, "喷气机", ""},
    };
    ASSERT_EQ(check(), std::vector<std::string>{});
    for (const SpoiltCell& c : cases) {
        SCOPED_TRACE(std::string(tableFile(c.table)) + " " + c.text);
        std::string& cell = table(c.table).rows[c.cell.row][c.cell.col];
        std::string shipped = cell;
        cell = c.text;
        auto problems = check();
        cell = shipped;
        if (*c.problem)
            EXPECT_EQ(problems, std::vector<std::string>{c.problem});
        else
            EXPECT_EQ(problems, std::vector<std::string>{});
    }
}

TEST_F(TableCheckTest, APickupTableNeedsTheNineKindsTheBoxDraws) {
    for (auto& row : table(TableId::item_data).rows) row.resize(8);
    EXPECT_EQ(check(), std::vector<std::string>{
                           "item_data.csv: row 1, column 8: the cell is missing (pickup::weight)"});
}

}  // namespace
