#include "engine/scene/tweens.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"

Tweens::Ref& Tweens::Ref::onComplete(std::function<void()> done) {
    if (auto* t = owner_->byId(id_)) t->done = std::move(done);
    return *this;
}

Tweens::Ref& Tweens::Ref::yoyoForever() {
    if (auto* t = owner_->byId(id_)) t->yoyo = true;
    return *this;
}

Tweens::Tween* Tweens::byId(uint64_t id) {
    // New tweens are configured right after creation, so search from the back.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if ((*it)->id == id) return (*it)->dead ? nullptr : it->get();
    return nullptr;
}

Tweens::Ref Tweens::start(Node& n, Kind kind, Vec3 from, Vec3 to, float seconds) {
    auto t = std::make_unique<Tween>();
    t->id = next_id_++;
    t->target = n.handle();
    t->kind = kind;
    t->from = from;
    t->to = to;
    t->seconds = seconds;
    Tween* raw = t.get();
    tweens_.push_back(std::move(t));
    link(raw);
    return Ref(this, raw->id);
}

Tweens::Ref Tweens::moveLocal(Node& n, Vec3 to, float s) {
    return start(n, Kind::Move, n.pos, to, s);
}

Tweens::Ref Tweens::moveY(Node& n, float to, float s) {
    return start(n, Kind::MoveY, {0, n.pos.y, 0}, {0, to, 0}, s);
}

Tweens::Ref Tweens::scale(Node& n, Vec3 to, float s) {
    return start(n, Kind::Scale, n.scale, to, s);
}

Tweens::Ref Tweens::fadeImage(Node& n, float to, float s) {
    float from = n.image ? n.image->color.a : 1.f;
    return start(n, Kind::FadeImage, {from, 0, 0}, {to, 0, 0}, s);
}

Tweens::Ref Tweens::fadeGroup(Node& n, float to, float s) {
    float from = n.group ? n.group->alpha : 1.f;
    return start(n, Kind::FadeGroup, {from, 0, 0}, {to, 0, 0}, s);
}

void Tweens::link(Tween* t) {
    if (by_node_.size() <= t->target.index) by_node_.resize(t->target.index + 1);
    by_node_[t->target.index].push_back(t);
}

void Tweens::unlink(Tween* t) {
    if (t->target.index >= by_node_.size()) return;
    auto& v = by_node_[t->target.index];
    v.erase(std::remove(v.begin(), v.end(), t), v.end());
}

void Tweens::kill(Node& n) {
    uint32_t index = n.handle().index;
    if (index >= by_node_.size()) return;
    for (Tween* t : by_node_[index])
        if (t->target == n.handle()) t->dead = true;
    auto& v = by_node_[index];
    v.erase(std::remove_if(v.begin(), v.end(), [](Tween* t) { return t->dead; }), v.end());
}

void Tweens::apply(Node& n, const Tween& t, float k) {
    auto lerp = [k](float a, float b) { return a + (b - a) * k; };
    switch (t.kind) {
        case Kind::Move:
            n.pos = {lerp(t.from.x, t.to.x), lerp(t.from.y, t.to.y), lerp(t.from.z, t.to.z)};
            break;
        case Kind::MoveY:
            n.pos.y = lerp(t.from.y, t.to.y);
            break;
        case Kind::Scale:
            n.scale = {lerp(t.from.x, t.to.x), lerp(t.from.y, t.to.y), lerp(t.from.z, t.to.z)};
            break;
        case Kind::FadeImage:
            if (n.image) n.image->color.a = lerp(t.from.x, t.to.x);
            break;
        case Kind::FadeGroup:
            if (n.group) n.group->alpha = lerp(t.from.x, t.to.x);
            break;
    }
}

void Tweens::update(float dt) {
    Engine& eng = Engine::get();
    // Tweens started by a completion callback begin on the next update.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->dead) continue;
        Node* n = t->target.get();
        if (!n) {
            t->dead = true;
            continue;
        }
        t->elapsed += dt;
        if (t->yoyo) {
            float period = t->seconds > 0 ? t->seconds : 1e-6f;
            float phase = std::fmod(t->elapsed, 2 * period) / period;
            apply(*n, *t, phase <= 1 ? phase : 2 - phase);
            continue;
        }
        float k = t->seconds > 0 ? std::min(t->elapsed / t->seconds, 1.f) : 1.f;
        apply(*n, *t, k);
        if (k >= 1.f) {
            t->dead = true;
            unlink(t);
            if (t->done) {
                auto done = std::move(t->done);
                eng.dispatch(done);
            }
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [this](auto& t) {
                                     if (t->dead) unlink(t.get());
                                     return t->dead;
                                 }),
                  tweens_.end());
}

size_t Tweens::active() const {
    return std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->dead; });
}
