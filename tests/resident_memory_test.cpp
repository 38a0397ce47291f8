#include <gtest/gtest.h>

#include <vector>

#include "engine/diagnostics/resident_memory.hpp"

// The trends the soaks judge memory by: steady growth shows in both, a single step up midway
// (a first use) only in the slope over the whole run, not in its later half.

namespace {

struct Trend {
    const char* name;
    std::vector<long long> kb;  // one sample an hour
    bool grows_after_warm_up, grows_in_later_half;
};

class MemoryTrend : public ::testing::TestWithParam<Trend> {};

TEST_P(MemoryTrend, IsReadAsGrowthOnlyWhereItKeepsGrowing) {
    const Trend& t = GetParam();
    std::vector<double> at;
    for (size_t i = 0; i < t.kb.size(); ++i) at.push_back(static_cast<double>(i));
    EXPECT_EQ(slopeAfterWarmUp(at, t.kb) > 100, t.grows_after_warm_up) << t.name;
    EXPECT_EQ(slopeOfLaterHalf(at, t.kb) > 100, t.grows_in_later_half) << t.name;
}

INSTANTIATE_TEST_SUITE_P(
    Soak, MemoryTrend,
    ::testing::Values(
        Trend{
            "flat after a warm-up", {100, 5000, 5000, 5000, 5000, 5000, 5000, 5000}, false, false},
        Trend{"a leak", {100, 5000, 6000, 7000, 8000, 9000, 10000, 11000}, true, true},
        Trend{
            "one step midway", {100, 5000, 5000, 5000, 6600, 6600, 6600, 6600, 6600}, true, false},
        Trend{"too few samples", {100, 5000, 9000}, true, false}));

}  // namespace
