#include "host/kept_flights.hpp"

#include <filesystem>
#include <iostream>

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

void KeptFlights::keep(Replay&& flight) {
    if (!dir_.empty()) {
        std::optional<Replay> kept = best(flight.plane);
        if (!kept || flight.distance > kept->distance) {
            try {
                fs::create_directories(dir_);
                writeReplayFile(bestPath(flight.plane), flight);
                if (on_written_) on_written_();
            } catch (const fs::filesystem_error& e) {
                // The flight is still there to watch again; only the kept best is not updated.
                std::cerr << "aerolane: the best flight cannot be kept: " << e.what() << "\n";
            } catch (const ReplayError& e) {
                std::cerr << "aerolane: the best flight cannot be kept: " << e.what() << "\n";
            }
        }
    }
    last_ = std::move(flight);
}
