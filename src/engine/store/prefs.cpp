#include "engine/store/prefs.hpp"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <utility>

#include "engine/diagnostics/log.hpp"
#include "engine/store/store_db.hpp"

namespace fs = std::filesystem;

static constexpr const char* PUT_SQL =
    "INSERT OR REPLACE INTO prefs (key, ival, sval) VALUES (?, ?, ?)";

// A copy under way is "<target>-new" with SQLite's companions; a kill leaves them behind.
static void removeUnfinishedCopy(const std::string& target) {
    std::error_code ec;
    fs::remove(target + "-new", ec);
    for (const char* suffix : store_file::COMPANIONS) fs::remove(target + "-new" + suffix, ec);
}

// Where a restored store is built before it takes the damaged one's place.
static std::string restoringPath(const std::string& file) {
    return file + ".restoring";
}

Prefs::~Prefs() {
    close();
}

void Prefs::disconnect() {
    for (sqlite3_stmt** s : {&put_, &begin_, &commit_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Prefs::close() {
    if (db_ && !dirty_.empty() && !commitNow()) {
        std::string keys;
        for (auto it : dirty_) keys += " " + it->first;
        report(Level::Error, "the preference store " + path_ + " closes with " +
                                 std::to_string(dirty_.size()) + " changes not saved (" + failure_ +
                                 "):" + keys);
    }
    disconnect();
    cache_.clear();
    bad_.clear();
    warned_.clear();
    dirty_.clear();
    notice_.reset();
    failure_.clear();
    depth_ = keyless_rows_ = 0;
    wrote_ = backup_due_ = checkpoint_due_ = failing_ = read_only_ = table_ready_ = lost_ = false;
}

std::string Prefs::open(const std::string& path) {
    close();
    path_ = path;
    if (path != ":memory:") store_file::checkPlace(path);
    std::string note;
    try {
        // A store is never empty once made; an empty one beside a backup was cut short.
        bool cut_short = path != ":memory:" && fs::exists(path) && store_file::sizeOf(path) == 0 &&
                         store_file::sizeOf(path + "-wal") == 0 &&
                         store_file::sizeOf(backupPath()) > 0;
        if (cut_short) throw StoreDamaged("the file is empty");
        connect(path);
    } catch (const StoreDamaged& e) {
        disconnect();
        note = recover(e.what());
    }
    int keyless = keyless_rows_;
    if (keyless > 0)
        note += std::string(note.empty() ? "" : "; ") + "the preference store " + path + " has " +
                std::to_string(keyless) + " rows without a key; they were skipped";
    if (read_only_) {
        failing_ = true;
        failure_ = "the file cannot be written";
        note += std::string(note.empty() ? "" : "; ") + "the preference store " + path +
                " can be read but not written: changes stay in memory and are not saved";
        notify(Notice::Kind::SavesFailing);
    }
    if (!note.empty()) report(Level::Warn, note);
    // Only now that the lock is ours: another copy of the game may be making its backup.
    if (path != ":memory:" && !read_only_) {
        removeUnfinishedCopy(backupPath());
        std::error_code ec;
        fs::remove(restoringPath(store_file::resolved(path)), ec);
    }
    // A new store gets its table at once, so that a full disk shows now and not at a purchase.
    if (!table_ready_ && !read_only_) commitNow();
    return note;
}

void Prefs::connect(const std::string& path) {
    store_db::Opened o = store_db::open(path, store_db::Use::Play);
    db_ = o.db;
    read_only_ = o.read_only;
    table_ready_ = o.contents.has_table;
    keyless_rows_ = o.contents.keyless_rows;
    cache_ = std::move(o.contents.values);
    bad_ = std::move(o.contents.bad);
    prepare();
    rememberFile();
}

void Prefs::rememberFile() {
    struct stat st {};
    if (path_ == ":memory:" || ::stat(path_.c_str(), &st) != 0) return;
    file_dev_ = st.st_dev;
    file_ino_ = st.st_ino;
    last_look_ = std::chrono::steady_clock::now();
}

bool Prefs::stillAtItsPath() {
    if (path_ == ":memory:" || read_only_) return true;
    auto now = std::chrono::steady_clock::now();
    if (now - last_look_ < std::chrono::seconds(1)) return true;
    last_look_ = now;
    struct stat st {};
    return ::stat(path_.c_str(), &st) == 0 && st.st_dev == file_dev_ && st.st_ino == file_ino_;
}

void Prefs::prepare() {
    auto make = [&](const char* sql, sqlite3_stmt** s) {
        if (sqlite3_prepare_v2(db_, sql, -1, s, nullptr) != SQLITE_OK)
            throw StoreRefused("the preference store " + path_ +
                               " cannot be used: " + store_db::errorOf(db_));
    };
    // The bound on the log between quiet moments, in pages (4 KiB each). A folded log is
    // written again from its start, in place; a file grown past 4 MB is cut back to that.
    constexpr int LOG_PAGES_BOUND = 4000;
    sqlite3_wal_autocheckpoint(db_, LOG_PAGES_BOUND);
    sqlite3_exec(db_, "PRAGMA journal_size_limit = 4194304", nullptr, nullptr, nullptr);
    make("BEGIN", &begin_);
    make("COMMIT", &commit_);
    if (table_ready_) make(PUT_SQL, &put_);
}

std::string Prefs::recover(const std::string& reason) {
    // Through a link, the file it names is set aside and restored: the link stays as it was.
    const std::string file = store_file::resolved(path_);
    std::string backup = backupPath(), problem = "there is no backup", aside;
    auto head = [&] {
        return "the preference store " + path_ + " could not be read (" + reason +
               "); it was moved to " + aside;
    };
    if (store_file::sizeOf(backup) > 0) {
        std::error_code ec;
        std::string fresh = restoringPath(file);
        try {
            sqlite3_close_v2(store_db::open(backup, store_db::Use::Inspect).db);
            // Built under another name and renamed over the damaged store once that has its
            // name aside, so that a kill at any instant leaves one or the other in its place.
            fs::copy_file(backup, fresh, fs::copy_options::overwrite_existing);
            aside = store_file::linkAside(file);
            fs::rename(fresh, file);
            connect(path_);
            std::string when = store_file::modifiedAt(backup);
            notify(Notice::Kind::Restored, when);
            return head() + " and the backup made at " + when +
                   " after a flight's results took its place: the progress since then is lost";
        } catch (const std::exception& e) {
            problem = std::string("the backup cannot be used either: ") + e.what();
            disconnect();
            fs::remove(fresh, ec);
            if (!aside.empty()) fs::remove(file, ec);
        }
    }
    if (aside.empty()) aside = store_file::moveAside(file);
    connect(path_);
    notify(Notice::Kind::StartedFresh);
    return head() + "; " + problem + ", so the game starts from the defaults";
}

const Prefs::Value* Prefs::lookup(const std::string& key, std::string& held) const {
    if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
    if (auto bad = bad_.find(key); bad != bad_.end()) held = bad->second;
    return nullptr;
}

int Prefs::getInt(const std::string& key, int def) const {
    std::string held;
    if (const Value* v = lookup(key, held)) {
        if (auto* i = std::get_if<long long>(v)) {
            if (*i >= INT_MIN && *i <= INT_MAX) return static_cast<int>(*i);
            held = std::to_string(*i) + ", beyond the integers the game keeps";
        } else {
            held = "the text \"" + std::get<std::string>(*v) + "\" where an integer belongs";
        }
    } else if (held.empty()) {
        return def;
    }
    warnOnce(key, held + "; the default " + std::to_string(def) + " is used");
    return def;
}

std::string Prefs::getString(const std::string& key, const std::string& def) const {
    std::string held;
    if (const Value* v = lookup(key, held)) {
        if (auto* text = std::get_if<std::string>(v)) return *text;
        held = "the integer " + std::to_string(std::get<long long>(*v)) + " where a text belongs";
    } else if (held.empty()) {
        return def;
    }
    warnOnce(key, held + "; the default \"" + def + "\" is used");
    return def;
}

void Prefs::warnOnce(const std::string& key, const std::string& what) const {
    if (warned_.insert(key).second)
        report(Level::Warn, "the preference store " + path_ + ": \"" + key + "\" holds " + what);
}

void Prefs::setInt(const std::string& key, int value) {
    write(key, static_cast<long long>(value));
}

void Prefs::setString(const std::string& key, const std::string& value) {
    write(key, value);
}

void Prefs::write(const std::string& key, Value v) {
    auto it = cache_.insert_or_assign(key, std::move(v)).first;
    if (!bad_.empty()) bad_.erase(key);
    if (!warned_.empty()) warned_.erase(key);
    if (std::find(dirty_.begin(), dirty_.end(), it) == dirty_.end()) dirty_.push_back(it);
    wrote_ = true;
    if (depth_ == 0) finishEvent();
}

void Prefs::finishEvent() {
    if (wrote_) {
        wrote_ = false;
        commitNow();
    }
    if (backup_due_) {
        backup_due_ = false;
        // A copy of a disk that lags behind memory would restore less than the player has.
        if (!failing_) backupNow();
    }
    if (checkpoint_due_) checkpointNow();
}

bool Prefs::runStatement(sqlite3_stmt* s) {
    bool done = sqlite3_step(s) == SQLITE_DONE;
    if (!done) failure_ = store_db::errorOf(db_);
    sqlite3_reset(s);
    return done;
}

bool Prefs::putRow(const std::string& key, const Value& v) {
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<long long>(&v)) {
        sqlite3_bind_int64(put_, 2, *i);
        sqlite3_bind_null(put_, 3);
    } else {
        const std::string& s = std::get<std::string>(v);
        sqlite3_bind_null(put_, 2);
        sqlite3_bind_text(put_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return runStatement(put_);
}

bool Prefs::transact(bool wipe, const std::function<bool()>& writes) {
    if (read_only_ && !reconnectWritable()) return false;
    // What stands at the path now is replaced by what memory holds.
    if (lost_ && !reconnectWritable()) return false;
    wipe = wipe || lost_;
    bool creating = !table_ready_;
    bool ok = runStatement(begin_);
    if (ok && creating) {
        ok = store_db::createTable(db_) == SQLITE_OK;
        if (!ok) failure_ = store_db::errorOf(db_);
        if (ok) ok = sqlite3_prepare_v2(db_, PUT_SQL, -1, &put_, nullptr) == SQLITE_OK;
    }
    if (ok && wipe)
        ok = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && writes() && runStatement(commit_);
    if (!ok) {
        if (failure_.empty()) failure_ = store_db::errorOf(db_);
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (creating) {
            sqlite3_finalize(put_);
            put_ = nullptr;
        }
        return false;
    }
    table_ready_ = true;
    lost_ = false;
    ++commits_;
    return true;
}

bool Prefs::commitNow() {
    if (!db_) {
        dirty_.clear();
        return true;
    }
    failure_.clear();
    bool ok = transact(false, [&] {
        for (auto it : dirty_)
            if (!putRow(it->first, it->second)) return false;
        return true;
    });
    if (!ok) {
        if (!failing_) {
            failing_ = true;
            report(Level::Error, "the preference store " + path_ + " could not save (" + failure_ +
                                     "); the changes stay in memory and every later change "
                                     "tries again");
            notify(Notice::Kind::SavesFailing);
        }
        return false;
    }
    if (!stillAtItsPath()) {
        lost_ = true;
        report(Level::Warn, "the preference store " + path_ +
                                " was removed or replaced while the game ran; everything the game "
                                "holds is written to it again");
        dirty_.clear();
        for (auto it = cache_.begin(); it != cache_.end(); ++it) dirty_.push_back(it);
        return commitNow();
    }
    size_t saved = dirty_.size();
    dirty_.clear();
    if (failing_) {
        failing_ = false;
        report(Level::Info, "the preference store " + path_ + " saves again (" +
                                std::to_string(saved) + " changes written)");
    }
    if (on_commit_) on_commit_();
    return true;
}

// A read-only file may have been made writable since, and a store removed with its folder can
// be made again: tried before each retry.
bool Prefs::reconnectWritable() {
    try {
        store_file::checkPlace(path_);
        store_db::Opened o = store_db::open(path_, store_db::Use::Play);
        if (o.read_only) {
            sqlite3_close_v2(o.db);
            failure_ = "the file cannot be written";
            return false;
        }
        disconnect();
        db_ = o.db;
        read_only_ = false;
        table_ready_ = o.contents.has_table;
        prepare();
        rememberFile();
        return true;
    } catch (const std::exception& e) {
        failure_ = e.what();
        return false;
    }
}

void Prefs::backup() {
    if (depth_ > 0)
        backup_due_ = true;
    else if (!failing_)
        backupNow();
}

void Prefs::checkpoint() {
    if (depth_ > 0)
        checkpoint_due_ = true;
    else
        checkpointNow();
}

// Nothing is lost when it fails (the log keeps every commit, and the next quiet moment tries
// again), so it is only noted.
void Prefs::checkpointNow() {
    checkpoint_due_ = false;
    if (!db_ || path_ == ":memory:" || read_only_) return;
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) !=
        SQLITE_OK)
        report(Level::Info, "the preference store " + path_ +
                                " keeps its log for now: " + store_db::errorOf(db_));
}

void Prefs::backupNow() {
    if (!db_ || path_ == ":memory:" || read_only_) return;
    std::string error = copyTo(backupPath());
    if (!error.empty())
        report(Level::Warn, "the backup " + backupPath() +
                                " of the preference store could not be made: " + error);
}

std::string Prefs::copyTo(const std::string& target) {
    if (!db_ || path_ == ":memory:") return "the store is not a file";
    std::string fresh = target + "-new";
    removeUnfinishedCopy(target);
    std::string error = store_db::copyTo(db_, fresh);
    std::error_code ec;
    if (error.empty()) {
        fs::rename(fresh, target, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) removeUnfinishedCopy(target);
    return error;
}

std::string Prefs::replaceFrom(const std::string& copy) {
    store_db::Opened o;
    try {
        o = store_db::open(copy, store_db::Use::Inspect);
    } catch (const std::exception& e) {
        return "the copy " + copy + " cannot be read: " + e.what();
    }
    sqlite3_close_v2(o.db);
    return replaceAll(o.contents.values);
}

std::string Prefs::replaceAll(const std::map<std::string, Value>& values) {
    if (db_) {
        failure_.clear();
        bool ok = transact(true, [&] {
            for (auto& [key, value] : values)
                if (!putRow(key, value)) return false;
            return true;
        });
        if (!ok) return "the preference store " + path_ + " could not save (" + failure_ + ")";
    }
    cache_ = values;
    bad_.clear();
    warned_.clear();
    dirty_.clear();
    if (failing_) {
        failing_ = false;
        report(Level::Info, "the preference store " + path_ + " saves again");
    }
    if (db_ && on_commit_) on_commit_();
    return {};
}

std::optional<Prefs::Notice> Prefs::takeNotice() {
    return std::exchange(notice_, std::nullopt);
}

void Prefs::notify(Notice::Kind kind, std::string backup_time) {
    notice_ = Notice{kind, std::move(backup_time)};
}

void Prefs::report(Level level, const std::string& line) const {
    if (!log_) return;
    if (level == Level::Error)
        log_->error(line);
    else if (level == Level::Warn)
        log_->warn(line);
    else
        log_->info(line);
}
