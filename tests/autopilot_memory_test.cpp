#include <gtest/gtest.h>

#include "autopilot_memory.hpp"
#include "engine/diagnostics/resident_memory.hpp"

// The soak's verdict on each job's memory: a live heap that grows fails it in every build; a
// resident memory that grows fails it only where the resident memory follows the heap.

namespace {

struct TrendCase {
    const char* name;
    long long resident_per_sample, heap_per_sample;  // KB added at each sample of 50 flights
    long long heap_at_start;                         // 0: the allocator does not say
    bool fails_where_resident_is_judged, fails_under_the_sanitizer;
};

// Ten samples of one job, every 50 flights, after a warm-up sample far below the rest.
std::vector<std::vector<FlightResult>> flights(const TrendCase& c) {
    std::vector<FlightResult> list;
    for (int i = 1; i <= 10; ++i) {
        FlightResult f;
        f.job_flight = 50 * i;
        f.resident_kb = 8000 + (i > 1 ? 3000 : 0) + c.resident_per_sample * i;
        f.heap_kb =
            c.heap_at_start ? c.heap_at_start + (i > 1 ? 900 : 0) + c.heap_per_sample * i : 0;
        list.push_back(f);
    }
    return {list};
}

TEST(AutopilotMemory, JudgesTheLiveHeapAndTheResidentMemoryWhereItFollows) {
    const TrendCase cases[] = {
        {"both flat after the warm-up", 0, 0, 200, false, false},
        {"a heap leak of 1 KB a flight", 50, 50, 200, true, true},
        {"resident memory grows, the heap does not", 500, 0, 200, true, false},
        {"a heap that grows a little (an allocator's cache)", 0, 10, 200, false, false},
        {"no heap reading, resident memory grows", 500, 0, 0, true, false},
    };
    for (const TrendCase& c : cases) {
        MemoryTrend trend = memoryTrend(flights(c), 50);
        ASSERT_EQ(trend.jobs.size(), 1u) << c.name;
        bool expected =
            residentFollowsHeap() ? c.fails_where_resident_is_judged : c.fails_under_the_sanitizer;
        EXPECT_EQ(trend.growing(), expected) << c.name << "\n" << trend.describe();
    }
}

}  // namespace
