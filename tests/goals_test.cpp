#include <filesystem>
#include <set>

#include "engine/store/prefs.hpp"
#include "flight_fixture.hpp"
#include "game/core/progress_file.hpp"
#include "game/goals/achievements.hpp"
#include "game/goals/challenge.hpp"
#include "game/goals/goals.hpp"
#include "game/goals/inbox.hpp"
#include "game/goals/missions.hpp"
#include "game/goals/ui_achieve.hpp"
#include "game/menu/ui_menu.hpp"

// The goals between flights: each reward pays exactly once, through a relaunch, an export and
// import and a clock set back; missions and the challenge follow the daily reset's day.

namespace {

class GoalsTest : public FlightTest {
  protected:
    int gold() { return App::total_gold; }
    int diamonds() { return App::total_diamond; }
    int prefInt(const std::string& key) { return eng().prefs.getInt(key, -1); }
    void relaunch() {
        sim({{"op", "relaunch"}});
        toMenu();
    }
    void clockTo(const char* local) {
        sim({{"op", "clock"}, {"local", local}});
        relaunch();
    }
    // A flight flown from the menu and quit from the pause panel after `s` seconds.
    void flyAndQuit(double s) {
        startFlight();
        seconds(s);
        call("UI_Game.btnPause", {0});
        call("UI_Game.btnPause", {1});
        ASSERT_TRUE(App::share()->ui_result->shown());
        call("UI_Result.btnResult", {2});
    }
    std::string tempFile(const char* name) {
        auto path = std::filesystem::temp_directory_path() /
                    (std::string("aerolane-goals-") + name + std::to_string(::getpid()));
        files.push_back(path);
        return path.string();
    }
    void TearDown() override {
        for (auto& f : files) std::filesystem::remove(f);
        FlightTest::TearDown();
    }
    std::vector<std::filesystem::path> files;
};

TEST_F(GoalsTest, AnAchievementPaysOnceWhenCompleteAndStaysClaimedThroughARelaunch) {
    toMenu();
    // Achievement 0: a flight of 1000 m.
    ASSERT_EQ(achievements::get(0).stat, 0);
    int reward = achievements::get(0).reward;
    int before = gold();
    EXPECT_FALSE(achievements::claim(0)) << "not complete yet";
    EXPECT_EQ(gold(), before);
    App::best_distance = achievements::get(0).target;
    seconds(0.1);
    EXPECT_TRUE(node("UI_Menu.dot_rank")["shown"]);
    call("UI_Menu.btnPress", {1});
    EXPECT_TRUE(node("App.ui_achieve/row0/btn_claim")["visible"]);
    call("UI_Achieve.btnClaim", {0});
    EXPECT_EQ(gold(), before + reward);
    EXPECT_FALSE(node("App.ui_achieve/row0/btn_claim")["shown"]);
    EXPECT_TRUE(node("App.ui_achieve/row0/txt_claimed")["shown"]);
    call("UI_Achieve.btnClaim", {0});
    EXPECT_EQ(gold(), before + reward);
    eng().prefs.setInt("best_distance", App::best_distance);
    relaunch();
    EXPECT_TRUE(achievements::get(0).claimed);
    EXPECT_FALSE(achievements::claim(0));
    EXPECT_EQ(gold(), before + reward);
}

TEST_F(GoalsTest, TheTrophyScreenPagesThroughEveryAchievementAndOpensTheRecords) {
    toMenu();
    call("UI_Menu.btnPress", {1});
    int pages = (achievements::count() + UI_Achieve::PER_PAGE - 1) / UI_Achieve::PER_PAGE;
    for (int p = 1; p < pages + 2; ++p) call("UI_Achieve.btnPage", {1});
    EXPECT_EQ(get("UI_Achieve.page"), pages - 1);
    int on_last = achievements::count() - (pages - 1) * UI_Achieve::PER_PAGE;
    EXPECT_TRUE(node("App.ui_achieve/row" + std::to_string(on_last - 1))["shown"]);
    if (on_last < UI_Achieve::PER_PAGE) {
        EXPECT_FALSE(node("App.ui_achieve/row" + std::to_string(on_last))["shown"]);
    }
    call("UI_Achieve.btnRecords");
    EXPECT_TRUE(App::share()->ui_records->shown());
}

TEST_F(GoalsTest, MissionsAreDrawnOnceADayCountedByFlightsAndPaidOnce) {
    toMenu();
    auto first = missions::today();
    std::set<int> columns;
    for (auto& m : first) {
        ASSERT_TRUE(m.valid);
        columns.insert(m.column);
    }
    EXPECT_EQ(columns.size(), 3u) << "three different missions";
    // The same day draws nothing again: not on a relaunch, not with the progress made.
    eng().prefs.setInt("mission_count0", 1);
    relaunch();
    EXPECT_EQ(missions::get(0).column, first[0].column);
    EXPECT_EQ(missions::get(0).count, 1);

    // A flight counts into each mission by its kind.
    flyAndQuit(3);
    for (int s = 0; s < missions::PER_DAY; ++s) EXPECT_GE(missions::get(s).count, s == 0 ? 1 : 0);

    // Claiming: only when done, and once.
    for (int s = 0; s < missions::PER_DAY; ++s)
        eng().prefs.setInt("mission_count" + std::to_string(s), missions::get(s).target);
    int before = gold();
    call("UI_Menu.btnPress", {3});
    EXPECT_FALSE(node("App.ui_task/row_bonus/btn_claim")["shown"]);
    for (int s = 0; s < missions::PER_DAY; ++s) {
        call("UI_Task.btnClaim", {s});
        call("UI_Task.btnClaim", {s});
    }
    int paid = first[0].gold + first[1].gold + first[2].gold;
    EXPECT_EQ(gold(), before + paid);
    EXPECT_TRUE(node("App.ui_task/row_bonus/btn_claim")["shown"]);
    int gems = diamonds();
    call("UI_Task.btnBonus");
    call("UI_Task.btnBonus");
    EXPECT_EQ(gold(), before + paid + App::all_data.cellInt(cells::all::mission_bonus_gold));
    EXPECT_EQ(diamonds(), gems + App::all_data.cellInt(cells::all::mission_bonus_diamonds));
    EXPECT_FALSE(node("UI_Menu.dot_task")["shown"]);

    // A clock set back a day draws no missions to claim again; the next real day does.
    int paid_total = gold();
    clockTo("2026-12-21 10:00:00");
    for (int s = 0; s < missions::PER_DAY; ++s) {
        EXPECT_FALSE(missions::claim(s));
        EXPECT_TRUE(missions::get(s).claimed);
    }
    EXPECT_FALSE(missions::claimBonus());
    clockTo("2026-12-22 18:00:00");
    EXPECT_TRUE(missions::get(0).claimed) << "the same day again";
    EXPECT_EQ(gold(), paid_total);
    clockTo("2026-12-23 08:00:00");
    EXPECT_EQ(prefInt("mission_day"), 20261223);
    for (int s = 0; s < missions::PER_DAY; ++s) {
        EXPECT_FALSE(missions::get(s).claimed);
        EXPECT_EQ(missions::get(s).count, 0);
    }
    EXPECT_EQ(missions::today()[0].column, missions::draw(20261223)[0]);
}

TEST_F(GoalsTest, TheWelcomeGiftComesOnceAndTheDotGoesWhenAllIsReadAndClaimed) {
    toMenu();
    ASSERT_EQ(inbox::count(), 1);
    EXPECT_EQ(inbox::get(0).kind, inbox::Kind::welcome);
    EXPECT_TRUE(node("UI_Menu.dot_mail")["shown"]);
    int before = gold(), gems = diamonds();
    call("UI_Menu.btnPress", {2});
    call("UI_Mail.btnClaim", {0});
    call("UI_Mail.btnClaim", {0});
    EXPECT_EQ(gold(), before + App::all_data.cellInt(cells::all::welcome_gold));
    EXPECT_EQ(diamonds(), gems + App::all_data.cellInt(cells::all::welcome_diamonds));
    call("UI_Mail.btnClose");
    seconds(0.1);
    EXPECT_FALSE(node("UI_Menu.dot_mail")["shown"]);
    relaunch();
    EXPECT_EQ(inbox::count(), 1) << "the welcome is sent once";
    EXPECT_FALSE(inbox::claim(0));
    EXPECT_FALSE(node("UI_Menu.dot_mail")["shown"]);
}

TEST_F(GoalsTest, TheInboxTellsAReturningPlayerWhatIsNewACompleteTierAndARestoredSave) {
    eng().prefs.setInt("stat_flights", 3);
    toMenu();
    ASSERT_EQ(inbox::count(), 1);
    EXPECT_EQ(inbox::get(0).kind, inbox::Kind::news) << "a player who flew before gets the notes";
    relaunch();
    EXPECT_EQ(inbox::count(), 1) << "once a version";

    // Every achievement of tier 0 complete sends the tier's gift, once.
    for (int i = 0; i < achievements::count(); ++i) {
        achievements::Achievement a = achievements::get(i);
        if (a.tier != 0 || a.done()) continue;
        for (const char* key : {"stat_flights", "stat_kills", "stat_bosses", "goal_meteors",
                                "goal_gold", "goal_items"})
            eng().prefs.setInt(key, 1000000);
        App::best_distance = 1000000;
        App::plane_open.fill(1);
        App::plane_level.fill(40);
        App::jsy_open.fill(1);
    }
    ASSERT_TRUE(achievements::tierComplete(0));
    call("App.initMenuEx");
    call("App.initMenuEx");
    ASSERT_EQ(inbox::count(), 2);
    EXPECT_EQ(inbox::get(1).kind, inbox::Kind::tier);
    EXPECT_EQ(inbox::get(1).diamonds, App::all_data.cellInt(cells::all::tier_gift_diamonds));

    goals::noteRestored("2026-12-21 09:00");
    call("UI_Menu.btnPress", {2});
    EXPECT_EQ(node("App.ui_mail/row0/txt_progress")["text"], "已恢复到2026-12-21 09:00的备份");
    EXPECT_FALSE(node("App.ui_mail/row0/btn_claim")["shown"]) << "a note without a gift";
}

TEST_F(GoalsTest, AfterTheFirstFlightAHintPointsAtAWaitingGoalOnce) {
    toMenu();
    EXPECT_FALSE(node("UI_Menu.hint_goals")["shown"]) << "not before a first flight";
    flyAndQuit(2);
    seconds(0.2);
    ASSERT_TRUE(node("UI_Menu.hint_goals")["visible"]);
    // The first of the trophy, mail and task buttons where something waits: the mail's
    // welcome gift at the latest.
    std::string waiting;
    for (const char* b : {"rank", "mail", "task"})
        if (waiting.empty() && node(std::string("UI_Menu.dot_") + b)["shown"]) waiting = b;
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(node("UI_Menu.hint_goals")["y"], node("App.ui_menu/btn_" + waiting)["y"]);
    seconds(UI_Menu::HINT_SECONDS);
    EXPECT_FALSE(node("UI_Menu.hint_goals")["shown"]);
    flyAndQuit(2);
    EXPECT_FALSE(node("UI_Menu.hint_goals")["shown"]) << "once";
}

TEST_F(GoalsTest, AnImportBringsBackTheClaimsOfItsTime) {
    toMenu();
    App::best_distance = 1000;
    std::string file = tempFile("export");
    ASSERT_TRUE(App::exportProgress(file).ok);
    ASSERT_TRUE(achievements::claim(0));
    ASSERT_TRUE(inbox::claim(0));
    int after = gold();
    std::string claimed = tempFile("claimed");
    ASSERT_TRUE(App::exportProgress(claimed).ok);
    ASSERT_TRUE(App::importProgress(readProgress(file).values).ok);
    EXPECT_FALSE(achievements::get(0).claimed);
    EXPECT_FALSE(inbox::get(0).claimed);
    ASSERT_TRUE(App::importProgress(readProgress(claimed).values).ok);
    EXPECT_EQ(gold(), after);
    EXPECT_FALSE(achievements::claim(0));
    EXPECT_FALSE(inbox::claim(0));
}

TEST_F(GoalsTest, AChallengeFliesTheDaysLoadoutAndGivesThePlayersBack) {
    toMenu();
    challenge::Loadout l = challenge::today();
    App::item_has_num = {4, 0, 0, 0, 0, 0};
    eng().prefs.setInt("item_has_num0", 4);
    int before = gold();
    call("UI_Menu.btnChallenge");
    ASSERT_TRUE(App::share()->ui_challenge->shown());
    EXPECT_EQ(node("UI_Challenge.txt_date")["text"], "2026年12月22日");
    call("UI_Challenge.btnFly");
    ASSERT_TRUE(App::share()->ui_game->shown());
    EXPECT_EQ(App::plane_index, l.plane);
    EXPECT_EQ(App::plane_level[l.plane], l.level);
    EXPECT_EQ(App::jsy_star, l.stars);
    seconds(3);
    call("UI_Game.btnPause", {0});
    call("UI_Game.btnPause", {1});
    ASSERT_TRUE(App::share()->ui_result->shown());
    EXPECT_EQ(gold(), before + l.gold) << "the day's reward, no flight gold";
    EXPECT_EQ(App::plane_index, 0);
    EXPECT_EQ(App::item_has_num[0], 4);
    EXPECT_EQ(prefInt("item_has_num0"), 4);
    EXPECT_EQ(prefInt("stat_flights"), -1) << "a lent loadout counts in no records";
    EXPECT_EQ(challenge::bestToday(), App::result_distance);

    // The second challenge of the day pays nothing; neither does the day again after a
    // clock set back.
    call("UI_Result.btnResult", {2});
    call("UI_Menu.btnChallenge");
    call("UI_Challenge.btnFly");
    seconds(1);
    call("UI_Game.btnPause", {0});
    call("UI_Game.btnPause", {1});
    EXPECT_EQ(gold(), before + l.gold);
    clockTo("2026-12-20 10:00:00");
    EXPECT_TRUE(challenge::rewardPaidToday());
}

TEST_F(GoalsTest, TheDaysChallengeIsTheSameFlightWhateverTheGameWasSeededWith) {
    auto flown = [this](int seed) {
        session.reset();
        session = std::make_unique<SimSession>(options);
        toMenu();
        sim({{"op", "seed"}, {"value", seed}});
        call("UI_Menu.btnChallenge");
        call("UI_Challenge.btnFly");
        seconds(6);
        return sim({{"op", "hash"}})["hash"];
    };
    EXPECT_EQ(flown(5), flown(77));
}

TEST_F(GoalsTest, AGameEndedMidChallengeGivesThePlayersLoadoutBackAtTheNextLaunch) {
    toMenu();
    App::plane_level[0] = 7;
    eng().prefs.setInt("plane_level0", 7);
    call("UI_Menu.btnChallenge");
    call("UI_Challenge.btnFly");
    seconds(1);
    ASSERT_TRUE(challenge::flying());
    relaunch();
    EXPECT_FALSE(challenge::flying());
    EXPECT_EQ(App::plane_index, 0);
    EXPECT_EQ(App::plane_level[0], 7);
    EXPECT_EQ(prefInt("plane_index"), 0);
    EXPECT_EQ(App::jsy_star, (std::array<int, 6>{}));
}

TEST_F(GoalsTest, TheChallengeDaysTakeTheLoadoutsInTurnAndEachDateItsOwnSeed) {
    toMenu();
    int n = static_cast<int>(App::challenge_data.cellCount(cells::challenge::plane));
    // Across a month's end, a year's end and a leap day, the days follow each other.
    struct Case {
        int day, next;
    };
    for (Case c : {Case{20261231, 20270101}, Case{20260228, 20260301}, Case{20280228, 20280229},
                   Case{20280229, 20280301}}) {
        EXPECT_EQ((challenge::columnFor(c.day) + 1) % n, challenge::columnFor(c.next)) << c.day;
        EXPECT_NE(challenge::seedFor(c.day), challenge::seedFor(c.next)) << c.day;
    }
}

}  // namespace
