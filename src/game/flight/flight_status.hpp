#pragma once

#include <string_view>

class Node;

// The flight as the front ends reach it (the desktop's keys, the gamepad), so that none of them
// needs the run controller's fields or the flight screen's node paths. What changes the flight
// goes through the flight's own buttons and operations, as a finger's press would.
namespace flight {

struct Status {
    bool shown = false;   // the flight screen is up, shown with every ancestor
    bool flying = false;  // shown, and the plane in play: no death sequence under way
    int hp = 0;           // the plane's hit points; 0 without a flight shown
    int bombs = 0;        // bombs left; 0 without a flight shown
};
Status status();

// The flight screen while it is up; none otherwise.
Node* screen();
// A node of the flight screen by its path under it ("btn_pause", "pause_layer/btn_resume");
// none when the screen is not up or has no such node.
Node* button(std::string_view path);
// Opens the pause panel, as its button does; run it inside an engine event.
void pause();

}  // namespace flight
