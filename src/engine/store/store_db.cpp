#include "engine/store/store_db.hpp"

#include <sqlite3.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace store_db {

// "ARLN": set on every store this game creates, so that a database of another program is told
// apart even when it happens to have a table called prefs.
static constexpr int APPLICATION_ID = 0x41524C4E;

// How long a second opener waits for the lock before it is told the store is in use: enough for
// another program's short read, short enough that a refused player is not kept waiting.
static constexpr int BUSY_WAIT_MS = 300;

std::string errorOf(sqlite3* db) {
    std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
    int sys = db ? sqlite3_system_errno(db) : 0;
    if (sys != 0) msg += std::string(" (") + std::strerror(sys) + ")";
    return msg;
}

namespace {

// Refused because the file may not be opened as asked (permissions, a read-only folder).
class NoAccess : public StoreRefused {
  public:
    using StoreRefused::StoreRefused;
};

bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isAccess(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH;
}

// An error of the first read, sorted by what the store must do about it. Errors are met with a
// statement still open in the caller's scope: sqlite3_close_v2 closes the connection once that
// statement is finalized, where sqlite3_close would refuse and leave the connection open.
[[noreturn]] void fail(sqlite3* db, int rc, const std::string& path) {
    std::string msg = errorOf(db);
    sqlite3_close_v2(db);
    if (isDamage(rc)) throw StoreDamaged(msg);
    if (isBusy(rc))
        throw StoreRefused("the store " + path +
                           " is in use by another copy of the game (or another program): close "
                           "it and start again");
    if (isAccess(rc)) throw NoAccess("the store " + path + " cannot be read: " + msg);
    throw StoreRefused("the store " + path + " cannot be read: " + msg);
}

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    int prepared() const { return rc_; }
    sqlite3_stmt* get() { return s_; }
    const char* text(int col) {
        return reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
    }

  private:
    sqlite3_stmt* s_ = nullptr;
    int rc_;
};

// Runs a statement to its end; returns SQLite's code.
int run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The file's schema: nothing yet (a new store), our one table, or something else (throws).
bool checkOurs(sqlite3* db, const std::string& path) {
    std::vector<std::string> tables;
    bool ours_shape = false;
    {
        Statement s(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        if (s.prepared() != SQLITE_OK) fail(db, s.prepared(), path);
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) tables.push_back(s.text(0));
        if (rc != SQLITE_DONE) fail(db, rc, path);
    }
    int app_id = 0;
    {
        Statement s(db, "PRAGMA application_id");
        if (s.prepared() == SQLITE_OK && sqlite3_step(s.get()) == SQLITE_ROW)
            app_id = sqlite3_column_int(s.get(), 0);
    }
    if (tables.size() == 1 && tables[0] == "prefs") {
        Statement s(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
        std::string columns;
        while (s.prepared() == SQLITE_OK && sqlite3_step(s.get()) == SQLITE_ROW)
            columns += std::string(s.text(0)) + ",";
        ours_shape = columns == "key,ival,sval,";
    }
    bool ours = (tables.empty() || ours_shape) && (app_id == 0 || app_id == APPLICATION_ID);
    if (!ours) {
        std::string list;
        for (auto& t : tables) list += (list.empty() ? "" : ", ") + t;
        sqlite3_close_v2(db);
        throw StoreRefused("the store " + path + " is a database of another program (tables: " +
                           (list.empty() ? "none" : list) +
                           "); the game does not take it over: give it another store file");
    }
    return !tables.empty();
}

// quick_check reads every page, so damage anywhere (a torn index, a cut-off page) is found now
// and not at the first commit of a purchase.
void checkIntact(sqlite3* db, const std::string& path) {
    Statement s(db, "PRAGMA quick_check(1)");
    if (s.prepared() != SQLITE_OK) fail(db, s.prepared(), path);
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) fail(db, rc, path);
    std::string verdict = s.text(0) ? s.text(0) : "";
    if (verdict != "ok") {
        sqlite3_close_v2(db);
        throw StoreDamaged("the integrity check found: " + verdict);
    }
}

std::string describe(sqlite3_stmt* s, int col) {
    switch (sqlite3_column_type(s, col)) {
        case SQLITE_NULL:
            return "no value";
        case SQLITE_FLOAT:
            return "the real number " + std::to_string(sqlite3_column_double(s, col));
        case SQLITE_BLOB:
            return "a blob of " + std::to_string(sqlite3_column_bytes(s, col)) + " bytes";
        default:
            return std::string("the text \"") +
                   reinterpret_cast<const char*>(sqlite3_column_text(s, col)) +
                   "\" where an integer belongs";
    }
}

