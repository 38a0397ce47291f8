#include "game/core/progress_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

using json = nlohmann::json;
namespace fs = std::filesystem;

namespace {

constexpr const char* FORMAT = "aerolane-progress";
constexpr int VERSION = 1;
// A store has about a hundred keys; anything far larger is not an export of ours.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;
// An export nests two levels (the file, its "prefs"); a little room for a later version, and
// never so deep that a recursive walk of the file could exhaust the stack.
constexpr int MAX_DEPTH = 8;

struct TooDeep {};

std::string crc32Of(const std::string& text) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char byte : text) c = table[(c ^ byte) & 0xFF] ^ (c >> 8);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%08x", c ^ 0xFFFFFFFFu);
    return std::string("crc32:") + hex;
}

// Writes `text` to `file` through a new file beside it, renamed over it when whole. The new
// file is created exclusively and never through a link, so a planted link cannot redirect the
// write; a link at `file` itself is kept and its target replaced.
std::string writeWhole(const std::string& file, const std::string& text) {
    std::error_code ec;
    fs::path target = file;
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
        target = fs::weakly_canonical(file, ec);
        if (ec) return "cannot write " + file + ": " + ec.message();
    }
    std::string fresh = target.string() + ".new";
    // A leftover of a write that was cut off, or something planted: unlinking a link removes
    // the link, never what it points at.
    ::unlink(fresh.c_str());
    int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return "cannot write " + file + ": " + std::strerror(errno);
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    int why = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errno;
    }
    if (ok) fs::rename(fresh, target, ec);
    if (!ok || ec) {
        ::unlink(fresh.c_str());
        return "cannot write " + file + ": " + (ec ? ec.message() : std::strerror(why));
    }
    return {};
}

}  // namespace

std::string exportPrefs(const Prefs& prefs, const std::string& file) {
    json keys = json::object();
    for (auto& [key, value] : prefs.all())
        std::visit([&, k = key](auto&& v) { keys[k] = v; }, value);
    std::string text;
    try {
        text = json{{"format", FORMAT},
                    {"version", VERSION},
                    {"prefs", keys},
                    {"checksum", crc32Of(keys.dump())}}
                   .dump() +
               "\n";
    } catch (const json::exception& e) {
        return std::string("the store holds a text that cannot be written: ") + e.what();
    }
    return writeWhole(file, text);
}

ProgressFile parseProgress(const std::string& name, const std::string& text) {
    const std::string foreign = name + " is not an exported progress file";
    json doc;
    try {
        doc = json::parse(text, [](int depth, json::parse_event_t, json&) {
            if (depth > MAX_DEPTH) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        return {{}, foreign + " (it nests deeper than " + std::to_string(MAX_DEPTH) + " levels)"};
    } catch (const json::exception&) {
        return {{}, foreign + " (not JSON)"};
    }
    if (!doc.is_object() || doc.value("format", json()) != FORMAT)
        return {{}, foreign + " (no \"format\":\"" + FORMAT + "\")"};
    if (doc.value("version", json()) != VERSION)
        return {{},
                name + " is of another version of the game (only version " +
                    std::to_string(VERSION) + " is read)"};
    const json& keys = doc.value("prefs", json());
    if (!keys.is_object()) return {{}, name + " holds no \"prefs\" object"};
    // The types first: the checksum is taken over the values' text.
    ProgressFile out;
    for (auto& [key, value] : keys.items()) {
        if (key.empty()) return {{}, name + " holds an empty key"};
        bool too_big = value.is_number_unsigned() &&
                       value.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX);
        if (value.is_number_integer() && !too_big)
            out.values[key] = value.get<long long>();
        else if (value.is_string())
            out.values[key] = value.get<std::string>();
        else
            return {{}, name + ": \"" + key + "\" is neither an integer nor a text"};
    }
    if (doc.value("checksum", json()) != crc32Of(keys.dump()))
        return {{}, name + " is damaged: its checksum does not match its contents"};
    return out;
}

ProgressFile readProgress(const std::string& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return {{}, file + " is not a file"};
    if (fs::file_size(file, ec) > MAX_FILE_BYTES)
        return {{}, file + " is too large to be an exported progress file"};
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return {{}, "cannot read " + file};
    return parseProgress(file, text.str());
}

std::string beforeImportPath(const Prefs& prefs) {
    if (prefs.path().empty() || prefs.path() == ":memory:") return {};
    return prefs.path() + ".before-import";
}

std::string importKeys(Prefs& prefs, const std::map<std::string, Prefs::Value>& keys) {
    if (std::string kept = beforeImportPath(prefs); !kept.empty())
        if (std::string error = prefs.copyTo(kept); !error.empty())
            return "the progress it would replace cannot be kept in " + kept + ": " + error;
    return prefs.replaceAll(keys);
}

std::string importPrefs(Prefs& prefs, const std::string& file) {
    ProgressFile read = readProgress(file);
    return read.error.empty() ? importKeys(prefs, read.values) : read.error;
}

std::string undoImport(Prefs& prefs) {
    std::string kept = beforeImportPath(prefs);
    std::error_code ec;
    if (kept.empty() || !fs::is_regular_file(kept, ec)) return "no import to undo";
    if (std::string error = prefs.replaceFrom(kept); !error.empty()) return error;
    fs::remove(kept, ec);
    return {};
}
