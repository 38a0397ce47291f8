#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ads.hpp"
#include "engine/component.hpp"
#include "game/core/screen.hpp"
#include "game/core/table.hpp"

class Node;
class AudioSource;

// The application object: all global state and saved progress as static fields, the data
// tables, the boot, the hand-over between screens and the economy operations every screen uses.
class App : public Component, public AdsListener {
  public:
    // Constants.
    static constexpr int PLANE0 = 0, PLANE1 = 1, PLANE2 = 2, PLANE3 = 3, PLANE4 = 4;
    static constexpr int PLANE_NUM = 5;
    static constexpr int ITEM_NUM = 6;
    static constexpr int JSY_NUM = 6;
    static constexpr int JSY_MAX_STAR = 15;
    static constexpr int ATK_NUM_MAX = 65000;
    static constexpr int GAME_HHH = 1200;
    static std::string vexo_ads;  // the ads service's game identifier, a setting

    // Saved progress.
    static int is_sound;
    static int total_gold;
    static int total_diamond;
    static int plane_index;
    static std::array<int, PLANE_NUM> plane_open;
    static std::array<int, PLANE_NUM> plane_level;
    static std::array<int, ITEM_NUM> item_has_num;
    static std::array<int, JSY_NUM> jsy_star;
    static std::array<int, JSY_NUM> jsy_soul;
    static std::array<int, JSY_NUM> jsy_open;
    static std::array<int, JSY_NUM> jsy_place_open;
    static std::array<int, JSY_NUM> jsy_fight;
    static int best_distance;
    static int free_diamond_count;
    static int day_time;

    // The two timed free-gold offers: suffix 0 the hangar's, suffix 1 the main menu's.
    static int free_gold_state0, free_gold_state1;
    static int64_t free_gold_sys_time0, free_gold_sys_time1;
    static int free_gold_has_time0, free_gold_has_time1;
    static float counter_free_gold0, counter_free_gold1;
    static int free_gold_count0, free_gold_count1;
    static int free_gold_baoji_count;

    // Not saved.
    static App* instance;
    static int video_index;
    static int app_state;
    static float counter_app;
    static float map_move_speed;
    static int select_index_plane;
    static int jsy_place_index;
    static int result_distance;
    static int result_gold;
    static int every_time_jsybox_num;
    static std::array<int, 2> jsy_cc_num;
    static std::array<int, 2> daoju_max_num;
    static std::array<int, 2> daoju_power;
    static int jsy_add_gold;
    static int jsy_add_fly_atk;
    static int jsy_skill_time;

    // The ten data tables.
    static Table plane_data, skill_data, diamond_data, shop_data, all_data, offy_data, enemy_data,
        item_data, jsy_info_data, jsy_skill_data;

    // Where the launcher points the game before creation: the folder of the ten tables.
    static std::string data_dir;
    // The Android host activity's class name, a setting.
    static std::string host_activity_class;

    // Puts every static field back to its initial value (app creation, tests, relaunch).
    static void resetStatics();

    // Instance fields wired in the scene: each screen's root node.
#define AEROLANE_SCREEN_FIELD(name) Node* name = nullptr;
    AEROLANE_SCREENS(AEROLANE_SCREEN_FIELD)
#undef AEROLANE_SCREEN_FIELD
    AudioSource* as_menu = nullptr;
    std::string filepath;

    // Boot.
    void awake();  // the creation sequence
    void start();  // the start sequence
    void fixedTick() override;
    static App* share() {
        return instance;
    }

    // Saved state and the clock.
    static void loadSaved();
    static void resetDay();
    static int64_t getSysTime();
    static int dayKey();
    // Tells the player, through the tip popup, what the store reported (saves failing, a
    // backup restored); runs on every fixed step, and costs nothing when all is well.
    static void showStoreNotice();
    // The whole progress to and from one file (settings); each returns the player's message.
    // After an import the saved state is loaded again: the caller redraws its screen.
    static std::string exportProgress(const std::string& file);
    static std::string importProgress(const std::string& file);

    // Screens.
    static Node* screenNode(ScreenId id);
    static ScreenController& screen(ScreenId id);
    // The second half of every screen hand-over: shows the screen (or overlay) and lets its
    // controller redraw itself from global state.
    static ScreenController& open(ScreenId id);
    static void initMenu();
    static void initMenuEx();
    static void makeTS(const std::string& text);
    static void btnTS_close();
    static void makeMoney(int kind);

    // Economy and lookups.
    static void addMoney(int kind, int num);
    static void addItem(int index, int num);
    static int getPlaneNum();
    static int getPlaneData(int plane, int row);
    static std::vector<int> getPlaneSkill(int plane);
    static std::string getPlaneStr_name(int plane);
    static std::string getPlaneBulletImage(int plane);
    static int getJsySkValue(int row, int star);
    static int getJsyNeedSoul(int star, int advance_lv);
    static std::string getJsySkInfo(int page, int num, int star);
    static void dealJsySkill();
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list);

    // Rewarded video and ads.
    static void ShowRewardVideo(int index);
    static void rewaredVideo();
    static void videoSuccess();
    static void showInterstitial();
    static void showInser() {}
    void onAdsFinish(const std::string& placement, AdResult result) override;

    // The loading sequence of the tables, one request at a time.
    void loadNextTable();
    // Problems found in the loaded tables (empty when they are sound).
    static std::vector<std::string> data_problems;

  private:
    size_t table_step_ = 0;
};

// A shuffle on the game's one random engine. Each element in turn goes to a uniformly random
// position of the list built so far; done in place ("inside-out"), so a weighted list of a few
// hundred entries costs a few hundred draws, not a quadratic number of moves.
int appRandomRange(int lo, int hi);

template <class T>
std::vector<T> App::RandomSortList(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& item : list) {
        int p = appRandomRange(0, static_cast<int>(result.size()) + 1);
        if (p == static_cast<int>(result.size())) {
            result.push_back(item);
        } else {
            result.push_back(std::move(result[p]));
            result[p] = item;
        }
    }
    return result;
}

// Saturating add for balances and counts: a gain never wraps a 32-bit value to negative.
int saturatingAdd(int a, int b);
