#pragma once

#include "game/core/screen.hpp"

// The panel of pilot souls won from the flight's boxes.
class UI_ResultBox : public ScreenController {
  public:
    void init() override;
    void btnGet();
};