Contents readRows(sqlite3* db, const std::string& path) {
    Contents c;
    c.has_table = true;
    Statement s(db, "SELECT key, ival, sval FROM prefs");
    if (s.prepared() != SQLITE_OK) fail(db, s.prepared(), path);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(s.get(), 0) == SQLITE_NULL) {
            ++c.keyless_rows;
            continue;
        }
        std::string key = s.text(0);
        int ival = sqlite3_column_type(s.get(), 1), sval = sqlite3_column_type(s.get(), 2);
        if (sval == SQLITE_TEXT)
            c.values[key] = std::string(s.text(2));
        else if (sval != SQLITE_NULL)
            c.bad[key] = describe(s.get(), 2);
        else if (ival == SQLITE_INTEGER)
            c.values[key] = static_cast<long long>(sqlite3_column_int64(s.get(), 1));
        else
            c.bad[key] = describe(s.get(), 1);
    }
    if (rc != SQLITE_DONE) fail(db, rc, path);
    return c;
}

// SQLite reads "file:" names as URIs; these characters would end or change the path.
std::string uriOf(const std::string& path) {
    std::string uri = "file:";
    for (char ch : path) {
        if (ch == '%' || ch == '?' || ch == '#') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(ch));
            uri += hex;
        } else {
            uri += ch;
        }
    }
    return uri;
}

// SQLite's own system error for a store it could not create is that of its last look around
// (a journal that is not there); the folder's permission is the real reason.
std::string whyNotCreated(const std::string& path, const std::string& sqlite_reason) {
    if (::access(path.c_str(), F_OK) == 0) return sqlite_reason;
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return sqlite_reason;
    return "the folder " + folder + " cannot be written (" + std::strerror(errno) + ")";
}

sqlite3* connect(const std::string& name, int flags, const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = errorOf(db);
        sqlite3_close_v2(db);
        throw StoreRefused("the store " + path + " cannot be opened: " + whyNotCreated(path, msg));
    }
    sqlite3_extended_result_codes(db, 1);
    return db;
}

// The first access decides the lock; an unreadable first page is damage, a held lock is not.
Opened readAll(sqlite3* db, const std::string& path) {
    Opened o;
    o.db = db;
    bool has_table = checkOurs(db, path);
    checkIntact(db, path);
    if (has_table) o.contents = readRows(db, path);
    o.read_only = sqlite3_db_readonly(db, "main") == 1;
    return o;
}

Opened openImmutable(const std::string& path) {
    Opened o = readAll(
        connect(uriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, path), path);
    o.read_only = true;
    return o;
}

}  // namespace

Opened open(const std::string& path, Use use) {
    if (path == ":memory:") {
        sqlite3* db = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path);
        Opened o;
        o.db = db;
        return o;
    }
    if (use == Use::Inspect) return readAll(connect(path, SQLITE_OPEN_READONLY, path), path);

    // A file we may read but not write, or one in a folder where its journal cannot be made:
    // read it as it stands on disk; saving is then reported as failing.
    bool existed = store_file::sizeOf(path) > 0;
    if (existed && ::access(path.c_str(), W_OK) != 0) return openImmutable(path);
    sqlite3* db = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path);
    sqlite3_busy_timeout(db, BUSY_WAIT_MS);
    // Before the first read: the lock taken then is kept until close, and a WAL database in
    // exclusive mode keeps its index in memory (no -shm file, no shared memory to go stale).
    run(db, "PRAGMA locking_mode = EXCLUSIVE");
    Opened o;
    try {
        o = readAll(db, path);
    } catch (const NoAccess&) {
        if (!existed) throw;
        return openImmutable(path);
    }
    if (!o.read_only) {
        // WAL with normal sync: a commit is an append without a flush to the disk, and still
        // survives the process being killed at any instant (a power cut may lose the last
        // commits, never the file: docs/reliability.md).
        run(db, "PRAGMA journal_mode = WAL");
        run(db, "PRAGMA synchronous = NORMAL");
    }
    return o;
}

int createTable(sqlite3* db) {
    std::string sql =
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, ival INTEGER, sval TEXT);"
        "PRAGMA application_id = " +
        std::to_string(APPLICATION_ID);
    return run(db, sql.c_str());
}

std::string copyTo(sqlite3* db, const std::string& to) {
    sqlite3* dst = nullptr;
    if (sqlite3_open_v2(to.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        std::string msg = errorOf(dst);
        sqlite3_close_v2(dst);
        return msg;
    }
    std::string error;
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", db, "main");
    if (!b) {
        error = errorOf(dst);
    } else {
        sqlite3_backup_step(b, -1);
        if (sqlite3_backup_finish(b) != SQLITE_OK) error = errorOf(dst);
    }
    // The copy carries the source's WAL mark; a backup is one file, so it goes back to rollback.
    if (error.empty() && run(dst, "PRAGMA journal_mode = DELETE") != SQLITE_OK)
        error = errorOf(dst);
    sqlite3_close_v2(dst);
    return error;
}

}  // namespace store_db
