#pragma once

// The command-line options every front end takes for the game it hosts, so that the desktop,
// the browser page and aerolane-sim read them alike. Only the apps include this (it brings in
// CLI11).
#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/clock.hpp"

namespace game_options {

// --store FILE: the save file (SQLite), or :memory:.
inline CLI::Option* store(CLI::App& cli, std::string& path) {
    return cli.add_option("--store", path, "save file (SQLite), or :memory:");
}

// --seed N: the random engine's seed, a whole number that fits in 32 bits.
inline CLI::Option* seed(CLI::App& cli, unsigned& seed) {
    auto parse = [](const std::string& text, unsigned& out) {
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, out);
        return error == std::errc() && stop == end;
    };
    return cli
        .add_option_function<std::string>(
            "--seed", [&seed, parse](const std::string& text) { parse(text, seed); },
            "seed of the random engine")
        ->check(
            [parse](const std::string& text) {
                unsigned v = 0;
                return parse(text, v) ? ""
                                      : "the seed must be a whole number from 0 to 4294967295, "
                                        "not \"" +
                                            text + "\"";
            },
            "SEED");
}

// --clock "YYYY-MM-DD HH:MM:SS": the device's local date and time at start.
inline CLI::Option* clock(CLI::App& cli, std::optional<LocalDateTime>& clock) {
    return cli
        .add_option_function<std::string>(
            "--clock",
            [&clock](const std::string& text) {
                LocalDateTime t;
                Clock::parseLocal(text, t);
                clock = t;
            },
            "local date and time at start, \"YYYY-MM-DD HH:MM:SS\"")
        ->check(
            [](const std::string& text) {
                LocalDateTime t;
                return Clock::parseLocal(text, t)
                           ? ""
                           : "takes " + Clock::localFormat() + ", not \"" + text + "\"";
            },
            "LOCAL TIME");
}

// Seconds from 1 to `most`; "nan" and words are refused too.
inline CLI::Validator seconds(double most) {
    return CLI::Validator(
        [most](std::string& text) -> std::string {
            char* end = nullptr;
            double s = std::strtod(text.c_str(), &end);
            bool number = end != text.c_str() && *end == '\0';
            return number && s >= 1 && s <= most
                       ? ""
                       : "takes seconds from 1 to " + std::to_string(std::lround(most));
        },
        "SECONDS");
}

}  // namespace game_options
