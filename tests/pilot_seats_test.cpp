/*
 * Checks the row of pilot seats: how they are bought, what each one shows, and how the pilot list
 * sends pilots to them. Three seats are open at the start, and the rest are sold one after
 * another. The seats are filled from the fight flags in pilot order, so a seat has no pilot of its
 * own and calling one back moves the later ones up. Changes made in the list reach the seats when
 * the list closes.
 */
#include "pilot_fixture.hpp"

// Seats open only in order: whichever closed seat is clicked, the offer is for the next one.
TEST_F(PilotTest, PilotSeatOffersComeInOrder) {
    // Exactly the price of the three closed seats: 50000 and 100000 gold, then 1000 diamonds.
    App::total_gold = 150000;
    App::total_diamond = 1000;
    openPilots();
    struct Step {
        int seat_clicked;
        const char* offer;
        int gold, diamonds;
    };
    // Seats are clicked by index from 0 but offered by number from 1. Clicking seat 4 first offers
    // the 4th seat, index 3; the same click then offers the 5th.
    const Step steps[] = {
        {4, "是否花费50000金币\n开启第4个驾驶员位置？", 100000, 1000},
        {4, "是否花费100000金币\n开启第5个驾驶员位置？", 0, 1000},
        {5, "是否花费1000钻石\n开启第6个驾驶员位置？", 0, 0},
    };
    // Index of the next closed seat, which is the one each confirmed offer must open.
    int seat = 3;
    for (const Step& s : steps) {
        SCOPED_TRACE(seat);
        call("UI_Jsy.btnPlace", {s.seat_clicked});
        EXPECT_TRUE(visible("UI_Jsy.ui_ts_open"));
        EXPECT_EQ(text("UI_Jsy.ui_ts_open/txt_info"), s.offer);
        call("UI_Jsy.btnTS", {1});
        EXPECT_FALSE(visible("UI_Jsy.ui_ts_open"));
        EXPECT_EQ(App::total_gold, s.gold);
        EXPECT_EQ(App::total_diamond, s.diamonds);
        EXPECT_EQ(App::jsy_place_open[seat], 1);
        EXPECT_EQ(saved("jsy_place_open" + std::to_string(seat)), 1);
        EXPECT_EQ(tip(), "驾驶员位置开启成功");
        // The sixth seat is bought like the others, but it is never visible, so its sprite is not
        // checked.
        if (seat < 5) {
            EXPECT_EQ(sprite("UI_Jsy.btn_place[" + std::to_string(seat) + "]"),
                      "jsy/jsy_icon_select");
        }
        ++seat;
    }
    // With every seat open there is nothing to offer, and confirming changes nothing.
    call("UI_Jsy.makePlace");
    EXPECT_EQ(text("UI_Jsy.ui_ts_open/txt_info"), "");
    call("UI_Jsy.btnTS", {1});
    EXPECT_EQ(App::total_gold + App::total_diamond, 0);
}

TEST_F(PilotTest, PilotSeatShortOfGoldOpensTheGoldShop) {
    // One gold short of the 50000 for the fourth seat.
    App::total_gold = 49999;
    openPilots();
    call("UI_Jsy.btnPlace", {3});
    call("UI_Jsy.btnTS", {1});
    EXPECT_TRUE(screenShown("ui_gold"));
    EXPECT_FALSE(visible("UI_Jsy.ui_ts_open"));
    EXPECT_EQ(App::jsy_place_open[3], 0);
    EXPECT_EQ(App::total_gold, 49999);
}

TEST_F(PilotTest, PilotSeatsShowTheFightersInPilotOrder) {
    App::jsy_open = {0, 1, 0, 0, 1, 0};
    App::jsy_fight = {0, 1, 0, 0, 1, 0};
    openPilots();
    struct Seat {
        const char* sprite;
        float scale, x;
    };
    // Pilots 1 and 4 take the first two seats, with icons numbered one higher. The third seat is
    // open but empty, and the last two are still closed. Seats stand 92 apart around the middle, x
    // = (k - 2) x 92, so seat 0 is at -184.
    const Seat seats[] = {{"jsy/icon_jsy2", 1.05f, -184},
                          {"jsy/icon_jsy5", 1.05f, -92},
                          {"jsy/jsy_icon_select", 0.85f, 0},
                          {"jsy/jsy_icon_open", 0.85f, 92},
                          {"jsy/jsy_icon_open", 0.85f, 184}};
    for (int k = 0; k < 5; ++k) {
        auto n = node("UI_Jsy.btn_place[" + std::to_string(k) + "]");
        SCOPED_TRACE(k);
        EXPECT_EQ(n["sprite"], seats[k].sprite);
        EXPECT_FLOAT_EQ(n["scale"][0].get<float>(), seats[k].scale);
        EXPECT_FLOAT_EQ(n["x"].get<float>(), seats[k].x);
        EXPECT_TRUE(n["visible"]);
    }
}

