#include "game/core/progress_file.hpp"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/prefs.hpp"

using json = nlohmann::json;

namespace {

constexpr const char* FORMAT = "aerolane-progress";
constexpr int VERSION = 1;
// A store has about a hundred keys; anything far larger is not an export of ours.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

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
    // Written beside the target and renamed over it, so a full disk never leaves half a file.
    std::string fresh = file + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(fresh, ec);
            return "cannot write " + file;
        }
    }
    std::error_code ec;
    std::filesystem::rename(fresh, file, ec);
    if (ec) {
        std::filesystem::remove(fresh, ec);
        return "cannot write " + file + ": " + ec.message();
    }
    return {};
}

std::string importPrefs(Prefs& prefs, const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return file + " is not a file";
    if (std::filesystem::file_size(file, ec) > MAX_FILE_BYTES)
        return file + " is too large to be an exported progress file";
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) return "cannot read " + file;
    json doc;
    try {
        doc = json::parse(text.str());
    } catch (const json::exception&) {
        return file + " is not an exported progress file (not JSON)";
    }
    if (!doc.is_object() || doc.value("format", json()) != FORMAT)
        return file + " is not an exported progress file (no \"format\":\"" + FORMAT + "\")";
    if (doc.value("version", json()) != VERSION)
        return file + " is of another version of the game (only version " +
               std::to_string(VERSION) + " is read)";
    const json& keys = doc.value("prefs", json());
    if (!keys.is_object()) return file + " holds no \"prefs\" object";
    if (doc.value("checksum", json()) != crc32Of(keys.dump()))
        return file + " is damaged: its checksum does not match its contents";
    std::map<std::string, Prefs::Value> values;
    for (auto& [key, value] : keys.items()) {
        if (key.empty()) return file + " holds an empty key";
        bool too_big = value.is_number_unsigned() &&
                       value.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX);
        if (value.is_number_integer() && !too_big)
            values[key] = value.get<long long>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else
            return file + ": \"" + key + "\" is neither an integer nor a text";
    }
    return prefs.replaceAll(values);
}
