#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/menu/ui_menu.hpp"

void registerMenuAutomation(Registry& r) {
    r.method("UI_Menu.init", &UI_Menu::init);
    r.method("UI_Menu.btnPress", &UI_Menu::btnPress);
    r.method("UI_Menu.btnVideo", &UI_Menu::btnVideo);
    r.method("UI_Menu.btnChallenge", &UI_Menu::btnChallenge);
    r.method("UI_Menu.makeFreeGold", &UI_Menu::makeFreeGold);
    r.method("UI_Menu.refrushFreeGold", &UI_Menu::refrushFreeGold);
    r.member("UI_Menu.lastTime", &UI_Menu::lastTime);
    r.nodeField("UI_Menu.img_plane", &UI_Menu::img_plane);
    r.nodeField("UI_Menu.btn_video_box", &UI_Menu::btn_video_box);
    r.nodeField("UI_Menu.dot_rank", &UI_Menu::dot_rank);
    r.nodeField("UI_Menu.dot_mail", &UI_Menu::dot_mail);
    r.nodeField("UI_Menu.dot_task", &UI_Menu::dot_task);
    r.nodeField("UI_Menu.hint_goals", &UI_Menu::hint_goals);
}