TEST_F(PilotTest, PilotSixthSeatIsNeverVisible) {
    struct Case {
        int open, fight;
    };
    openPilots();
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{1, 1}}) {
        // Gives 0, 2 and 3 for the three cases, so a failure names its own.
        SCOPED_TRACE(c.open * 2 + c.fight);
        App::jsy_place_open.fill(c.open);
        App::jsy_open.fill(1);
        App::jsy_fight.fill(c.fight);
        // Redraws the seats from the changed fields without opening the screen again.
        call("UI_Jsy.dealPlace");
        EXPECT_FALSE(visible("UI_Jsy.btn_place[5]"));
        EXPECT_TRUE(visible("UI_Jsy.btn_place[4]"));
    }
}

// Three seats, pilots 0, 1 and 2 fighting: sending pilot 4 offers the fourth seat instead.
TEST_F(PilotTest, PilotListRefusesToSendWhenTheSeatsAreFull) {
    App::jsy_open = {1, 1, 1, 0, 1, 0};
    App::jsy_fight = {1, 1, 1, 0, 0, 0};
    openPilots();
    call("UI_Jsy.btnPlace", {0});
    EXPECT_TRUE(visible("UI_Jsy.ui_jsy_list"));
    EXPECT_TRUE(visible("UI_JsyList.jsy_lan[4]/btn_go"));
    // Each row of the list has its own JsyLan, so the call picks the one whose jsy_index is 4.
    // Button 0 sends the pilot, 1 calls it back and 2 unlocks it.
    sim({{"op", "call"},
         {"target", "JsyLan.btnPress"},
         {"args", {0}},
         {"select", {{"field", "jsy_index"}, {"value", 4}}}});
    // The refusal leaves the pilot out, closes the list and puts the offer in its place.
    EXPECT_EQ(App::jsy_fight[4], 0);
    EXPECT_FALSE(visible("UI_Jsy.ui_jsy_list"));
    EXPECT_TRUE(visible("UI_Jsy.ui_ts_open"));
    EXPECT_EQ(text("UI_Jsy.ui_ts_open/txt_info"), "是否花费50000金币\n开启第4个驾驶员位置？");
}

// Calling pilot 1 back and sending pilot 4 moves pilot 2 up a seat once the list closes.
TEST_F(PilotTest, PilotListSendAndCallBackRedrawTheSeatsOnClose) {
    App::jsy_open = {0, 1, 1, 0, 1, 0};
    App::jsy_fight = {0, 1, 1, 0, 0, 0};
    openPilots();
    call("UI_Jsy.btnPlace", {2});
    auto press = [&](int pilot, int button) {
        sim({{"op", "call"},
             {"target", "JsyLan.btnPress"},
             {"args", {button}},
             {"select", {{"field", "jsy_index"}, {"value", pilot}}}});
    };
    // Pilot 1 is called back before pilot 4 is sent; pilots 2 and 4 are then the fighters.
    press(1, 1);
    press(4, 0);
    EXPECT_EQ(App::jsy_fight, (std::array<int, 6>{0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(saved("jsy_fight1"), 0);
    EXPECT_EQ(saved("jsy_fight4"), 1);
    EXPECT_TRUE(visible("UI_JsyList.jsy_lan[4]/txt_go"));
    EXPECT_TRUE(visible("UI_JsyList.jsy_lan[4]/btn_down"));
    EXPECT_FALSE(visible("UI_JsyList.jsy_lan[4]/btn_go"));
    EXPECT_TRUE(visible("UI_JsyList.jsy_lan[1]/btn_go"));
    // Still pilot 1's icon: the fields and the rows have changed, but the seats wait for the list
    // to close.
    EXPECT_EQ(sprite("UI_Jsy.btn_place[0]"), "jsy/icon_jsy2");
    call("UI_JsyList.btnClose");
    EXPECT_FALSE(visible("UI_Jsy.ui_jsy_list"));
    // Pilot 2 has moved from the second seat to the first, pilot 4 follows it, and the third seat
    // stays empty.
    EXPECT_EQ(sprite("UI_Jsy.btn_place[0]"), "jsy/icon_jsy3");
    EXPECT_EQ(sprite("UI_Jsy.btn_place[1]"), "jsy/icon_jsy5");
    EXPECT_EQ(sprite("UI_Jsy.btn_place[2]"), "jsy/jsy_icon_select");
}

TEST_F(PilotTest, PilotListLockedRowOnlyUnlocks) {
    openPilots();
    call("UI_Jsy.btnPlace", {0});
    for (const char* part : {"btn_go", "btn_down", "txt_go"})
        EXPECT_FALSE(visible(std::string("UI_JsyList.jsy_lan[3]/") + part)) << part;
    EXPECT_EQ(text("UI_JsyList.jsy_lan[3]/txt_star"), "0 / 15");
    // The unlock dialog must open for the row's own pilot. Pilot 3 can be reached this way
    // although the arrows skip it.
    sim({{"op", "call"},
         {"target", "JsyLan.btnPress"},
         {"args", {2}},
         {"select", {{"field", "jsy_index"}, {"value", 3}}}});
    EXPECT_FALSE(visible("UI_Jsy.ui_jsy_list"));
    EXPECT_TRUE(visible("UI_Jsy.ui_open"));
    EXPECT_EQ(sprite("UI_Jsy.ui_open/img_jsy"), "jsy/jsy4");
    EXPECT_EQ(sprite("UI_Jsy.ui_open/txt_need1/img"), "menu/gold_icon_shop");
    EXPECT_EQ(text("UI_Jsy.ui_open/txt_need1"), "100000");
}
