#pragma once

class UI_Game;

// Makes the plane invincible for `seconds` and shows its shield; a shorter shield taken during
// a longer one restarts the count with the shorter length.
void raiseShield(UI_Game& game, float seconds);
