#include "game/result/ui_result.hpp"

#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/strings.hpp"
#include "game/goals/challenge.hpp"
#include "game/goals/goal_stats.hpp"
#include "game/goals/goals.hpp"
#include "game/records/flight_tally.hpp"
#include "game/result/result_moment.hpp"
#include "game/result/ui_result_box.hpp"

// The flight that just reached these results, as the records count it.
static FlightOutcome flightOutcome() {
    const FlightTally& tally = FlightTally::current();
    FlightOutcome f;
    f.plane = App::plane_index;
    f.distance = App::result_distance;
    f.gold = App::result_gold;
    f.seconds = static_cast<int>(tally.fixed_steps * Engine::get().time.fixed_delta + 0.5);
    f.kills = tally.kills;
    f.bosses = tally.bosses;
    return f;
}

static FlightGains flightGains() {
    const FlightTally& tally = FlightTally::current();
    FlightGains g;
    g.distance = App::result_distance;
    g.gold = App::result_gold;
    g.kills = tally.kills;
    g.bosses = tally.bosses;
    g.meteors = tally.meteors;
    g.items = tally.items;
    g.boxes = App::every_time_jsybox_num;
    g.hits = tally.hits;
    g.relives = tally.relives;
    return g;
}

void UI_Result::init() {
    Engine& eng = Engine::get();
    // A challenge flies a lent loadout: it pays the day's reward, never its gold.
    bool challenge_flight = challenge::flying();
    if (challenge_flight) App::result_gold = 0;
    App::map_move_speed = 1;
    txt_double->setShown(false);
    img_plane->image->sprite = "plane/role_big" + std::to_string(App::plane_index) + "_0";
    txt_distance->text->str = std::to_string(App::result_distance);
    txt_gold->text->str = std::to_string(App::result_gold);
    int plane_bonus = App::getPlaneData(App::plane_index, cells::plane::gold_bonus);
    if (plane_bonus > 0 && !challenge_flight) {
        txt_double->setShown(true);
        strings::say(*txt_double,
                     {"result.gold_bonus", {std::to_string(plane_bonus + App::jsy_add_gold)}});
    }
    txt_box->text->str = std::to_string(App::every_time_jsybox_num) + " / 9";
    if (challenge_flight) {
        int paid = challenge::finish(App::result_distance);
        strings::say(*txt_best, {"challenge.best_today", {std::to_string(challenge::bestToday())}});
        if (paid > 0) App::makeTS(strings::text("challenge.paid", {std::to_string(paid)}));
        celebrate({}, false);
    } else {
        challenge::noteOrdinaryResults();
        if (App::result_distance > App::best_distance) {
            App::best_distance = App::result_distance;
            eng.prefs.setInt("best_distance", App::best_distance);
        }
        strings::say(*txt_best, {"result.best", {std::to_string(App::best_distance)}});
        App::addMoney(0, App::result_gold);
        NewBests beaten = addFlight(eng.prefs, flightOutcome());
        celebrate(beaten, Records::load(eng.prefs).flights == 1);
        goals::countFlight(flightGains());
    }
    moment->start(App::result_distance, App::result_gold, App::total_gold - App::result_gold);
    // Watching ends this game: not while the boxes' souls are still to be paid.
    moment->setButtonShown(*btn_watch,
                           watch_again && !challenge_flight && App::every_time_jsybox_num == 0);
    efx_box->setShown(false);
    if (App::every_time_jsybox_num > 0) {
        efx_box->setShown(true);
        Animator& anim = *extraction_box->animator;
        anim.play("Animation1", false);
        anim.subscribe([this](const std::string& clip) { EventHandler(clip); });
    }
    App::showInser();
}

// The banner stamps in as the results arrive, with its fanfare (ResultMoment).
void UI_Result::celebrate(const NewBests& beaten, bool first_flight) {
    img_new_best->setShown(beaten.any() || first_flight);
    const char* says = beaten.distance ? "result.new_best_distance"
                       : beaten.gold   ? "result.new_best_gold"
                                       : "result.first_flight";
    strings::say(*img_new_best->find("txt"), Say{says});
}

void UI_Result::EventHandler(const std::string&) {
    efx_box->setShown(false);
    App::open(ScreenId::ui_result_box);
}

// The souls are paid and the box panel is gone: watching may end this game now, and its button
// is no longer under the panel.
void UI_Result::boxesTaken() {
    moment->setButtonShown(*btn_watch, watch_again && !challenge::lastResultsWereChallenge());
}

void UI_Result::btnWatch() {
    if (watch_again) watch_again();
}

void UI_Result::btnResult(int index) {
    switch (index) {
        case 0:
            node().setShown(false);
            App::open(ScreenId::ui_ready);
            break;
        case 1:
            node().setShown(false);
            App::open(ScreenId::ui_plane);
            break;
        case 2:
            node().setShown(false);
            App::initMenuEx();
            break;
        default:
            break;
    }
}
