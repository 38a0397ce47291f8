#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/node.hpp"
#include "game/core/screen.hpp"
#include "game/core/static_fields.hpp"
#include "game/flight/ui_game_fields.hpp"

class Node;
class AudioSource;

// The flight screen's controller. Every static field is run state: the other flight
// components read and change them by name, and a new run resets most of them in init.
class UI_Game : public ScreenController {
  public:
    // The field's top scroll speed, a sprint's included.
    static constexpr int MAX_MAP_SPEED = 15;

    // Run state (game/flight/ui_game_fields.hpp).
    UI_GAME_STATIC_FIELDS(AEROLANE_STATIC_FIELD, AEROLANE_STATIC_FIELD)

    // Back to the values of a fresh launch (app start, tests).
    static void resetStatics();
    static UI_Game* share() { return instance; }

    // Nodes wired in the scene.
    Node* sp_role = nullptr;
    Node* xxx_wide = nullptr;
    Node* bullet_layer_role = nullptr;
    Node* bullet_layer_enemy = nullptr;
    Node* yunshi_layer = nullptr;
    Node* enemy_layer = nullptr;
    Node* item_layer = nullptr;
    Node* game_layer = nullptr;
    Node* hit_kuang = nullptr;
    Node* relive_layer = nullptr;
    Node* skill_layer = nullptr;
    Node* bomb_layer = nullptr;
    Node* pause_layer = nullptr;
    Node* img_hp = nullptr;
    Node* img_box = nullptr;

    // Controls.
    Node* btn_skill = nullptr;
    Node* btn_start = nullptr;
    Node* btn_dead0 = nullptr;
    Node* btn_dead1 = nullptr;
    Node* img_skill_delay = nullptr;

    // Texts.
    Node* txt_item1_num = nullptr;
    Node* txt_item2_num = nullptr;
    Node* txt_distance = nullptr;
    Node* txt_gold = nullptr;

    // Counters.
    Vec2 start_press_pos;  // screen pixels
    float counter_start = 0;
    float counter_shoot = 0;
    float counter_move = 0;
    int can_shoot = 0;
    int bullet_type = 0;
    bool in_jl_state = false;
    int sound_index = 0;
    double lastTime = 0;  // real seconds since start-up at the previous frame tick
    // The bosses sent onto the field, oldest first (the boss HUD's, which prunes the gone).
    std::vector<NodeHandle> bosses;

    // Audio sources.
    AudioSource* as_alert_big = nullptr;
    AudioSource* as_meteor = nullptr;
    AudioSource* as_cc_ready = nullptr;
    AudioSource* as_cc_sound = nullptr;
    AudioSource* as_mon_die = nullptr;
    AudioSource* as_get_coin = nullptr;
    AudioSource* as_role_dead = nullptr;
    AudioSource* as_bomb00 = nullptr;
    static constexpr int GAME_TRACKS = 7;
    std::array<AudioSource*, GAME_TRACKS> as_game{};
    AudioSource* as_can_dead = nullptr;
    AudioSource* as_get_item = nullptr;
    AudioSource* as_get_bs = nullptr;
    AudioSource* as_diyu_chuxian = nullptr;
    AudioSource* as_diyu_bullet = nullptr;
    AudioSource* as_enemy_bomb = nullptr;
    AudioSource* as_box_dead = nullptr;

    // Run controller (ui_game.cpp).
    void init() override;
    void initRole();
    void initPlane();
    void dealUI();
    void dealBoxNum();
    void btnStart();
    void btnPause(int index);
    void dealMapSpeed();
    void frameTick() override;
    void fixedTick() override;

    // Enemies and their fire (ui_game_enemies.cpp).
    void addEnemy();
    void addEnemy22();
    void addEnemy23();
    void addEnemy24();
    void addEnemy25();
    void addEnemy26();
    void addEnemyBullet(int type, Node& sp_enemy);

    // Meteors.
    void initYS(int index);
    void addYunShi(float px, float py);

    // Player fire (ui_game_fire.cpp).
    void dealPlaneShoot();
    void addBullet(int t_lv, int temp_fly_type, float mx, float my);
    void addBullet_angle(int t_lv, float mx, float my, float angle);
    void makeDouble(float t_delay);
    void flyBaoZou_start();
    void flyBaoZou_over();

    // Pickups, items and bombs.
    void addBomb(int index, float mx, float my);
    void addItem(int t_count, float mx, float my, int t_type);
    int getItemIndex(int t_type);
    void addEat(int index, float mx, float my);
    void btnItem(int index);
    void dealZhaDan();
    void dealZhaDanEx();
    void add_Jsy_Box(Vec3 pos);
    void boxMoveOver(Node& obj);

    // Plane skill and sprint.
    void makeSkill();
    void btnSkill();
    void goToSkill();
    void super_move(int time, int speed);
    void super_move_ex();
    void super_cc_over();

    // Damage, death, relay and relive (ui_game_death.cpp).
    void dealDead(int t_delhp);
    void dealHp();
    void btnDead(int index);
    void doDeadJieLi(int index);
    void jlMoveOver();
    void jlMoveOver2();
    void planeRelive();
    void makeOver();
    void btnRelive(int index);
    void gameRelive();
    void videoReward() override { gameRelive(); }
    void gameOver();
    void reliveClearScreen();
    void clearScreen();

    // Results (ui_game_result.cpp).
    void dealResult();

    // Effects.
    void addHit(float mx, float my);
    void addEfx_item(const std::string& t_str, float mx, float my);
    void addTxtEfx(int index, float mx, float my);
    void addScreenEfx();
    void addEfx_relive();

  private:
    bool tickMeteorSchedules(float dt);
    void paceStep();
    void tickPowerUps(float dt);
    void steer();
    void addSpecial(int kind, float spread, float y);
    Node* spawnEnemy(int kind, float x, float y, const std::string& path);
    void setSoundIcon();
    void showRelayButton(Node* button, float x);
    int pickRelayPlane(int index) const;
};
