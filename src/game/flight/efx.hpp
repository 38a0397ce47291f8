#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

// A one-shot effect: plays one animation once and removes its node when it completes.
class Efx : public Component {
  public:
    Node* sp_efx = nullptr;  // the node whose animator plays the effect

    void init(const std::string& t_str);
    void EventHandler(const std::string& clip);
};

// Creates the effect template `path` under `layer` at a local position and rotation (degrees)
// and starts its animation `clip`. Returns the effect, or nullptr when there is no layer.
Node* spawnEfx(const std::string& path, Node* layer, Vec3 pos, const std::string& clip,
               float rot = 0);
