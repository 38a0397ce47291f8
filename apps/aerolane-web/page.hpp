#pragma once

#include <string>

// The page around the game (web/shell.js, web/automation.js): what the program tells it.
namespace page {

// Writes the save folder back to the browser's storage (after each commit to the store).
void flushSaves();
// The game answers automation requests from now on: window.aerolane appears.
void automationReady();
// The game could not start: the page shows why instead of the loading bar.
void failed(const std::string& reason);
// Hands one of the game's files to the player as a download under its own name.
void download(const std::string& file);
// Asks the player for a progress file to import; once one is picked the page writes it into
// the game's files and calls aerolane_import_progress with its path.
void pickProgressFile();
// The same for a replay to watch; the page calls aerolane_open_replay with its path.
void pickReplayFile();
// The game speaks `code` ("zh" or "en") now: the page's own texts follow, and the next visit's
// loading screen speaks it from its first paint.
void languageIs(const char* code);
// The main menu shows for the first time: the page's timeline marks it (a first visit's figures).
void menuReached();

}  // namespace page
