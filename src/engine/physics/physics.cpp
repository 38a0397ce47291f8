#include "engine/physics/physics.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/loop/engine.hpp"

namespace {

uint64_t packHandle(NodeHandle h) {
    return (uint64_t(h.generation) << 32) | h.index;
}

// A node that places its children exactly where they are: multiplying by one and adding zero
// change no coordinate (at most a zero's sign), so the walk up the tree may pass it by.
bool placesAsIs(const Node& n) {
    return n.pos.x == 0 && n.pos.y == 0 && n.scale.x == 1 && n.scale.y == 1 && n.rot == 0;
}

}  // namespace

// The nearest of the node and its ancestors that moves what it holds (nullptr: none), each
// found once a step: colliders share their layers. Every ancestor of a collider is integrated
// before the collider is read, so none is found before its body moved.
const Node* Physics::findPlacer(const Node& n) {
    const Node* up = n.parent() ? placer(*n.parent()) : nullptr;
    n.placer_ = placesAsIs(n) ? up : &n;
    n.placer_step_ = steps_;
    return n.placer_;
}

// The world position of a local point, the world scale and the world rotation in one walk up
// the tree, each computed as Node::localToWorld, worldScale and worldRot compute it, the
// ancestors that move nothing passed by.
Physics::WorldTransform Physics::worldOf(const Node& node, Vec2 local) {
    WorldTransform w{local, {1, 1}, 0};
    for (const Node* n = &node; n; n = n->parent() ? placer(*n->parent()) : nullptr) {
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

namespace {

// The most kinds of collider (by category and mask) searched apart; a field with more is
// searched as one, each pair's masks tested.
constexpr size_t MAX_GROUPS = 16;
// Two sets of colliders that give no more pairs to test than this are tested each against
// each: cheaper than filling a grid for them.
constexpr size_t FLAT_PAIRS = 96;
// A kind with no more colliders than this per cell of the step is searched on those cells.
constexpr int64_t SPARSE_PER_CELL = 4;

}  // namespace

void Physics::addEntry(Node& n) {
    const Collider& c = *n.collider;
    WorldTransform w = worldOf(n, c.offset);
    Vec2 ws = w.scale, centre = w.pos;
    // Filled where it lies: an entry built aside and copied in is read back before its parts'
    // stores have landed, a stall on every collider.
    Entry& e = colliders_.emplace_back();
    e.node = &n;
    e.key = packHandle(n.handle());
    e.centre = centre;
    e.category = c.category;
    e.mask = c.mask;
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
    auto [x0, y0, x1, y1] = floorToInt4(e.min.x, e.min.y, e.max.x, e.max.y, per_cell_);
    e.x0 = x0;
    e.y0 = y0;
    e.x1 = x1;
    e.y1 = y1;
}

// One walk: a node's body moves before its collider is read, and every ancestor comes before
// it, so each collider sees the positions after this step's integration.
void Physics::integrateAndCollect(float dt) {
    colliders_.clear();
    per_cell_ = 1.f / cell_size;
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
    if (apart(a, b)) return false;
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

// Colliders by category and mask, each kind in the order collected.
void Physics::sortIntoGroups() {
    for (size_t g = 0; g < groups_used_; ++g) groups_[g].members.clear();
    groups_used_ = 0;
    size_t last = 0;
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        const Entry& e = colliders_[i];
        // Colliders of a kind mostly come one after another (a layer of bullets).
        size_t g = last;
        if (g >= groups_used_ || groups_[g].category != e.category || groups_[g].mask != e.mask) {
            g = 0;
            while (g < groups_used_ &&
                   (groups_[g].category != e.category || groups_[g].mask != e.mask))
                ++g;
        }
        last = g;
        if (g == groups_used_) {
            if (groups_used_ == MAX_GROUPS) {
                // Too many kinds: one search over all, each pair's masks tested.
                for (size_t k = 1; k < groups_used_; ++k) groups_[k].members.clear();
                groups_used_ = 1;
                std::vector<uint32_t>& all = groups_[0].members;
                all.clear();
                for (uint32_t k = 0; k < colliders_.size(); ++k) all.push_back(k);
                groups_[0].category = groups_[0].mask = ~0u;
                return;
            }
            if (groups_.size() == g) groups_.emplace_back();
            groups_[g].category = e.category;
            groups_[g].mask = e.mask;
            ++groups_used_;
        }
        groups_[g].members.push_back(i);
    }
}

bool Physics::foundBefore(const Found& x, const Found& y) const {
    if (x.second != y.second) return x.second < y.second;
    auto cell = [this](const Found& f) {
        const Entry& a = colliders_[f.first];
        const Entry& b = colliders_[f.second];
        return std::pair{std::max(a.x0, b.x0), std::max(a.y0, b.y0)};
    };
    auto cx = cell(x), cy = cell(y);
    if (cx != cy) return cx < cy;
    return x.first < y.first;
}

// The pairs among one kind of collider: each meets the ones collected before it. The grid for
// this search has cells about twice the kind's size, so a cell holds few candidates; each
// collider's pairs are then put in the reported order, which its few pairs make cheap.
void Physics::findWithin(const std::vector<uint32_t>& members, bool check_masks) {
    size_t n = members.size();
    if (n * (n - 1) / 2 <= FLAT_PAIRS) {
        for (size_t p = 1; p < n; ++p)
            for (size_t q = 0; q < p; ++q) testPair(members[p], members[q], check_masks);
        return;
    }
    // A sparse field gains nothing from smaller cells: it keeps the step's own, in order already.
    int64_t cells = (int64_t(range_.x1) - range_.x0 + 1) * (int64_t(range_.y1) - range_.y0 + 1);
    bool own_cells = int64_t(n) <= SPARSE_PER_CELL * cells;
    float inv = 1;
    if (!own_cells) {
        float extent = 0;
        for (uint32_t i : members) {
            const Entry& e = colliders_[i];
            extent += std::max(e.max.x - e.min.x, e.max.y - e.min.y);
        }
        inv = 1.f / std::clamp(2 * extent / float(n), cell_size / 8, cell_size);
    }
    fine_.resize(n);
    CellGrid::Range range =
        own_cells ? range_ : CellGrid::Range{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (size_t p = 0; p < n; ++p) {
        const Entry& e = colliders_[members[p]];
        CellGrid::Range& f = fine_[p];
        if (own_cells) {
            f = {e.x0, e.y0, e.x1, e.y1};
            continue;
        }
        auto [x0, y0, x1, y1] = floorToInt4(e.min.x, e.min.y, e.max.x, e.max.y, inv);
        f = {x0, y0, x1, y1};
        range = {std::min(range.x0, f.x0), std::min(range.y0, f.y0), std::max(range.x1, f.x1),
                 std::max(range.y1, f.y1)};
    }
    grid_.reset(n, range);
    auto before = [this](const Found& x, const Found& y) { return foundBefore(x, y); };
    for (uint32_t p = 0; p < n; ++p) {
        uint32_t i = members[p];
        const Entry& e = colliders_[i];
        const CellGrid::Range& f = fine_[p];
        size_t first = found_.size();
        for (int gx = f.x0; gx <= f.x1; ++gx)
            for (int gy = f.y0; gy <= f.y1; ++gy)
                grid_.visitThenAdd(gx, gy, p, [&](uint32_t q) {
                    uint32_t j = members[q];
                    if (apart(e, colliders_[j])) return;
                    // Two colliders that share several cells are tested in the first one only.
                    const CellGrid::Range& g = fine_[q];
                    if (gx != std::max(f.x0, g.x0) || gy != std::max(f.y0, g.y0)) return;
                    testPair(i, j, check_masks);
                });
        for (size_t k = first + 1; !own_cells && k < found_.size(); ++k)
            for (size_t m = k; m > first && before(found_[m], found_[m - 1]); --m)
                std::swap(found_[m], found_[m - 1]);
    }
}

// The pairs between two kinds that meet: the fewer go into the grid, the others look them up.
void Physics::findBetween(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    if (a.size() * b.size() <= FLAT_PAIRS) {
        for (uint32_t i : a)
            for (uint32_t j : b)
                if (!apart(colliders_[i], colliders_[j])) testPair(i, j, false);
        return;
    }
    const std::vector<uint32_t>& held = a.size() <= b.size() ? a : b;
    const std::vector<uint32_t>& looking = a.size() <= b.size() ? b : a;
    grid_.reset(held.size(), range_);
    for (uint32_t j : held) {
        const Entry& o = colliders_[j];
        for (int gx = o.x0; gx <= o.x1; ++gx)
            for (int gy = o.y0; gy <= o.y1; ++gy) grid_.add(gx, gy, j);
    }
    for (uint32_t i : looking) {
        const Entry& e = colliders_[i];
        for (int gx = e.x0; gx <= e.x1; ++gx)
            for (int gy = e.y0; gy <= e.y1; ++gy)
                grid_.visit(gx, gy, [&](uint32_t j) {
                    const Entry& o = colliders_[j];
                    if (apart(e, o)) return;
                    if (gx != std::max(e.x0, o.x0) || gy != std::max(e.y0, o.y0)) return;
                    testPair(i, j, false);
                });
    }
}

void Physics::findPairs() {
    found_.clear();
    if (colliders_.empty()) return;
    range_ = {colliders_[0].x0, colliders_[0].y0, colliders_[0].x1, colliders_[0].y1};
    for (const Entry& e : colliders_)
        range_ = {std::min(range_.x0, e.x0), std::min(range_.y0, e.y0), std::max(range_.x1, e.x1),
                  std::max(range_.y1, e.y1)};
    sortIntoGroups();
    for (size_t g = 0; g < groups_used_; ++g) {
        const Group& x = groups_[g];
        bool mixed = x.category == ~0u && x.mask == ~0u;
        if (mixed || (x.category & x.mask)) findWithin(x.members, mixed);
        for (size_t h = g + 1; h < groups_used_; ++h) {
            const Group& y = groups_[h];
            if ((x.category & y.mask) || (y.category & x.mask)) findBetween(x.members, y.members);
        }
    }
    auto before = [this](const Found& x, const Found& y) { return foundBefore(x, y); };
    if (!std::is_sorted(found_.begin(), found_.end(), before))
        std::sort(found_.begin(), found_.end(), before);
}

// A pair begins when last step did not have it.
void Physics::markBegun() {
    begun_.resize(found_.size());
    current_.reset(found_.size());
    for (size_t k = 0; k < found_.size(); ++k) {
        begun_[k] = !previous_.contains(found_[k].pair);
        current_.insert(found_[k].pair);
    }
    std::swap(current_, previous_);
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
    ++steps_;
    integrateAndCollect(dt);
    findPairs();
    markBegun();
    notifyBegun();
}
