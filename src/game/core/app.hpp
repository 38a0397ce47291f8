#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/ads.hpp"
#include "engine/scene/component.hpp"
#include "game/core/app_fields.hpp"
#include "game/core/screen.hpp"
#include "game/core/static_fields.hpp"
#include "game/core/table.hpp"
#include "game/core/table_list.hpp"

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
    // The last level a plane's bullets have art for; the tables cap planes within it.
    static constexpr int MAX_SHOWN_LEVEL = 80;
    static constexpr int ATK_NUM_MAX = 65000;
    static constexpr int GAME_HHH = 1200;

    // The static fields (game/core/app_fields.hpp): settings, saved progress, the state shared
    // between screens and the tables.
    using PlaneInts = std::array<int, PLANE_NUM>;
    using ItemInts = std::array<int, ITEM_NUM>;
    using PilotInts = std::array<int, JSY_NUM>;
    using IntPair = std::array<int, 2>;
    APP_STATIC_FIELDS(AEROLANE_STATIC_FIELD, AEROLANE_STATIC_FIELD)

    // The ten data tables, one field each (the list is in cells.hpp), and each by its id.
#define AEROLANE_TABLE_FIELD(field, file) static inline Table field{};
    AEROLANE_TABLES(AEROLANE_TABLE_FIELD)
#undef AEROLANE_TABLE_FIELD
    static Table& table(TableId id);

    // Puts every static field back to its launch value (app creation, tests, relaunch).
    static void resetStatics();

    // Instance fields wired in the scene: each screen's root node.
#define AEROLANE_SCREEN_FIELD(name, builder) Node* name = nullptr;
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
    // Mends each saved plane level past its plane's own cap (from the tables; nothing before).
    static void capPlaneLevels();
    static void resetDay();
    static int64_t getSysTime();
    static int dayKey();
    // Tells the player, through the tip popup, what the store reported (saves failing, a
    // backup restored); runs on every fixed step, and costs nothing when all is well.
    static void showStoreNotice();
    // Told when the store was restored from its backup, with when the backup was made (the
    // inbox keeps a note of it); set by the scene.
    static inline void (*on_store_restored)(const std::string& backup_time) = nullptr;
    // The whole progress to and from one file (settings): whether it worked, and the player's
    // message. After an import the saved state is loaded again: the caller redraws its screen.
    struct ProgressMessage {
        bool ok;
        std::string text;
    };
    static ProgressMessage exportProgress(const std::string& file);
    // The keys of a progress file already read and checked (the player has confirmed).
    using SavedKeys = std::map<std::string, std::variant<long long, std::string>>;
    static ProgressMessage importProgress(const SavedKeys& keys);
    // Puts back the progress the last import replaced.
    static ProgressMessage undoImport();
    // What a player recognises a progress by, for the question before an import.
    struct ProgressSummary {
        int gold, diamonds, planes, best_distance;
    };
    static ProgressSummary currentProgress();
    // The same of saved keys, read as the game would load them.
    static ProgressSummary summaryOf(const SavedKeys& saved);
    // A new player's balances.
    static constexpr int FIRST_GOLD = 2000, FIRST_DIAMONDS = 20;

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
    static int getPlaneData(int plane, CellRow row);
    // The levels a plane has (its cap in the tables); none until the tables are in and sound.
    static std::optional<int> planeLevels(int plane);
    static std::vector<int> getPlaneSkill(int plane);
    static std::string getPlaneStr_name(int plane);
    static std::string getPlaneBulletImage(int plane);
    static int getJsySkValue(CellRow row, int star);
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
