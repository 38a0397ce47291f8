#pragma once

class Node;

// Game behaviour attached to a node. A component runs (ticks, contacts) only while its node
// and all its ancestors are shown.
class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *node_; }

    // The node became active in the tree (shown itself with every ancestor shown).
    virtual void onEnable() {}
    virtual void fixedTick() {}
    virtual void frameTick() {}
    // A trigger contact began between this node's collider and `other`'s.
    virtual void onTrigger(Node& /*other*/) {}

  private:
    friend class Node;
    Node* node_ = nullptr;
};
