#pragma once

#include <memory>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

// The debug log (spdlog on standard error), at information, warning and error level. Warnings
// and errors are always counted and the first few kept, so that the tests and the soak can fail on
// one nobody expected. Every line is kept until taken only for a reader that asks (the automation's
// "log" request): elsewhere nobody takes them, and a long game would pile them up.
class Log {
  public:
    // Warnings remembered word for word; later ones are only counted.
    static constexpr size_t FIRST_WARNINGS = 20;

    Log();
    void info(const std::string& line);
    void warn(const std::string& line);
    // What the game could not do for the player (a save that failed); counted as a warning.
    void error(const std::string& line);

    // From now on every line is kept until taken.
    void keepLines() { keeping_ = true; }
    // Lines logged since the last call, oldest first; none unless lines are kept.
    std::vector<std::string> take();

    // Warnings so far, and the first FIRST_WARNINGS of them.
    long long warningCount() const { return warning_count_; }
    const std::vector<std::string>& firstWarnings() const { return first_warnings_; }

    // Quiet the console (automation writes its own answers on standard output).
    void setConsoleLevelWarn();

  private:
    void keep(const std::string& line);
    void count(const std::string& line);
    std::shared_ptr<spdlog::logger> logger_;
    bool keeping_ = false;
    std::vector<std::string> kept_;
    long long warning_count_ = 0;
    std::vector<std::string> first_warnings_;
};
