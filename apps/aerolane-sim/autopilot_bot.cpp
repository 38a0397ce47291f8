#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <unordered_map>

#include "automation/flight_scenario.hpp"
#include "autopilot.hpp"
#include "engine/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/sp_item.hpp"
#include "game/flight/sp_yunshi_point.hpp"
#include "game/flight/ui_game.hpp"
#include "host/flight_recorder.hpp"
#include "host/host.hpp"
#include "profile_copy.hpp"

std::string PilotConfig::label() const {
    std::string s = "plane " + std::to_string(plane) + " Lv." + std::to_string(level + 1);
    int seated = 0;
    for (int st : pilot_stars) seated += st > 0;
    if (seated) s += ", " + std::to_string(seated) + " pilots";
    return s;
}

namespace {

constexpr float PLANE_Y = -410.f;
// A player's hand: the finger moves at most this far per frame, and the bot looks at the field
// and decides again only every few frames (a human reaction, not a machine's).
constexpr float FINGER_STEP = 14.f;
// A decision takes effect this many frames after the look it came from, and lands a little off.
constexpr int REACTION_FRAMES = 9;
constexpr float AIM_SPREAD = 14.f;

// What the player sees of one thing on the field, with its speed from the previous look.
struct Seen {
    Vec2 pos;
    Vec2 vel;
    Vec2 half;  // half size
    int kind = 0;
    int hp = 0;
};

class Bot {
  public:
    Bot(Host& h, const PilotConfig& c, unsigned seed) : host_(h), config_(c), hand_(seed) {}

    // Taps a button as a finger would, lifting the steering finger first.
    bool tap(Node* button) {
        if (!eng().input.tapPoint(button)) return false;
        releaseFinger();
        return tapButton(host_, button);
    }

    Node* findButton(Node* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name == name && root->button) return root;
        for (auto& c : root->children())
            if (Node* n = findButton(c.get(), name)) return n;
        return nullptr;
    }

    Engine& eng() { return host_.engine(); }

    // The flight, from the start of the game to the result screen.
    FlightResult fly(const FlightScenario& scenario, double max_seconds) {
        if (!scenario.start(host_)) {
            FlightResult r;
            r.death = "could not start";
            return r;
        }
        return flyToResult(max_seconds);
    }

    // With the soak checks: the flight, then the invariants, then the start of the next flight
    // from the result screen, which must leave nothing of the first one on the field.
    FlightResult flyAndCheck(const FlightScenario& scenario, double max_seconds) {
        FlightResult r = fly(scenario, max_seconds);
        checkInvariants(r);
        std::vector<NodeHandle> leftovers;
        if (UI_Game* g = UI_Game::share())
            for (Node* layer : {g->bullet_layer_role, g->enemy_layer, g->yunshi_layer,
                                g->item_layer, g->game_layer})
                for (auto& c : layer->children())
                    if (c->alive() && c->tag != "layer") leftovers.push_back(c->handle());
        App* app = App::share();
        for (int i = 0; i < 300 && app->ui_result_box->shown(); ++i)
            if (!tap(findButton(app->ui_result_box, "btn_get"))) runFrames(host_, 1);
        if (!tap(findButton(app->ui_result, "btn_again")) ||
            !tap(findButton(app->ui_ready, "btn_fight"))) {
            r.broken.push_back("the result screen did not lead to a new flight");
            return r;
        }
        for (NodeHandle h : leftovers)
            if (h.alive()) {
                r.broken.push_back("a node of the last flight outlived the next flight's start");
                break;
            }
        return r;
    }

  private:
    void checkInvariants(FlightResult& r) {
        auto fail = [&r](const std::string& what) { r.broken.push_back(what); };
        if (App::total_gold < 0) fail("negative gold");
        if (App::total_diamond < 0) fail("negative diamonds");
        for (int n : App::item_has_num)
            if (n < 0) fail("a negative item count");
        for (int s : App::jsy_star)
            if (s < 0 || s > App::JSY_MAX_STAR) fail("a pilot's stars out of 0..15");
        if (max_hp_seen_ > 5) fail("more than 5 hit points");
    }

