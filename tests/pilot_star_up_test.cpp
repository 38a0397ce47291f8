#include "pilot_fixture.hpp"

class PilotStarUpTest : public PilotTest {
  protected:
    // Pilot 0, unlocked at `star` with `souls`, in the star-up panel.
    void openPanel(int star, int souls) {
        App::jsy_open[0] = 1;
        App::jsy_star[0] = star;
        App::jsy_soul[0] = souls;
        openPilots();
        call("UI_Jsy.btnUp");
    }
};

TEST_F(PilotStarUpTest, PilotStarUpSpendsTheSoulsOfTheNextStar) {
    struct Case {
        int star, souls;
        int star_after, souls_after;
    };
    for (Case c : {Case{3, 50, 4, 0}, Case{14, 200, 15, 0}, Case{3, 49, 3, 49}}) {
        SCOPED_TRACE(std::to_string(c.star) + " stars, " + std::to_string(c.souls) + " souls");
        openPanel(c.star, c.souls);
        EXPECT_EQ(text("UI_JsyUp.txt_need_num"),
                  std::to_string(c.souls) + "/" + std::to_string(App::getJsyNeedSoul(c.star, 0)));
        EXPECT_EQ(text("UI_JsyUp.jsy_skill_star[1]"), std::to_string(c.star + 1) + " / 15");
        App::btnTS_close();
        call("UI_JsyUp.btnUp");
        EXPECT_EQ(App::jsy_star[0], c.star_after);
        EXPECT_EQ(App::jsy_soul[0], c.souls_after);
        bool rose = c.star_after > c.star;
        EXPECT_EQ(visible("App.ui_ts"), !rose);
        EXPECT_EQ(visible("UI_JsyUp.efx_up"), rose);
        if (rose) {
            EXPECT_EQ(saved("jsy_star0"), c.star_after);
            EXPECT_EQ(saved("jsy_soul0"), 0);
        } else {
            EXPECT_EQ(tip(), "该驾驶员光辉数量不足不能升星\n（飞行中开启宝箱可获得）");
        }
        EXPECT_EQ(text("UI_JsyUp.jsy_skill_star[0]"), std::to_string(c.star_after) + " / 15");
        call("UI_JsyUp.btnClose");
        EXPECT_EQ(text("UI_Jsy.txt_star"), std::to_string(c.star_after) + " / 15");
        call("UI_Jsy.btnBack");
    }
}

TEST_F(PilotStarUpTest, PilotStarUpAtTheTopStarHidesWhatComesNext) {
    openPanel(14, 200);
    call("UI_JsyUp.btnUp");
    EXPECT_TRUE(visible("UI_JsyUp.img_max"));
    for (const char* gone : {"UI_JsyUp.btn_up", "UI_JsyUp.txt_need", "UI_JsyUp.txt_need_num",
                             "UI_JsyUp.jsy_skill[1]", "UI_JsyUp.img_jt"})
        EXPECT_FALSE(visible(gone)) << gone;
    EXPECT_EQ(text("UI_JsyUp.jsy_skill[0]/txt_skill0/txt_info"), App::getJsySkInfo(0, 0, 14));
    // Another press cannot pass the top star.
    call("UI_JsyUp.btnUp");
    EXPECT_EQ(App::jsy_star[0], 15);
}

TEST_F(PilotStarUpTest, PilotStarUpEffectEndsWithItsAnimation) {
    openPanel(1, 30);
    call("UI_JsyUp.btnUp");
    EXPECT_TRUE(visible("UI_JsyUp.efx_up"));
    seconds(eng().clips.duration("animation_pet_advance").value_or(0) + 0.1);
    EXPECT_FALSE(visible("UI_JsyUp.efx_up"));
}

TEST_F(PilotStarUpTest, PilotStarUpPanelShowsBothStarsOfEachSkill) {
    useFixtureTables();
    toMenu();
    openPanel(3, 0);
    for (int n = 0; n < 2; ++n) {
        std::string line = "txt_skill" + std::to_string(n);
        // The fixture names pilot p's skill line n "线n号p".
        EXPECT_EQ(text("UI_JsyUp.jsy_skill[0]/" + line), "线" + std::to_string(n) + "号0:");
        EXPECT_EQ(text("UI_JsyUp.jsy_skill[0]/" + line + "/txt_info"), App::getJsySkInfo(0, n, 2));
        EXPECT_EQ(text("UI_JsyUp.jsy_skill[1]/" + line + "/txt_info"), App::getJsySkInfo(0, n, 3));
    }
}
