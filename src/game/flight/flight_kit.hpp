#pragma once

#include <cstdint>
#include <string>

class AudioSource;
class Node;

// Collision categories of the flight. Each collider tests only the kinds named in its mask, so
// bullets never test bullets and the plane never tests its own fire.
namespace hit {
inline constexpr uint32_t ROLE = 1u << 1;
inline constexpr uint32_t ROLE_WIDE = 1u << 2;
inline constexpr uint32_t ENEMY = 1u << 3;
inline constexpr uint32_t BULLET_ROLE = 1u << 4;
inline constexpr uint32_t BULLET_ENEMY = 1u << 5;
inline constexpr uint32_t YUNSHI = 1u << 6;
inline constexpr uint32_t ITEM = 1u << 7;
inline constexpr uint32_t SIDE = 1u << 8;
inline constexpr uint32_t MAP = 1u << 9;
}  // namespace hit

// Plays a flight sound when the player has sound on; a source missing from the scene is silent.
void playSound(AudioSource* source);
// The text of a UI text node, or of its child at `child` when given.
void setText(Node* node, const std::string& str, const char* child = nullptr);
// An item button's count: the number, and the button greyed with its count dimmed while it is
// empty, so an item that cannot be used does not look live.
void showItemCount(Node* count, int n);
