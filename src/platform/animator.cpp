#include "animator.hpp"

#include <sstream>

#include "engine.hpp"

std::string ClipCatalog::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, seconds, loops;
        if (!std::getline(fields, name, '\t') || !std::getline(fields, seconds, '\t') ||
            !std::getline(fields, loops, '\t')) {
            return "line " + std::to_string(number) + ": expected name, seconds and loops";
        }
        try {
            add(name, std::stof(seconds), loops == "1");
        } catch (const std::exception&) {
            return "line " + std::to_string(number) + ": bad seconds '" + seconds + "'";
        }
    }
    return {};
}

void ClipCatalog::add(const std::string& name, float seconds, bool loops) {
    clips_[name] = Clip{seconds, loops};
}

std::optional<float> ClipCatalog::duration(const std::string& name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return std::nullopt;
    return it->second.seconds;
}

bool ClipCatalog::loopsByDefault(const std::string& name) const {
    auto it = clips_.find(name);
    return it != clips_.end() && it->second.loops;
}

void Animator::play(const std::string& name, bool looping) {
    clip = name;
    time = 0;
    loop = looping;
    playing = true;
    duration = Engine::get().clips.duration(name).value_or(0.f);
}

void Animator::playDefault(const std::string& name) {
    play(name, Engine::get().clips.loopsByDefault(name));
}
