#pragma once

#include "platform/component.hpp"

// The panel of pilot souls won from the flight's boxes.
class UI_ResultBox : public Component {
  public:
    void init();
    void btnGet();
};
