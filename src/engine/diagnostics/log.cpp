#include "engine/diagnostics/log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

Log::Log() {
    logger_ = spdlog::get("aerolane");
    if (!logger_) logger_ = spdlog::stderr_color_mt("aerolane");
    logger_->set_pattern("[%H:%M:%S.%e] [%l] %v");
}

void Log::keep(const std::string& line) {
    if (!keeping_) return;
    // Bounded, for a reader that stops taking them.
    if (kept_.size() >= 10000) kept_.erase(kept_.begin(), kept_.begin() + 5000);
    kept_.push_back(line);
}

void Log::info(const std::string& line) {
    logger_->info(line);
    keep(line);
}

void Log::warn(const std::string& line) {
    logger_->warn(line);
    count(line);
}

void Log::error(const std::string& line) {
    logger_->error(line);
    count(line);
}

void Log::count(const std::string& line) {
    ++warning_count_;
    if (first_warnings_.size() < FIRST_WARNINGS) first_warnings_.push_back(line);
    keep(line);
}

std::vector<std::string> Log::take() {
    std::vector<std::string> out;
    out.swap(kept_);
    return out;
}

void Log::setConsoleLevelWarn() {
    logger_->set_level(spdlog::level::warn);
}
