#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <string_view>

#include "automation/flight_scenario.hpp"
#include "autopilot.hpp"
#include "engine/draw/draw_list.hpp"
#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/flight/bullet_enemy.hpp"
#include "game/flight/flight_status.hpp"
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

// What the bot sees in the meteor layer: a column's warning, or its rock falling.
constexpr int MARKER = 0, ROCK = 1;
// How long a warning stays in mind after its marker goes (the rock is launched above the
// screen and shows a moment later).
constexpr double WARNING_MEMORY = 0.6;

// What the player sees of one thing on the field, with its speed from the previous look.
struct Seen {
    Vec2 pos;
    Vec2 vel;
    Vec2 half;  // half size
    int kind = 0;
    int hp = 0;
    // A meteor warning: whether it shows its rock is next, and the seconds until the rock
    // comes as the player reckons them.
    bool locked = false;
    float due = 0;
};

// How far apart two collider shapes are (negative when they overlap), approximately: the
// plane's box against a box or a circle, unrotated.
float gapToPlane(const Node& plane, const Node& other) {
    if (!plane.collider || !other.collider) return 1e9f;
    const Collider& pc = *plane.collider;
    const Collider& oc = *other.collider;
    Vec2 p{plane.pos.x + pc.offset.x, plane.pos.y + pc.offset.y};
    Vec2 o{other.pos.x + oc.offset.x, other.pos.y + oc.offset.y};
    Vec2 half = pc.size * 0.5f;
    float dx = std::fabs(o.x - p.x) - half.x, dy = std::fabs(o.y - p.y) - half.y;
    if (oc.shape == ColliderShape::Circle) {
        float ox = std::max(dx, 0.f), oy = std::max(dy, 0.f);
        float outside = std::hypot(ox, oy);
        return (outside > 0 ? outside : std::max(dx, dy)) - oc.radius;
    }
    return std::max(dx - oc.size.x / 2, dy - oc.size.y / 2);
}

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
        // The result's buttons come in last as the results arrive; the boxes' panel may open
        // over them meanwhile.
        Node* again = findButton(app->ui_result, "btn_again");
        for (int i = 0; i < 300 && !eng().input.tapPoint(again); ++i)
            if (!app->ui_result_box->shown() || !tap(findButton(app->ui_result_box, "btn_get")))
                runFrames(host_, 1);
        if (!tap(again) || !tap(findButton(app->ui_ready, "btn_fight"))) {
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
                // Only a meteor takes more than one hit point at once.
                if (last_hp - UI_Game::role_hp > 1) last_threat = "meteor";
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

    // What a player sees: the things of the field that are drawn on screen this frame, by the
    // node each belongs to. A marker waiting its turn, a meteor or an enemy still above the
    // top edge are there for the game but not for the eye.
    void collectVisible(UI_Game& g) {
        // A sprite is seen when it reaches the screen, its edge on the screen's edge included.
        static const DrawFilter on_screen = [](const DrawItem& item) {
            if (item.kind != DrawKind::Sprite && item.kind != DrawKind::Fill) return false;
            if (item.color().a <= INVISIBLE_ALPHA) return false;
            Rect box = pixelBounds(View{}, item.world, centred(item.size));
            return box.right() >= 0 && box.x <= DESIGN_W && box.bottom() >= 0 && box.y <= DESIGN_H;
        };
        for (const Node* layer :
             {g.enemy_layer, g.bullet_layer_enemy, g.yunshi_layer, g.item_layer}) {
            if (!layer) continue;
            findThingsDrawn(*layer, eng().sprites, eng().looks, on_screen, seen_);
            for (const Node* thing : seen_) {
                Trace& t = traceOf(*thing);
                t.seen_look = looks_;
                t.seen_generation = thing->handle().generation;
            }
        }
    }

    // What the bot remembers of the thing in a node slot: the look it was last seen at, and
    // where it was at the last look that placed it.
    struct Trace {
        long long seen_look = -1;
        uint32_t seen_generation = 0;
        long long placed_look = -1;
        uint32_t placed_generation = 0;
        Vec2 pos;
    };
    Trace& traceOf(const Node& n) {
        uint32_t slot = n.handle().index;
        if (slot >= traces_.size()) traces_.resize(slot + 1);
        return traces_[slot];
    }

    void look(UI_Game& g) {
        ++looks_;
        collectVisible(g);
        float since = float(frames() - last_look_) * float(Host::FRAME);
        last_look_ = frames();
        auto collect = [&](Node* layer, std::vector<Seen>& out, auto fill) {
            out.clear();
            if (!layer) return;
            for (auto& c : layer->children()) {
                if (!c->alive()) continue;
                uint32_t generation = c->handle().generation;
                Trace& t = traceOf(*c);
                if (t.seen_look != looks_ || t.seen_generation != generation) continue;
                Seen s;
                s.pos = {c->pos.x, c->pos.y};
                s.half = {std::max(c->size.x, 40.f) / 2, std::max(c->size.y, 40.f) / 2};
                // Its speed from where it was at the look before, when that look placed it.
                if (t.placed_look == looks_ - 1 && t.placed_generation == generation && since > 0)
                    s.vel = (s.pos - t.pos) * (1.f / since);
                t.placed_look = looks_;
                t.placed_generation = generation;
                t.pos = s.pos;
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
            s.kind = n.tag == "point_ys" ? MARKER : ROCK;
            // A locked marker stops blinking and shows its mark: the rock is next.
            if (auto* p = n.get<SpYunshiPoint>()) s.locked = p->point_state == p->STATE_LOCKED;
            return n.tag == "point_ys" || n.tag == "yunshi";
        });
        rememberWarnings();
        collect(g.item_layer, items_, [](Node& n, Seen& s) {
            auto* it = n.get<SpItem>();
            if (!it) return false;
            s.kind = it->item_index;
            return true;
        });
    }

    // A player keeps one clock for a strike: when its first warning showed. Warnings that
    // follow one by one all look alike while they blink, so each is reckoned by that clock
    // until it stops blinking, which shows its rock is next. A column stays in mind for a
    // moment after its marker goes, until the rock shows.
    void rememberWarnings() {
        const float warning = SpYunshiPoint::WARN_SECONDS + SpYunshiPoint::LOCK_SECONDS;
        double now = double(frames()) * Host::FRAME;
        for (auto& m : meteors_) {
            if (m.kind != MARKER) continue;
            Warning& w = warnings_.try_emplace(m.pos.x, Warning{now, now, -1}).first->second;
            w.last_seen = now;
            if (m.locked && w.locked_seen < 0) w.locked_seen = now;
        }
        double strike = now;
        for (auto it = warnings_.begin(); it != warnings_.end();) {
            const Warning& w = it->second;
            bool gone = w.last_seen < now;
            if (gone && now - w.last_seen > WARNING_MEMORY) {
                it = warnings_.erase(it);
                continue;
            }
            strike = std::min(strike, w.first_seen);
            if (gone) {
                Seen s;
                s.pos = {it->first, 0};
                s.kind = MARKER;
                meteors_.push_back(s);
            }
            ++it;
        }
        for (auto& m : meteors_) {
            if (m.kind != MARKER) continue;
            const Warning& w = warnings_[m.pos.x];
            double due =
                w.locked_seen >= 0 ? w.locked_seen + SpYunshiPoint::LOCK_SECONDS : strike + warning;
            m.due = std::max(0.f, float(due - now));
        }
    }

    // What is about to touch the plane, for the statistics of hits: the game's own field, not
    // what the bot saw, and the nearest by the colliders' shapes.
    std::string nearestThreat(UI_Game& g) {
        float best = 60;
        std::string cause;
        auto check = [&](Node* layer, std::string_view tag, const char* what) {
            if (!layer) return;
            for (auto& c : layer->children()) {
                // Without a collider nothing is near (gapToPlane): it need not be looked at.
                if (!c->alive() || !c->collider || c->tag != tag) continue;
                float d = gapToPlane(*g.sp_role, *c);
                if (d < best) {
                    best = d;
                    cause = what;
                }
            }
        };
        check(g.enemy_layer, "enemy", "enemy");
        check(g.bullet_layer_enemy, "bullet_enemy", "boss bullet");
        check(g.yunshi_layer, "yunshi", "meteor");
        return cause;
    }

    float firepower(UI_Game& g) const {
        int type = g.bullet_type;
        float per_bullet = float(App::plane_level[type] + 1) * (100 + App::jsy_add_fly_atk) / 100.f;
        float bullets = type == App::PLANE4 ? 2.f : 1.f;
        float interval = std::max(App::all_data.cellFloat(cells::all::volley_interval), 0.02f);
        return per_bullet * bullets / interval;
    }

    // What the field costs or offers a column, reckoned once a look: all that does not depend
    // on the column is worked out here, so each column only compares and sums.
    struct Threat {
        float x, reach, y;    // an enemy over the column when |x - column| <= reach
        float under;          // and right under the guns when |x - column| < under
        bool killable_under;  // the guns kill it in time from right under it
        bool rams;            // otherwise it reaches the plane soon
        float ram_cost;
    };
    struct Mark {
        float x, cost;  // a rock or a warning over the column when |x - column| < the reach
    };
    struct Reckoning {
        float plane_x;
        std::vector<Threat> threats;
        std::vector<Mark> rocks_and_warnings, bullets, items;
    };

    static constexpr float PLANE_HALF = 45;

    void reckon(UI_Game& g, float dps) {
        Reckoning& r = reckoning_;
        Vec2 p{g.sp_role->pos.x, g.sp_role->pos.y};
        r.plane_x = p.x;
        // A hit that takes the last hit point ends the flight as surely as a meteor: a player
        // on the last one fears a collision as much as a rock.
        const float hurt = UI_Game::role_hp <= 1 && UI_Game::can_dead_count == 0 ? 5.f : 1.f;
        r.threats.clear();
        for (auto& e : enemies_) {
            if (e.pos.y < p.y - 40) continue;
            float fall = std::max(-e.vel.y, 150.f);
            float arrive = (e.pos.y - e.half.y - (p.y + 50)) / fall;
            float exposed = arrive - std::max(0.f, (e.pos.y - 550) / fall);
            r.threats.push_back({e.pos.x, e.half.x + PLANE_HALF, e.pos.y, e.half.x * 0.8f,
                                 e.hp <= dps * exposed * 0.85f, arrive < 2.5f,
                                 120 * hurt / std::max(arrive + 0.3f, 0.3f)});
        }
        r.rocks_and_warnings.clear();
        for (auto& m : meteors_) {
            if (m.kind == ROCK) {
                if (m.pos.y >= p.y - 60) r.rocks_and_warnings.push_back({m.pos.x, 2000});
                continue;
            }
            // A warning is a deadline, not a wall: the column is to be left before its rock
            // comes, with time for a reaction and the move out.
            r.rocks_and_warnings.push_back(
                {m.pos.x, std::min(2000.f, 250.f / std::max(m.due - 0.4f, 0.125f))});
        }
        r.bullets.clear();
        for (auto& b : bullets_) {
            if (b.vel.y >= -1) continue;
            float t = (b.pos.y - p.y) / -b.vel.y;
            if (t < -0.1f || t > 1.6f) continue;
            r.bullets.push_back({b.pos.x + b.vel.x * t, 400 * hurt / (t + 0.3f)});
        }
        r.items.clear();
        for (auto& it : items_) {
            if (it.pos.y < p.y - 60 || it.pos.y > p.y + 500) continue;
            r.items.push_back(
                {it.pos.x, (it.kind == 8 || it.kind == 9 || it.kind == 4) ? 6.f : 2.f});
        }
    }

    // The columns the plane may make for, left to right, as a float stepping by 15 gives them.
    static constexpr int COLUMNS = 37;
    static const std::array<float, COLUMNS>& columns() {
        static const std::array<float, COLUMNS> xs = [] {
            std::array<float, COLUMNS> out;
            float x = -270;
            for (float& c : out) {
                c = x;
                x += 15;
            }
            return out;
        }();
        return xs;
    }

    // Calls `f` with each column `near` holds for, left to right, trying only the columns
    // within `reach` of `x` (and a column either side); every one for what lies beyond reckoning.
    template <class Near, class F>
    static void eachColumnNear(float x, float reach, Near near, F f) {
        int lo = 0, hi = COLUMNS - 1;
        if (std::fabs(x) < 1e6f && std::fabs(reach) < 1e6f) {
            lo = std::max(lo, int(std::floor((x - std::fabs(reach) + 270) / 15)) - 1);
            hi = std::min(hi, int(std::ceil((x + std::fabs(reach) + 270) / 15)) + 1);
        }
        for (int j = lo; j <= hi; ++j)
            if (near(j)) f(j);
    }

    // Every column's score. Each thing adds to the columns it is near, one thing after another
    // in the order of the field, so each column's sum is made of the same terms in the same
    // order as when the columns were scored one by one.
    void scoreColumns(std::array<float, COLUMNS>& s) const {
        const Reckoning& r = reckoning_;
        const auto& xs = columns();
        for (int j = 0; j < COLUMNS; ++j) s[j] = -0.01f * std::fabs(xs[j] - r.plane_x);
        // The lowest enemy over a column decides: kill it in time, or be rammed.
        std::array<const Threat*, COLUMNS> lowest{};
        for (const Threat& e : r.threats)
            eachColumnNear(
                e.x, e.reach, [&](int j) { return !(std::fabs(e.x - xs[j]) > e.reach); },
                [&](int j) {
                    if (!lowest[j] || e.y < lowest[j]->y) lowest[j] = &e;
                });
        for (int j = 0; j < COLUMNS; ++j) {
            const Threat* e = lowest[j];
            if (!e) continue;
            if (e->killable_under && std::fabs(e->x - xs[j]) < e->under)
                s[j] += 8;
            else if (e->rams)
                s[j] -= e->ram_cost;
        }
        // Taking a cost away is adding its negation, to the last bit.
        auto add = [&](const std::vector<Mark>& marks, float reach, float sign) {
            for (const Mark& m : marks)
                eachColumnNear(
                    m.x, reach, [&](int j) { return std::fabs(m.x - xs[j]) < reach; },
                    [&](int j) { s[j] += sign * m.cost; });
        };
        add(r.rocks_and_warnings, 65 + PLANE_HALF, -1);
        add(r.bullets, 55, -1);
        add(r.items, 70, 1);
    }

    void act(UI_Game& g) {
        if (g.btn_start->activeInTree()) {
            tap(g.btn_start);
            return;
        }
        if (++tick_ % look_every_ != 0) return moveFinger(g);
        look(g);
        float dps = firepower(g);
        reckon(g, dps);
        std::array<float, COLUMNS> scores;
        scoreColumns(scores);
        float best_x = g.sp_role->pos.x, best = -1e9f;
        for (int j = 0; j < COLUMNS; ++j)
            if (scores[j] > best) {
                best = scores[j];
                best_x = columns()[j];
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
                tap(flight::button("btn_item1"));
            else if (UI_Game::game_item1_num > 0 && cornered)
                tap(flight::button("btn_item0"));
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
    Reckoning reckoning_;
    std::vector<const Node*> seen_;
    std::vector<Trace> traces_;  // by node slot
    long long looks_ = 0;
    long long last_look_ = 0;
    // Warnings by column, with when the bot first and last saw each.
    struct Warning {
        double first_seen, last_seen;
        double locked_seen;  // when it was first seen locked; negative while it blinks
    };
    std::map<float, Warning> warnings_;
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

FlightResult flyIn(Host& host, const FlightScenario& scenario, unsigned seed, double max_seconds) {
    PilotConfig config;
    Bot bot(host, config, seed);
    return bot.fly(scenario, max_seconds);
}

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
    // Written before the first boot, the flight needs no second one.
    if (auto values = scenario.storeValues()) o.preset = *values;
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
