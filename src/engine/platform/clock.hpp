#pragma once

#include <cstdint>
#include <string>

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// The device's wall clock: Unix seconds and the local date and time in the process's time zone.
// The system clock follows the OS; a virtual clock (tests, automation) starts where it is set
// and advances with the frames that run.
class Clock {
  public:
    enum class Mode { System, Virtual };

    explicit Clock(Mode mode = Mode::Virtual);
    Mode mode() const { return mode_; }
    int64_t unixSeconds() const;
    LocalDateTime local() const;
    // Sets the local date and time (and so the Unix time); switches a system clock to virtual.
    void setLocal(const LocalDateTime& t);
    void advance(int64_t seconds);
    // Sets the Unix time to a whole second (a virtual clock from then on).
    void setUnixSeconds(int64_t seconds);
    // Called by the loop with each frame's real seconds.
    void tick(double real_seconds);

    // The years a clock may be set to: the game's day key and the calendar hold them all.
    static constexpr int FIRST_YEAR = 1900, LAST_YEAR = 9999;
    // Their first and last second in Unix seconds (UTC).
    static constexpr int64_t EARLIEST = -2208988800, LATEST = 253402300799;

    // "YYYY-MM-DD HH:MM:SS" with a year from FIRST_YEAR to LAST_YEAR.
    static bool parseLocal(const std::string& text, LocalDateTime& out);
    // What parseLocal takes, for an error message.
    static std::string localFormat();

  private:
    Mode mode_;
    double virtual_unix_ = 0;
};
