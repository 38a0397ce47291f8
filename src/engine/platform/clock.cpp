#include "engine/platform/clock.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

static double systemUnix() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Clock::Clock(Mode mode) : mode_(mode), virtual_unix_(systemUnix()) {}

int64_t Clock::unixSeconds() const {
    double t = mode_ == Mode::System ? systemUnix() : virtual_unix_;
    return static_cast<int64_t>(std::floor(t));
}

LocalDateTime Clock::local() const {
    std::time_t t = static_cast<std::time_t>(unixSeconds());
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void Clock::setLocal(const LocalDateTime& l) {
    std::tm tm{};
    tm.tm_year = l.year - 1900;
    tm.tm_mon = l.month - 1;
    tm.tm_mday = l.day;
    tm.tm_hour = l.hour;
    tm.tm_min = l.minute;
    tm.tm_sec = l.second;
    tm.tm_isdst = -1;
    mode_ = Mode::Virtual;
    virtual_unix_ = static_cast<double>(std::mktime(&tm));
}

void Clock::advance(int64_t seconds) {
    if (mode_ == Mode::System) {
        virtual_unix_ = systemUnix();
        mode_ = Mode::Virtual;
    }
    virtual_unix_ += static_cast<double>(seconds);
}

void Clock::setUnixSeconds(int64_t seconds) {
    mode_ = Mode::Virtual;
    virtual_unix_ = static_cast<double>(seconds);
}

void Clock::tick(double real_seconds) {
    if (mode_ == Mode::Virtual) virtual_unix_ += real_seconds;
}

bool Clock::parseLocal(const std::string& text, LocalDateTime& out) {
    LocalDateTime t;
    char tail = 0;
    int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &t.year, &t.month, &t.day, &t.hour,
                        &t.minute, &t.second, &tail);
    if (n != 6) return false;
    if (t.year < FIRST_YEAR || t.year > LAST_YEAR || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > 31 || t.hour < 0 || t.hour > 23 || t.minute < 0 || t.minute > 59 || t.second < 0 ||
        t.second > 60)
        return false;
    out = t;
    return true;
}

std::string Clock::localFormat() {
    return "\"YYYY-MM-DD HH:MM:SS\", the year " + std::to_string(FIRST_YEAR) + " to " +
           std::to_string(LAST_YEAR);
}
