#include "game/result/ui_result_box.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/pilots/img_jsy_soul.hpp"
#include "game/result/ui_result.hpp"

// The cards stand 180 apart, each row centred, the rows centred on the grid's middle row.
static constexpr float CARD_STEP = 180;
static constexpr float GRID_MIDDLE_Y = 90;
static constexpr int ROW_CARDS = 3;

void UI_ResultBox::init() {
    Engine& eng = Engine::get();
    for (Node* n : node().liveChildren())
        if (n->get<ImgJsySoul>()) eng.scene.destroy(*n);
    // Every box pays its soul as its icon is made; one card then shows each pilot's souls.
    std::vector<ImgJsySoul*> cards;
    std::map<int, ImgJsySoul*> card_of;
    for (int i = 0; i < App::every_time_jsybox_num; ++i) {
        Node* icon = eng.scene.instantiate("pre/img_jsy_soul", node(), {});
        if (!icon) continue;
        ImgJsySoul& soul = icon->need<ImgJsySoul>();
        soul.init();
        auto [at, fresh] = card_of.emplace(soul.soul_index, &soul);
        if (fresh) {
            cards.push_back(&soul);
            continue;
        }
        eng.scene.destroy(*icon);
        ++at->second->soul_num;
        at->second->showCount();
    }
    int count = static_cast<int>(cards.size());
    int rows = (count + ROW_CARDS - 1) / ROW_CARDS;
    for (int i = 0; i < count; ++i) {
        int row = i / ROW_CARDS, in_row = std::min(ROW_CARDS, count - row * ROW_CARDS);
        float x = (static_cast<float>(i % ROW_CARDS) - (in_row - 1) / 2.f) * CARD_STEP;
        float y = GRID_MIDDLE_Y + ((rows - 1) / 2.f - static_cast<float>(row)) * CARD_STEP;
        cards[static_cast<size_t>(i)]->node().pos = {x, y, 0};
    }
}

void UI_ResultBox::btnGet() {
    node().setShown(false);
    App::share()->ui_result->need<UI_Result>().boxesTaken();
}
