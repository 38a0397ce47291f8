#include "engine/files.hpp"

#include <filesystem>
#include <fstream>

#include "engine/engine.hpp"

static std::string stripScheme(const std::string& address) {
    const std::string scheme = "file://";
    return address.rfind(scheme, 0) == 0 ? address.substr(scheme.size()) : address;
}

std::optional<std::string> Files::readNow(const std::string& address) {
    std::ifstream in(stripScheme(address), std::ios::binary);
    if (!in) return std::nullopt;
    // Whole blocks at a time: streaming the file buffer into a string stream goes character by
    // character, which in the browser made reading the sprites take over a second.
    std::string text;
    char block[1 << 14];
    while (in.read(block, sizeof block), in.gcount() > 0)
        text.append(block, static_cast<size_t>(in.gcount()));
    return text;
}

std::string Files::executableDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : exe.parent_path().string();
}

void Files::request(const std::string& address, Done done) {
    requests_.push_back({address, std::move(done), frame_});
}

void Files::update() {
    ++frame_;
    std::vector<Request> due;
    for (auto it = requests_.begin(); it != requests_.end();) {
        if (it->frame < frame_) {
            due.push_back(std::move(*it));
            it = requests_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& r : due) {
        auto text = readNow(r.address);
        Engine::get().dispatch([&] { r.done(text.value_or(std::string{}), text.has_value()); });
    }
}
