#pragma once

#include <vector>

// The soaks' memory readings: how much of the process is resident, and whether it keeps
// growing.

// The process's resident memory now, in KB (0 where the system does not say).
long long residentKb();

// The least-squares slope of `kb` over `at`, in KB per unit of `at`, from the second sample on:
// the first is the warm-up (the allocator's arenas, the first flight's caches), after which a
// process that leaks keeps growing and one that does not stays flat. 0 with fewer than three
// samples.
double slopeAfterWarmUp(const std::vector<double>& at, const std::vector<long long>& kb);
