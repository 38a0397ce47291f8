#include "engine/resident_memory.hpp"

#include <unistd.h>

#include <fstream>

long long residentKb() {
    long long pages_total = 0, pages_resident = 0;
    std::ifstream("/proc/self/statm") >> pages_total >> pages_resident;
    return pages_resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double slopeAfterWarmUp(const std::vector<double>& at, const std::vector<long long>& kb) {
    if (kb.size() < 3 || at.size() != kb.size()) return 0;
    auto n = static_cast<double>(kb.size() - 1);
    double mx = 0, my = 0;
    for (size_t i = 1; i < kb.size(); ++i) {
        mx += at[i] / n;
        my += static_cast<double>(kb[i]) / n;
    }
    double sxy = 0, sxx = 0;
    for (size_t i = 1; i < kb.size(); ++i) {
        sxy += (at[i] - mx) * (static_cast<double>(kb[i]) - my);
        sxx += (at[i] - mx) * (at[i] - mx);
    }
    return sxx > 0 ? sxy / sxx : 0;
}
