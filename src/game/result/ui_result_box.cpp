#include "game/result/ui_result_box.hpp"

#include "engine/engine.hpp"
#include "game/core/app.hpp"
#include "game/pilots/img_jsy_soul.hpp"

void UI_ResultBox::init() {
    Engine& eng = Engine::get();
    for (Node* n : node().liveChildren())
        if (n->get<ImgJsySoul>()) eng.scene.destroy(*n);
    for (int i = 0; i < App::every_time_jsybox_num; ++i) {
        Vec3 at{static_cast<float>((i % 3) * 180 - 180), static_cast<float>(270 - (i / 3) * 180),
                0};
        if (Node* icon = eng.scene.instantiate("pre/img_jsy_soul", node(), at))
            icon->need<ImgJsySoul>().init();
    }
}

void UI_ResultBox::btnGet() {
    node().setShown(false);
}
