#include "automation/bindings.hpp"
#include "automation/registry.hpp"
#include "game/goals/ui_achieve.hpp"
#include "game/goals/ui_challenge.hpp"
#include "game/goals/ui_mail.hpp"
#include "game/goals/ui_task.hpp"

// The goal screens; their rows are reached as nodes under the screen
// ("App.ui_task/row0/btn_claim").
void registerGoalsAutomation(Registry& r) {
    r.method("UI_Achieve.init", &UI_Achieve::init);
    r.method("UI_Achieve.dealUI", &UI_Achieve::dealUI);
    r.method("UI_Achieve.btnClaim", &UI_Achieve::btnClaim);
    r.method("UI_Achieve.btnPage", &UI_Achieve::btnPage);
    r.method("UI_Achieve.btnRecords", &UI_Achieve::btnRecords);
    r.method("UI_Achieve.btnClose", &UI_Achieve::btnClose);
    r.member("UI_Achieve.page", &UI_Achieve::page);
    r.nodeField("UI_Achieve.txt_done", &UI_Achieve::txt_done);

    r.method("UI_Task.init", &UI_Task::init);
    r.method("UI_Task.dealUI", &UI_Task::dealUI);
    r.method("UI_Task.btnClaim", &UI_Task::btnClaim);
    r.method("UI_Task.btnBonus", &UI_Task::btnBonus);
    r.method("UI_Task.btnClose", &UI_Task::btnClose);

    r.method("UI_Mail.init", &UI_Mail::init);
    r.method("UI_Mail.dealUI", &UI_Mail::dealUI);
    r.method("UI_Mail.btnClaim", &UI_Mail::btnClaim);
    r.method("UI_Mail.btnPage", &UI_Mail::btnPage);
    r.method("UI_Mail.btnClose", &UI_Mail::btnClose);
    r.member("UI_Mail.page", &UI_Mail::page);
    r.nodeField("UI_Mail.txt_empty", &UI_Mail::txt_empty);

    r.method("UI_Challenge.init", &UI_Challenge::init);
    r.method("UI_Challenge.btnFly", &UI_Challenge::btnFly);
    r.method("UI_Challenge.btnClose", &UI_Challenge::btnClose);
    r.nodeField("UI_Challenge.txt_date", &UI_Challenge::txt_date);
    r.nodeField("UI_Challenge.txt_plane", &UI_Challenge::txt_plane);
    r.nodeField("UI_Challenge.txt_pilots", &UI_Challenge::txt_pilots);
    r.nodeArray("UI_Challenge.img_items", &UI_Challenge::img_items);
    r.nodeArray("UI_Challenge.txt_items", &UI_Challenge::txt_items);
    r.nodeField("UI_Challenge.txt_best", &UI_Challenge::txt_best);
    r.nodeField("UI_Challenge.txt_reward", &UI_Challenge::txt_reward);
}
