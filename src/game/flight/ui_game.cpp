#include "game/flight/ui_game.hpp"

#include <algorithm>
#include <string>

#include "engine/loop/engine.hpp"
#include "game/core/app.hpp"
#include "game/core/options.hpp"
#include "game/core/strings.hpp"
#include "game/core/ui_kit.hpp"
#include "game/flight/flight_hints.hpp"
#include "game/flight/flight_sound.hpp"
#include "game/flight/hand_side.hpp"
#include "game/flight/item_count.hpp"
#include "game/flight/sp_role.hpp"
#include "game/records/flight_tally.hpp"

void UI_Game::resetStatics() {
    UI_GAME_STATIC_FIELDS(AEROLANE_RESET_STATIC, AEROLANE_RESET_STATIC)
}

// Moves up to `limit` of a stock item into the run; the run's results give back what is left.
static int takeCarried(int item, int limit) {
    int& owned = App::item_has_num[item];
    int carried = std::min(owned, limit);
    owned -= carried;
    return carried;
}

void UI_Game::init() {
    Engine& eng = Engine::get();
    // Every flight starts as the launch's first does: no timer of the last flight (the next
    // wave, the next meteors, the pace) carries into this one.
    resetStatics();
    counter_move = 0;
    lastTime = eng.time.real_time;
    instance = this;
    // A flight's first pickup, kill or strike would otherwise wait for its sound's decoding.
    eng.prepareSounds(node());
    FlightTally::current().reset();
    clearScreen();
    App::dealJsySkill();

    enemy_distance20 = enemy_distance21 = 0;
    enemy_distance22 = 2000;
    enemy_distance23 = enemy_distance24 = enemy_distance25 = enemy_distance26 = 3000;
    App::every_time_jsybox_num = 0;
    is_enemy_alive20 = is_enemy_alive21 = is_enemy_alive23 = 0;
    App::map_move_speed = 2;
    role_move_distance = 0;
    super_index = 1;
    super_state = end_cc_state = in_skill_item2 = false;
    cc_bs = 1;
    speed_up = 1;
    ys_state = yunshi_first1 = yunshi_first2 = false;
    counter_start = 0;
    before_super = false;
    enemy_out_count = 0;
    game_get_gold = 0;

    for (Node* n : {hit_kuang, relive_layer, skill_layer, bomb_layer, pause_layer})
        n->setShown(false);
    node().need<HandSide>().place();
    // For fewer flashes the red hit frame only tints the edges.
    hit_kuang->image->color.a = options::get().reduce_flash ? 0.35f : 1.f;
    dead_state = 0;
    can_relive_num = 0;

    btn_dead0->setShown(false);
    btn_dead1->setShown(false);
    kit::setText(btn_dead0, std::to_string(App::item_has_num[3]), "txt_num");
    kit::setText(btn_dead1, std::to_string(App::item_has_num[4]), "txt_num");

    btn_start->setShown(false);
    dead_cc_index = App::item_has_num[5] >= 1 ? 1 : 0;
    if (App::item_has_num[2] >= 1) {
        btn_start->setShown(true);
        kit::setText(btn_start, std::to_string(App::item_has_num[2]), "txt_num");
        btn_start->child("img_lan1").image->fill = 1;
        counter_start = 2;
    }

    in_jl_state = false;
    dead_jl_index = 0;
    if (App::getPlaneNum() >= 2) {
        if (App::item_has_num[3] >= 1) dead_jl_index += 1;
        if (App::item_has_num[4] >= 1) dead_jl_index += 10;
    }

    kit::setText(txt_gold, std::to_string(game_get_gold));
    initRole();
    dealUI();
    dealBoxNum();

    game_item1_num = takeCarried(0, App::daoju_max_num[0]);
    game_item2_num = takeCarried(1, App::daoju_max_num[1]);
    showItemCount(txt_item1_num, game_item1_num);
    showItemCount(txt_item2_num, game_item2_num);

    if (FlightHints* hints = node().get<FlightHints>()) hints->begin();
    if (App::share()->as_menu) App::share()->as_menu->stop();
    sound_index = eng.random.range(0, GAME_TRACKS);
    playSound(as_game[sound_index]);
}

void UI_Game::initRole() {
    counter_shoot = 0;
    can_shoot = 1;
    bullet_type = App::plane_index;
    double_bullet = false;
    double_bullet_time = 0;
    baozou_bullet = false;
    baozou_bullet_time = 0;
    role_is_invincible = false;
    role_invincible_time = 0;
    sp_role->setShown(true);
    sp_role->pos = {0, -400, 0};
    initPlane();
}

void UI_Game::initPlane() {
    sp_role->need<SpRole>().init(bullet_type);
    cc_start_bs = cc_end_bs = cc_dj_bs = 1;
    can_dead_count = 0;
    btn_skill->setShown(false);
    makeSkill();
    if (bullet_type == App::PLANE1) can_dead_count = 1;
    role_max_hp = role_hp = App::getPlaneData(bullet_type, cells::plane::hp);
    dealHp();
    xxx_wide->pos = sp_role->pos;
}

