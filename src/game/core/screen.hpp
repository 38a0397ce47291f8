#pragma once

#include "engine/scene/component.hpp"

// Every screen and overlay of the game, named once, in the order of the app's fields. Each name
// is the App field that holds the screen's root node and the name automation reaches it by; the
// second is the function that builds it under the scene's root (`Node& builder(Node& root)`),
// which the scene calls for every entry (src/game/scene/game_scene.cpp).
#define AEROLANE_SCREENS(X)               \
    X(ui_logo, buildLogo)                 \
    X(ui_load, buildLoadingCover)         \
    X(ui_ts, buildTipPopup)               \
    X(ui_menu, buildMenuScreen)           \
    X(ui_plane, buildPlaneScreen)         \
    X(ui_jsy, buildJsyScreen)             \
    X(ui_ready, buildReadyScreen)         \
    X(ui_buy_sell, buildBuySellDialog)    \
    X(ui_gold, buildGoldShop)             \
    X(ui_diamond, buildDiamondScreen)     \
    X(ui_free_box, buildFreeBox)          \
    X(ui_set, buildSettings)              \
    X(ui_game, buildFlightScreen)         \
    X(ui_result, buildResultScreen)       \
    X(ui_result_box, buildResultBoxPanel) \
    X(ui_records, buildRecordsScreen)     \
    X(ui_achieve, buildAchieveScreen)     \
    X(ui_task, buildTaskScreen)           \
    X(ui_mail, buildMailScreen)           \
    X(ui_challenge, buildChallengeScreen)

enum class ScreenId {
#define AEROLANE_SCREEN_ID(name, builder) name,
    AEROLANE_SCREENS(AEROLANE_SCREEN_ID)
#undef AEROLANE_SCREEN_ID
};

inline constexpr ScreenId ALL_SCREENS[] = {
#define AEROLANE_SCREEN_VALUE(name, builder) ScreenId::name,
    AEROLANE_SCREENS(AEROLANE_SCREEN_VALUE)
#undef AEROLANE_SCREEN_VALUE
};

inline constexpr const char* SCREEN_NAMES[] = {
#define AEROLANE_SCREEN_NAME(name, builder) #name,
    AEROLANE_SCREENS(AEROLANE_SCREEN_NAME)
#undef AEROLANE_SCREEN_NAME
};

inline const char* screenName(ScreenId id) {
    return SCREEN_NAMES[static_cast<int>(id)];
}

// A screen's controller as the rest of the game sees it. A screen hands over to another, and the
// economy redraws or pays into a screen, through these calls alone, so that no screen has to
// know the class of another.
class ScreenController : public Component {
  public:
    // Redraws the screen from global state; called each time it is opened.
    virtual void init() {}
    // Redraws the balances the screen shows.
    virtual void dealMoney() {}
    // The gold or diamond balance changed, whichever screen is shown: a screen that keeps its
    // balances current while hidden redraws them here; the others redraw when opened.
    virtual void balanceChanged() {}
    // A finished rewarded video pays its reward into this screen.
    virtual void videoReward() {}
};
