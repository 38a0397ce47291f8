#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/store_file.hpp"

struct sqlite3;
struct sqlite3_stmt;
class Log;

// The preference store: integers and texts by key, in SQLite. Every event the loop dispatches
// runs inside one transaction: its writes change memory at once and are committed together when
// it returns, so a change that pays and delivers is saved whole or not at all.
//
// A store file is held with SQLite's exclusive lock from open to close, so a second copy of the
// game on it is refused; the system drops the lock with the process, however it ends. What each
// fault does (a damaged or read-only file, a full disk, a kill) is in docs/reliability.md.
class Prefs {
  public:
    using Value = std::variant<long long, std::string>;

    // What the player should be told about the saves; the game says it in its own words.
    struct Notice {
        enum class Kind {
            SavesFailing,  // changes stay in memory; each later change tries again
            Restored,      // the store could not be read; the last backup replaced it
            StartedFresh,  // the store could not be read and there was no usable backup
        };
        Kind kind;
        std::string backup_time;  // Restored: local time the backup was made
    };

    Prefs() = default;
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens ":memory:" or a file (its folder is created). A file of ours that cannot be read is
    // moved aside under a name that never overwrites another, and the last backup takes its
    // place, or a fresh store; the returned text says what happened and what was lost (empty
    // when all went well). Throws StoreRefused, touching nothing, for a store the game must not
    // use: an empty path, something not a regular file, another program's database, a store in
    // use by another copy of the game.
    std::string open(const std::string& path);
    // Tries once more to save what is not saved yet; what still fails is logged.
    void close();
    const std::string& path() const { return path_; }
    // Where warnings go after open: values read with the wrong type, failing commits.
    void setLog(Log* log) { log_ = log; }

    // A value of the other type, or an integer outside int, gives `def` and one warning.
    int getInt(const std::string& key, int def) const;
    std::string getString(const std::string& key, const std::string& def) const;
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    bool has(const std::string& key) const { return cache_.count(key) != 0; }
    const std::map<std::string, Value>& all() const { return cache_; }

    // Inline: the loop runs one event per component per pass, and most of them write nothing.
    void beginEvent() { ++depth_; }
    void endEvent() {
        if (depth_ > 0) --depth_;
        if (depth_ == 0 && (wrote_ || backup_due_ || checkpoint_due_)) finishEvent();
    }
    // Successful commits so far.
    long long commits() const { return commits_; }
    // Runs after each successful commit (the browser build persists its files there).
    void setCommitListener(std::function<void()> listener) { on_commit_ = std::move(listener); }

    // True from a failed commit until one succeeds: memory holds changes the disk lacks.
    bool savesFailing() const { return failing_; }
    std::optional<Notice> takeNotice();
    // Also raised by a copy of the store beyond it (the browser's storage) failing.
    void notify(Notice::Kind kind, std::string backup_time = {});

    // Copies the store to backupPath() once the current event has committed (at once outside
    // an event); it replaces the store if the store is ever found unreadable.
    void backup();
    std::string backupPath() const { return path_ + ".backup"; }
    // Copies the store as committed to `target` through a new file renamed over it, so a copy
    // cut off never replaces a whole one. Returns "" or the error.
    std::string copyTo(const std::string& target);

    // Folds the log of commits back into the store file once the current event has committed
    // (at once outside an event). The game calls it at quiet moments (a screen change, the app
    // losing focus or its page hidden), so that no commit in play pays for it; a log that
    // still grows past a few megabytes is folded by the commit that takes it there.
    void checkpoint();

    // Replaces every key with `values` in one commit. On failure nothing changes, in memory or
    // on disk, and the reason is returned; "" when done.
    std::string replaceAll(const std::map<std::string, Value>& values);
    // replaceAll with the keys of the store file `copy` (one copyTo made); "" or the error.
    std::string replaceFrom(const std::string& copy);

  private:
    enum class Level { Info, Warn, Error };
    using Entry = std::map<std::string, Value>::iterator;

    void connect(const std::string& path);
    void prepare();
    std::string recover(const std::string& reason);
    void disconnect();
    void write(const std::string& key, Value v);
    void finishEvent();
    bool commitNow();
    // One transaction: `writes` puts rows; `wipe` empties the table first. On failure it is
    // rolled back and failure_ says why.
    bool transact(bool wipe, const std::function<bool()>& writes);
    bool putRow(const std::string& key, const Value& v);
    bool runStatement(sqlite3_stmt* s);
    bool reconnectWritable();
    // Whether the file at the store's path is still the one open (looked at once a second at
    // most); a store removed with its folder takes commits into a file nothing can reach.
    bool stillAtItsPath();
    void rememberFile();
    void backupNow();
    void checkpointNow();
    // The key's value; none for a key that is missing or was unreadable, the latter with what
    // it held instead in `held`.
    const Value* lookup(const std::string& key, std::string& held) const;
    void warnOnce(const std::string& key, const std::string& what) const;
    void report(Level level, const std::string& line) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::string path_;
    Log* log_ = nullptr;
    std::map<std::string, Value> cache_;
    std::map<std::string, std::string> bad_;  // key -> what it holds instead of a value
    mutable std::set<std::string> warned_;
    // Entries written since the last successful commit (cache_ keeps its entries until close).
    std::vector<Entry> dirty_;
    std::optional<Notice> notice_;
    std::function<void()> on_commit_;
    std::string failure_;  // why the last commit failed
    int depth_ = 0;
    int keyless_rows_ = 0;
    bool wrote_ = false;
    bool backup_due_ = false;
    bool checkpoint_due_ = false;
    bool failing_ = false;
    bool read_only_ = false;
    bool table_ready_ = false;
    bool lost_ = false;  // the open file is no longer at the store's path
    long long commits_ = 0;
    // The open file's device and inode, and when they were last compared with the path's.
    unsigned long long file_dev_ = 0, file_ino_ = 0;
    std::chrono::steady_clock::time_point last_look_{};
};
