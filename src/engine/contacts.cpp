#include "engine/contacts.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace {

uint64_t packHandle(NodeHandle h) {
    return (uint64_t(h.generation) << 32) | h.index;
}

struct WorldTransform {
    Vec2 pos, scale;
    float rot;
};

// The world position of a local point, the world scale and the world rotation in one walk up
// the tree, each computed as Node::localToWorld, worldScale and worldRot compute it.
WorldTransform worldOf(const Node& node, Vec2 local) {
    WorldTransform w{local, {1, 1}, 0};
    for (const Node* n = &node; n; n = n->parent()) {
        Vec2 scaled{w.pos.x * n->scale.x, w.pos.y * n->scale.y};
        if (n->rot == 0) {
            w.pos = {scaled.x + n->pos.x, scaled.y + n->pos.y};
        } else {
            float r = n->rot * 3.14159265358979f / 180.f;
            float c = std::cos(r), s = std::sin(r);
            w.pos = {scaled.x * c - scaled.y * s + n->pos.x,
                     scaled.x * s + scaled.y * c + n->pos.y};
        }
        w.scale = {w.scale.x * n->scale.x, w.scale.y * n->scale.y};
        w.rot += n->rot;
    }
    return w;
}

}  // namespace

void Physics::addEntry(Node& n) {
    const Collider& c = *n.collider;
    WorldTransform w = worldOf(n, c.offset);
    Vec2 ws = w.scale, centre = w.pos;
    Entry e{&n, packHandle(n.handle()), {}, {}, centre, 0, c.category, c.mask, 0, 0, 0, 0};
    if (c.shape == ColliderShape::Circle) {
        e.radius = c.radius * std::max(std::fabs(ws.x), std::fabs(ws.y));
        e.min = {centre.x - e.radius, centre.y - e.radius};
        e.max = {centre.x + e.radius, centre.y + e.radius};
    } else {
        // A rotated box is tested by the box that bounds it.
        float r = w.rot * 3.14159265f / 180.f;
        float hw = std::fabs(c.size.x * ws.x) / 2, hh = std::fabs(c.size.y * ws.y) / 2;
        float cr = w.rot == 0 ? 1.f : std::fabs(std::cos(r));
        float sr = w.rot == 0 ? 0.f : std::fabs(std::sin(r));
        float ex = hw * cr + hh * sr, ey = hw * sr + hh * cr;
        e.min = {centre.x - ex, centre.y - ey};
        e.max = {centre.x + ex, centre.y + ey};
    }
    float inv = 1.f / cell_size;
    e.x0 = int(std::floor(e.min.x * inv));
    e.x1 = int(std::floor(e.max.x * inv));
    e.y0 = int(std::floor(e.min.y * inv));
    e.y1 = int(std::floor(e.max.y * inv));
    colliders_.push_back(e);
}

// One walk: a node's body moves before its collider is read, and every ancestor comes before
// it, so each collider sees the positions after this step's integration.
void Physics::integrateAndCollect(float dt) {
    colliders_.clear();
    for (Node* node : Engine::get().scene.activeNodes()) {
        Node& n = *node;
        if (n.body) {
            RigidBody& b = *n.body;
            Vec2 accel = gravity * b.gravity_scale + b.pending_force * (1.f / b.mass);
            b.velocity = b.velocity + accel * dt;
            b.angular_velocity += b.pending_torque / b.inertia * dt;
            b.pending_force = {0, 0};
            b.pending_torque = 0;
            n.pos.x += b.velocity.x * dt;
            n.pos.y += b.velocity.y * dt;
            n.rot += b.angular_velocity * dt;
        }
        if (n.collider && n.collider->enabled) addEntry(n);
    }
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

// Pairs in the order a collider meets the ones collected before it, cell by cell.
void Physics::findPairs() {
    CellGrid::Range range{0, 0, -1, -1};
    if (!colliders_.empty()) {
        range = {colliders_[0].x0, colliders_[0].y0, colliders_[0].x1, colliders_[0].y1};
        for (const Entry& e : colliders_)
            range = {std::min(range.x0, e.x0), std::min(range.y0, e.y0), std::max(range.x1, e.x1),
                     std::max(range.y1, e.y1)};
    }
    grid_.reset(colliders_.size(), range);
    found_.clear();
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        const Entry& e = colliders_[i];
        for (int gx = e.x0; gx <= e.x1; ++gx)
            for (int gy = e.y0; gy <= e.y1; ++gy)
                grid_.visitThenAdd(gx, gy, i, [&](uint32_t j) {
                    const Entry& o = colliders_[j];
                    if (!((e.category & o.mask) || (o.category & e.mask))) return;
                    // Two colliders that share several cells are tested in the first one only.
                    if (gx != std::max(e.x0, o.x0) || gy != std::max(e.y0, o.y0)) return;
                    if (!overlaps(e, o)) return;
                    auto key = std::minmax(e.key, o.key);
                    found_.push_back({{key.first, key.second}, j, i});
                });
    }
}

// A pair begins when last step did not have it: this step's sorted pairs merged with last's.
void Physics::markBegun() {
    sorted_.clear();
    for (uint32_t k = 0; k < found_.size(); ++k) sorted_.push_back({found_[k].pair, k});
    std::sort(sorted_.begin(), sorted_.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    begun_.assign(found_.size(), 0);
    auto last = previous_.begin();
    for (const auto& [pair, k] : sorted_) {
        while (last != previous_.end() && *last < pair) ++last;
        begun_[k] = last == previous_.end() || !(*last == pair);
    }
    previous_.clear();
    for (const auto& s : sorted_) previous_.push_back(s.first);
}

void Physics::notifyBegun() {
    Engine& eng = Engine::get();
    auto notify = [&eng](Node* self, Node* other) {
        if (!self->alive() || !other->alive()) return;
        for (size_t k = 0; k < self->components().size(); ++k) {
            Component* c = self->components()[k].get();
            eng.dispatch([&] { c->onTrigger(*other); });
            if (!self->alive() || !other->alive()) return;
        }
    };
    for (uint32_t k = 0; k < found_.size(); ++k) {
        if (!begun_[k]) continue;
        // Contact handlers may spawn or kill nodes, but the colliders of this step stay put.
        Node* a = colliders_[found_[k].first].node;
        Node* b = colliders_[found_[k].second].node;
        notify(a, b);
        notify(b, a);
    }
}

void Physics::step(float dt) {
    integrateAndCollect(dt);
    findPairs();
    markBegun();
    notifyBegun();
}
