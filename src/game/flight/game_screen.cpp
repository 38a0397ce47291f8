#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/sound_mix.hpp"
#include "game/core/ui_kit.hpp"
#include "game/core/volume_row.hpp"
#include "game/flight/boss_hud.hpp"
#include "game/flight/flight_hints.hpp"
#include "game/flight/game_screen.hpp"
#include "game/flight/hand_side.hpp"
#include "game/flight/hit_categories.hpp"
#include "game/flight/press.hpp"
#include "game/flight/sp_role.hpp"
#include "game/flight/ui_game.hpp"

namespace {

Node& layer(Node& s, const std::string& name) {
    Node& n = kit::group(s, name);
    n.tag = "layer";
    return n;
}

Node& animated(Node& parent, const std::string& name, const std::string& sprite, Vec2 size) {
    Node& n = kit::image(parent, name, sprite, {0, 0}, size);
    n.animator = std::make_unique<Animator>();
    return n;
}

// A dark pill behind a group of counters, so they read over whatever flies under them.
// Opaque, so the counters read the same over the boss and over the sea.
void backing(Node& s, const std::string& name, Vec2 pos, Vec2 size) {
    constexpr int RIM = 24;
    kit::image(s, name, "ui/panel_small", pos, size).image->slice = RIM;
}

// A drained ring over a button: its radial fill shows the time left on the offer.
void ring(Node& button, const std::string& sprite = "ui/ring", Vec2 size = {}) {
    Node& r = kit::image(button, "img_lan1", sprite, {0, 0},
                         size.x > 0 ? size : button.size + Vec2{16, 16});
    r.image->fill_method = FillMethod::Radial;
}

Node& counted(Node& button) {
    kit::text(button, "txt_num", "0", {button.size.x / 2 - 10, -button.size.y / 2 + 12}, 24,
              kit::WHITE, {60, 30});
    return button;
}

// The skill's cooldown: a dark sweep over the round button and its seconds large in the middle.
void cooldown(Node& button, UI_Game& c) {
    c.img_skill_delay =
        &kit::image(button, "img_skill_delay", "ui/skill_shade", {0, 0}, button.size);
    c.img_skill_delay->image->fill_method = FillMethod::Radial;
    kit::text(button, "txt_num", "0", {0, 0}, 44, kit::WHITE, button.size);
}

AudioSource* sound(Node& holder, const std::string& name, const std::string& clip,
                   SoundCategory category) {
    return &attachSound(holder.addChild(name), name, clip, category);
}

void buildPlane(Node& s, UI_Game& c) {
    Node& plane = kit::group(s, "sp_role", {0, -400});
    SpRole& role = plane.add<SpRole>();
    Collider& box = plane.addBoxCollider({70, 90});
    plane.tag = "role";
    box.category = hit::ROLE;
    box.mask = hit::ENEMY | hit::BULLET_ENEMY | hit::YUNSHI;
    role.sp_box_coll = &box;

    Node& group = kit::group(plane, "sp_group");
    group.group = std::make_unique<GroupAlpha>();
    role.sp_group = &group;
    role.efx_fire = &kit::image(group, "efx_fire", "fx/flame", {0, -70});
    role.img_plane = &kit::image(group, "img_plane", "plane/role0_0", {0, 0});
    role.efx_plane4 = &animated(group, "efx_plane4", "plane/role4_0", {});
    // The sprint is drawn by its clip alone, under the body it pushes.
    Node& sprint = kit::group(group, "efx_cc");
    sprint.animator = std::make_unique<Animator>();
    sprint.draw_order = -1;
    role.efx_cc = &sprint;
    role.efx_shield = &kit::image(group, "efx_shield", "fx/shield", {0, 0});
    role.img_dead = &kit::image(group, "img_dead", "fx/wreck", {0, 0});
    c.sp_role = &plane;

    // The magnet area: pickups inside it fly to the plane.
    Node& wide = kit::group(s, "xxx_wide", {0, -400});
    wide.tag = "role_wide";
    Collider& area = wide.addCircleCollider(110);
    area.category = hit::ROLE_WIDE;
    area.mask = hit::ITEM;
    c.xxx_wide = &wide;
}

void buildHud(Node& s, UI_Game& c) {
    backing(s, "gold_hp_back", {-204, 448}, {228, 104});
    backing(s, "box_back", {230, 424}, {96, 104});
    kit::image(s, "distance_bar", "ui/distance_bar", {0, 520});
    c.txt_distance = &kit::text(s, "txt_distance", "0", {0, 520}, 34, kit::WHITE, {240, 44});
    kit::image(s, "gold_icon", "ui/icon_gold", {-280, 470});
    c.txt_gold = &kit::text(s, "txt_gold", "0", {-200, 470}, 28, kit::GOLD, {120, 40});
    c.img_hp = &kit::group(s, "img_hp", {-200, 420});
    for (int i = 0; i < 5; ++i)
        kit::image(*c.img_hp, "img" + std::to_string(i), "plane/plane_blood0",
                   {-80.f + 40.f * i, 0});
    c.img_box = &kit::image(s, "img_box", "ui/box_counter", {230, 440});
    kit::text(*c.img_box, "txt", "x 0", {0, -48}, 24, kit::GOLD, {100, 30});
}

void buildControls(Node& s, UI_Game& c) {
    c.btn_skill =
        &kit::button(s, "btn_skill", "plane/icon_skill4_0", {240, -330}, [&c] { c.btnSkill(); });
    cooldown(*c.btn_skill, c);
    // Off to the side of the plane, so the thumb that lands under it to steer does not take the
    // offer by chance; the count sits at the foot of the button, inside the ring.
    c.btn_start = &kit::button(
        s, "btn_start", "ui/btn_start", {-220, -290}, [&c] { c.btnStart(); },
        Say{"flight.take_off"}, {}, 20);
    kit::placeLabel(*c.btn_start, {0, -13}, {112, 30});
    kit::text(*c.btn_start, "txt_num", "0", {0, -42}, 22, kit::WHITE, {60, 28});
    ring(*c.btn_start, "ui/ring_start", {160, 160});

    Node& item0 = kit::button(s, "btn_item0", "ui/btn_item0", {-240, -480}, [&c] { c.btnItem(0); });
    c.txt_item1_num = &kit::text(item0, "txt_item1_num", "0", {36, -36}, 24, kit::WHITE, {60, 30});
    Node& item1 = kit::button(s, "btn_item1", "ui/btn_item1", {240, -480}, [&c] { c.btnItem(1); });
    c.txt_item2_num = &kit::text(item1, "txt_item2_num", "0", {36, -36}, 24, kit::WHITE, {60, 30});
    kit::button(s, "btn_pause", "ui/btn_pause", {270, 520}, [&c] { c.btnPause(0); });
    s.add<HandSide>(std::array<Node*, 4>{&item0, &item1, c.btn_start, c.btn_skill});

    FlightHints& hints = s.add<FlightHints>();
    hints.btn_item0 = &item0;
    hints.btn_item1 = &item1;
    hints.hint_steer = &kit::image(s, "hint_steer", "ui/tip_bg", {0, -180});
    kit::text(*hints.hint_steer, "txt", Say{"flight.hint_steer"}, {0, 0}, 28, kit::WHITE,
              {380, 50});
    hints.hint_steer->setShown(false);
    hints.hint_items = &kit::group(s, "hint_items");
    kit::image(*hints.hint_items, "img_arrow", "ui/hint_arrow", {0, 0});
    Node& tip = kit::image(*hints.hint_items, "tip", "ui/tip_bg", {0, 0}, {300, 60});
    kit::text(tip, "txt", Say{"flight.hint_items"}, {0, 0}, 26, kit::WHITE, {280, 44});
    hints.hint_items->setShown(false);
}

void buildPanels(Node& s, UI_Game& c) {
    c.hit_kuang = &kit::image(s, "hit_kuang", "fx/hit_frame", {0, 0}, {DESIGN_W, DESIGN_H});
    c.skill_layer = &kit::screen(s, "skill_layer");
    c.bomb_layer = &kit::screen(s, "bomb_layer");

    for (int i = 0; i < 2; ++i) {
        Node& b = kit::button(s, "btn_dead" + std::to_string(i), "ui/btn_relay" + std::to_string(i),
                              {0, 0}, [&c, i] { c.btnDead(i); });
        counted(b);
        ring(b);
        (i == 0 ? c.btn_dead0 : c.btn_dead1) = &b;
    }

    Node& relive = kit::screen(s, "relive_layer");
    kit::veil(relive);
    kit::image(relive, "panel", "ui/panel", {0, 0}, {500, 380}).image->slice = 30;
    kit::text(relive, "title", Say{"flight.relive_title"}, {0, 125}, 36, kit::TITLE);
    Node& pay = kit::button(relive, "btn_diamond", "ui/btn_blue", {-110, -20},
                            [&c] { c.btnRelive(1); }, "", {190, 80});
    kit::image(pay, "icon", "ui/icon_diamond", {-45, 0}, {36, 36});
    kit::text(pay, "txt_price", "50", {20, 0}, 30, kit::WHITE, {90, 40});
    Node& video = kit::button(
        relive, "btn_video", "ui/btn_green", {110, -20}, [&c] { c.btnRelive(2); },
        Say{"common.watch_video"}, {190, 80}, 26);
    // The badge sits on the corner, clear of the label, which keeps to the room beside it.
    kit::image(video, "badge", "ui/video_badge", {-88, 34});
    Node& label = *video.find("label");
    label.pos = {14, -4, 0};
    label.size = {150, 60};
    kit::button(relive, "btn_give_up", "ui/btn_grey", {0, -120}, [&c] { c.btnRelive(0); },
                Say{"flight.give_up"}, {190, 70});
    c.relive_layer = &relive;

    // One panel with one set of sound controls (the speaker and the two volumes under it),
    // ending above the item buttons.
    Node& pause = kit::screen(s, "pause_layer");
    kit::veil(pause);
    kit::image(pause, "panel", "ui/panel", {0, 50}, {540, 600}).image->slice = 30;
    kit::text(pause, "title", Say{"flight.paused"}, {0, 300}, 40, kit::TITLE);
    kit::button(pause, "btn_resume", "ui/btn_green", {0, 200}, [&c] { c.btnPause(3); },
                Say{"flight.resume"}, {220, 80});
    kit::button(pause, "btn_quit", "ui/btn_red", {0, 95}, [&c] { c.btnPause(1); },
                Say{"flight.quit"}, {220, 80});
    kit::button(pause, "btn_sound", "menu/btn_sound_on", {0, -10}, [&c] { c.btnPause(2); });
    buildVolumeRow(pause, "row_music", VolumeRow::Channel::Music, {0, -105});
    buildVolumeRow(pause, "row_effects", VolumeRow::Channel::Effects, {0, -185});
    c.pause_layer = &pause;
}

// The flight's sounds, each named for its clip ("as_" + clip) and placed in the mix.
struct FlightSound {
    AudioSource* UI_Game::*field;
    const char* clip;
    SoundCategory category;
};
constexpr FlightSound FLIGHT_SOUNDS[] = {
    {&UI_Game::as_alert_big, "alert_big", SoundCategory::Alert},
    {&UI_Game::as_meteor, "meteor", SoundCategory::Frequent},
    {&UI_Game::as_cc_ready, "cc_ready", SoundCategory::Alert},
    {&UI_Game::as_cc_sound, "cc_sound", SoundCategory::Big},
    {&UI_Game::as_mon_die, "mon_die", SoundCategory::Frequent},
    {&UI_Game::as_get_coin, "get_coin", SoundCategory::Frequent},
    {&UI_Game::as_role_dead, "role_dead", SoundCategory::Big},
    {&UI_Game::as_bomb00, "bomb00", SoundCategory::Big},
    {&UI_Game::as_can_dead, "can_dead", SoundCategory::Big},
    {&UI_Game::as_get_item, "get_item", SoundCategory::Frequent},
    {&UI_Game::as_get_bs, "get_bs", SoundCategory::Frequent},
    {&UI_Game::as_diyu_chuxian, "diyu_chuxian", SoundCategory::Big},
    {&UI_Game::as_diyu_bullet, "diyu_bullet", SoundCategory::Frequent},
    {&UI_Game::as_enemy_bomb, "enemy_bomb", SoundCategory::Frequent},
    {&UI_Game::as_box_dead, "box_dead", SoundCategory::Frequent},
};

void buildSounds(Node& s, UI_Game& c) {
    Node& holder = kit::group(s, "audio");
    for (const FlightSound& f : FLIGHT_SOUNDS)
        c.*f.field = sound(holder, std::string("as_") + f.clip, f.clip, f.category);
    for (int i = 0; i < UI_Game::GAME_TRACKS; ++i)
        c.as_game[i] = sound(holder, "as_game[" + std::to_string(i) + "]",
                             "game" + std::to_string(i), SoundCategory::Music);
}

}  // namespace

