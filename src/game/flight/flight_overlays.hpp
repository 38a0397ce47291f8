#pragma once

class UI_Game;

// Gives the flight screen's hit frame, bomb overlay and skill overlay their components and
// animations, once the flight screen is built.
void attachFlightOverlays(UI_Game& game);
