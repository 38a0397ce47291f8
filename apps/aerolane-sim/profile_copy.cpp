#include "profile_copy.hpp"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "engine/store/prefs.hpp"

namespace fs = std::filesystem;

ProfileCopy::ProfileCopy(const std::string& profile) {
    std::string pattern = (fs::temp_directory_path() / "aerolane-profile-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for a copy of " + profile);
    folder_ = pattern;
    store_ = (fs::path(folder_) / "store.db").string();
    std::error_code ec;
    fs::copy_file(profile, store_, ec);
    if (ec) {
        fs::remove_all(folder_, ec);
        throw std::runtime_error("cannot copy " + profile + ": " + ec.message());
    }
}

ProfileCopy::~ProfileCopy() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

std::string profileProblem(const std::string& profile) {
    std::error_code ec;
    auto status = fs::status(profile, ec);
    if (!fs::exists(status)) return profile + " does not exist";
    if (!fs::is_regular_file(status)) return profile + " is not a file";
    try {
        ProfileCopy copy(profile);
        Prefs prefs;
        prefs.open(copy.store());
        // A copy the store had to move aside is no store to start from.
        for (auto& entry : fs::directory_iterator(fs::path(copy.store()).parent_path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                return profile + " cannot be read as a store of the game";
    } catch (const StoreRefused& e) {
        return profile + " is not a store of the game: " + e.what();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}
