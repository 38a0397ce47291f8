// The automation line parser and dispatcher on hostile scripts. An input is a script, one
// request a line, played on a new game with an in-memory store as `aerolane-sim script` plays
// it: every line that is not blank gets one answer, an object whose "ok" is true or false, that
// can be written as one line of text, and the session goes on to the next line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "automation/sim_session.hpp"
#include "quiet_log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietGameLog();
    std::string_view script(reinterpret_cast<const char*>(data), size);
    HostOptions options;
    options.clock = LocalDateTime{2024, 5, 1, 12, 0, 0};
    SimSession session(options);
    size_t start = 0;
    while (start < script.size()) {
        size_t end = std::min(script.find('\n', start), script.size());
        std::string line(script.substr(start, end - start));
        start = end + 1;
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string answer = answerLine(session.handle(line));
        auto parsed = nlohmann::json::parse(answer);
        if (answer.find('\n') != std::string::npos || !parsed.is_object() ||
            !parsed.contains("ok") || !parsed["ok"].is_boolean()) {
            std::fprintf(stderr, "not an answer line: %s\n", answer.c_str());
            std::abort();
        }
    }
    return 0;
}
