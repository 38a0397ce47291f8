#include "engine/platform/files.hpp"

#include <filesystem>
#include <fstream>

#include "engine/loop/engine.hpp"

static std::string stripScheme(const std::string& address) {
    const std::string scheme = "file://";
    return address.rfind(scheme, 0) == 0 ? address.substr(scheme.size()) : address;
}

std::optional<std::string> Files::readNow(const std::string& address, size_t max_bytes) {
    std::string path = stripScheme(address);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // Whole blocks at a time: streaming the file buffer into a string stream goes character by
    // character, which in the browser made reading the sprites take over a second.
    std::string text;
    char block[1 << 14];
    while (in.read(block, sizeof block), in.gcount() > 0) {
        text.append(block, static_cast<size_t>(in.gcount()));
        // A file that grew past its limit since it was looked at.
        if (text.size() > max_bytes) return std::nullopt;
    }
    return text;
}

const char* Files::kindName(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory:
            return "a folder";
        case std::filesystem::file_type::character:
        case std::filesystem::file_type::block:
            return "a device";
        case std::filesystem::file_type::fifo:
            return "a pipe";
        case std::filesystem::file_type::socket:
            return "a socket";
        default:
            return "not a regular file";
    }
}

std::string Files::whyUnreadable(const std::string& address, size_t max_bytes) {
    std::string path = stripScheme(address);
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return "the file is missing";
    if (ec) return "the file cannot be examined: " + ec.message();
    if (status.type() != std::filesystem::file_type::regular)
        return std::string("it is ") + kindName(status.type()) + ", not a file";
    auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > max_bytes) return "it is larger than " + std::to_string(max_bytes) + " bytes";
    if (readNow(address, max_bytes)) return {};
    return "the file could not be read";
}

std::string Files::executableDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : exe.parent_path().string();
}

void Files::request(const std::string& address, Done done, size_t max_bytes) {
    requests_.push_back({address, std::move(done), frame_, max_bytes});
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
        auto text = readNow(r.address, r.max_bytes);
        Engine::get().dispatch([&] { r.done(text.value_or(std::string{}), text.has_value()); });
    }
}
