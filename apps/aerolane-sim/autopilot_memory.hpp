#pragma once

#include <string>
#include <vector>

#include "autopilot.hpp"

// The soak's memory check. Each job is one process flying flight after flight; its resident
// memory is sampled after every `every` flights it flies, and judged after the first sample
// (engine/resident_memory.hpp).
struct MemoryTrend {
    struct Job {
        std::vector<double> flights;  // the samples: flights flown so far, resident KB
        std::vector<long long> kb;
        double slope = 0;  // KB per 100 flights after the warm-up
    };
    std::vector<Job> jobs;
    // Growth beyond this many KB per 100 flights fails the soak: a leak of a few KB a flight
    // (a sound list that nothing empties grows by more than that) shows within a few hundred.
    static constexpr double LIMIT = 256;
    bool growing() const;
    // One line per job: its samples in MB and its slope.
    std::string describe() const;
};

// The trend of the samples the jobs took with the flights (FlightResult::job, job_flight,
// resident_kb). Jobs with fewer than three samples have no slope to judge.
MemoryTrend memoryTrend(const std::vector<std::vector<FlightResult>>& results, int every);
