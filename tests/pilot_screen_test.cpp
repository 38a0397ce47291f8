/*
 * Opens the pilot screen on prepared pilot and money state and checks what it shows and what its
 * buttons spend. Tests write the App fields before opening the screen, which draws from them as it
 * opens. An unlock goes through a dialog that takes either souls or money; too few souls lead to a
 * second dialog offering the purchase, too little money to the matching shop. Pilots count from 0
 * but their pictures from 1, so pilot 0 is "jsy1".
 */
#include <vector>

#include "pilot_fixture.hpp"

// Walking right to the end and back: pilot 3 is skipped, the arrow at each end is hidden, and a
// press past an end keeps the pilot.
TEST_F(PilotTest, PilotBrowseSkipsPilotThreeAndHidesArrowsAtTheEnds) {
    openPilots();
    struct Step {
        int press;  // -1 none, 0 left, 1 right
        const char* portrait;
        bool left, right;
    };
    // The walk passes from jsy3 straight to jsy5, as jsy4 is pilot 3. The last step presses 7,
    // which is neither direction and changes nothing.
    const std::vector<Step> steps = {
        {-1, "jsy/jsy1", false, true}, {0, "jsy/jsy1", false, true}, {1, "jsy/jsy2", true, true},
        {1, "jsy/jsy3", true, true},   {1, "jsy/jsy5", true, true},  {1, "jsy/jsy6", true, false},
        {1, "jsy/jsy6", true, false},  {0, "jsy/jsy5", true, true},  {7, "jsy/jsy5", true, true},
    };
    for (const Step& s : steps) {
        if (s.press >= 0) call("UI_Jsy.btnLR", {s.press});
        SCOPED_TRACE(s.portrait);
        EXPECT_EQ(sprite("UI_Jsy.img_jsy"), s.portrait);
        EXPECT_EQ(visible("UI_Jsy.btn_left"), s.left);
        EXPECT_EQ(visible("UI_Jsy.btn_right"), s.right);
    }
    // The walk ends on pilot 4, and the head and the name must have followed the portrait.
    EXPECT_EQ(sprite("UI_Jsy.img_head_jsy"), "jsy/icon_jsy5");
    EXPECT_EQ(sprite("UI_Jsy.img_name_jsy"), "jsy/txt_jsy5");
}

TEST_F(PilotTest, PilotLockedCardOffersTheUnlockOnly) {
    useFixtureTables();
    toMenu();
    // 7 of the 20 souls needed fill 7 / 20 = 0.35 of the bar.
    App::jsy_soul[0] = 7;
    openPilots();
    EXPECT_EQ(text("UI_Jsy.txt_star"), "0 / 15");
    EXPECT_EQ(text("UI_Jsy.txt_name"), "甲光辉");  // pilot 0's name in the fixture
    EXPECT_EQ(text("UI_Jsy.txt_need_soul"), "7/20");
    EXPECT_FLOAT_EQ(node("UI_Jsy.img_need_lan")["fill"].get<float>(), 0.35f);
    EXPECT_TRUE(visible("UI_Jsy.btn_open"));
    EXPECT_FALSE(visible("UI_Jsy.btn_up"));
    EXPECT_FALSE(visible("UI_Jsy.img_max"));
    // A locked pilot shows its skills as they are at the first star (100 x row + 1).
    EXPECT_EQ(text("UI_Jsy.txt_skill[0]/txt_info"), "行1:101点");
}

TEST_F(PilotTest, PilotAtTheTopStarShowsTheMaxMarkAndNoButtons) {
    App::jsy_open[0] = 1;
    App::jsy_star[0] = 15;
    App::jsy_soul[0] = 12;
    openPilots();
    EXPECT_TRUE(visible("UI_Jsy.img_max"));
    EXPECT_FALSE(visible("UI_Jsy.btn_open"));
    EXPECT_FALSE(visible("UI_Jsy.btn_up"));
    // The souls held are still shown, but no star is left to price.
    EXPECT_EQ(text("UI_Jsy.txt_need_soul"), "12/--");
}

TEST_F(PilotTest, PilotSoulUnlockNeedsTwentySouls) {
    useFixtureTables();
    toMenu();
    struct Case {
        int souls;
        bool opens;
    };
    for (Case c : {Case{20, true}, Case{19, false}}) {
        SCOPED_TRACE(c.souls);
        // The case with 20 souls leaves the pilot unlocked, so each pass locks it again.
        App::jsy_open[0] = App::jsy_star[0] = 0;
        App::jsy_soul[0] = c.souls;
        openPilots();
        call("UI_Jsy.bnOpen");
        EXPECT_EQ(text("UI_Jsy.ui_open/txt_need0/txt_num"), std::to_string(c.souls) + "/20");
        // 1 pays with souls, 2 with money.
        call("UI_Jsy.btnOpen", {1});
        EXPECT_EQ(App::jsy_open[0], c.opens ? 1 : 0);
        EXPECT_EQ(App::jsy_star[0], c.opens ? 1 : 0);
        EXPECT_EQ(App::jsy_soul[0], c.opens ? 0 : c.souls);
        // A refused unlock leaves its dialog open, with the offer to buy on top of it.
        EXPECT_EQ(visible("UI_Jsy.ui_open"), !c.opens);
        EXPECT_EQ(visible("UI_Jsy.ui_ts_jsy"), !c.opens);
        EXPECT_EQ(visible("UI_Jsy.btn_up"), c.opens);
        if (c.opens) {
            // saved() gives -1 for a missing key, so a 0 here proves that the spent souls were
            // written.
            EXPECT_EQ(saved("jsy_soul0"), 0);
            EXPECT_EQ(saved("jsy_open0"), 1);
            EXPECT_EQ(saved("jsy_star0"), 1);
            EXPECT_EQ(text("UI_Jsy.txt_star"), "1 / 15");
            EXPECT_EQ(tip(), "成功激活驾驶员【甲】\n赶快添加出战吧！");
        } else {
            EXPECT_EQ(text("UI_Jsy.ui_ts_jsy/txt_info0"), "该驾驶员光辉数量不足不能合成");
            EXPECT_EQ(text("UI_Jsy.ui_ts_jsy/txt_info1"), "是否使用20000金币购买？");
        }
        // Leaves the screen, so that the next pass opens it afresh with its own souls.
        call("UI_Jsy.btnBack");
    }
}

