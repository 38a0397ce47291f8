#pragma once

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

// The states of the screens tour (tools/screen_states.json), each with the requests that reach
// it from a fresh start: those of the state it comes after, then its own.
struct TourState {
    std::string name;
    nlohmann::json requests;
};

inline std::vector<TourState> tourStates(const std::string& path = AEROLANE_SCREEN_STATES) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    nlohmann::json listed = nlohmann::json::parse(in)["states"];
    std::map<std::string, const nlohmann::json*> by_name;
    for (const auto& s : listed) by_name[s["name"].get<std::string>()] = &s;
    std::vector<TourState> out;
    for (const auto& s : listed) {
        std::vector<const nlohmann::json*> chain{&s};
        while (chain.back()->contains("after")) {
            auto it = by_name.find((*chain.back())["after"].get<std::string>());
            if (it == by_name.end() || chain.size() > by_name.size())
                throw std::runtime_error(path + ": " + s["name"].get<std::string>() +
                                         " comes after an unknown state or a loop");
            chain.push_back(it->second);
        }
        TourState state{s["name"].get<std::string>(), nlohmann::json::array()};
        for (auto c = chain.rbegin(); c != chain.rend(); ++c)
            for (const auto& r : (**c)["requests"]) state.requests.push_back(r);
        out.push_back(std::move(state));
    }
    return out;
}
