#include "engine/scene/scene.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"

void Scene::createRoot() {
    root_ = std::make_unique<Node>("root");
    noteChange();
    active_known_ = false;
}

void Scene::clear() {
    noteChange();
    active_known_ = false;
    pending_.clear();
    root_.reset();
    templates_.clear();
    builders_.clear();
}

void Scene::registerTemplate(const std::string& path, Builder builder) {
    auto it = templates_.insert_or_assign(path, std::move(builder)).first;
    builders_.set(it->first, &it->second);
}

Node* Scene::instantiate(const std::string& path, Node& parent, Vec3 pos, float rot) {
    const Builder* build = builders_.find(path);
    if (!build) {
        Engine::get().log.warn("no template '" + path + "'");
        return nullptr;
    }
    auto slash = path.rfind('/');
    auto fresh = std::make_unique<Node>(slash == std::string::npos ? path : path.substr(slash + 1));
    fresh->pos = pos;
    fresh->rot = rot;
    // Build detached so that components see their finished node when they are enabled.
    fresh->shown_ = false;
    (*build)(*fresh);
    Node& ref = parent.addChild(std::move(fresh));
    ref.setShown(true);
    return &ref;
}

void Scene::markDead(Node& n) {
    if (!n.alive_) return;
    noteChange();
    n.alive_ = false;
    Engine::get().tweens.kill(n);
    if (n.audio && n.audio->playing) n.audio->stop();
    unregisterNode(&n);
    for (auto& c : n.children_) markDead(*c);
}

void Scene::destroy(Node& node) {
    if (!node.alive_ || &node == root_.get()) return;
    removeActive(node);
    markDead(node);
    pending_.push_back(&node);
}

void Scene::flushDestroyed() {
    if (pending_.empty()) return;
    // A pending node whose parent is alive has no dead ancestor; the others go with the
    // subtree they belong to.
    parents_.clear();
    for (Node* n : pending_)
        if (n->parent_ && n->parent_->alive_) parents_.push_back(n->parent_);
    std::sort(parents_.begin(), parents_.end());
    parents_.erase(std::unique(parents_.begin(), parents_.end()), parents_.end());
    pending_.clear();
    noteChange();
    for (Node* p : parents_) {
        auto& kids = p->children_;
        kids.erase(std::remove_if(kids.begin(), kids.end(), [](auto& c) { return !c->alive_; }),
                   kids.end());
    }
}

const std::vector<Node*>& Scene::activeNodes() {
    if (!active_known_) {
        active_.clear();
        forEachActive([this](Node& n) { active_.push_back(&n); });
        active_known_ = true;
    }
    return active_;
}

std::pair<size_t, size_t> Scene::activeSpan(const Node& n) const {
    size_t begin = size_t(std::find(active_.begin(), active_.end(), &n) - active_.begin());
    if (begin == active_.size()) return {begin, begin};
    // The subtree ends where the walk next comes to an active node outside it: the first shown
    // sibling after the node or after its nearest ancestor that has one. Found in the tree, it
    // costs a look along a few sibling lists rather than a walk up from every node in between.
    const Node* next = nullptr;
    for (const Node* a = &n; a->parent_ && !next; a = a->parent_) {
        const auto& kids = a->parent_->children_;
        auto it = std::find_if(kids.begin(), kids.end(), [a](auto& c) { return c.get() == a; });
        for (++it; it != kids.end() && !next; ++it)
            if ((*it)->shown_ && (*it)->alive_) next = it->get();
    }
    auto end = next ? std::find(active_.begin() + std::ptrdiff_t(begin) + 1, active_.end(), next)
                    : active_.end();
    return {begin, size_t(end - active_.begin())};
}

// A subtree that became active goes in after its parent's active subtree, which is its place
// in the walk when none of the siblings after it is active; otherwise the list is built again.
void Scene::insertActive(Node& n) {
    if (!active_known_) return;
    Node* parent = n.parent_;
    if (!parent) {
        active_known_ = false;
        return;
    }
    auto& kids = parent->children_;
    auto it = std::find_if(kids.begin(), kids.end(), [&n](auto& c) { return c.get() == &n; });
    for (++it; it != kids.end(); ++it)
        if ((*it)->shown_ && (*it)->alive_) {
            active_known_ = false;
            return;
        }
    auto [begin, end] = activeSpan(*parent);
    // A parent outside the list is outside the scene's tree (a subtree being built).
    if (begin == active_.size()) return;
    fresh_.clear();
    auto take = [this](Node& m) { fresh_.push_back(&m); };
    walkActive(n, take);
    active_.insert(active_.begin() + std::ptrdiff_t(end), fresh_.begin(), fresh_.end());
}

void Scene::removeActive(const Node& n) {
    if (!active_known_) return;
    auto [begin, end] = activeSpan(n);
    active_.erase(active_.begin() + std::ptrdiff_t(begin), active_.begin() + std::ptrdiff_t(end));
}

void Scene::noteAttached(Node& child) {
    noteChange();
    if (child.activeInTree()) insertActive(child);
}

void Scene::noteShown(Node& node, bool was_active) {
    noteChange();
    bool active = node.activeInTree();
    if (was_active && !active) removeActive(node);
    if (!was_active && active) insertActive(node);
}

size_t Scene::countTag(const std::string& tag) const {
    size_t count = 0;
    std::vector<const Node*> stack{root_.get()};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (!n->alive()) continue;
        if (n->tag == tag) ++count;
        for (auto& c : n->children()) stack.push_back(c.get());
    }
    return count;
}

NodeHandle Scene::registerNode(Node* node) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].node = node;
    ++live_;
    return {index, slots_[index].generation};
}

void Scene::unregisterNode(Node* node) {
    NodeHandle h = node->handle_;
    if (h.index >= slots_.size() || slots_[h.index].node != node) return;
    slots_[h.index].node = nullptr;
    ++slots_[h.index].generation;
    free_.push_back(h.index);
    --live_;
}
