#include <map>
#include <set>
#include <string>

#include "flight_fixture.hpp"
#include "game/core/options.hpp"
#include "game/pilots/img_jsy_soul.hpp"
#include "game/result/result_moment.hpp"

// The results arriving after a flight: counting up, coins, the banner's stamp, the buttons
// last, and a tap that jumps to the end; then the box panel's cards.

namespace {

class ResultMomentTest : public FlightTest {
  protected:
    // A flight of a few seconds with gold picked up, quit from the pause panel.
    void flyAndQuit(int gold = 60) {
        App::is_sound = 1;
        startFlight();
        seconds(2);
        UI_Game::game_get_gold = gold;
        call("UI_Game.btnPause", {0});
        call("UI_Game.btnPause", {1});
    }
    Node& result(const std::string& path) { return *App::share()->ui_result->find(path); }
    std::string text(const std::string& path) { return result(path).text->str; }
    // How often each source started since the last look.
    std::map<std::string, int> plays() {
        std::map<std::string, int> n;
        const nlohmann::json heard = sim({{"op", "sounds"}});
        for (auto& e : heard["sounds"])
            if (e["op"] == "play") ++n[e["source"].get<std::string>()];
        return n;
    }
    ResultMoment& moment() { return *App::share()->ui_result->get<ResultMoment>(); }
    void expectTheEnd() {
        EXPECT_FALSE(moment().playing());
        EXPECT_EQ(text("txt_distance"), std::to_string(App::result_distance) + "米");
        EXPECT_EQ(text("txt_gold"), std::to_string(App::result_gold));
        EXPECT_EQ(text("gold/txt"), std::to_string(App::total_gold));
        for (const char* b : {"btn_again", "btn_hangar", "btn_menu"}) {
            EXPECT_TRUE(result(b).activeInTree()) << b;
            EXPECT_FLOAT_EQ(result(b).group->alpha, 1) << b;
        }
        EXPECT_FALSE(result("skip").shown());
    }
};

TEST_F(ResultMomentTest, TheResultsCountUpWithTicksCoinsFlyAndTheButtonsComeLast) {
    int gold_before = App::total_gold;
    flyAndQuit();
    ASSERT_GT(App::result_gold, 0);
    ASSERT_GT(App::result_distance, 0);
    EXPECT_EQ(App::total_gold, gold_before + App::result_gold) << "paid as the screen opens";
    EXPECT_EQ(text("txt_distance"), "0米");
    EXPECT_EQ(text("gold/txt"), std::to_string(gold_before));
    EXPECT_FALSE(result("btn_again").activeInTree());
    EXPECT_LT(result("panel").pos.y, -300) << "the panel starts below its place";

    seconds(1.0);
    int counted = std::stoi(text("txt_distance"));  // the number before its unit
    EXPECT_GT(counted, 0);
    EXPECT_LT(counted, App::result_distance);
    EXPECT_FLOAT_EQ(result("panel").pos.y, -110);
    EXPECT_GT(plays()["as_count_tick"], 3);
    EXPECT_FALSE(result("btn_again").activeInTree());

    seconds(1.6);
    std::map<std::string, int> later = plays();
    EXPECT_GT(later["as_coin_land"], 0);
    EXPECT_EQ(later["as_new_best"], 1) << "a first flight's banner stamps in";
    expectTheEnd();
}

TEST_F(ResultMomentTest, ATapJumpsToTheFinalValuesAtOnce) {
    flyAndQuit();
    seconds(0.2);
    sim({{"op", "pointer"}, {"phase", "down"}, {"x", 320}, {"y", 300}});
    sim({{"op", "pointer"}, {"phase", "up"}, {"x", 320}, {"y", 300}});
    sim({{"op", "frames"}, {"n", 1}});
    expectTheEnd();
    EXPECT_FLOAT_EQ(result("img_new_best").scale.x, 1);
    EXPECT_EQ(plays()["as_new_best"], 1) << "a skipped stamp still sounds";
    // The tap that skipped pressed nothing.
    EXPECT_TRUE(App::share()->ui_result->shown());
}

TEST_F(ResultMomentTest, FewerFlashesKeepTheStampsMotionAndDropItsFlash) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "fewer flashes" : "flashes");
        options::setReduceFlash(reduce);
        eng().prefs.setInt("stat_best_0", 1);  // a record the flight beats
        flyAndQuit();
        bool flashed = false, shrank = false;
        for (int frame = 0; frame < 200; ++frame) {
            sim({{"op", "frames"}, {"n", 1}});
            flashed |= result("img_new_best/flash").activeInTree();
            float s = result("img_new_best").scale.x;
            shrank |= s > 1.05f && s < ResultMoment::STAMP_SCALE - 0.05f;
        }
        EXPECT_EQ(flashed, !reduce);
        EXPECT_TRUE(shrank);
        call("UI_Result.btnResult", {2});
    }
}

TEST_F(ResultMomentTest, TheBoxPanelShowsOneCentredCardForEachPilotWithAllItsSouls) {
    App::is_sound = 0;
    startFlight();
    seconds(2);
    App::every_time_jsybox_num = 9;
    int souls_before = 0;
    for (int s : App::jsy_soul) souls_before += s;
    call("UI_Game.btnPause", {0});
    call("UI_Game.btnPause", {1});
    seconds(3);
    ASSERT_TRUE(App::share()->ui_result_box->shown());
    std::map<float, std::vector<float>> rows;  // y -> the cards' x
    std::set<int> pilots;
    int shown = 0, souls_after = 0;
    for (auto& n : App::share()->ui_result_box->children()) {
        auto* card = n->alive() ? n->get<ImgJsySoul>() : nullptr;
        if (!card) continue;
        EXPECT_TRUE(pilots.insert(card->soul_index).second) << "two cards of one pilot";
        shown += card->soul_num;
        EXPECT_NE(card->txt_name->text->str.find("x " + std::to_string(card->soul_num)),
                  std::string::npos);
        rows[n->pos.y].push_back(n->pos.x);
    }
    for (int s : App::jsy_soul) souls_after += s;
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(souls_after - souls_before, 9);
    float middle = 0;
    for (auto& [y, xs] : rows) {
        float sum = 0;
        for (float x : xs) sum += x;
        EXPECT_NEAR(sum, 0, 0.01) << "row " << y << " is not centred";
        middle += y / static_cast<float>(rows.size());
    }
    EXPECT_NEAR(middle, 90, 0.01);
}

}  // namespace