void UI_Game::dealUI() {
    kit::setText(txt_distance, strings::metres(role_move_distance));
}

void UI_Game::dealBoxNum() {
    kit::setText(img_box, "x " + std::to_string(App::every_time_jsybox_num), "txt");
}

void UI_Game::btnStart() {
    btn_start->setShown(false);
    App::addItem(2, -1);
    cc_bs = static_cast<float>(App::jsy_cc_num[0] / 1000 + cc_start_bs * 3) * 0.5f;
    super_move(200, 5);
}

void UI_Game::setSoundIcon() {
    if (Node* icon = pause_layer->find("btn_sound"))
        icon->image->sprite = App::is_sound == 1 ? "menu/btn_sound_on" : "menu/btn_sound_off";
}

void UI_Game::btnPause(int index) {
    Engine& eng = Engine::get();
    switch (index) {
        case 0:
            eng.time.time_scale = 0;
            pause_layer->setShown(true);
            setSoundIcon();
            break;
        case 1:
            eng.time.time_scale = 1;
            pause_layer->setShown(false);
            dealResult();
            break;
        case 2:
            if (App::is_sound == 1) {
                App::is_sound = 0;
                eng.prefs.setInt("is_sound", 0);
                if (as_game[sound_index]) as_game[sound_index]->stop();
            } else {
                App::is_sound = 1;
                eng.prefs.setInt("is_sound", 1);
                playSound(as_game[sound_index]);
            }
            setSoundIcon();
            break;
        case 3:
            eng.time.time_scale = 1;
            pause_layer->setShown(false);
            break;
        default:
            break;
    }
}

void UI_Game::dealMapSpeed() {
    App::map_move_speed =
        static_cast<float>(std::min(super_index * (speed_up / 3 + 4), MAX_MAP_SPEED));
    if (role_move_distance >= 1000) speed_up = role_move_distance / 1000;
    int cap = App::all_data.cellInt(cells::all::level_cap_distance) / 1000;
    if (speed_up >= cap) speed_up = cap;
}

// The death countdown runs here, on real time, because the game is frozen while it runs.
void UI_Game::frameTick() {
    Engine& eng = Engine::get();
    double now = eng.time.real_time;
    if (dead_state == 1) {
        dead_time += static_cast<float>(now - lastTime);
        for (Node* b : {btn_dead0, btn_dead1})
            if (b->shown())
                b->child("img_lan1").image->fill = (dead_delay - dead_time) / dead_delay;
        if (dead_time > dead_delay) {
            dead_time = 0;
            btn_dead0->setShown(false);
            btn_dead1->setShown(false);
            dead_state = 2;
            if (dead_cc_index == 1) {
                dead_cc_index = 0;
                App::addItem(5, -1);
                eng.time.time_scale = 1;
                cc_time = cc_end_bs * ((App::jsy_cc_num[1] / 10 + 100) / 4);
                cc_speed = 5;
                cc_bs = 4;
                SpRole* role = sp_role->get<SpRole>();
                role->makeCC(2);
                super_move_ex();
                role->roleRelive();
                addTxtEfx(0, sp_role->pos.x, sp_role->pos.y);
            } else {
                makeOver();
            }
        }
    }
    lastTime = eng.time.real_time;
}

void UI_Game::fixedTick() {
    Engine& eng = Engine::get();
    const float dt = eng.time.fixed_delta;
    ++FlightTally::current().fixed_steps;

    if (dead_state == 3) {
        dead_time += dt;
        if (dead_time > 1.0f) {
            dead_time = 0;
            dead_state = 4;
            dealResult();
            return;
        }
    }

    if (in_skill_item2) {
        skill_item2_time += dt;
        if (skill_item2_time > 0.6f) {
            skill_item2_time = 0;
            in_skill_item2 = false;
        }
    }

    if (skill_delay_time > 0) {
        skill_delay_time -= dt;
        if (skill_delay_time <= 0) skill_delay_time = 0;
        img_skill_delay->image->fill = skill_delay_time / skill_max_time;
        Node* num = btn_skill->find("txt_num");
        kit::setText(num, std::to_string(static_cast<int>(skill_delay_time)));
        if (skill_delay_time == 0) {
            btn_skill->button->interactable = true;
            if (num) num->setShown(false);
        }
    }

    if (btn_start->shown()) {
        counter_start -= dt;
        if (counter_start <= 0) {
            counter_start = 0;
            btn_start->setShown(false);
        }
        btn_start->child("img_lan1").image->fill = counter_start * 0.5f;
    }

    if (super_state && super_time > super_max_time) super_cc_over();

    if (no_enemy_time > 0) {
        no_enemy_time -= dt;
    } else {
        no_enemy_time = 0;
        counter_out += dt;
        bool due = counter_out > 0.15f;
        if (!super_state) {
            double interval = App::all_data.cellFloat(cells::all::wave_interval);
            due = static_cast<double>(counter_out) > interval + speed_up * -0.06;
        }
        if (due) {
            counter_out = 0;
            addEnemy();
        }
    }

    if (!super_state && !ys_state && tickMeteorSchedules(dt)) return;

    counter_move += dt;
    if (counter_move > 0.03f) {
        counter_move = 0;
        paceStep();
    }

    if (in_jl_state || !sp_role->shown() || dead_state > 0) return;
    tickPowerUps(dt);
    if (pressBtn) steer();
}

