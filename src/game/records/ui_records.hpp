#pragma once

#include <array>
#include <functional>
#include <string>

#include "game/core/screen.hpp"
#include "game/records/records.hpp"

class Node;

// The records overlay, opened from the settings: the totals of every flight and the best of
// each plane, whose kept flight can be watched again.
class UI_Records : public ScreenController {
  public:
    Node* txt_flights = nullptr;
    Node* txt_distance = nullptr;
    Node* txt_seconds = nullptr;
    Node* txt_kills = nullptr;
    Node* txt_bosses = nullptr;
    Node* txt_best_gold = nullptr;
    std::array<Node*, Records::PLANES> txt_best{};
    std::array<Node*, Records::PLANES> btn_watch{};

    // Whether a plane's best flight is kept, and how to play it; set by whoever keeps the
    // flights (the front end), none by default.
    static inline std::function<bool(int plane)> has_best_flight;
    static inline std::function<void(int plane)> watch_best_flight;

    void init() override;
    void btnClose();
    void btnWatch(int plane);
};

// "1小时02分05秒", "3分07秒", "9秒": the records' way of writing a time.
std::string formatFlightTime(int seconds);
