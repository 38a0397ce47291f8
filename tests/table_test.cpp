#include <gtest/gtest.h>

#include "engine/core/data_error.hpp"
#include "game/core/table.hpp"

// Cells are written as std::string values: assigning a one-letter literal makes GCC 12 report a
// false overlap (-Wrestrict) at -O3.
using namespace std::string_literals;

TEST(Table, TransposedLayoutFillsColumnsFromDataLines) {
    Table t = Table::parse("t.csv", "id,val\r\nhead,er\r\nk1,10\r\nk2,20");
    ASSERT_EQ(t.rowCount(), 2u);
    EXPECT_EQ(t.rows[0], (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(t.cellInt({1, 1}), 20);
}

TEST(Table, LoaderEdgeCases) {
    struct Case {
        const char* text;
        size_t rows;
        size_t cells_in_row0;
    };
    for (Case c : {Case{"a,b,c\r\nd,e,f\r\ng,h,i", 3, 1}, Case{"a,b\r\nc,d", 2, 0},
                   Case{"a,b\nc,d\ne,f", 4, 0}, Case{"", 1, 0}}) {
        Table t = Table::parse("t.csv", c.text);
        EXPECT_EQ(t.rowCount(), c.rows) << c.text;
        EXPECT_EQ(t.cellCount(0), c.cells_in_row0) << c.text;
    }
    Table three = Table::parse("t.csv", "a,b,c\r\nd,e,f\r\ng,h,i");
    EXPECT_EQ(three.cell({2, 0}), "i");
    // A trailing line break is one more data line of a single empty field.
    Table trailing = Table::parse("t.csv", "a,b\r\nc,d\r\nk,1\r\n");
    EXPECT_EQ(trailing.cellCount(0), 2u);
    EXPECT_FALSE(trailing.problems.empty());
}

TEST(Table, BadCellsRaiseADataErrorNamingTheCell) {
    Table t = Table::parse("all_data.csv", "id,v\r\nh,h\r\nx,1.5\r\ny,abc\r\nz,-7");
    EXPECT_FLOAT_EQ(t.cellFloat({1, 0}), 1.5f);
    EXPECT_EQ(t.cellInt({1, 2}), -7);
    try {
        t.cellInt({1, 1});
        FAIL();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "all_data.csv: row 1, column 1: 'abc' is not a whole number");
    }
    EXPECT_THROW(t.cellInt({1, 0}), DataError);  // 1.5 is not whole
    EXPECT_THROW(t.cell({1, 3}), DataError);
    EXPECT_THROW(t.cell({5, 0}), DataError);
}

TEST(Table, ACellWrittenAfterItWasReadIsReadAnew) {
    Table t = Table::parse("all_data.csv", "id,v\r\nh,h\r\nx,1.5\r\ny,7");
    EXPECT_EQ(t.cellInt({1, 1}), 7);
    EXPECT_FLOAT_EQ(t.cellFloat({1, 0}), 1.5f);
    t.rows[1][1] = "9"s;
    t.rows[1][0] = "oops"s;
    EXPECT_EQ(t.cellInt({1, 1}), 9);
    EXPECT_THROW(t.cellFloat({1, 0}), DataError);
    t.rows[1][0] = "2"s;
    EXPECT_FLOAT_EQ(t.cellFloat({1, 0}), 2.f);
}
