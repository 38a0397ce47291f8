#include "autopilot_memory.hpp"

#include <cstdio>
#include <map>

#include "engine/diagnostics/resident_memory.hpp"

namespace {

bool grows(const MemoryTrend::Series& s) {
    return s.judged && s.kb.size() >= 3 && s.slope > s.limit;
}

}  // namespace

MemoryTrend memoryTrend(const std::vector<std::vector<FlightResult>>& results, int every) {
    std::map<int, std::map<int, const FlightResult*>> by_job;  // job -> its flight count
    for (auto& list : results)
        for (auto& f : list)
            if (f.job_flight % every == 0) by_job[f.job][f.job_flight] = &f;
    MemoryTrend trend;
    for (auto& [job, samples] : by_job) {
        MemoryTrend::Job j;
        bool heap_known = true;
        for (auto& [flights, f] : samples) {
            j.flights.push_back(static_cast<double>(flights));
            j.resident.kb.push_back(f->resident_kb);
            j.heap.kb.push_back(f->heap_kb);
            heap_known = heap_known && f->heap_kb > 0;
        }
        j.resident.slope = 100 * slopeAfterWarmUp(j.flights, j.resident.kb);
        j.heap.slope = 100 * slopeAfterWarmUp(j.flights, j.heap.kb);
        j.resident.judged = residentFollowsHeap();
        j.heap.judged = heap_known;
        j.resident.limit = MemoryTrend::RESIDENT_LIMIT;
        j.heap.limit = MemoryTrend::HEAP_LIMIT;
        trend.jobs.push_back(std::move(j));
    }
    return trend;
}

bool MemoryTrend::growing() const {
    for (const Job& j : jobs)
        if (grows(j.resident) || grows(j.heap)) return true;
    return false;
}

std::string MemoryTrend::describe() const {
    std::string out;
    char text[128];
    // The resident memory is hundreds of MB under the sanitizer; the heap, a few hundred KB.
    auto line = [&](const char* what, size_t job, const Job& j, const Series& s, bool in_mb) {
        std::snprintf(text, sizeof text, "%s of job %zu after every %.0f flights (%s):", what, job,
                      j.flights.empty() ? 0.0 : j.flights[0], in_mb ? "MB" : "KB");
        out += text;
        for (long long kb : s.kb) {
            if (in_mb)
                std::snprintf(text, sizeof text, " %.1f", static_cast<double>(kb) / 1024);
            else
                std::snprintf(text, sizeof text, " %lld", kb);
            out += text;
        }
        if (s.kb.size() < 3)
            out += "; too few samples for a trend";
        else {
            std::snprintf(text, sizeof text, "; after the first: %+.0f KB per 100 flights",
                          s.slope);
            out += text;
        }
        out += s.judged ? "\n" : " (not judged)\n";
    };
    for (size_t i = 0; i < jobs.size(); ++i) {
        line("resident memory", i, jobs[i], jobs[i].resident, true);
        line("live heap", i, jobs[i], jobs[i].heap, false);
    }
    return out;
}