    FlightResult flyToResult(double max_seconds) {
        FlightResult r;
        App* app = App::share();
        UI_Game* game = UI_Game::share();
        long long start = frames();
        int last_hp = UI_Game::role_hp;
        std::string last_threat = "enemy";
        while (UI_Game::dead_state != 4 && app->ui_game->shown()) {
            if ((frames() - start) * Host::FRAME > max_seconds) {
                r.timed_out = true;
                host_.quitFlight();
                break;
            }
            look(*game);
            std::string threat = nearestThreat(*game);
            if (!threat.empty()) last_threat = threat;
            if (UI_Game::dead_state == 0 && !game->in_jl_state) {
                act(*game);
            } else {
                releaseFinger();
                handleDeath(*game, *app);
            }
            runFrames(host_, 1);
            max_hp_seen_ = std::max({max_hp_seen_, UI_Game::role_hp, UI_Game::role_max_hp});
            if (UI_Game::role_hp < last_hp || (last_hp > 0 && UI_Game::dead_state == 1)) {
                ++r.hits[last_threat];
                r.death = last_threat;
            }
            last_hp = UI_Game::role_hp;
        }
        r.seconds = (frames() - start) * Host::FRAME;
        r.distance = App::result_distance;
        r.gold = App::result_gold;
        r.boxes = App::every_time_jsybox_num;
        if (r.death.empty()) r.death = r.timed_out ? "time limit" : "quit";
        return r;
    }

    long long frames() const { return host_.frames(); }

    void look(UI_Game& g) {
        std::unordered_map<uint64_t, Vec2> before = std::move(last_pos_);
        last_pos_.clear();
        auto collect = [&](Node* layer, std::vector<Seen>& out, auto fill) {
            out.clear();
            if (!layer) return;
            for (auto& c : layer->children()) {
                if (!c->alive() || !c->shown()) continue;
                Seen s;
                s.pos = {c->pos.x, c->pos.y};
                s.half = {std::max(c->size.x, 40.f) / 2, std::max(c->size.y, 40.f) / 2};
                uint64_t key = (uint64_t(c->handle().generation) << 32) | c->handle().index;
                last_pos_[key] = s.pos;
                if (auto it = before.find(key); it != before.end())
                    s.vel = (s.pos - it->second) * float(1.0 / (Host::FRAME * look_every_));
                if (!fill(*c, s)) continue;
                out.push_back(s);
            }
        };
        collect(g.enemy_layer, enemies_, [](Node& n, Seen& s) {
            auto* e = n.get<SpEnemy>();
            if (!e || e->enemy_hp <= 0) return false;
            s.kind = e->enemy_index;
            s.hp = e->enemy_hp;
            return true;
        });
        collect(g.bullet_layer_enemy, bullets_,
                [](Node& n, Seen&) { return n.get<BulletEnemy>() != nullptr; });
        collect(g.yunshi_layer, meteors_, [](Node& n, Seen& s) {
            if (n.tag == "point_ys") {
                auto* p = n.get<SpYunshiPoint>();
                s.kind = p ? p->point_state : 0;
                return true;
            }
            s.kind = 3;  // a falling meteor
            return n.tag == "yunshi";
        });
        collect(g.item_layer, items_, [](Node& n, Seen& s) {
            auto* it = n.get<SpItem>();
            if (!it) return false;
            s.kind = it->item_index;
            return true;
        });
    }

    // What is about to touch the plane, for the statistics of hits.
    std::string nearestThreat(UI_Game& g) {
        Vec2 p{g.sp_role->pos.x, g.sp_role->pos.y};
        float best = 170;
        std::string cause;
        auto check = [&](const std::vector<Seen>& list, const char* what, bool meteor_only) {
            for (auto& s : list) {
                if (meteor_only && s.kind != 3) continue;
                float d = std::hypot(s.pos.x - p.x, s.pos.y - p.y);
                if (d < best) {
                    best = d;
                    cause = what;
                }
            }
        };
        check(enemies_, "enemy", false);
        check(bullets_, "boss bullet", false);
        check(meteors_, "meteor", true);
        return cause;
    }