Node& buildGameScreen(Node& root) {
    Node& s = kit::screen(root, "ui_game");
    UI_Game& c = s.add<UI_Game>();

    // The steering pad lies under everything else, so buttons take their own touches.
    Node& pad = kit::group(s, "steering_pad");
    pad.size = {DESIGN_W, DESIGN_H};
    pad.pointer = std::make_unique<PointerArea>();
    pad.add<Press>();

    Node& side = kit::group(s, "side", {0, -700});
    side.tag = "side";
    Collider& zone = side.addBoxCollider({1400, 100});
    zone.category = hit::SIDE;
    zone.mask = hit::ITEM | hit::MAP;

    c.yunshi_layer = &layer(s, "yunshi_layer");
    c.item_layer = &layer(s, "item_layer");
    c.enemy_layer = &layer(s, "enemy_layer");
    c.bullet_layer_enemy = &layer(s, "bullet_layer_enemy");
    c.bullet_layer_role = &layer(s, "bullet_layer_role");
    buildPlane(s, c);
    c.game_layer = &layer(s, "game_layer");
    // The field sinks under the meteor warnings, which must read over what they warn of.
    for (Node* field : {c.item_layer, c.enemy_layer, c.bullet_layer_enemy}) field->draw_order = -1;
    buildHud(s, c);
    buildBossHud(s);
    buildControls(s, c);
    buildSounds(s, c);
    buildPanels(s, c);
    s.setShown(false);
    return s;
}
