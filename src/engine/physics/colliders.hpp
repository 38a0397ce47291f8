#pragma once

#include <cstdint>

#include "engine/core/math.hpp"

enum class ColliderShape { Box, Circle };

// A trigger collider. Pairs are tested when (a.category & b.mask) or (b.category & a.mask).
struct Collider {
    ColliderShape shape = ColliderShape::Box;
    Vec2 size{0, 0};  // box width and height, design units before the node's scale
    float radius = 0;
    Vec2 offset{0, 0};
    uint32_t category = 1;
    uint32_t mask = ~0u;
    bool enabled = true;
};

// Integrated in the physics step: gravity, then the pending force and torque, applied once.
struct RigidBody {
    Vec2 velocity{0, 0};
    float angular_velocity = 0;  // degrees per second
    float gravity_scale = 1.f;
    float mass = 1.f;
    float inertia = 1.f;
    Vec2 pending_force{0, 0};
    float pending_torque = 0;

    void addForce(Vec2 f) { pending_force = pending_force + f; }
    void addTorque(float t) { pending_torque += t; }
};
