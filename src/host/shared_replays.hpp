#pragma once

#include <optional>
#include <string>

#include "host/replay.hpp"

// Replay files a player keeps and passes on, beside the store: named for the plane, the
// distance and the day the flight was flown ("aerolane-plane1-6841m-2026-12-22.replay").

std::string sharedReplayName(const Replay& flight);
// The folder beside the store they go in; none for an in-memory store.
std::optional<std::string> sharedReplayFolder(const std::string& store);
// The replay file last changed in `folder`; none when it holds none.
std::optional<std::string> newestReplayIn(const std::string& folder);
