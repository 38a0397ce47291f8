#include <string>

#include "game_fixture.hpp"

// A script's `set` of a saved field the game indexes an array with or sums unchecked takes the
// values the game loads from the store and no others: a value outside them is refused by name
// and range and changes nothing, a list included; every other field takes any value of its type.

namespace {

using nlohmann::json;

struct SetCase {
    const char* field;
    json value;
    const char* error;  // nullptr: taken
};

class SetRange : public GameTest {};

TEST_F(SetRange, OutsideTheSavedRangeIsRefusedAndChangesNothing) {
    const SetCase cases[] = {
        {"App.plane_index", 4, nullptr},
        {"App.plane_index", 5, "App.plane_index must be an integer from 0 to 4"},
        {"App.plane_index", -1, "App.plane_index must be an integer from 0 to 4"},
        {"App.plane_index", "2", "App.plane_index must be an integer from 0 to 4"},
        {"App.plane_level", {39, 49, 0, 0, 79}, nullptr},
        // Within 0 to 79 but past the plane's own cap, where it would fire nothing.
        {"App.plane_level",
         {40, 0, 0, 0, 0},
         "App.plane_level[0] must be an integer from 0 to 39 (plane 0 has 40 levels)"},
        {"App.plane_level",
         {0, 0, 0, 70, 0},
         "App.plane_level[3] must be an integer from 0 to 69 (plane 3 has 70 levels)"},
        {"App.plane_level", {3, 3, 3, 80, 3}, "App.plane_level[3] must be an integer from 0 to 79"},
        {"App.plane_level", {-1, 0, 0, 0, 0}, "App.plane_level[0] must be an integer from 0 to 79"},
        {"App.jsy_star", {15, 0, 0, 0, 0, 15}, nullptr},
        {"App.jsy_star", {1, 1, 1, 1, 1, 16}, "App.jsy_star[5] must be an integer from 0 to 15"},
        {"App.free_gold_count0", -1,
         "App.free_gold_count0 must be an integer from 0 to 2147483647"},
        {"App.free_gold_count1", 2147483647, nullptr},
        // Fields without a range take what their type holds, as before.
        {"App.total_gold", -5, nullptr},
        {"App.item_has_num", {-1, 0, 0, 0, 0, 2147483647}, nullptr},
    };
    toMenu();
    for (const SetCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.value.dump());
        json before = get(c.field);
        json answer = session->handle(json{{"op", "set"}, {"field", c.field}, {"value", c.value}});
        json after = get(c.field);
        if (!c.error) {
            EXPECT_TRUE(answer["ok"]) << answer.dump();
            EXPECT_EQ(after, c.value);
            continue;
        }
        EXPECT_FALSE(answer["ok"]);
        EXPECT_EQ(answer.value("error", ""), c.error);
        EXPECT_EQ(after, before);
    }
}

}  // namespace
