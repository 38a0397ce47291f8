#include "game/pilots/img_jsy_soul.hpp"

#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/pilots/ui_jsy.hpp"

void ImgJsySoul::init() {
    Engine& eng = Engine::get();
    soul_index = temp_index[eng.random.range(0, static_cast<int>(temp_index.size()))];
    soul_num = 1;
    if (img_head) img_head->image->sprite = "jsy/icon_jsy" + std::to_string(soul_index + 1);
    showCount();
    App::jsy_soul[soul_index] = saturatingAdd(App::jsy_soul[soul_index], 1);
    eng.prefs.setInt("jsy_soul" + std::to_string(soul_index), App::jsy_soul[soul_index]);
}

void ImgJsySoul::showCount() {
    if (txt_name)
        strings::say(*txt_name,
                     {"pilots.glory_count", {jsy::name(soul_index), std::to_string(soul_num)}});
}
