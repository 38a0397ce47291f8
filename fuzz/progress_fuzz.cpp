// The progress file reader on hostile files: whatever the bytes, it gives the file's keys or a
// reason, without a fault, a leak or a deep recursion; keys it gives replace an in-memory store.
#include <cstdint>
#include <string>

#include "engine/store/prefs.hpp"
#include "game/core/progress_file.hpp"
#include "quiet_log.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietGameLog();
    ProgressFile read =
        parseProgress("fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    if (read.error.empty() == read.values.empty() && !read.values.empty()) __builtin_trap();
    if (!read.error.empty()) return 0;
    Prefs prefs;
    prefs.open(":memory:");
    if (!prefs.replaceAll(read.values).empty() || prefs.all() != read.values) __builtin_trap();
    return 0;
}
