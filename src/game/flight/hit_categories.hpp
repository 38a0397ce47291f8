#pragma once

#include <cstdint>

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
