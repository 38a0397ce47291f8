#pragma once

#include <string>

class App;

// Creates the whole game in the current engine: catalogs, every screen, the app object, then
// runs the app's creation and start sequences. `data_dir` is the folder of the ten tables.
App& bootGame(const std::string& data_dir);
