#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Host;
class Node;

// What a player owns and takes into a flight, as the store keeps it.
struct Loadout {
    int plane = 0;
    int level = 0;                     // stored level (shown level - 1); -1: the plane's top level
    std::array<int, 6> pilot_stars{};  // 0 = not unlocked; seated when above 0 (up to the seats)
    std::array<int, 6> items{};        // stock of the six items
};

// A flight of the real game started as a player starts one: the main menu's start button, then
// the ready screen's fight button, each tapped as a finger would. The tests, the benchmarks, the
// autopilot and the desktop's frame benchmark all start their flights here, so they fly the same
// game a player does.
struct FlightScenario {
    // Written into the store the way the game saves it; none: the store as it is.
    std::optional<Loadout> loadout;
    // Saved off, so that long runs do not pile up recorded sounds.
    bool sound_off = false;
    // The day's challenge, from the menu's card, instead of the ready screen's flight.
    bool challenge = false;

    // Sets up the store (and relaunches on it when anything was set, unless the host's first
    // launch wrote the very same: HostOptions::preset), waits for the main menu and taps into
    // the flight. False when the flight did not start.
    bool start(Host& host) const;

    // What the scenario writes into the store, key by key, as the game saves it. A loadout of the
    // plane's top level (-1) takes the level from the tables: none before they have loaded.
    std::optional<std::vector<std::pair<std::string, int>>> storeValues() const;
};

// Runs `n` frames of Host::FRAME.
void runFrames(Host& host, int n);
// Taps a button as a finger would: a touch down and up on its centre, and the two frames that
// read them. False, with nothing done, when a finger could not reach it.
bool tapButton(Host& host, const Node* button);
