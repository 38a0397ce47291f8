#pragma once

#include <vector>

// The soaks' memory readings: how much of the process is resident, how much of its heap is in
// use, and whether either keeps growing.

// The process's resident memory now, in KB (0 where the system does not say).
long long residentKb();

// The heap blocks allocated and not yet freed, in KB: what the program holds, whatever its
// allocator keeps from the system besides (0 where the allocator does not say).
long long liveHeapKb();

// Whether the resident memory follows what the program holds. Under the address sanitizer it
// does not: freed blocks wait in its quarantine, each size class keeps its own cache and shadow
// memory is mapped as addresses are first used, so the resident memory climbs for a long time
// while the live heap stays flat.
bool residentFollowsHeap();

// In the sanitizer build, looks for leaked blocks now and, when there are any, prints them and
// ends the process with a failure, as the check at a normal exit would; a process that ends with
// _exit skips that check. Does nothing in other builds.
void checkLeaksNow();

// The least-squares slope of `kb` over `at`, in KB per unit of `at`, from the second sample on:
// the first is the warm-up (the allocator's arenas, the first flight's caches), after which a
// process that leaks keeps growing and one that does not stays flat. 0 with fewer than three
// samples.
double slopeAfterWarmUp(const std::vector<double>& at, const std::vector<long long>& kb);
// The same over the later half of the samples: a process that leaks keeps growing there too,
// while memory taken once by a first use, even midway (a sound first played, the allocator's
// heap stepping up once), leaves it flat. 0 with fewer than six samples.
double slopeOfLaterHalf(const std::vector<double>& at, const std::vector<long long>& kb);
