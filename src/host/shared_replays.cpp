#include "host/shared_replays.hpp"

#include <cstdio>
#include <filesystem>

#include "engine/platform/clock.hpp"

namespace fs = std::filesystem;

std::string sharedReplayName(const Replay& flight) {
    Clock c;
    c.setUnixSeconds(flight.clock);
    LocalDateTime day = c.local();
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.year, day.month, day.day);
    return "aerolane-plane" + std::to_string(flight.plane + 1) + "-" +
           std::to_string(flight.distance) + "m-" + date + ".replay";
}

std::optional<std::string> sharedReplayFolder(const std::string& store) {
    if (store.empty() || store == ":memory:") return std::nullopt;
    fs::path folder = fs::path(store).parent_path();
    return (folder.empty() ? fs::path(".") : folder).string();
}

std::optional<std::string> newestReplayIn(const std::string& folder) {
    std::optional<fs::path> newest;
    fs::file_time_type newest_time;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error)) {
        if (e.path().extension() != ".replay" || !e.is_regular_file(error)) continue;
        fs::file_time_type t = e.last_write_time(error);
        if (error) continue;
        if (!newest || t > newest_time) {
            newest = e.path();
            newest_time = t;
        }
    }
    if (!newest) return std::nullopt;
    return newest->string();
}
