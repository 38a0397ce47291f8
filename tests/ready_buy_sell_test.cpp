/*
 * Tests the dialog that buys or sells a chosen number of one item, by calling the game's methods
 * and reading back its fields, labels and saved values. The usual path opens it from an item card
 * on the ready screen, changes the number with the step buttons or directly, and confirms with OK,
 * which moves gold and stock together or leaves both alone. Item cards count from 1, so card 2
 * works on stock index 1. After setting the number directly, a test calls dealUI so that the price
 * follows.
 */
#include <climits>

#include "hangar_fixture.hpp"

class ReadyBuySellTest : public HangarFixture {
  protected:
    void SetUp() override { open(10); }
    // Opens the dialog on item card `card` in buy (0) or sell (1) mode.
    void dialog(int mode, int card) {
        // This button toggles, so the dialog opens for selling only if the screen was in buy mode.
        // Loops over several cases therefore call UI_Ready.init before each one.
        if (mode == 1) call("UI_Ready.btnBuySell");
        call("UI_Ready.btnGood", {card});
    }
};

TEST_F(ReadyBuySellTest, StepsStayWithinZeroAndTheStock) {
    struct Case {
        int mode, start;
        const char* button;
        int index, after;
    };
    // Selling steps by 10 or 100 and stops at the stock of 37: 0 + 100 and 30 + 10 both end at 37.
    // Going down stops at 0, as with 5 - 10. Buying steps by 1 or 10, so 3 + 10 gives 13, and the
    // stock does not limit it. Button index 2 has no step and leaves 3.
    for (Case c : {Case{1, 0, "UI_BuySell.btnAdd", 1, 37}, Case{1, 30, "UI_BuySell.btnAdd", 0, 37},
                   Case{1, 0, "UI_BuySell.btnAdd", 0, 10}, Case{1, 5, "UI_BuySell.btnSub", 0, 0},
                   Case{0, 0, "UI_BuySell.btnSub", 0, 0}, Case{0, 3, "UI_BuySell.btnAdd", 1, 13},
                   Case{0, 3, "UI_BuySell.btnAdd", 2, 3}}) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.start));
        set("App.item_has_num", {37, 0, 0, 0, 0, 0});
        call("UI_Ready.init");
        dialog(c.mode, 1);
        set("UI_BuySell.get_good_num", c.start);
        call("UI_BuySell.dealUI");
        call(c.button, {c.index});
        EXPECT_EQ(get("UI_BuySell.get_good_num"), c.after);
        EXPECT_EQ(text("UI_BuySell.txt_get_num"), std::to_string(c.after));
        EXPECT_EQ(get("UI_BuySell.get_price"), c.after * (c.mode == 1 ? 100 : 300));
    }
}

TEST_F(ReadyBuySellTest, TitleAndStepLabelsFollowTheMode) {
    struct Case {
        int mode;
        const char* title;
        std::vector<float> color;
        const char* info;
        std::vector<std::string> labels;  // add0, add1, sub0, sub1
    };
    for (const Case& c :
         {Case{0, "购买道具", {1, 1, 0, 1}, "购买总价:", {"+1", "+10", "-1", "-10"}},
          Case{1, "出售道具", {0, 1, 0, 1}, "出售总价:", {"+10", "+100", "-10", "-100"}}}) {
        SCOPED_TRACE(c.title);
        call("UI_Ready.init");
        dialog(c.mode, 2);
        EXPECT_EQ(text("UI_BuySell.txt_title"), c.title);
        EXPECT_EQ(node("UI_BuySell.txt_title")["color"].get<std::vector<float>>(), c.color);
        EXPECT_EQ(text("UI_BuySell.txt_info"), c.info);
        EXPECT_EQ(text("UI_BuySell.txt_name"), "炸弹");
        EXPECT_EQ(text("UI_BuySell.txt_num"), "当前数量: 0");
        EXPECT_EQ(sprite("UI_BuySell.img_icon"), "menu/icon_item1");
        const char* fields[] = {"txt_add0", "txt_add1", "txt_sub0", "txt_sub1"};
        // The labels are listed in the order of the fields, and selling steps are ten times the
        // buying ones.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(text(std::string("UI_BuySell.") + fields[k]), c.labels[k]);
    }
}

