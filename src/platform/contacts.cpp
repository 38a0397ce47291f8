#include "contacts.hpp"

#include <algorithm>
#include <cmath>

#include "engine.hpp"

static uint64_t packHandle(NodeHandle h) {
    return (uint64_t(h.generation) << 32) | h.index;
}

void Physics::collect() {
    colliders_.clear();
    Engine::get().scene.forEachActive([this](Node& n) {
        if (!n.collider || !n.collider->enabled) return;
        const Collider& c = *n.collider;
        Vec2 ws = n.worldScale();
        Vec2 centre = n.localToWorld(c.offset);
        Entry e{&n, packHandle(n.handle()), {}, {}, centre, 0, c.category, c.mask};
        if (c.shape == ColliderShape::Circle) {
            e.radius = c.radius * std::max(std::fabs(ws.x), std::fabs(ws.y));
            e.min = {centre.x - e.radius, centre.y - e.radius};
            e.max = {centre.x + e.radius, centre.y + e.radius};
        } else {
            // A rotated box is tested by the box that bounds it.
            float r = n.worldRot() * 3.14159265f / 180.f;
            float hw = std::fabs(c.size.x * ws.x) / 2, hh = std::fabs(c.size.y * ws.y) / 2;
            float cr = std::fabs(std::cos(r)), sr = std::fabs(std::sin(r));
            float ex = hw * cr + hh * sr, ey = hw * sr + hh * cr;
            e.min = {centre.x - ex, centre.y - ey};
            e.max = {centre.x + ex, centre.y + ey};
        }
        colliders_.push_back(e);
    });
}

bool Physics::overlaps(const Entry& a, const Entry& b) const {
    if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y)
        return false;
    if (a.radius > 0 && b.radius > 0) {
        float dx = a.centre.x - b.centre.x, dy = a.centre.y - b.centre.y, r = a.radius + b.radius;
        return dx * dx + dy * dy <= r * r;
    }
    if (a.radius > 0 || b.radius > 0) {
        const Entry& c = a.radius > 0 ? a : b;
        const Entry& box = a.radius > 0 ? b : a;
        float nx = std::clamp(c.centre.x, box.min.x, box.max.x);
        float ny = std::clamp(c.centre.y, box.min.y, box.max.y);
        float dx = c.centre.x - nx, dy = c.centre.y - ny;
        return dx * dx + dy * dy <= c.radius * c.radius;
    }
    return true;
}

void Physics::step(float dt) {
    Engine& eng = Engine::get();
    eng.scene.forEachActive([&](Node& n) {
        if (!n.body) return;
        RigidBody& b = *n.body;
        Vec2 accel = gravity * b.gravity_scale + b.pending_force * (1.f / b.mass);
        b.velocity = b.velocity + accel * dt;
        b.angular_velocity += b.pending_torque / b.inertia * dt;
        b.pending_force = {0, 0};
        b.pending_torque = 0;
        n.pos.x += b.velocity.x * dt;
        n.pos.y += b.velocity.y * dt;
        n.rot += b.angular_velocity * dt;
    });

    collect();
    grid_.clear();
    std::swap(previous_, current_);
    current_.clear();
    began_.clear();
    float inv = 1.f / cell_size;
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        const Entry& e = colliders_[i];
        int x0 = int(std::floor(e.min.x * inv)), x1 = int(std::floor(e.max.x * inv));
        int y0 = int(std::floor(e.min.y * inv)), y1 = int(std::floor(e.max.y * inv));
        for (int gx = x0; gx <= x1; ++gx)
            for (int gy = y0; gy <= y1; ++gy) {
                uint64_t cell = (uint64_t(uint32_t(gx)) << 32) | uint32_t(gy);
                auto& bucket = grid_[cell];
                for (uint32_t j : bucket) {
                    const Entry& o = colliders_[j];
                    if (!((e.category & o.mask) || (o.category & e.mask))) continue;
                    auto key = std::minmax(e.key, o.key);
                    std::pair<uint64_t, uint64_t> pair{key.first, key.second};
                    if (current_.count(pair) || !overlaps(e, o)) continue;
                    current_.insert(pair);
                    if (!previous_.count(pair)) began_.push_back({j, i});
                }
                bucket.push_back(i);
            }
    }
    for (auto [ia, ib] : began_) {
        Node* a = colliders_[ia].node;
        Node* b = colliders_[ib].node;
        auto notify = [&eng](Node* self, Node* other) {
            if (!self->alive() || !other->alive()) return;
            for (size_t k = 0; k < self->components().size(); ++k) {
                Component* c = self->components()[k].get();
                eng.dispatch([&] { c->onTrigger(*other); });
                if (!self->alive() || !other->alive()) return;
            }
        };
        notify(a, b);
        notify(b, a);
    }
}
