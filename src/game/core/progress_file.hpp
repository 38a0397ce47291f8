#pragma once

#include <string>

class Prefs;

// The whole store as one file a player can carry to another device (the desktop writes it to
// disk, the browser offers it as a download): a JSON object
//   {"format":"aerolane-progress","version":1,"prefs":{key: integer or text, ...},
//    "checksum":"crc32:<8 hex digits>"}
// whose checksum covers the compact text of "prefs", so a damaged or foreign file is told apart
// from a good one. It guards against damage, not against a player editing the file on purpose.

// Writes the store's current state to `file` (whole or not at all). Returns "" or the error.
std::string exportPrefs(const Prefs& prefs, const std::string& file);

// Checks `file` and, when it is a sound export, replaces every key of the store with its keys
// in one commit. Returns "" or why the file was refused; the store is then unchanged.
std::string importPrefs(Prefs& prefs, const std::string& file);
