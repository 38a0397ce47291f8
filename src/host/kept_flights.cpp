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

std::optional<Replay> KeptFlights::best(int plane) const {
    if (dir_.empty() || !fs::exists(bestPath(plane))) return std::nullopt;
    try {
        return readReplayFile(bestPath(plane));
    } catch (const ReplayError& e) {
        std::cerr << "aerolane: " << bestPath(plane) << ": " << e.what() << "\n";
        return std::nullopt;
    }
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
