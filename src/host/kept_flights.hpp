#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/flight_recorder.hpp"
#include "host/replay.hpp"

// The player's flights: every one recorded, the last kept to watch again, and the farthest of
// each plane and the last daily challenge kept in files beside the store (none for an in-memory
// store). A challenge flies a lent loadout, so it is never a plane's best.
class KeptFlights {
  public:
    // `on_written` runs after a kept file is written (the browser writes its files back).
    explicit KeptFlights(const std::string& store, std::function<void()> on_written = {});

    FlightRecorder& recorder() { return recorder_; }
    const std::optional<Replay>& last() const { return last_; }
    // The kept best flight of a plane; none when there is none or it cannot be read.
    std::optional<Replay> best(int plane) const;

    // The last daily challenge flown, kept to watch again ("challenge.replay").
    std::string challengePath() const;
    // That flight; none when there is none or it cannot be read.
    std::optional<Replay> challenge() const;

  private:
    void keep(Replay&& flight);
    void write(const std::string& path, const Replay& flight, const char* what);
    std::string bestPath(int plane) const;

    std::string dir_;
    std::function<void()> on_written_;
    FlightRecorder recorder_;
    std::optional<Replay> last_;
};
