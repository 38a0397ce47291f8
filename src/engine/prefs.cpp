#include "engine/prefs.hpp"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

Prefs::~Prefs() {
    close();
}

void Prefs::close() {
    if (in_tx_) exec("COMMIT");
    in_tx_ = false;
    if (put_) sqlite3_finalize(put_);
    put_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    cache_.clear();
}

void Prefs::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw std::runtime_error(std::string("preference store: ") + msg);
    }
}

// Reads the whole store into the cache; throws when the file is not a store of ours.
std::string Prefs::openFile(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    exec("PRAGMA journal_mode=DELETE");
    exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, ival INTEGER, sval TEXT)");
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, ival, sval FROM prefs", -1, &read, nullptr) !=
        SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    int rc;
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(read, 0));
        if (sqlite3_column_type(read, 2) != SQLITE_NULL)
            cache_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(read, 2)));
        else
            cache_[key] = static_cast<long long>(sqlite3_column_int64(read, 1));
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    if (sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, ival, sval) VALUES (?, ?, ?)",
                           -1, &put_, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db_));
    return {};
}

std::string Prefs::open(const std::string& path) {
    close();
    path_ = path;
    if (path != ":memory:" && fs::path(path).has_parent_path())
        fs::create_directories(fs::path(path).parent_path());
    try {
        return openFile(path);
    } catch (const std::exception& e) {
        std::string reason = e.what();
        close();
        if (path == ":memory:") throw;
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        std::string aside = path + ".damaged-" + std::to_string(stamp);
        std::error_code ec;
        fs::rename(path, aside, ec);
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            fs::rename(path + suffix, aside + suffix, ec);
        openFile(path);
        return "the preference store " + path + " could not be read (" + reason +
               "); it was moved to " + aside + " and the game starts from the defaults";
    }
}

int Prefs::getInt(const std::string& key, int def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<long long>(&it->second)) return static_cast<int>(*v);
    return def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
    auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

void Prefs::setInt(const std::string& key, int value) {
    write(key, static_cast<long long>(value));
}

void Prefs::setString(const std::string& key, const std::string& value) {
    write(key, value);
}

void Prefs::write(const std::string& key, const Value& v) {
    cache_[key] = v;
    if (!db_) return;
    if (depth_ > 0 && !in_tx_) {
        exec("BEGIN");
        in_tx_ = true;
    }
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (auto* i = std::get_if<long long>(&v)) {
        sqlite3_bind_int64(put_, 2, *i);
        sqlite3_bind_null(put_, 3);
    } else {
        sqlite3_bind_null(put_, 2);
        sqlite3_bind_text(put_, 3, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
    }
    if (sqlite3_step(put_) != SQLITE_DONE)
        throw std::runtime_error(std::string("preference store: ") + sqlite3_errmsg(db_));
    if (!in_tx_) ++commits_;
}

void Prefs::commit() {
    in_tx_ = false;
    exec("COMMIT");
    ++commits_;
}
