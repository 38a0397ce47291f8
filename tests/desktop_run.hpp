#pragma once

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#ifdef AEROLANE_DESKTOP_PATH

// Runs the desktop build on a script under SDL's dummy video and audio drivers: one answer per
// line it printed (a line that is not JSON reads as a discarded value). Standard error goes to
// `errors`.
inline std::vector<nlohmann::json> runDesktop(const std::filesystem::path& script,
                                              const std::filesystem::path& errors = "/dev/null") {
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                      AEROLANE_DESKTOP_PATH + "' --store :memory: --script '" + script.string() +
                      "' 2>'" + errors.string() + "'";
    std::vector<nlohmann::json> answers;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return answers;
    std::string line;
    for (int c; (c = fgetc(p)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
        line.clear();
    }
    pclose(p);
    return answers;
}

#endif
