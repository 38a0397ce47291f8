#pragma once

#include <string>

// A profile (a store file) copied into a folder of its own for one run of the game. The folder
// goes with the copy, and with it all the run made beside the store: its journal, its backup, a
// damaged copy moved aside. Throws std::runtime_error when the copy cannot be made.
class ProfileCopy {
  public:
    explicit ProfileCopy(const std::string& profile);
    ~ProfileCopy();
    ProfileCopy(const ProfileCopy&) = delete;
    ProfileCopy& operator=(const ProfileCopy&) = delete;

    const std::string& store() const { return store_; }

  private:
    std::string folder_, store_;
};

// Why flights cannot start from `profile` (missing, not a file, not a store of the game), or
// empty text. The profile itself is only read.
std::string profileProblem(const std::string& profile);
