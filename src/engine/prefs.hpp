#pragma once

#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

// The preference store: integers and texts by key, in SQLite. Every event the loop dispatches
// runs inside one transaction (begun lazily at its first write, committed when it returns),
// so a change that pays and delivers is saved whole or not at all.
class Prefs {
  public:
    using Value = std::variant<long long, std::string>;

    Prefs() = default;
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens ":memory:" or a file (its folder is created). A file that is not a readable store
    // is moved aside to "<path>.damaged-<unix seconds>" and a fresh store is started; the
    // returned text then says what happened (empty when all went well).
    std::string open(const std::string& path);
    void close();
    const std::string& path() const { return path_; }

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
        if (depth_ == 0 && in_tx_) commit();
    }
    long long commits() const { return commits_; }

  private:
    std::string openFile(const std::string& path);
    void write(const std::string& key, const Value& v);
    void exec(const char* sql);
    void commit();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    std::string path_;
    std::map<std::string, Value> cache_;
    int depth_ = 0;
    bool in_tx_ = false;
    long long commits_ = 0;
};