    float firepower(UI_Game& g) const {
        int type = g.bullet_type;
        float per_bullet = float(App::plane_level[type] + 1) * (100 + App::jsy_add_fly_atk) / 100.f;
        float bullets = type == App::PLANE4 ? 2.f : 1.f;
        float interval = std::max(App::all_data.cellFloat(cells::all::volley_interval), 0.02f);
        return per_bullet * bullets / interval;
    }

    float score(UI_Game& g, float x, float dps) const {
        Vec2 p{g.sp_role->pos.x, g.sp_role->pos.y};
        float s = -0.01f * std::fabs(x - p.x);
        const float plane_half = 45;
        // The lowest enemy over this column decides: kill it in time, or be rammed.
        const Seen* lowest = nullptr;
        for (auto& e : enemies_) {
            if (e.pos.y < p.y - 40) continue;
            if (std::fabs(e.pos.x - x) > e.half.x + plane_half) continue;
            if (!lowest || e.pos.y < lowest->pos.y) lowest = &e;
        }
        if (lowest) {
            float fall = std::max(-lowest->vel.y, 150.f);
            float arrive = (lowest->pos.y - lowest->half.y - (p.y + 50)) / fall;
            float exposed = arrive - std::max(0.f, (lowest->pos.y - 550) / fall);
            bool under = std::fabs(lowest->pos.x - x) < lowest->half.x * 0.8f;
            bool killable = under && lowest->hp <= dps * exposed * 0.85f;
            if (killable)
                s += 8;
            else if (arrive < 2.5f)
                s -= 120 / std::max(arrive + 0.3f, 0.3f);
        }
        for (auto& m : meteors_) {
            bool falling = m.kind == 3;
            if (falling && m.pos.y < p.y - 60) continue;
            if (std::fabs(m.pos.x - x) < 65 + plane_half) s -= falling ? 2000 : 1000;
        }
        for (auto& b : bullets_) {
            if (b.vel.y >= -1) continue;
            float t = (b.pos.y - p.y) / -b.vel.y;
            if (t < -0.1f || t > 1.6f) continue;
            float bx = b.pos.x + b.vel.x * t;
            if (std::fabs(bx - x) < 55) s -= 400 / (t + 0.3f);
        }
        for (auto& it : items_) {
            if (it.pos.y < p.y - 60 || it.pos.y > p.y + 500) continue;
            if (std::fabs(it.pos.x - x) < 70)
                s += (it.kind == 8 || it.kind == 9 || it.kind == 4) ? 6 : 2;
        }
        return s;
    }

    void act(UI_Game& g) {
        if (g.btn_start->activeInTree()) {
            tap(g.btn_start);
            return;
        }
        if (++tick_ % look_every_ != 0) return moveFinger(g);
        float dps = firepower(g);
        float best_x = g.sp_role->pos.x, best = -1e9f;
        for (float x = -270; x <= 270; x += 15) {
            float s = score(g, x, dps);
            if (s > best) {
                best = s;
                best_x = x;
            }
        }
        // The bot has its own dice: drawing from the game's engine would change the game.
        float aim = std::uniform_real_distribution<float>(-AIM_SPREAD, AIM_SPREAD)(hand_);
        pending_.push_back(
            {frames() + REACTION_FRAMES, {std::clamp(best_x + aim, -270.f, 270.f), PLANE_Y}});
        bool cornered = best < -60;
        int crowd = 0;
        for (auto& e : enemies_)
            if (e.pos.y < 350 && e.pos.y > g.sp_role->pos.y && e.hp > dps * 1.5f) ++crowd;
        if (!UI_Game::super_state && !UI_Game::before_super && !UI_Game::in_skill_item2) {
            if (UI_Game::game_item2_num > 0 && (crowd >= 4 || (cornered && crowd >= 2)))
                tap(findButton(App::share()->ui_game, "btn_item1"));
            else if (UI_Game::game_item1_num > 0 && cornered)
                tap(findButton(App::share()->ui_game, "btn_item0"));
            else if (g.bullet_type == App::PLANE4 && !enemies_.empty())
                tap(g.btn_skill);
        }
        moveFinger(g);
    }

