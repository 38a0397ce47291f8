#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "autopilot.hpp"
#include "engine/diagnostics/resident_memory.hpp"

using json = nlohmann::json;

namespace {

json toJson(const FlightResult& r) {
    return {{"index", r.index},    {"distance", r.distance},     {"gold", r.gold},
            {"boxes", r.boxes},    {"seconds", r.seconds},       {"hits", r.hits},
            {"death", r.death},    {"timed_out", r.timed_out},   {"broken", r.broken},
            {"job", r.job},        {"job_flight", r.job_flight}, {"resident_kb", r.resident_kb},
            {"heap_kb", r.heap_kb}};
}

FlightResult fromJson(const json& j) {
    FlightResult r;
    r.index = j["index"];
    r.distance = j["distance"];
    r.gold = j["gold"];
    r.boxes = j["boxes"];
    r.seconds = j["seconds"];
    r.hits = j["hits"].get<std::map<std::string, int>>();
    r.death = j["death"];
    r.timed_out = j["timed_out"];
    r.broken = j["broken"].get<std::vector<std::string>>();
    r.job = j["job"];
    r.job_flight = j["job_flight"];
    r.resident_kb = j["resident_kb"];
    r.heap_kb = j["heap_kb"];
    return r;
}

// One file per flight, named for its configuration and its index.
std::string replayPath(const AutopilotOptions& options, size_t config, int index) {
    if (options.replays_dir.empty()) return {};
    char name[64];
    std::snprintf(name, sizeof name, "config%zu-flight%04d.replay", config, index);
    return (std::filesystem::path(options.replays_dir) / name).string();
}

void progressBar(size_t done, size_t total) {
    const int width = 40;
    int filled = total ? int(width * done / total) : width;
    std::fprintf(stderr, "\r[%s%s] %zu/%zu flights", std::string(filled, '#').c_str(),
                 std::string(width - filled, '.').c_str(), done, total);
    if (done == total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

}  // namespace

// Each job is a process of its own, because the game's state is static. A job plays every
// jobs-th flight and writes one JSON line per flight into its pipe.
std::vector<std::vector<FlightResult>> runAutopilot(const std::vector<PilotConfig>& configs,
                                                    const AutopilotOptions& options) {
    struct Task {
        size_t config;
        int index;
    };
    std::vector<Task> tasks;
    for (size_t c = 0; c < configs.size(); ++c)
        for (int i = 0; i < options.flights; ++i) tasks.push_back({c, i});
    int jobs =
        options.jobs > 0 ? options.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
    jobs = std::max(1, std::min<int>(jobs, int(tasks.size())));

    if (!options.replays_dir.empty()) std::filesystem::create_directories(options.replays_dir);
    std::vector<std::vector<FlightResult>> results(configs.size());
    std::vector<FILE*> pipes;
    std::vector<pid_t> children;
    // Jobs already started are stopped, so that none plays on with nobody reading it.
    auto cannotStart = [&](int job, int error) {
        std::string why = std::strerror(error);
        for (FILE* f : pipes) std::fclose(f);
        for (pid_t pid : children) kill(pid, SIGKILL);
        for (pid_t pid : children) waitpid(pid, nullptr, 0);
        return std::runtime_error("cannot start job " + std::to_string(job + 1) + " of " +
                                  std::to_string(jobs) + ": " + why +
                                  " (fewer --jobs, or a higher limit: ulimit -n, ulimit -u)");
    };
    for (int j = 0; j < jobs; ++j) {
        int fd[2];
        if (pipe(fd) != 0) throw cannotStart(j, errno);
        pid_t pid = fork();
        if (pid < 0) {
            int error = errno;
            close(fd[0]);
            close(fd[1]);
            throw cannotStart(j, error);
        }
        if (pid == 0) {
            close(fd[0]);
            FILE* out = fdopen(fd[1], "w");
            int flown = 0;
            for (size_t t = j; t < tasks.size(); t += jobs) {
                FlightResult r = flyOnce(configs[tasks[t].config], options, tasks[t].index,
                                         replayPath(options, tasks[t].config, tasks[t].index));
                r.job = j;
                r.job_flight = ++flown;
                r.resident_kb = residentKb();
                r.heap_kb = liveHeapKb();
                json line = toJson(r);
                line["config"] = tasks[t].config;
                std::fprintf(out, "%s\n", line.dump().c_str());
                std::fflush(out);
            }
            std::fclose(out);
            // _exit: the job does none of the parent's exit work (the stdio buffers it inherited,
            // the statics' destructors). That skips the sanitizer's leak check at exit too, so
            // the check runs here, and a leak fails the job.
            checkLeaksNow();
            _exit(0);
        }
        close(fd[1]);
        pipes.push_back(fdopen(fd[0], "r"));
        children.push_back(pid);
    }
    size_t done = 0;
    if (options.progress) progressBar(0, tasks.size());
    // Whichever job has a finished flight is read first, so the progress bar moves steadily.
    std::vector<pollfd> fds;
    for (FILE* f : pipes) fds.push_back({fileno(f), POLLIN, 0});
    size_t still_open = pipes.size();
    char buf[1 << 16];
    while (still_open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        for (size_t p = 0; p < pipes.size(); ++p) {
            if (fds[p].fd < 0 || !(fds[p].revents & (POLLIN | POLLHUP))) continue;
            if (!std::fgets(buf, sizeof buf, pipes[p])) {
                fds[p].fd = -1;
                --still_open;
                std::fclose(pipes[p]);
                continue;
            }
            json line = json::parse(buf);
            results[line["config"].get<size_t>()].push_back(fromJson(line));
            if (options.progress) progressBar(++done, tasks.size());
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status))
            throw std::runtime_error(std::string("a job was ended by ") +
                                     strsignal(WTERMSIG(status)));
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("a job failed with exit status " +
                                     std::to_string(WEXITSTATUS(status)) +
                                     " (its report is above: a fault or a leak)");
    }
    for (auto& list : results)
        std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.index < b.index; });
    return results;
}
