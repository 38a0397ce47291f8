#include "engine/store/store_file.hpp"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/platform/files.hpp"

namespace fs = std::filesystem;

namespace store_file {

void checkPlace(const std::string& path) {
    if (path.empty())
        throw StoreRefused("no store file was given (an empty path); give a file, or :memory:");
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::regular) return;
    if (st.type() != fs::file_type::not_found) {
        if (ec) throw StoreRefused("the store " + path + " cannot be examined: " + ec.message());
        throw StoreRefused("the store " + path + " is " + Files::kindName(st.type()) +
                           ", not a store file; nothing was changed");
    }
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return;
    fs::create_directories(folder, ec);
    if (ec)
        throw StoreRefused("the folder of the store " + path + " cannot be made: " + ec.message());
}

static bool taken(const std::string& name) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(name, ec))) return true;
    for (const char* suffix : COMPANIONS)
        if (fs::exists(fs::symlink_status(name + suffix, ec))) return true;
    return false;
}

// A hard link fails when the new name exists, so no other file can be overwritten even by a
// race; where the file system has no links, a rename to a name just seen free does the same.
// With `keep`, a linked file also stays under its old name.
static std::error_code moveWithoutOverwrite(const std::string& from, const std::string& to,
                                            bool keep = false) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (!ec) {
        if (!keep) fs::remove(from, ec);
        return ec;
    }
    if (ec == std::errc::file_exists) return ec;
    ec.clear();
    if (fs::exists(fs::symlink_status(to, ec))) return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, ec);
    return ec;
}

static std::string setAside(const std::string& path, bool keep) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    long long micros = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
    std::string frac = std::to_string(micros % 1000000);
    std::string base = path + ".damaged-" + std::to_string(micros / 1000000) + "." +
                       std::string(6 - frac.size(), '0') + frac;
    for (int n = 0;; ++n) {
        std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
        if (taken(aside)) continue;
        // The companions first: a store left without them is still damaged, and moves next time.
        for (const char* suffix : COMPANIONS) {
            std::error_code ec;
            if (fs::symlink_status(path + suffix, ec).type() == fs::file_type::regular)
                moveWithoutOverwrite(path + suffix, aside + suffix);
        }
        std::error_code ec = moveWithoutOverwrite(path, aside, keep);
        if (ec == std::errc::file_exists) continue;
        if (ec)
            throw StoreRefused("the damaged store " + path +
                               " cannot be moved aside: " + ec.message());
        return aside;
    }
}

std::string moveAside(const std::string& path) {
    return setAside(path, false);
}

std::string linkAside(const std::string& path) {
    return setAside(path, true);
}

std::string resolved(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    fs::path target = fs::canonical(path, ec);
    return ec ? path : target.string();
}

long long sizeOf(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : static_cast<long long>(size);
}

std::string modifiedAt(const std::string& path) {
    // stat() rather than the file clock, whose conversion to the system clock the browser
    // build's standard library lacks.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return {};
    std::time_t t = info.st_mtime;
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace store_file
