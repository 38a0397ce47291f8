#pragma once

#include <stdexcept>
#include <string>

// A store the game must not touch, with the reason for the player or the developer: no path,
// something that is not a regular file, another program's database, a store in use by another
// copy of the game. Nothing was renamed or created.
class StoreRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file of ours that cannot be read (not a database, truncated, malformed): the store moves it
// aside and starts again.
class StoreDamaged : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace store_file {

// The store's companions that SQLite may leave beside it; they go wherever the store goes.
inline constexpr const char* COMPANIONS[] = {"-wal", "-journal", "-shm"};

// Throws StoreRefused unless `path` names a regular file or nothing yet; in the second case its
// folder is created.
void checkPlace(const std::string& path);

// Moves the store and its companions to "<path>.damaged-<unix seconds>.<microseconds>", with
// "-<n>" added when that name is taken: an earlier copy is never overwritten. Returns the new
// name; throws StoreRefused when the file cannot be moved.
std::string moveAside(const std::string& path);

// As moveAside, except that the store itself stays at `path` too, hard-linked under its new
// name, so that its replacement can be renamed over it and no instant passes with neither at
// the store's place. Where the file system has no links it is moved as moveAside does.
std::string linkAside(const std::string& path);

// The file a store's path names: the target of a link (followed to the end, the way SQLite
// opens it), else the path itself.
std::string resolved(const std::string& path);

// The size of a regular file, 0 when there is none.
long long sizeOf(const std::string& path);

// The file's last change as local "YYYY-MM-DD HH:MM:SS"; empty when it cannot be read.
std::string modifiedAt(const std::string& path);

}  // namespace store_file
