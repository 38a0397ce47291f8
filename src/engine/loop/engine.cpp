#include "engine/loop/engine.hpp"

#include <cmath>
#include <vector>

#include "engine/diagnostics/uncaught.hpp"

Engine* Engine::current_ = nullptr;

void AudioSource::play() {
    if (Engine::exists() && Engine::get().audio) Engine::get().audio->play(*this);
}

void AudioSource::stop() {
    if (Engine::exists() && Engine::get().audio) Engine::get().audio->stop(*this);
}

Engine::Engine(Backends b)
    : clock(b.clock), audio(std::move(b.audio)), ads(std::move(b.ads)), host(std::move(b.host)) {
    current_ = this;
    haptics.pulse = std::move(b.vibrate);
    endProcessOnUncaught();
    prefs.setLog(&log);
    if (!host) host = std::make_unique<NoHostBridge>();
    scene.createRoot();
}

Engine::~Engine() {
    // The tree goes while the services its nodes unregister from still exist.
    scene.clear();
    current_ = nullptr;
}

void Engine::reportDataError(const DataError& e) {
    std::string key = e.table() + ":" + std::to_string(e.row()) + ":" + std::to_string(e.col());
    if (warned_cells_.insert(key).second) log.warn(std::string("data error: ") + e.what());
}

void Engine::prepareSounds(const Node& subtree) {
    if (!audio || !subtree.alive()) return;
    if (subtree.audio) audio->prepare(*subtree.audio);
    for (auto& child : subtree.children()) prepareSounds(*child);
}

void Engine::collectComponents(PassLists& out) {
    for (auto& list : out) list.clear();
    for (Node* n : scene.activeNodes())
        for (auto& c : n->components())
            for (int pass = 0; pass < Component::PASSES; ++pass)
                if (!c->idleIn(Component::Pass(pass))) out[pass].push_back({c.get(), n->handle()});
}

// Components of active nodes, collected first so that spawning and destroying while they run
// cannot disturb the walk. While the tree is as it was when the lists were made, every entry is
// still active; after a change, a component whose node died or went inactive is skipped. One
// found idle in this pass since is skipped too: its tick would do nothing.
template <class F>
void Engine::forActiveComponents(Component::Pass pass, F&& f) {
    auto run = [&](const std::vector<ActiveComponent>& list, uint64_t built_at) {
        for (const ActiveComponent& e : list) {
            if (scene.changes() != built_at) {
                Node* n = e.node.get();
                if (!n || !n->activeInTree()) continue;
            }
            if (e.component->idleIn(pass)) continue;
            dispatch([&] { f(*e.component); });
        }
    };
    // A pass started by an event of another pass gets lists of its own.
    if (in_pass_) {
        PassLists own;
        collectComponents(own);
        run(own[pass], scene.changes());
        return;
    }
    if (components_at_ != scene.changes()) {
        collectComponents(components_);
        components_at_ = scene.changes();
    }
    in_pass_ = true;
    run(components_[pass], components_at_);
    in_pass_ = false;
}

void Engine::fixedStep() {
    ++time.fixed_step_count;
    forActiveComponents(Component::FIXED_STEP, [](Component& c) { c.fixedTick(); });
    physics.step(time.fixed_delta);
    scene.flushDestroyed();
}

void Engine::frame(double real_seconds) {
    ++time.frame_count;
    time.real_time += real_seconds;
    time.frame_delta = static_cast<float>(real_seconds);
    clock.tick(real_seconds);

    files.update();
    input.process();
    scene.flushDestroyed();

    accumulator_ += real_seconds * time.time_scale;
    // A small tolerance keeps 0.02 s steps exact when frames sum to it in floating point.
    while (accumulator_ + 1e-9 >= time.fixed_delta) {
        accumulator_ -= time.fixed_delta;
        fixedStep();
        if (time.time_scale <= 0) {
            accumulator_ = 0;
            break;
        }
    }

    forActiveComponents(Component::FRAME, [](Component& c) { c.frameTick(); });
    scene.flushDestroyed();

    float scaled = static_cast<float>(real_seconds) * time.time_scale;
    if (scaled > 0) {
        tweens.update(scaled);
        // Taken out while it runs, in case a completion handler runs a frame of its own.
        std::vector<NodeHandle> animated;
        animated.swap(animated_);
        animated.clear();
        for (Node* n : scene.activeNodes())
            if (n->animator && n->animator->playing) animated.push_back(n->handle());
        for (NodeHandle h : animated) {
            Node* n = h.get();
            if (!n || !n->animator || !n->animator->playing) continue;
            Animator& a = *n->animator;
            a.time += scaled;
            if (a.time < a.duration) continue;
            std::string clip = a.clip;
            if (a.loop && a.duration > 0)
                a.time = std::fmod(a.time, a.duration);
            else
                a.playing = false;
            if (a.on_complete) {
                auto handler = a.on_complete;
                dispatch([&] { handler(clip); });
            }
        }
        animated_.swap(animated);
    }
    scene.flushDestroyed();
}
