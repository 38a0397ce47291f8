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
    // Most components never tick: the first run of these marks the component, and the loop
    // leaves it out of that pass from then on.
    virtual void fixedTick() { idle_[FIXED_STEP] = true; }
    virtual void frameTick() { idle_[FRAME] = true; }
    // A trigger contact began between this node's collider and `other`'s.
    virtual void onTrigger(Node& /*other*/) {}

    // The loop's two passes over the components, and whether this one is known to do nothing
    // in a pass.
    enum Pass { FIXED_STEP, FRAME, PASSES };
    bool idleIn(Pass pass) const { return idle_[pass]; }

  private:
    friend class Node;
    Node* node_ = nullptr;
    bool idle_[PASSES] = {};
};
