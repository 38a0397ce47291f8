#pragma once

#include <memory>
#include <string>
#include <vector>

namespace spdlog {
class logger;
}

// The debug log (spdlog on standard error). Lines are also kept until taken, so that the
// automation CLI can report them.
class Log {
  public:
    Log();
    void info(const std::string& line);
    void warn(const std::string& line);
    void error(const std::string& line);
    // Lines logged since the last call, oldest first.
    std::vector<std::string> take();
    // Quiet the console (automation writes its own answers on standard output).
    void setConsoleLevelWarn();

  private:
    void keep(const std::string& line);
    std::shared_ptr<spdlog::logger> logger_;
    std::vector<std::string> kept_;
};
