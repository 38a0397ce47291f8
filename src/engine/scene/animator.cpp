#include "engine/scene/animator.hpp"

#include <stdexcept>

#include "engine/core/tsv.hpp"
#include "engine/loop/engine.hpp"

std::string ClipCatalog::parse(const std::string& text) {
    return parseTsv(text, false, [this](const std::vector<std::string>& f) -> std::string {
        if (f.size() < 3) return "expected name, seconds and loops";
        try {
            add(f[0], std::stof(f[1]), f[2] == "1");
        } catch (const std::logic_error&) {  // stof: not a number, or out of range
            return "bad seconds '" + f[1] + "'";
        }
        return {};
    });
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
