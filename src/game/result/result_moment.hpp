#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.hpp"

class AudioSource;
class Node;

// The results arriving: the panel slides in, the distance and then the gold count up with a
// tick, coins fly from the gold line to the gold counter, a new-best banner stamps in, and the
// buttons come last. A tap anywhere jumps to the end. With fewer flashes the motion stays and
// the stamp's flash goes. Everything is laid out from the time since the start, so a skip is
// the same layout at the end.
class ResultMoment : public Component {
  public:
    static constexpr float SLIDE_END = 0.4f;
    static constexpr float DISTANCE_END = 1.3f;
    static constexpr float GOLD_START = 0.9f, GOLD_END = 1.7f;
    static constexpr float STAMP_START = 1.8f, STAMP_END = 2.0f;
    static constexpr float BUTTONS_START = 2.1f;
    static constexpr float END = 2.5f;
    static constexpr float STAMP_SCALE = 2.2f;  // the banner comes down from this size

    std::vector<Node*> sheet;  // slide in from below together
    Node* title = nullptr;     // drops in from above
    Node* txt_distance = nullptr;
    Node* txt_gold = nullptr;
    Node* gold_from = nullptr;   // where the coins leave
    Node* counter = nullptr;     // the gold counter they land on; its child "txt" counts
    std::vector<Node*> coins;    // the flying coins, hidden when still
    Node* banner = nullptr;      // stamps in when shown at the start
    Node* flash = nullptr;       // the stamp's flash
    std::vector<Node*> buttons;  // arrive last: those shown at the start, or set meanwhile
    Node* skip_area = nullptr;   // takes the tap that skips
    AudioSource* tick = nullptr;
    AudioSource* coin = nullptr;
    AudioSource* stamp = nullptr;

    // Starts from nothing shown: `gold_before` is the counter's amount before the pay.
    void start(int distance, int gold, int gold_before);
    void skip();
    bool playing() const { return playing_; }
    // Shows or hides a button: at once after the moment, when the buttons arrive during it.
    void setButtonShown(Node& button, bool shown);

    void frameTick() override;

  private:
    void layOut(float t);
    void sound(AudioSource* source) const;

    bool playing_ = false;
    float t_ = 0;
    float last_tick_ = -1;
    int distance_ = 0, gold_ = 0, gold_before_ = 0;
    int shown_distance_ = -1, shown_gold_ = -1, landed_ = 0;
    bool stamped_ = false;
    std::map<Node*, float> base_y_;
    std::map<Node*, bool> button_shown_;
};
