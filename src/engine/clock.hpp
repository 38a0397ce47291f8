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

    static bool parseLocal(const std::string& text, LocalDateTime& out);

  private:
    Mode mode_;
    double virtual_unix_ = 0;
};
