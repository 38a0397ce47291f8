#include <nlohmann/json.hpp>

#include "autopilot.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/goals/achievements.hpp"
#include "game/goals/challenge.hpp"
#include "game/goals/inbox.hpp"
#include "game/goals/missions.hpp"
#include "host/host.hpp"

namespace {

// Every claim there is, as the player would press them: achievements, the day's missions and
// their bonus, the inbox's gifts. Each runs as an event of its own, as a button press does.
void claimEverything(Host& host) {
    Engine& eng = host.engine();
    for (int i = 0; i < achievements::count(); ++i) eng.dispatch([i] { achievements::claim(i); });
    for (int s = 0; s < missions::PER_DAY; ++s) eng.dispatch([s] { missions::claim(s); });
    eng.dispatch([] { missions::claimBonus(); });
    for (int i = 0; i < inbox::count(); ++i) eng.dispatch([i] { inbox::claim(i); });
}

std::vector<CareerHour> careerOnce(const CareerOptions& career, const AutopilotOptions& options,
                                   int index) {
    HostOptions o;
    o.seed = options.seed * 1000003u + static_cast<unsigned>(index) * 7919u + 1u;
    o.clock = LocalDateTime{2026, 6, 1, 12, 0, 0};
    o.data_dir = options.data_dir;
    o.keep_log = false;
    Host host(o);
    std::vector<CareerHour> hours(career.hours);
    double played = 0;
    int day = 0;
    for (int n = 0; played < career.hours * 3600.0; ++n) {
        int hour = static_cast<int>(played / 3600);
        if (hour > day) {
            // A day to each hour: the next launch runs the daily reset.
            host.engine().clock.advance(86400);
            day = hour;
        }
        FlightScenario scenario;
        scenario.sound_off = true;
        // The launch's daily reset has run once the menu is up; the first flight of a claiming
        // player's day is the challenge while its reward is still to be paid.
        scenario.challenge = career.claim && App::day_time != 0 && !challenge::rewardPaidToday();
        int gold = App::total_gold, diamonds = App::total_diamond;
        FlightResult r =
            flyIn(host, scenario, o.seed ^ (0x9E3779B9u * (n + 1)), options.max_seconds);
        CareerHour& h = hours[hour];
        h.flights += 1;
        long long paid = App::total_gold - gold;
        (scenario.challenge ? h.claim_gold : h.flight_gold) += paid;
        h.claim_diamonds += App::total_diamond - diamonds;
        if (career.claim) {
            gold = App::total_gold;
            diamonds = App::total_diamond;
            claimEverything(host);
            h.claim_gold += App::total_gold - gold;
            h.claim_diamonds += App::total_diamond - diamonds;
        }
        played += r.seconds + career.between;
    }
    return hours;
}

}  // namespace

std::vector<std::vector<CareerHour>> runCareers(const CareerOptions& career,
                                                const AutopilotOptions& options) {
    std::vector<std::vector<CareerHour>> out;
    for (int c = 0; c < career.careers; ++c) out.push_back(careerOnce(career, options, c));
    return out;
}

std::string careerJson(const CareerOptions& career,
                       const std::vector<std::vector<CareerHour>>& careers) {
    nlohmann::json hours = nlohmann::json::array();
    double n = static_cast<double>(careers.size());
    for (int h = 0; h < career.hours; ++h) {
        double flights = 0, flight_gold = 0, claim_gold = 0, claim_diamonds = 0;
        for (const auto& c : careers) {
            flights += c[h].flights;
            flight_gold += static_cast<double>(c[h].flight_gold);
            claim_gold += static_cast<double>(c[h].claim_gold);
            claim_diamonds += static_cast<double>(c[h].claim_diamonds);
        }
        hours.push_back({{"hour", h + 1},
                         {"flights", flights / n},
                         {"flight_gold", flight_gold / n},
                         {"claim_gold", claim_gold / n},
                         {"claim_diamonds", claim_diamonds / n}});
    }
    return nlohmann::json{{"careers", careers.size()}, {"claim", career.claim}, {"hours", hours}}
               .dump() +
           "\n";
}
