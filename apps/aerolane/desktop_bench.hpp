#pragma once

#include <iosfwd>

class SdlApp;

// The most frames one benchmark measures (about half an hour of play); each costs a few numbers.
inline constexpr long long MOST_BENCH_FRAMES = 100000;

// Prints the CPU time per frame (update and drawing) over `frames` frames of a flight, started
// by the shared flight scenario on the game `app` shows. False when the window was asked to
// close (SIGTERM too) before the frames were done: what was measured so far is printed.
bool benchFlight(SdlApp& app, long long frames, std::ostream& out);