// True when a strike was launched: that tick goes no further.
bool UI_Game::tickMeteorSchedules(float dt) {
    const Table& all = App::all_data;
    int d = role_move_distance;
    if (d > all.cellInt(cells::all::meteor5_from)) {
        float period = all.cellFloat(cells::all::meteor5_period);
        if (yunshi_first1) {
            yunshi_first1 = false;
            ys5_time = period;
        }
        ys5_time += dt;
        if (ys5_time > period) {
            ys5_time = ys3_time = ys1_time = 0;
            initYS(2);
            return true;
        }
    }
    if (d > all.cellInt(cells::all::meteor3_from)) {
        float period = all.cellFloat(cells::all::meteor3_period);
        if (yunshi_first2) {
            yunshi_first2 = false;
            ys3_time = period;
        }
        ys3_time += dt;
        if (ys3_time > period) {
            ys3_time = ys1_time = 0;
            initYS(1);
            return true;
        }
    }
    if (d > all.cellInt(cells::all::meteor1_from)) {
        ys1_time += dt;
        if (ys1_time > all.cellFloat(cells::all::meteor1_period)) {
            ys1_time = 0;
            initYS(0);
            return true;
        }
    }
    return false;
}

// The distance increment of a pace step outside a sprint, by the distance before the step.
static int paceIncrement(int distance) {
    if (distance < 5000) return 3;
    if (distance < 10000) return 4;
    if (distance < 20000) return 5;
    return 6;
}

// Adds `step` to a special enemy's counter and reports whether it ran out (and restarted).
static bool counterRunsOut(int& counter, int step, int threshold) {
    counter += step;
    if (counter < threshold) return false;
    counter = 0;
    return true;
}

void UI_Game::paceStep() {
    if (super_state) {
        super_time += 1;
        role_move_distance += static_cast<int>(cc_bs * 10);
    } else {
        int s = paceIncrement(role_move_distance);
        role_move_distance += s;
        int d = role_move_distance;
        if (d >= 2000 && counterRunsOut(enemy_distance22, s, 2000)) addEnemy22();
        if (d >= 5000 && is_enemy_alive23 == 0 && counterRunsOut(enemy_distance23, s, 3000))
            addEnemy23();
        if (d >= 6000 && counterRunsOut(enemy_distance26, s, 3000)) addEnemy26();
        if (d >= 8000 && counterRunsOut(enemy_distance24, s, 3000)) addEnemy24();
        if (d >= 15000 && counterRunsOut(enemy_distance25, s, 3000)) addEnemy25();
        if (counterRunsOut(enemy_distance20, 3, 800)) is_enemy_alive20 = 1;
        if (counterRunsOut(enemy_distance21, 3, 1600)) is_enemy_alive21 = 1;
    }
    dealUI();
    dealMapSpeed();
}

void UI_Game::tickPowerUps(float dt) {
    if (!super_state) {
        if (can_shoot == 1) dealPlaneShoot();
        if (!super_state && role_is_invincible) {
            role_invincible_time += dt;
            if (role_invincible_time > role_invincible_max_time) {
                role_is_invincible = false;
                role_invincible_time = 0;
                sp_role->need<SpRole>().efx_shield->setShown(false);
                addScreenEfx();
                reliveClearScreen();
            }
        }
    }
    if (baozou_bullet && bullet_type == App::PLANE4) {
        baozou_bullet_time += dt;
        if (baozou_bullet_time > App::all_data.cellFloat(cells::all::p4_rampage_seconds)) {
            flyBaoZou_over();
            addScreenEfx();
            reliveClearScreen();
        }
    }
    if (double_bullet) {
        double_bullet_time += dt;
        if (double_bullet_time >= double_bullet_delay) {
            double_bullet = false;
            double_bullet_time = 0;
        }
    }
}

void UI_Game::steer() {
    Vec2 p = Engine::get().input.position();
    Vec2 delta = p - start_press_pos;
    start_press_pos = p;
    sp_role->pos = {std::clamp(sp_role->pos.x + delta.x, -270.f, 270.f),
                    std::clamp(sp_role->pos.y + delta.y, -520.f, 500.f), 0};
    xxx_wide->pos = sp_role->pos;
}
