#pragma once

#include "engine/platform/local_ads.hpp"

// The local video as the game shows it: its map under three of its planes, a blast of
// `looks`' "bomb1" each second, and its words in the player's language.
VideoLook videoLook(const ClipLooks& looks);
