#include "game/pilots/ui_jsy_up.hpp"

#include "engine/scene/node.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/pilots/ui_jsy.hpp"

namespace {

void drawPanel(Node* panel, int pilot, int star) {
    jsy::drawSkills({panel->find("txt_skill0"), panel->find("txt_skill1")}, pilot, star);
}

}  // namespace

void UI_JsyUp::init(int index) {
    up_select_index = index;
    efx_up->setShown(false);
    dealUI();
}

void UI_JsyUp::dealUI() {
    int p = up_select_index;
    if (!jsy::validPilot(p)) return;
    int s = App::jsy_star[p];
    bool at_max = s >= App::JSY_MAX_STAR;
    img_jsy->image->sprite = jsy::sprite("jsy", p);
    jsy::showNamePlate(*img_name, p);
    img_max->setShown(at_max);
    btn_up->setShown(!at_max);
    strings::say(*txt_need, {"pilots.glory_of", {jsy::name(p)}});
    txt_need_num->text->str =
        std::to_string(App::jsy_soul[p]) + "/" + std::to_string(App::getJsyNeedSoul(s, 0));
    for (Node* n : {txt_need, txt_need_num, jsy_skill[1], img_jt}) n->setShown(!at_max);
    drawPanel(jsy_skill[0], p, s - 1);
    jsy_skill_star[0]->text->str = jsy::starText(s);
    if (at_max) return;
    jsy_skill_star[1]->text->str = jsy::starText(s + 1);
    drawPanel(jsy_skill[1], p, s);
}

void UI_JsyUp::btnUp() {
    int p = up_select_index;
    // The button is hidden at the top star; a press from elsewhere must not pass it either.
    if (!jsy::validPilot(p) || App::jsy_star[p] >= App::JSY_MAX_STAR) return;
    int need = App::getJsyNeedSoul(App::jsy_star[p], 0);
    if (App::jsy_soul[p] < need) {
        App::makeTS(strings::text("pilots.rank_up_short"));
        return;
    }
    App::jsy_soul[p] -= need;
    jsy::save("jsy_soul", p, App::jsy_soul[p]);
    App::jsy_star[p] += 1;
    jsy::save("jsy_star", p, App::jsy_star[p]);
    dealUI();
    efx_up->setShown(true);
    Animator& anim = *efx_up->child("efx_pet_advance").animator;
    anim.play("animation_pet_advance", false);
    anim.subscribe([this](const std::string& clip) { EventHandler(clip); });
}

void UI_JsyUp::EventHandler(const std::string&) {
    efx_up->setShown(false);
}

void UI_JsyUp::btnClose() {
    jsy::screen().dealUI();
    node().setShown(false);
}
