#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Reads the app's files. Requests complete on a later frame, never inside the call, so a loader
// written against it also works where reading is truly asynchronous (the browser).
class Files {
  public:
    using Done = std::function<void(const std::string& text, bool ok)>;

    // "file://" prefixes are accepted and stripped.
    void request(const std::string& address, Done done);
    // Completes the requests made before this frame; called by the loop at the frame's start.
    void update();
    size_t pending() const { return requests_.size(); }

    // Immediate read, for the catalogs needed before the first frame.
    static std::optional<std::string> readNow(const std::string& address);
    // The folder of the running executable, links resolved; empty where the system cannot tell
    // (no /proc, as in the browser).
    static std::string executableDir();

  private:
    struct Request {
        std::string address;
        Done done;
        long long frame;
    };
    std::vector<Request> requests_;
    long long frame_ = 0;
};
