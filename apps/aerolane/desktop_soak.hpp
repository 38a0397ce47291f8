#pragma once

#include <iosfwd>

class SdlApp;

// Plays flight after flight in the window, each frame drawn and its sounds played, for
// `game_seconds` of game time at Host::FRAME a frame as fast as the frames go, on the game the
// player plays (the app's host and backends). Samples the resident memory every game minute and
// prints the samples and their slope. False when the memory keeps growing.
bool soakDesktop(SdlApp& app, double game_seconds, std::ostream& out);
