#include "game/flight/boss_hud.hpp"

#include <algorithm>

#include "engine/loop/engine.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/sp_enemy.hpp"
#include "game/flight/ui_game.hpp"

namespace {

constexpr float BANNER_SECONDS = 2.4f;
constexpr float BANNER_IN = 0.25f, BANNER_OUT = 0.4f;
constexpr Color BANNER_RED{0.42f, 0.02f, 0.06f, 0.72f};
constexpr Color BANNER_EDGE{1.f, 0.3f, 0.22f, 0.95f};

// The first boss the game sent that still flies, shown, among the enemies; the gone leave
// the list.
const SpEnemy* bossOnField(std::vector<NodeHandle>& bosses, const Node& enemies) {
    std::erase_if(bosses, [](NodeHandle h) { return !h.alive(); });
    for (NodeHandle h : bosses) {
        const Node* n = h.get();
        if (!n->shown() || n->parent() != &enemies) continue;
        if (const SpEnemy* e = n->get<SpEnemy>(); e && e->enemy_index == BOSS_KIND) return e;
    }
    return nullptr;
}

Node& band(Node& parent, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    Node& n = kit::image(parent, name, "ui/white", pos, size);
    n.image->color = color;
    return n;
}

}  // namespace

void BossHud::frameTick() {
    UI_Game* game = UI_Game::share();
    const SpEnemy* boss =
        game && game->enemy_layer ? bossOnField(game->bosses, *game->enemy_layer) : nullptr;
    if (boss && boss->node().handle() != boss_) {
        boss_ = boss->node().handle();
        banner_time_ = 0;
    }
    if (!boss) boss_ = {};
    gauge->setShown(boss != nullptr);
    if (boss && boss->enemy_max_hp > 0)
        fill->image->fill = std::clamp(
            static_cast<float>(boss->enemy_hp) / static_cast<float>(boss->enemy_max_hp), 0.f, 1.f);
    const Time& time = Engine::get().time;
    playBanner(time.frame_delta * time.time_scale);
}

// Fades in, holds while the boss comes down to its post, fades out; a pause holds it too.
void BossHud::playBanner(float dt) {
    if (banner_time_ < 0) {
        banner->setShown(false);
        return;
    }
    banner->setShown(true);
    float t = banner_time_;
    banner->group->alpha =
        std::clamp(std::min(t / BANNER_IN, (BANNER_SECONDS - t) / BANNER_OUT), 0.f, 1.f);
    banner_time_ += dt;
    if (banner_time_ >= BANNER_SECONDS) banner_time_ = -1;
}

Node& buildBossHud(Node& screen) {
    Node& holder = kit::group(screen, "boss_hud");
    BossHud& hud = holder.add<BossHud>();

    // Under the counters and clear of the boss's guns, over the hull it parks with.
    Node& gauge = kit::group(holder, "boss_gauge", {20, 362});
    kit::text(gauge, "label", Say{"flight.boss"}, {-200, 0}, 24, {1.f, 0.45f, 0.35f, 1}, {70, 32});
    kit::image(gauge, "bg", "ui/bar_bg", {0, 0}, {320, 26});
    Node& fill = kit::image(gauge, "fill", "ui/hp_bar_fill", {0, 0}, {310, 16});
    fill.image->fill_method = FillMethod::Horizontal;
    gauge.setShown(false);

    Node& banner = kit::group(holder, "boss_banner", {0, 150});
    banner.group = std::make_unique<GroupAlpha>();
    band(banner, "band", {0, 0}, {DESIGN_W, 120}, BANNER_RED);
    band(banner, "edge_top", {0, 60}, {DESIGN_W, 4}, BANNER_EDGE);
    band(banner, "edge_bottom", {0, -60}, {DESIGN_W, 4}, BANNER_EDGE);
    kit::text(banner, "title", Say{"flight.boss_warning"}, {0, 18}, 52, {1.f, 0.9f, 0.85f, 1},
              {400, 64});
    kit::text(banner, "subtitle", Say{"flight.boss_incoming"}, {0, -32}, 28, kit::GOLD, {400, 40});
    banner.setShown(false);

    hud.gauge = &gauge;
    hud.fill = &fill;
    hud.banner = &banner;
    return holder;
}
