/*
 * Checks the shop cards of the ready screen: switching between buying and selling, the stock and
 * limit they show, levelling the plane for gold, and the ways out to other screens. Card 0 is the
 * power-up and keeps its own button in both modes, while the cards after it are items whose stock
 * sits at the card number minus one. State is set through fields and then drawn with dealUI before
 * anything is read or pressed.
 */
#include "hangar_fixture.hpp"

// The shipped shop: card 1 (sprint) buys for 300 and sells for 100; card 2 (bomb) 400 / 130.
// The fighting plane 0 has level cap 40 and level-up cost base 50.

class ReadyShopTest : public HangarFixture {
  protected:
    void SetUp() override { open(10); }
    // Builds the path of a node inside card `i`: card(1, "txt_num") gives
    // "UI_Ready.img_shop[1]/txt_num".
    static std::string card(int i, const std::string& child) {
        return "UI_Ready.img_shop[" + std::to_string(i) + "]/" + child;
    }
    // The target names only the class that the cards share, so the request picks the one whose
    // shop_index is `i`.
    nlohmann::json press(int i) {
        return sim({{"op", "call"},
                    {"target", "ImgShop.btnPress"},
                    {"args", nlohmann::json::array()},
                    {"select", {{"field", "shop_index"}, {"value", i}}}});
    }
};

TEST_F(ReadyShopTest, ToggleSwitchesEveryItemCardAndReopensInBuyMode) {
    struct Mode {
        int state;
        const char* toggle;
        const char* action;
        const char* price;
    };
    const Mode buy{0, "menu/btn_item_sell", "plane/btn_buy_role", "300"};
    const Mode sell{1, "menu/btn_item_buy", "menu/btn_sell", "100"};
    // The screen opens in buy mode, so the first toggle leads to selling. The toggle's picture
    // shows the mode it would switch to, not the current one. Ending on sell matters: only then
    // does reopening in buy mode prove a reset.
    for (const Mode& m : {sell, buy, sell}) {
        SCOPED_TRACE(m.state);
        call("UI_Ready.btnBuySell");
        EXPECT_EQ(get("UI_Ready.shop_state"), m.state);
        EXPECT_EQ(sprite("UI_Ready.btn_buy"), m.toggle);
        EXPECT_EQ(sprite(card(1, "btn_press")), m.action);
        EXPECT_EQ(text(card(1, "img_money/txt_money")), m.price);
        EXPECT_EQ(sprite(card(0, "btn_press")), "plane/btn_buy_powerup");
    }
    call("UI_Ready.btnBack");
    call("UI_Menu.btnPress", {10});
    EXPECT_EQ(get("UI_Ready.shop_state"), 0);
    EXPECT_EQ(sprite("UI_Ready.btn_buy"), buy.toggle);
    EXPECT_EQ(sprite(card(1, "btn_press")), buy.action);
}

TEST_F(ReadyShopTest, CardsShowStockAndCarryLimit) {
    set("App.item_has_num", {4, 0, 0, 0, 0, 0});
    call("UI_Ready.dealUI");
    // A stock of 4 is shown in full although only 3 can be carried on a flight.
    EXPECT_EQ(text(card(1, "txt_num")), "4");
    EXPECT_EQ(text(card(1, "txt_info")), "飞行中点击使用\n高速冲刺并无敌\n每局最多携带3");
    EXPECT_EQ(text(card(2, "txt_info")).back(), '3');
    EXPECT_EQ(sprite(card(3, "img_icon")), "menu/icon_item2");
    EXPECT_FLOAT_EQ(node(card(3, "img_icon"))["scale"][0].get<float>(), 0.75f);
    EXPECT_EQ(sprite(card(0, "img_icon")), "buttle/1_1");
    EXPECT_FALSE(visible(card(0, "txt_num")));
}

TEST_F(ReadyShopTest, PowerUpCardPaysGoldAndStopsAtTheCap) {
    struct Case {
        int stored_level, gold, level_after, gold_after;
        bool shop_opens, at_cap;
    };
    // A level costs 50 times the stored level plus one: 50 at level 0, and 50 * 39 = 1950 at level
    // 38. With 49 gold, one short, nothing is bought and the gold shop opens. Stored levels count
    // from 0, so 39 reads "Lv. 40", which is the cap, and the price and button give way to
    // img_max.
    for (Case c : {Case{0, 50, 1, 0, false, false}, Case{0, 49, 0, 49, true, false},
                   Case{38, 5000, 39, 5000 - 1950, false, true}}) {
        SCOPED_TRACE(c.stored_level * 100000 + c.gold);
        set("App.plane_level", {c.stored_level, 0, 0, 0, 0});
        set("App.total_gold", c.gold);
        call("UI_Ready.dealUI");
        press(0);
        EXPECT_EQ(get("App.plane_level")[0], c.level_after);
        EXPECT_EQ(get("App.total_gold"), c.gold_after);
        EXPECT_EQ(visible("App.ui_gold"), c.shop_opens);
        EXPECT_EQ(text(card(0, "txt_level")), "Lv. " + std::to_string(c.level_after + 1));
        EXPECT_EQ(text("UI_Ready.txt_gold"), std::to_string(c.gold_after));
        EXPECT_EQ(visible(card(0, "img_max")), c.at_cap);
        EXPECT_EQ(visible(card(0, "img_money")), !c.at_cap);
        EXPECT_EQ(visible(card(0, "btn_press")), !c.at_cap);
        // Closes the gold shop that the second case opens, so that the next case does not find it
        // still visible.
        call("UI_Gold.btnClose");
    }
}

TEST_F(ReadyShopTest, LeavesForTheHangarAndTheMenu) {
    call("UI_Ready.btnPlane");
    EXPECT_TRUE(visible("App.ui_plane"));
    EXPECT_FALSE(visible("App.ui_ready"));
    call("UI_Plane.btnBack");
    call("UI_Menu.btnPress", {10});
    call("UI_Ready.btnBack");
    EXPECT_TRUE(visible("App.ui_menu"));
    EXPECT_FALSE(visible("App.ui_ready"));
}
