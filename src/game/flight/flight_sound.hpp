#pragma once

class AudioSource;

// Plays a flight sound when the player has sound on; a source missing from the scene is silent.
void playSound(AudioSource* source);
