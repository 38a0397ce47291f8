#include "autopilot_memory.hpp"

#include <cstdio>
#include <map>

#include "engine/resident_memory.hpp"

MemoryTrend memoryTrend(const std::vector<std::vector<FlightResult>>& results, int every) {
    std::map<int, std::map<int, long long>> by_job;  // job -> its flight count -> KB
    for (auto& list : results)
        for (auto& f : list)
            if (f.job_flight % every == 0) by_job[f.job][f.job_flight] = f.resident_kb;
    MemoryTrend trend;
    for (auto& [job, samples] : by_job) {
        MemoryTrend::Job j;
        for (auto& [flights, kb] : samples) {
            j.flights.push_back(static_cast<double>(flights));
            j.kb.push_back(kb);
        }
        j.slope = 100 * slopeAfterWarmUp(j.flights, j.kb);
        trend.jobs.push_back(std::move(j));
    }
    return trend;
}

bool MemoryTrend::growing() const {
    for (const Job& j : jobs)
        if (j.kb.size() >= 3 && j.slope > LIMIT) return true;
    return false;
}

std::string MemoryTrend::describe() const {
    std::string out;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const Job& j = jobs[i];
        char line[96];
        std::snprintf(line, sizeof line, "memory of job %zu after every %.0f flights (MB):", i,
                      j.flights.empty() ? 0.0 : j.flights[0]);
        out += line;
        for (long long kb : j.kb) {
            std::snprintf(line, sizeof line, " %.1f", static_cast<double>(kb) / 1024);
            out += line;
        }
        if (j.kb.size() >= 3)
            std::snprintf(line, sizeof line, "; after the first: %+.0f KB per 100 flights\n",
                          j.slope);
        else
            std::snprintf(line, sizeof line, "; too few samples for a trend\n");
        out += line;
    }
    return out;
}
