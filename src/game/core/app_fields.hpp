#pragma once

// Every static field of App, written once. APP_STATIC_FIELDS(STATE, OTHER) calls STATE(type, name,
// launch value) for each field that automation reports among App's state and OTHER for the rest;
// the two are the same to the game. App::resetStatics sets each field to its launch value; a field
// without one (the launcher sets it before creation) keeps its value. A type whose template
// arguments hold a comma goes through one of App's aliases.
#define APP_STATIC_FIELDS(STATE, OTHER)                                          \
    /* The ads service's game identifier, a setting. */                          \
    STATE(std::string, vexo_ads, setting("AEROLANE_ADS_GAME_ID", "3795142"))     \
    /* Saved progress. */                                                        \
    STATE(int, is_sound, 0)                                                      \
    STATE(int, total_gold, 0)                                                    \
    STATE(int, total_diamond, 0)                                                 \
    STATE(int, plane_index, 0)                                                   \
    STATE(PlaneInts, plane_open, {})                                             \
    STATE(PlaneInts, plane_level, {})                                            \
    STATE(ItemInts, item_has_num, {})                                            \
    STATE(PilotInts, jsy_star, {})                                               \
    STATE(PilotInts, jsy_soul, {})                                               \
    STATE(PilotInts, jsy_open, {})                                               \
    STATE(PilotInts, jsy_place_open, {})                                         \
    STATE(PilotInts, jsy_fight, {})                                              \
    STATE(int, best_distance, 0)                                                 \
    STATE(int, free_diamond_count, 0)                                            \
    STATE(int, day_time, 0)                                                      \
    /* The two timed free-gold offers: suffix 0 the hangar's, suffix 1 the main  \
       menu's. */                                                                \
    STATE(int, free_gold_state0, 0)                                              \
    STATE(int, free_gold_state1, 0)                                              \
    STATE(int64_t, free_gold_sys_time0, 0)                                       \
    STATE(int64_t, free_gold_sys_time1, 0)                                       \
    STATE(int, free_gold_has_time0, 0)                                           \
    STATE(int, free_gold_has_time1, 0)                                           \
    STATE(float, counter_free_gold0, 0)                                          \
    STATE(float, counter_free_gold1, 0)                                          \
    STATE(int, free_gold_count0, 0)                                              \
    STATE(int, free_gold_count1, 0)                                              \
    STATE(int, free_gold_baoji_count, 0)                                         \
    /* Not saved. */                                                             \
    OTHER(App*, instance, nullptr)                                               \
    STATE(int, video_index, 0)                                                   \
    STATE(int, app_state, 0)                                                     \
    STATE(float, counter_app, 0)                                                 \
    STATE(float, map_move_speed, 0)                                              \
    STATE(int, select_index_plane, 0)                                            \
    STATE(int, jsy_place_index, 0)                                               \
    STATE(int, result_distance, 0)                                               \
    STATE(int, result_gold, 0)                                                   \
    STATE(int, every_time_jsybox_num, 0)                                         \
    STATE(IntPair, jsy_cc_num, {})                                               \
    STATE(IntPair, daoju_max_num, {})                                            \
    STATE(IntPair, daoju_power, {})                                              \
    STATE(int, jsy_add_gold, 0)                                                  \
    STATE(int, jsy_add_fly_atk, 0)                                               \
    STATE(int, jsy_skill_time, 0)                                                \
    /* The problems found in the ten tables (empty when they are sound). */      \
    OTHER(std::vector<std::string>, data_problems, {})                           \
    /* Where the launcher points the game before creation: the folder of the ten \
       tables. */                                                                \
    OTHER(std::string, data_dir)                                                 \
    /* The Android host activity's class name, a setting. */                     \
    OTHER(std::string, host_activity_class,                                      \
          setting("AEROLANE_HOST_ACTIVITY", "com.aerolane.game.MainActivity"))
