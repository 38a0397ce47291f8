#pragma once

// Every static field of UI_Game, written once: the run state. UI_GAME_STATIC_FIELDS(STATE, OTHER)
// calls STATE(type, name, launch value) for each field that automation reports among UI_Game's
// state and OTHER for the rest; the two are the same to the game. UI_Game::resetStatics sets each
// field to its launch value.
#define UI_GAME_STATIC_FIELDS(STATE, OTHER)                                           \
    STATE(int, enemy_distance20, 0)                                                   \
    STATE(int, enemy_distance21, 0)                                                   \
    STATE(int, enemy_distance22, 0)                                                   \
    STATE(int, enemy_distance23, 0)                                                   \
    STATE(int, enemy_distance24, 0)                                                   \
    STATE(int, enemy_distance25, 0)                                                   \
    STATE(int, enemy_distance26, 0)                                                   \
    STATE(int, is_enemy_alive20, 0)                                                   \
    STATE(int, is_enemy_alive21, 0)                                                   \
    STATE(int, is_enemy_alive23, 0)                                                   \
    STATE(bool, pressBtn, false)                                                      \
    STATE(int, role_move_distance, 0)                                                 \
    STATE(int, super_index, 0)                                                        \
    STATE(bool, super_state, false)                                                   \
    STATE(int, super_time, 0)                                                         \
    STATE(int, super_max_time, 0)                                                     \
    /* dead_state: 0 flying, 1 countdown, 2 countdown over, 3 game over, 4 results */ \
    STATE(int, dead_state, 0)                                                         \
    STATE(float, dead_time, 0)                                                        \
    STATE(float, dead_delay, 0)                                                       \
    /* dead_jl_index: +1 relay item 3 owned, +10 relay item 4 owned */                \
    STATE(int, dead_jl_index, 0)                                                      \
    STATE(int, can_relive_num, 0)                                                     \
    STATE(int, dead_cc_index, 0)                                                      \
    STATE(float, skill_delay_time, 0)                                                 \
    STATE(float, skill_max_time, 0)                                                   \
    STATE(int, game_item1_num, 0)                                                     \
    STATE(int, game_item2_num, 0)                                                     \
    STATE(bool, in_skill_item2, false)                                                \
    STATE(float, skill_item2_time, 0)                                                 \
    STATE(int, can_dead_count, 0)                                                     \
    STATE(int, cc_end_bs, 0)                                                          \
    STATE(int, cc_dj_bs, 0)                                                           \
    STATE(bool, end_cc_state, false)                                                  \
    STATE(float, cc_bs, 0)                                                            \
    STATE(int, cc_start_bs, 0)                                                        \
    STATE(bool, before_super, false)                                                  \
    /* cc_time: pace steps; cc_speed: map speed multiplier */                         \
    STATE(int, cc_time, 0)                                                            \
    STATE(int, cc_speed, 0)                                                           \
    STATE(float, no_enemy_time, 0)                                                    \
    STATE(float, counter_out, 0)                                                      \
    STATE(int, enemy_out_count, 0)                                                    \
    STATE(bool, baozou_bullet, false)                                                 \
    STATE(float, baozou_bullet_time, 0)                                               \
    STATE(bool, double_bullet, false)                                                 \
    STATE(float, double_bullet_time, 0)                                               \
    STATE(float, double_bullet_delay, 0)                                              \
    STATE(bool, role_is_invincible, false)                                            \
    STATE(float, role_invincible_time, 0)                                             \
    STATE(float, role_invincible_max_time, 0)                                         \
    STATE(int, speed_up, 0)                                                           \
    STATE(int, game_get_gold, 0)                                                      \
    STATE(int, role_hp, 0)                                                            \
    STATE(int, role_max_hp, 0)                                                        \
    STATE(bool, ys_state, false)                                                      \
    STATE(bool, yunshi_first1, false)                                                 \
    STATE(bool, yunshi_first2, false)                                                 \
    STATE(float, ys1_time, 0)                                                         \
    STATE(float, ys3_time, 0)                                                         \
    STATE(float, ys5_time, 0)                                                         \
    OTHER(UI_Game*, instance, nullptr)