    void handleDeath(UI_Game& g, App& app) {
        if (UI_Game::dead_state == 1 && config_.relay) {
            if (tap(g.btn_dead1) || tap(g.btn_dead0)) return;
        }
        if (g.relive_layer && g.relive_layer->activeInTree()) {
            if (config_.relive && App::total_diamond >= 50 &&
                tap(findButton(g.relive_layer, "btn_diamond")))
                return;
            tap(findButton(g.relive_layer, "btn_give_up"));
        }
        (void)app;
    }

    // Keeps a finger on the steering pad and moves it towards where the plane should be.
    void moveFinger(UI_Game& g) {
        while (!pending_.empty() && pending_.front().first <= frames()) {
            target_ = pending_.front().second;
            pending_.pop_front();
        }
        Vec2 plane{g.sp_role->pos.x, g.sp_role->pos.y};
        if (!finger_down_ || !UI_Game::pressBtn) {
            finger_ = Input::sceneToScreen({0, 140});
            if (eng().input.hitTest(finger_) && eng().input.hitTest(finger_)->button) return;
            eng().input.queue(Input::Phase::Down, finger_);
            finger_down_ = true;
            return;
        }
        Vec2 d = target_ - plane;
        float len = std::hypot(d.x, d.y);
        if (len < 1) return;
        float k = std::min(1.f, FINGER_STEP / len);
        finger_ = finger_ + d * k;
        finger_.x = std::clamp(finger_.x, 2.f, DESIGN_W - 2);
        finger_.y = std::clamp(finger_.y, 2.f, DESIGN_H - 2);
        eng().input.queue(Input::Phase::Move, finger_);
    }

    void releaseFinger() {
        if (!finger_down_) return;
        eng().input.queue(Input::Phase::Up, finger_);
        finger_down_ = false;
    }

    Host& host_;
    const PilotConfig& config_;
    long long tick_ = 0;
    const int look_every_ = 6;
    std::vector<Seen> enemies_, bullets_, meteors_, items_;
    std::unordered_map<uint64_t, Vec2> last_pos_;
    Vec2 target_{0, PLANE_Y};
    Vec2 finger_{};
    bool finger_down_ = false;
    int max_hp_seen_ = 0;
    std::deque<std::pair<long long, Vec2>> pending_;
    std::mt19937 hand_;
};

// In normal play nothing warns: a warning is a fault of the game or of its tables.
void checkLog(const Log& log, FlightResult& r) {
    for (const std::string& line : log.firstWarnings()) r.broken.push_back("warning: " + line);
    long long more = log.warningCount() - static_cast<long long>(log.firstWarnings().size());
    if (more > 0) r.broken.push_back("and " + std::to_string(more) + " more warnings");
}

}  // namespace

FlightResult flyOnce(const PilotConfig& config, const AutopilotOptions& options, int index,
                     const std::string& replay_path) {
    HostOptions o;
    o.seed = options.seed * 1000003u + static_cast<unsigned>(index) * 7919u + 1u;
    o.clock = LocalDateTime{2026, 6, 1, 12, 0, 0};
    o.data_dir = options.data_dir;
    o.keep_log = false;
    std::optional<ProfileCopy> copy;
    if (!config.profile.empty()) {
        copy.emplace(config.profile);
        o.store = copy->store();
    }
    // A profile brings its own loadout.
    FlightScenario scenario;
    if (config.profile.empty()) scenario.loadout = config;
    scenario.sound_off = true;
    // The first flight to reach its results is the one flown here (a soak check starts another).
    bool recorded = false;
    FlightRecorder recorder([&](Replay&& replay) {
        if (!recorded) writeReplayFile(replay_path, replay);
        recorded = true;
    });
    if (!replay_path.empty()) o.recorder = &recorder;
    FlightResult r;
    {
        Host host(o);
        Bot bot(host, config, o.seed ^ 0x5bd1e995u);
        r = options.check ? bot.flyAndCheck(scenario, options.max_seconds)
                          : bot.fly(scenario, options.max_seconds);
        if (options.check) checkLog(host.engine().log, r);
    }
    r.index = index;
    return r;
}
