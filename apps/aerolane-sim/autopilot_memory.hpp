#pragma once

#include <string>
#include <vector>

#include "autopilot.hpp"

// The soak's memory check. Each job is one process flying flight after flight; its resident
// memory and its live heap are sampled after every `every` flights it flies, and judged after the
// first sample (engine/diagnostics/resident_memory.hpp). The live heap is what the game holds and
// is always judged where the allocator reports it; the resident memory only where it follows the
// heap (not under the sanitizer, whose allocator keeps freed memory for a long time).
struct MemoryTrend {
    // One reading's samples in KB and its slope in KB per 100 flights after the warm-up.
    struct Series {
        std::vector<long long> kb;
        double slope = 0;
        bool judged = false;
        double limit = 0;
    };
    struct Job {
        std::vector<double> flights;  // when the samples were taken: flights flown so far
        Series resident, heap;
    };
    std::vector<Job> jobs;
    // Growth beyond these many KB per 100 flights fails the soak. The resident memory moves in
    // pages and with the allocator's arenas, so a leak of a few KB a flight (a sound list that
    // nothing empties grows by more than that) is what it shows within a few hundred flights.
    // The live heap is counted in bytes and shows a list that grows by a few hundred bytes a
    // flight; its allowance is for glibc, whose count takes the blocks its thread cache holds
    // for reuse as in use (that cache fills over the first thousand flights, by +13 to +28 KB
    // per 100 flights; the sanitizer's count is exact and flat).
    static constexpr double RESIDENT_LIMIT = 256, HEAP_LIMIT = 64;
    bool growing() const;
    // One line per job and reading: its samples (resident in MB, heap in KB) and its slope.
    std::string describe() const;
};

// The trend of the samples the jobs took with the flights (FlightResult::job, job_flight,
// resident_kb, heap_kb). Jobs with fewer than three samples have no slope to judge.
MemoryTrend memoryTrend(const std::vector<std::vector<FlightResult>>& results, int every);
