#include "game/core/saved_ranges.hpp"

#include <limits>

#include "game/core/app.hpp"

namespace {

struct RangedField {
    std::string_view field;
    FieldRange range;
};

constexpr int MOST = std::numeric_limits<int>::max();

constexpr RangedField RANGES[] = {
    {"plane_index", {0, App::PLANE_NUM - 1}},
    {"plane_level", {0, App::MAX_SHOWN_LEVEL - 1}},
    {"jsy_star", {0, App::JSY_MAX_STAR}},
    // Counted up by the offers and compared with the tables' daily limits.
    {"free_gold_count0", {0, MOST}},
    {"free_gold_count1", {0, MOST}},
};

}  // namespace

std::optional<FieldRange> savedRange(std::string_view field) {
    for (const RangedField& r : RANGES)
        if (r.field == field) return r.range;
    return std::nullopt;
}
