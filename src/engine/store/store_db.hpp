#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/store/store_file.hpp"

struct sqlite3;

// The SQLite side of the preference store: one table, prefs (key, ival, sval), a row per key;
// an integer in ival, or a text in sval.
namespace store_db {

using Value = std::variant<long long, std::string>;

// What a store holds. Rows whose value is neither an integer nor a text (a real number, a blob,
// nothing, a text where the integer belongs) are kept apart, described, so that a reader gets
// its default and a warning instead of a made-up value.
struct Contents {
    std::map<std::string, Value> values;
    std::map<std::string, std::string> bad;
    int keyless_rows = 0;  // rows with a NULL key: skipped
    bool has_table = false;
};

struct Opened {
    sqlite3* db = nullptr;
    bool read_only = false;  // the file can be read but not written
    Contents contents;
};

enum class Use {
    // The game's own connection: exclusive lock for as long as it stays open, WAL journal,
    // normal sync.
    Play,
    // A look at a copy (a backup): read only, nothing about the file changes.
    Inspect,
};

// Opens and reads a store: ":memory:" or a file. Throws StoreRefused (in use, another
// program's database, cannot be opened) or StoreDamaged (cannot be read); the connection is
// closed then.
Opened open(const std::string& path, Use use);

// Creates the table of a new store and marks the file as ours; returns SQLite's code.
int createTable(sqlite3* db);

// Copies the whole database behind `db` into the file `to` with SQLite's backup interface, in
// rollback-journal mode so that the copy is one self-contained file. Returns "" or the error.
std::string copyTo(sqlite3* db, const std::string& to);

// The last error of a connection, with the system's reason when there is one.
std::string errorOf(sqlite3* db);

}  // namespace store_db
