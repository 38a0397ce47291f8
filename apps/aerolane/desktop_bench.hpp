#pragma once

#include <iosfwd>

class DesktopApp;

// Prints the CPU time per frame (update and drawing) over `frames` frames of a flight, started
// by the shared flight scenario on the game `app` shows.
void benchFlight(DesktopApp& app, long long frames, std::ostream& out);
