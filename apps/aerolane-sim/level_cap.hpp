#pragma once

#include <string>

// Why the autopilot cannot fly `plane` at `shown_level` (1 up) on the tables in `data_dir`: the
// level is past the plane's own cap there. Empty when it can, or when the tables cannot tell
// (the flights then report the tables' own problems).
std::string levelCapProblem(const std::string& data_dir, int plane, int shown_level);
