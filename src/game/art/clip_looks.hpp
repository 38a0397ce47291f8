#pragma once

class ClipLooks;

// How the game's clips look: the painters of its effects (blasts, sparks, sprint flames, the
// full-screen flashes and their calm stand-ins, the box opening, a pilot's star-up), the clips
// that only move their node (rising item texts, popping labels) and plane 4's body clips.
void addClipLooks(ClipLooks& looks);