// Pilot 0 is paid in gold, pilot 1 in diamonds; a balance short by one opens that money screen
// and leaves everything as it was.
TEST_F(PilotTest, PilotMoneyUnlockPaysItsPriceOrOpensTheMoneyScreen) {
    struct Case {
        int browse;  // right presses from pilot 0
        int gold, diamonds;
        bool opens;
        const char* price;
        const char* icon;
        const char* money_screen;
    };
    // Each price is tried with exactly enough and with one too few.
    const Case cases[] = {
        {1, 0, 199, false, "200", "menu/demond_icon_shop", "ui_diamond"},
        {1, 0, 200, true, "200", "menu/demond_icon_shop", ""},
        {0, 19999, 0, false, "20000", "menu/gold_icon_shop", "ui_gold"},
        {0, 20000, 0, true, "20000", "menu/gold_icon_shop", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) + " diamonds");
        App::jsy_open = App::jsy_star = {};
        App::total_gold = c.gold;
        App::total_diamond = c.diamonds;
        openPilots();
        for (int i = 0; i < c.browse; ++i) call("UI_Jsy.btnLR", {1});
        call("UI_Jsy.bnOpen");
        EXPECT_EQ(text("UI_Jsy.ui_open/txt_need1"), c.price);
        EXPECT_EQ(sprite("UI_Jsy.ui_open/txt_need1/img"), c.icon);
        call("UI_Jsy.btnOpen", {2});
        // Browsing starts at pilot 0 and goes up by one here, so the number of presses is also the
        // pilot's index.
        int pilot = c.browse;
        EXPECT_EQ(App::jsy_open[pilot], c.opens ? 1 : 0);
        EXPECT_EQ(App::jsy_star[pilot], c.opens ? 1 : 0);
        // Each case holds just one currency, and the sum covers both: 0 after paying the exact
        // price, unchanged after a refusal.
        EXPECT_EQ(App::total_gold + App::total_diamond, c.opens ? 0 : c.gold + c.diamonds);
        EXPECT_EQ(visible("UI_Jsy.ui_open"), !c.opens);
        if (!c.opens) {
            EXPECT_TRUE(screenShown(c.money_screen));
        }
        // A shop left open by one case must not be found by a later one.
        App::share()->ui_gold->setShown(false);
        App::share()->ui_diamond->setShown(false);
        call("UI_Jsy.btnBack");
    }
}

TEST_F(PilotTest, PilotBuyFromTheNotEnoughSoulsDialog) {
    App::total_diamond = 300;
    openPilots();
    // Two presses to the right lead to pilot 2, whose price is 300 diamonds.
    call("UI_Jsy.btnLR", {1});
    call("UI_Jsy.btnLR", {1});
    call("UI_Jsy.bnOpen");
    call("UI_Jsy.btnOpen", {1});
    EXPECT_EQ(text("UI_Jsy.ui_ts_jsy/txt_info1"), "是否使用300钻石购买？");
    // 1 accepts the purchase, which closes this dialog and the unlock dialog below it.
    call("UI_Jsy.btnTS_jsy", {1});
    EXPECT_FALSE(visible("UI_Jsy.ui_ts_jsy"));
    EXPECT_FALSE(visible("UI_Jsy.ui_open"));
    EXPECT_EQ(App::jsy_open[2], 1);
    EXPECT_EQ(App::total_diamond, 0);
    EXPECT_EQ(text("UI_Jsy.txt_diamond"), "0");
}

// The pilot screen's balances follow every change, also while the screen is hidden.
TEST_F(PilotTest, PilotBalancesFollowAddMoneyWhileHidden) {
    struct Case {
        int kind, num;
        const char* gold;
        const char* diamonds;
    };
    App::total_gold = 2000;
    App::total_diamond = 30;
    // The cases build on each other: 2000 - 500 = 1500 gold, then 30 + 12 = 42 diamonds with the
    // gold unchanged.
    for (Case c : {Case{0, -500, "1500", "30"}, Case{1, 12, "1500", "42"}}) {
        call("App.addMoney", {c.kind, c.num});
        EXPECT_FALSE(visible("UI_Jsy.txt_gold"));
        EXPECT_EQ(text("UI_Jsy.txt_gold"), c.gold);
        EXPECT_EQ(text("UI_Jsy.txt_diamond"), c.diamonds);
    }
    // Writing the field alone does not redraw the text. Kind 2 adds to neither balance but still
    // refreshes both, so the text becomes 77 and not 177.
    App::total_gold = 77;
    call("App.addMoney", {2, 100});
    EXPECT_EQ(text("UI_Jsy.txt_gold"), "77");
}
