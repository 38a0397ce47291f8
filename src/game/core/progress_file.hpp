#pragma once

#include <map>
#include <string>

#include "engine/store/prefs.hpp"

// The whole store as one file a player can carry to another device (the desktop writes it to
// disk, the browser offers it as a download): a JSON object
//   {"format":"aerolane-progress","version":1,"prefs":{key: integer or text, ...},
//    "checksum":"crc32:<8 hex digits>"}
// whose checksum covers the compact text of "prefs", so a damaged or foreign file is told apart
// from a good one. It guards against damage, not against a player editing the file on purpose.

// Writes the store's current state to `file` (whole or not at all). A link at `file` is kept and
// the file it points at replaced. Returns "" or the error.
std::string exportPrefs(const Prefs& prefs, const std::string& file);

// A progress file as read and checked: its keys, or why it was refused (`values` empty then).
struct ProgressFile {
    std::map<std::string, Prefs::Value> values;
    std::string error;
};

// Checks the text of a progress file; `name` is how messages call it.
ProgressFile parseProgress(const std::string& name, const std::string& text);
// Reads and checks `file`.
ProgressFile readProgress(const std::string& file);

// Keeps the store as it stands in beforeImportPath (one copy, the newest) and replaces every key
// with `keys` in one commit. Returns "" or why it could not; the store is then unchanged.
std::string importKeys(Prefs& prefs, const std::map<std::string, Prefs::Value>& keys);
// Checks `file` and, when it is a sound export, imports its keys. Returns "" or why the file was
// refused; the store is then unchanged.
std::string importPrefs(Prefs& prefs, const std::string& file);

// Where an import keeps the progress it replaced; empty for a store in memory.
std::string beforeImportPath(const Prefs& prefs);
// Puts the progress the last import replaced back in one commit, and forgets it. Returns "" or
// why it could not.
std::string undoImport(Prefs& prefs);
