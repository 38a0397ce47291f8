#pragma once

#include <vector>

#include "engine/scene/component.hpp"

class Node;

// The pilot list over the pilot screen: one row per pilot, where pilots are unlocked, sent to
// fight or called back.
class UI_JsyList : public Component {
  public:
    // The rows, each with a JsyLan; which pilots they show is scene data.
    std::vector<Node*> jsy_lan;

    void init() { dealUI(); }
    void dealUI();
    void btnClose();
};
