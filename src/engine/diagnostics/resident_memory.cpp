#include "engine/diagnostics/resident_memory.hpp"

#include <unistd.h>

#include <fstream>

#include "engine/diagnostics/sanitized.hpp"
#if defined(AEROLANE_SANITIZED)
#include <sanitizer/lsan_interface.h>
// gcc ships no header for the allocator's interface; its runtime has the function all the same.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

long long residentKb() {
    long long pages_total = 0, pages_resident = 0;
    std::ifstream("/proc/self/statm") >> pages_total >> pages_resident;
    return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long long liveHeapKb() {
#if defined(AEROLANE_SANITIZED)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes() / 1024);
#elif defined(__GLIBC__)
    // Small blocks come from the arenas, large ones are mapped one by one.
    struct mallinfo2 info = mallinfo2();
    return static_cast<long long>((info.uordblks + info.hblkhd) / 1024);
#else
    return 0;
#endif
}

bool residentFollowsHeap() {
#if defined(AEROLANE_SANITIZED)
    return false;
#else
    return true;
#endif
}

void checkLeaksNow() {
#if defined(AEROLANE_SANITIZED)
    __lsan_do_leak_check();
#endif
}

// The least-squares slope of the samples from `first` on.
static double slopeFrom(const std::vector<double>& at, const std::vector<long long>& kb,
                        size_t first) {
    auto n = static_cast<double>(kb.size() - first);
    double mx = 0, my = 0;
    for (size_t i = first; i < kb.size(); ++i) {
        mx += at[i] / n;
        my += static_cast<double>(kb[i]) / n;
    }
    double sxy = 0, sxx = 0;
    for (size_t i = first; i < kb.size(); ++i) {
        sxy += (at[i] - mx) * (static_cast<double>(kb[i]) - my);
        sxx += (at[i] - mx) * (at[i] - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}

double slopeAfterWarmUp(const std::vector<double>& at, const std::vector<long long>& kb) {
    if (kb.size() < 3 || at.size() != kb.size()) return 0;
    return slopeFrom(at, kb, 1);
}

double slopeOfLaterHalf(const std::vector<double>& at, const std::vector<long long>& kb) {
    if (kb.size() < 6 || at.size() != kb.size()) return 0;
    return slopeFrom(at, kb, kb.size() / 2);
}
