#pragma once

#include <optional>
#include <string_view>

// The values the game takes in a saved field of App that indexes an array or enters its sums
// unchecked (in each element, for an array field). A saved value outside it gives the field's
// first-launch value and a warning when the progress loads; the automation's `set` refuses one.
struct FieldRange {
    int lo, hi;
};

// The range of the App field of this name ("plane_index", "jsy_star"); none for a field that
// takes any value of its type.
std::optional<FieldRange> savedRange(std::string_view field);
