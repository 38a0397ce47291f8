#include <nlohmann/json.hpp>

#include "killtest.hpp"

using json = nlohmann::json;

namespace {

class Writer {
  public:
    Writer(std::vector<ScriptLine>& out, std::mt19937& rng) : out_(out), rng_(rng) {}
    void kind(const char* k) { kind_ = k; }
    void line(json request) { out_.push_back({request.dump(), kind_}); }
    void call(const char* target, json args = json::array()) {
        line({{"op", "call"}, {"target", target}, {"args", args}});
    }
    void seconds(double s) { line({{"op", "seconds"}, {"s", s}}); }
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    // Closes whatever a refused purchase opened (a tip, a money screen).
    void closePopups() {
        call("App.btnTS_close");
        call("UI_Gold.btnClose");
        call("UI_Diamond.btnClose");
    }

  private:
    std::vector<ScriptLine>& out_;
    std::mt19937& rng_;
    const char* kind_ = "";
};

constexpr int MENU_HANGAR = 0, MENU_READY = 10, MENU_PILOTS = 12;

void levelUp(Writer& w) {
    w.kind("level-up");
    w.call("UI_Menu.btnPress", {MENU_HANGAR});
    w.call("UI_Plane.btnPlane", {w.pick(0, 4)});
    for (int i = w.pick(1, 4); i > 0; --i) w.call("UI_Plane.btnUp", {0});
    w.closePopups();
    w.call("UI_Plane.btnBack");
}

void buyPlane(Writer& w) {
    w.kind("plane purchase");
    w.call("UI_Menu.btnPress", {MENU_HANGAR});
    w.call("UI_Plane.btnPlane", {w.pick(1, 4)});
    w.call("UI_Plane.btnBuy");
    w.closePopups();
    w.call("UI_Plane.btnBack");
}

void tradeItems(Writer& w, bool sell) {
    w.kind(sell ? "item sale" : "item purchase");
    w.call("UI_Menu.btnPress", {MENU_READY});
    if (sell) w.call("UI_Ready.btnBuySell");
    w.call("UI_Ready.btnGood", {w.pick(1, 6)});
    for (int i = w.pick(1, 3); i > 0; --i) w.call("UI_BuySell.btnAdd", {w.pick(0, 1)});
    w.call("UI_BuySell.btnOK");
    w.closePopups();
    w.call("UI_BuySell.btnClose");
    w.call("UI_Ready.btnBack");
}

void openSeat(Writer& w) {
    w.kind("seat unlock");
    w.call("UI_Menu.btnPress", {MENU_PILOTS});
    w.call("UI_Jsy.btnPlace", {w.pick(3, 5)});
    w.call("UI_Jsy.btnTS", {1});
    w.closePopups();
    w.call("UI_Jsy.btnBack");
}

void openPilot(Writer& w) {
    w.kind("pilot unlock");
    w.call("UI_Menu.btnPress", {MENU_PILOTS});
    for (int i = w.pick(0, 5); i > 0; --i) w.call("UI_Jsy.btnLR", {1});
    w.call("UI_Jsy.bnOpen");
    w.call("UI_Jsy.btnOpen", {2});
    w.closePopups();
    w.call("UI_Jsy.btnOpen", {0});
    w.call("UI_Jsy.btnBack");
}

void freeReward(Writer& w) {
    w.kind("free reward");
    switch (w.pick(0, 2)) {
        case 0:
            w.call("UI_Menu.btnPress", {MENU_HANGAR});
            w.call("UI_Plane.btnVideo");
            w.line({{"op", "video"}, {"result", "finished"}});
            w.closePopups();
            w.call("UI_Plane.btnBack");
            break;
        case 1:
            w.call("UI_Menu.btnVideo");
            w.line({{"op", "video"}, {"result", "finished"}});
            w.call("UI_FreeBox.btnGet");
            w.closePopups();
            break;
        default:
            w.call("App.makeMoney", {0});
            w.call("UI_Gold.btnPress", {w.pick(0, 2)});
            w.closePopups();
            break;
    }
    // Past the offers' cooldowns, so the next one pays again.
    w.line({{"op", "clock"}, {"advance", 400}});
}

void topUp(Writer& w) {
    w.kind("top-up");
    w.call("App.addMoney", {0, w.pick(10000, 200000)});
    w.call("App.addMoney", {1, w.pick(100, 2000)});
}

// A whole flight: the items it carries and uses, its gold, best distance and box souls.
void flight(Writer& w) {
    w.kind("flight");
    w.call("UI_Menu.btnPress", {MENU_READY});
    w.call("UI_Ready.btnFight");
    w.seconds(w.pick(1, 12));
    for (int i = w.pick(0, 2); i > 0; --i) {
        w.call("UI_Game.btnItem", {w.pick(0, 1)});
        w.seconds(w.pick(1, 4));
    }
    for (int i = 0; i < 4; ++i) {
        w.call("UI_Game.dealDead", {100});
        w.call("UI_Game.btnDead", {w.pick(0, 1)});
        w.call("UI_Game.btnRelive", {0});
        w.seconds(1);
    }
    w.seconds(4);  // the box opens and grants its souls
    w.call("UI_ResultBox.btnGet");
    w.call("UI_Result.btnResult", {2});
}

// The goals' claims: achievements, the day's missions and their bonus, the inbox's gifts, and a
// daily challenge flight, which lends a loadout and pays the day's reward.
void claims(Writer& w) {
    w.kind("claim");
    switch (w.pick(0, 3)) {
        case 0:
            w.call("UI_Menu.btnPress", {1});
            for (int row = 0; row < 6; ++row) w.call("UI_Achieve.btnClaim", {row});
            w.call("UI_Achieve.btnClose");
            break;
        case 1:
            w.call("UI_Menu.btnPress", {3});
            for (int slot = 0; slot < 3; ++slot) w.call("UI_Task.btnClaim", {slot});
            w.call("UI_Task.btnBonus");
            w.call("UI_Task.btnClose");
            break;
        case 2:
            w.call("UI_Menu.btnPress", {2});
            for (int row = 0; row < 3; ++row) w.call("UI_Mail.btnClaim", {row});
            w.call("UI_Mail.btnClose");
            break;
        default:
            w.call("UI_Menu.btnChallenge");
            w.call("UI_Challenge.btnFly");
            w.seconds(w.pick(1, 6));
            w.call("UI_Game.btnPause", {0});
            w.call("UI_Game.btnPause", {1});
            w.seconds(4);
            w.call("UI_ResultBox.btnGet");
            w.call("UI_Result.btnResult", {2});
            break;
    }
}

}  // namespace

std::vector<ScriptLine> makeScript(unsigned seed, int events) {
    std::vector<ScriptLine> out;
    std::mt19937 rng(seed);
    Writer w(out, rng);
    w.kind("start");
    w.seconds(1.1);
    for (int e = 0; e < events; ++e) {
        switch (w.pick(0, 12)) {
            case 0:
            case 1:
                levelUp(w);
                break;
            case 2:
                buyPlane(w);
                break;
            case 3:
            case 4:
                tradeItems(w, w.pick(0, 2) == 0);
                break;
            case 5:
                openSeat(w);
                break;
            case 6:
                openPilot(w);
                break;
            case 7:
            case 8:
                freeReward(w);
                break;
            case 9:
                topUp(w);
                break;
            case 10:
                claims(w);
                break;
            default:
                flight(w);
                break;
        }
    }
    return out;
}