TEST_F(ReadyBuySellTest, OkWithNothingChosenClosesAndMovesNothing) {
    set("App.item_has_num", {0, 6, 0, 0, 0, 0});
    int gold = get("App.total_gold");
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        call("UI_Ready.init");
        dialog(mode, 2);
        call("UI_BuySell.btnOK");
        EXPECT_FALSE(visible("App.ui_buy_sell"));
        EXPECT_EQ(get("App.total_gold"), gold);
        EXPECT_EQ(prefs()["item_has_num1"], 6);
    }
}

TEST_F(ReadyBuySellTest, SellingPaysAndSavesTheStock) {
    set("App.item_has_num", {0, 37, 0, 0, 0, 0});
    set("App.total_gold", 0);
    dialog(1, 2);
    // A step of 100 is cut to the stock of 37, so the whole stock is sold for 37 * 130 = 4810.
    call("UI_BuySell.btnAdd", {1});
    call("UI_BuySell.btnOK");
    EXPECT_EQ(get("App.total_gold"), 37 * 130);
    EXPECT_EQ(prefs()["item_has_num1"], 0);
    EXPECT_EQ(text("UI_Ready.img_shop[2]/txt_num"), "0");
    EXPECT_EQ(text("UI_Ready.txt_gold"), std::to_string(37 * 130));
}

TEST_F(ReadyBuySellTest, BuyingWorksAfterToppingUpInTheOpenDialog) {
    // At 150 apiece ten items cost 1500, just above the 1400 gold set below, so the first OK must
    // fail.
    setCell(App::shop_data, cells::shop::buy, 1, "150");
    set("App.total_gold", 1400);
    set("App.total_diamond", 50);
    dialog(0, 1);
    call("UI_BuySell.btnAdd", {1});
    EXPECT_EQ(text("UI_BuySell.txt_price"), "1500");
    call("UI_BuySell.btnOK");
    EXPECT_TRUE(visible("App.ui_gold"));
    EXPECT_TRUE(visible("App.ui_buy_sell"));
    EXPECT_EQ(get("App.item_has_num")[0], 0);
    EXPECT_EQ(get("App.total_gold"), 1400);

    // The diamonds set above pay for 7500 gold. The dialog has stayed open with its ten items
    // chosen, so the second OK succeeds without choosing again and leaves 1400 + 7500 - 1500 =
    // 7400.
    call("UI_Gold.btnPress", {0});
    call("UI_Gold.btnClose");
    call("UI_BuySell.btnOK");
    EXPECT_FALSE(visible("App.ui_buy_sell"));
    EXPECT_EQ(get("App.item_has_num")[0], 10);
    EXPECT_EQ(prefs()["item_has_num0"], 10);
    EXPECT_EQ(get("App.total_gold"), 1400 + 7500 - 1500);
}

TEST_F(ReadyBuySellTest, TotalsBeyondABalanceNeitherWrapNorBuy) {
    set("App.total_gold", INT_MAX);
    dialog(0, 2);
    set("UI_BuySell.get_good_num", 10000000);  // 10 million bombs at 400 each
    call("UI_BuySell.dealUI");
    // The true total is 4,000,000,000; wrapped to 32 bits it would be -294,967,296, which any
    // balance covers. The price shown stops at INT_MAX, which equals the gold held, so a check
    // against that price alone would let the purchase through.
    EXPECT_EQ(get("UI_BuySell.get_price"), INT_MAX);
    call("UI_BuySell.btnOK");
    EXPECT_TRUE(visible("App.ui_gold"));
    EXPECT_EQ(get("App.item_has_num")[1], 0);
    EXPECT_EQ(get("App.total_gold"), INT_MAX);
}

TEST_F(ReadyBuySellTest, UnknownItemCardIsRefused) {
    // The values just outside the six item cards, 1 to 6. Card 0 exists on the ready screen, but
    // it is the power-up and not an item.
    for (int card : {0, 7}) {
        auto answer =
            session->handle({{"op", "call"}, {"target", "UI_BuySell.init"}, {"args", {0, card}}});
        EXPECT_FALSE(answer["ok"]) << card;
    }
}
