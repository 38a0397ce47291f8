#pragma once

#include <string>

#include "game/core/screen.hpp"

class Node;

// The result screen: distance, gold paid, best distance, boxes and the box opening.
class UI_Result : public ScreenController {
  public:
    Node* img_plane = nullptr;
    Node* txt_distance = nullptr;
    Node* txt_gold = nullptr;
    Node* txt_best = nullptr;
    Node* txt_double = nullptr;
    Node* txt_box = nullptr;
    Node* efx_box = nullptr;
    Node* extraction_box = nullptr;  // carries the box-opening animator

    void init() override;
    void EventHandler(const std::string& type);
    void btnResult(int index);
};
