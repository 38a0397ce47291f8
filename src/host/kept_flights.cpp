#include "host/kept_flights.hpp"

#include <filesystem>
#include <iostream>

#include "game/goals/challenge.hpp"

namespace fs = std::filesystem;

KeptFlights::KeptFlights(const std::string& store, std::function<void()> on_written)
    : dir_(store == ":memory:" ? "" : store + ".replays"),
      on_written_(std::move(on_written)),
      recorder_([this](Replay&& flight) { keep(std::move(flight)); }) {}

std::string KeptFlights::bestPath(int plane) const {
    return (fs::path(dir_) / ("best" + std::to_string(plane) + ".replay")).string();
}

// A kept file's flight; none when there is none or it cannot be read.
static std::optional<Replay> readKept(const std::string& dir, const std::string& path) {
    if (dir.empty() || !fs::exists(path)) return std::nullopt;
    try {
        return readReplayFile(path);
    } catch (const ReplayError& e) {
        std::cerr << "aerolane: " << path << ": " << e.what() << "\n";
        return std::nullopt;
    }
}

std::optional<Replay> KeptFlights::best(int plane) const {
    return readKept(dir_, bestPath(plane));
}

std::optional<Replay> KeptFlights::challenge() const {
    return readKept(dir_, challengePath());
}

std::string KeptFlights::challengePath() const {
    return (fs::path(dir_) / "challenge.replay").string();
}

// Writes a kept file; a failure is told and the flight stays there to watch again.
void KeptFlights::write(const std::string& path, const Replay& flight, const char* what) {
    try {
        fs::create_directories(dir_);
        writeReplayFile(path, flight);
        if (on_written_) on_written_();
    } catch (const fs::filesystem_error& e) {
        std::cerr << "aerolane: the " << what << " cannot be kept: " << e.what() << "\n";
    } catch (const ReplayError& e) {
        std::cerr << "aerolane: the " << what << " cannot be kept: " << e.what() << "\n";
    }
}

void KeptFlights::keep(Replay&& flight) {
    if (!dir_.empty()) {
        if (challenge::lastResultsWereChallenge()) {
            // Each of the day's challenge flights replaces the last.
            write(challengePath(), flight, "challenge flight");
        } else {
            std::optional<Replay> kept = best(flight.plane);
            if (!kept || flight.distance > kept->distance)
                write(bestPath(flight.plane), flight, "best flight");
        }
    }
    last_ = std::move(flight);
}
