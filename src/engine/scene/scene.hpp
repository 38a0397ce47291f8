#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/path_table.hpp"
#include "engine/scene/node.hpp"

// The node tree, the handle registry, templates by resource path and deferred destruction.
class Scene {
  public:
    using Builder = std::function<void(Node& fresh)>;

    void createRoot();
    // Frees the whole tree (the engine's shutdown).
    void clear();
    Node& root() { return *root_; }

    // Templates ("pre/sp_enemy"): a builder fills a fresh node named after the path's last part.
    void registerTemplate(const std::string& path, Builder builder);
    bool hasTemplate(const std::string& path) const { return templates_.count(path) != 0; }
    std::vector<std::string> templatePaths() const {
        std::vector<std::string> out;
        for (auto& [path, builder] : templates_) out.push_back(path);
        return out;
    }
    // Creates the template under `parent` at a local position and rotation (degrees).
    // An unknown path logs a warning and returns nullptr.
    Node* instantiate(const std::string& path, Node& parent, Vec3 pos = {}, float rot = 0);

    // Marks the node and its subtree dead at once (handles read as gone, no more events, tweens
    // killed); the nodes are freed at the loop's next sync point.
    void destroy(Node& node);
    void flushDestroyed();
    size_t pendingDestroys() const { return pending_.size(); }

    // Active nodes (shown with all ancestors), depth first in draw order.
    template <class F>
    void forEachActive(F&& f) {
        if (root_) walkActive(*root_, f);
    }
    // The active nodes in the order forEachActive visits them. The list is kept up to date as
    // nodes come, go, show and hide, so the loop's passes share it; it must not be held across
    // such a change.
    const std::vector<Node*>& activeNodes();
    // Counts those changes: a list of nodes or components built at one count holds while it
    // stays the same.
    uint64_t changes() const { return changes_; }
    void noteChange() { ++changes_; }

    // Live nodes carrying a tag, active or not.
    size_t countTag(const std::string& tag) const;

    // What Node tells the scene so that the active list stays true: a child just added, a node
    // just shown or hidden (`was_active`: before the change).
    void noteAttached(Node& child);
    void noteShown(Node& node, bool was_active);

    NodeHandle registerNode(Node* node);
    void unregisterNode(Node* node);
    Node* resolve(NodeHandle h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.generation == h.generation ? s.node : nullptr;
    }
    size_t liveNodes() const { return live_; }

  private:
    template <class F>
    static void walkActive(Node& n, F& f) {
        if (!n.shown() || !n.alive()) return;
        f(n);
        auto& kids = n.children();
        for (size_t i = 0; i < kids.size(); ++i) walkActive(*kids[i], f);
    }
    void markDead(Node& n);
    // Where `n`'s subtree starts in the active list and where it ends; `begin` is the list's
    // end when `n` is not in it.
    std::pair<size_t, size_t> activeSpan(const Node& n) const;
    void insertActive(Node& n);
    void removeActive(const Node& n);

    struct Slot {
        Node* node = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
    std::unique_ptr<Node> root_;
    std::map<std::string, Builder> templates_;
    // The same builders hashed by path: a flight instantiates thousands of nodes.
    PathTable<Builder> builders_;
    std::vector<Node*> pending_;
    std::vector<Node*> parents_;  // of the pending nodes, kept for the next flush
    uint64_t changes_ = 0;
    std::vector<Node*> active_;
    std::vector<Node*> fresh_;   // a subtree coming into the list
    bool active_known_ = false;  // false: the list is built again when next asked for
};
