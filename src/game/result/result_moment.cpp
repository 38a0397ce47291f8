#include "game/result/result_moment.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/options.hpp"
#include "game/core/strings.hpp"

namespace {

constexpr float SHEET_DROP = 700;  // the sheet starts this far below its place
constexpr float TITLE_RISE = 300;  // the title starts this far above
constexpr float BUTTONS_DROP = 160;
constexpr float COIN_FLIGHT = 0.5f;  // seconds from the gold line to the counter
constexpr float COIN_STAGGER = 0.09f;
constexpr float COIN_ARC = 90;     // how far a coin's path bows out sideways
constexpr int GOLD_A_COIN = 5;     // a coin flies for every few gold, at least one
constexpr float TICK_GAP = 0.05f;  // the counting tick repeats no faster
constexpr float FLASH_SECONDS = 0.35f;
constexpr float PI = 3.14159265f;

float progress(float t, float from, float to) {
    return std::clamp((t - from) / (to - from), 0.f, 1.f);
}

float easeOut(float p) {
    return 1 - (1 - p) * (1 - p) * (1 - p);
}

GroupAlpha& groupOf(Node& n) {
    if (!n.group) n.group = std::make_unique<GroupAlpha>();
    return *n.group;
}

}  // namespace

void ResultMoment::start(int distance, int gold, int gold_before) {
    auto remember = [this](Node* n) {
        if (n) base_y_.emplace(n, n->pos.y);
    };
    for (Node* n : sheet) remember(n);
    for (Node* n : buttons) remember(n);
    remember(title);
    distance_ = distance;
    gold_ = gold;
    gold_before_ = gold_before;
    button_shown_.clear();
    for (Node* b : buttons) button_shown_[b] = b->shown();
    t_ = 0;
    last_tick_ = -1;
    shown_distance_ = shown_gold_ = -1;
    landed_ = 0;
    stamped_ = !banner || !banner->shown();
    playing_ = true;
    layOut(0);
}

void ResultMoment::skip() {
    if (!playing_) return;
    // Jumping over the stamp keeps its sound: the record is still news.
    t_ = END;
    layOut(END);
}

void ResultMoment::setButtonShown(Node& button, bool shown) {
    if (!playing_) {
        button.setShown(shown);
        return;
    }
    button_shown_[&button] = shown;
    if (t_ >= BUTTONS_START) button.setShown(shown);
}

void ResultMoment::frameTick() {
    if (!playing_) return;
    t_ = std::min(END, t_ + Engine::get().time.frame_delta);
    layOut(t_);
}

void ResultMoment::sound(AudioSource* source) const {
    if (source && App::is_sound == 1) source->play();
}

void ResultMoment::layOut(float t) {
    float slide = 1 - easeOut(progress(t, 0, SLIDE_END));
    for (Node* n : sheet) n->pos.y = base_y_[n] - SHEET_DROP * slide;
    if (title) title->pos.y = base_y_[title] + TITLE_RISE * slide;

    int distance =
        static_cast<int>(std::lround(distance_ * easeOut(progress(t, SLIDE_END, DISTANCE_END))));
    int gold = static_cast<int>(std::lround(gold_ * easeOut(progress(t, GOLD_START, GOLD_END))));
    if (distance != shown_distance_ || gold != shown_gold_) {
        bool counted = shown_distance_ >= 0;
        shown_distance_ = distance;
        shown_gold_ = gold;
        txt_distance->text->str = strings::metres(distance);
        txt_gold->text->str = std::to_string(gold);
        if (counted && t < END && t - last_tick_ >= TICK_GAP) {
            last_tick_ = t;
            sound(tick);
        }
    }

    int flying =
        gold_ <= 0 ? 0 : std::clamp(gold_ / GOLD_A_COIN, 1, static_cast<int>(coins.size()));
    int landed = 0;
    Vec3 from = gold_from->pos, to = counter->pos;
    for (int k = 0; k < static_cast<int>(coins.size()); ++k) {
        Node& c = *coins[static_cast<size_t>(k)];
        float start = GOLD_START + COIN_STAGGER * static_cast<float>(k);
        float p = progress(t, start, start + COIN_FLIGHT);
        c.setShown(k < flying && p > 0 && p < 1);
        if (k < flying && p >= 1) ++landed;
        float e = p * p * (3 - 2 * p);
        float bow = std::sin(PI * p) * COIN_ARC * (k % 2 ? 1.f : -1.f);
        c.pos = {from.x + (to.x - from.x) * e + bow, from.y + (to.y - from.y) * e, 0};
    }
    if (landed > landed_ && t < END) sound(coin);
    landed_ = landed;
    int paid = flying ? gold_ * landed / flying : gold_;
    counter->find("txt")->text->str = std::to_string(gold_before_ + paid);

    if (banner && banner->shown()) {
        float p = progress(t, STAMP_START, STAMP_END);
        groupOf(*banner).alpha = p;
        float s = STAMP_SCALE - (STAMP_SCALE - 1) * p * p;
        banner->scale = {s, s, 1};
        if (p >= 1 && !stamped_) {
            stamped_ = true;
            sound(stamp);
        }
    }
    if (flash) {
        float q = progress(t, STAMP_END, STAMP_END + FLASH_SECONDS);
        bool on = banner && banner->shown() && !options::get().reduce_flash && q > 0 && q < 1;
        flash->setShown(on);
        float s = 0.6f + 2.4f * q;
        flash->scale = {s, s, 1};
        groupOf(*flash).alpha = 0.9f * (1 - q);
    }

    float arrive = progress(t, BUTTONS_START, END);
    for (Node* b : buttons) {
        b->setShown(t >= BUTTONS_START && button_shown_[b]);
        b->pos.y = base_y_[b] - BUTTONS_DROP * (1 - easeOut(arrive));
        groupOf(*b).alpha = arrive;
    }

    // Once the buttons are in, a tap is theirs.
    skip_area->setShown(t < BUTTONS_START);
    if (t >= END) playing_ = false;
}
