// The store reader on hostile files. An input's first byte says where its other bytes go: even,
// the store itself; odd, the backup beside a store that cannot be read. Whatever the bytes, the
// store opens (moved aside, restored, or fresh) or is refused with StoreRefused, reads every key
// it holds, takes an event's writes and closes.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/store/prefs.hpp"
#include "quiet_log.hpp"

namespace fs = std::filesystem;

namespace {

// One folder for the whole run, emptied after each input: a store leaves its WAL, backups and
// moved-aside copies beside it. In memory where the system has a memory file system: the
// store syncs at every commit, and a disk would set the pace.
const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("aerolane-store-fuzz-" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void writeFile(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quietGameLog();
    if (size == 0) return -1;
    fs::path store = folder() / "store.db";
    if (data[0] % 2 == 0) {
        writeFile(store, data + 1, size - 1);
    } else {
        static const uint8_t unreadable[] = "not a database";
        writeFile(store, unreadable, sizeof unreadable);
        writeFile(folder() / "store.db.backup", data + 1, size - 1);
    }
    {
        Prefs prefs;
        try {
            prefs.open(store.string());
        } catch (const StoreRefused&) {
            fs::remove_all(folder());
            fs::create_directories(folder());
            return 0;
        }
        long long sum = 0;
        for (auto& [key, value] : prefs.all()) {
            sum += prefs.getInt(key, 0);
            sum += static_cast<long long>(prefs.getString(key, "").size());
        }
        prefs.beginEvent();
        prefs.setInt("total_gold", static_cast<int>(sum % 1000));
        prefs.setString("fuzz", "after");
        prefs.endEvent();
        prefs.close();
    }
    fs::remove_all(folder());
    fs::create_directories(folder());
    return 0;
}
