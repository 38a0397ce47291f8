#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads the app's files. Requests complete on a later frame, never inside the call, so a loader
// written against it also works where reading is truly asynchronous (the browser).
class Files {
  public:
    using Done = std::function<void(const std::string& text, bool ok)>;

    // Reads take regular files only (a pipe would hang, a device never end) of at most this many
    // bytes; past their limit they fail.
    static constexpr size_t NO_LIMIT = SIZE_MAX;

    // "file://" prefixes are accepted and stripped.
    void request(const std::string& address, Done done, size_t max_bytes = NO_LIMIT);
    // Completes the requests made before this frame; called by the loop at the frame's start.
    void update();
    size_t pending() const { return requests_.size(); }

    // Immediate read, for the catalogs needed before the first frame.
    static std::optional<std::string> readNow(const std::string& address,
                                              size_t max_bytes = NO_LIMIT);
    // Why a read of the address fails, for a message: "the file is missing", "it is a pipe, not
    // a file", "it is larger than N bytes"; empty when it would not.
    static std::string whyUnreadable(const std::string& address, size_t max_bytes = NO_LIMIT);
    // "a folder", "a device", "a pipe", "a socket": what a path holds that is not a file.
    static const char* kindName(std::filesystem::file_type type);
    // The folder of the running executable, links resolved; empty where the system cannot tell
    // (no /proc, as in the browser).
    static std::string executableDir();

  private:
    struct Request {
        std::string address;
        Done done;
        long long frame;
        size_t max_bytes;
    };
    std::vector<Request> requests_;
    long long frame_ = 0;
};
