#include "game/settings/ui_set.hpp"

#include "engine/engine.hpp"
#include "game/core/app.hpp"

void UI_Set::dealSound() {
    bool on = App::is_sound == 1;
    btn_on->button->interactable = !on;
    btn_on->find("img")->image->sprite = on ? "menu/set3" : "menu/set5";
    btn_off->button->interactable = on;
    btn_off->find("img")->image->sprite = on ? "menu/set6" : "menu/set4";
}

void UI_Set::btnSet(int index) {
    App* app = App::share();
    switch (index) {
        case 0:
            node().setShown(false);
            break;
        case 1:
            App::is_sound = 1;
            Engine::get().prefs.setInt("is_sound", 1);
            app->as_menu->play();
            dealSound();
            break;
        case 2:
            App::is_sound = 0;
            Engine::get().prefs.setInt("is_sound", 0);
            app->as_menu->stop();
            dealSound();
            break;
        default:
            break;
    }
}

void UI_Set::btnRecords() {
    App::open(ScreenId::ui_records);
}
