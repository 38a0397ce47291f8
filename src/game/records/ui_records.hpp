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
    std::array<Node*, Records::PLANES> btn_save{};
    Node* btn_open = nullptr;

    // Whether a plane's best flight is kept, how to play it and how to save it as a replay
    // file the player keeps; set by whoever keeps the flights (the front end), none by default.
    static inline std::function<bool(int plane)> has_best_flight;
    static inline std::function<void(int plane)> watch_best_flight;
    static inline std::function<void(int plane)> save_best_flight;
    // Opens a replay file the player has and watches it: the one beside the store (the
    // desktop), or the front end's file picker (the browser), which hands the picked file to
    // open_replay_file. None: no button.
    static inline std::function<void()> open_replay;
    static inline std::function<void()> pick_replay;
    static inline std::function<void(const std::string& file)> open_replay_file;

    // Opens the records over the screen that asks; while the planes' pictures are on their way
    // (the browser loads them behind the menu), a message says how far they have come instead.
    static void open();

    void init() override;
    void btnClose();
    void btnWatch(int plane);
    void btnSave(int plane);
    void btnOpen();
};

// "1小时02分05秒", "3分07秒", "9秒": the records' way of writing a time.
std::string formatFlightTime(int seconds);
