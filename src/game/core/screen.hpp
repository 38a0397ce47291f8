#pragma once

#include "engine/component.hpp"

// Every screen and overlay of the game, named once, in the order of the app's fields. Each name
// is the App field that holds the screen's root node and the name automation reaches it by.
#define AEROLANE_SCREENS(X) \
    X(ui_logo)              \
    X(ui_load)              \
    X(ui_ts)                \
    X(ui_menu)              \
    X(ui_plane)             \
    X(ui_jsy)               \
    X(ui_ready)             \
    X(ui_buy_sell)          \
    X(ui_gold)              \
    X(ui_diamond)           \
    X(ui_free_box)          \
    X(ui_set)               \
    X(ui_game)              \
    X(ui_result)            \
    X(ui_result_box)        \
    X(ui_records)           \
    X(ui_achieve)           \
    X(ui_task)              \
    X(ui_mail)              \
    X(ui_challenge)

enum class ScreenId {
#define AEROLANE_SCREEN_ID(name) name,
    AEROLANE_SCREENS(AEROLANE_SCREEN_ID)
#undef AEROLANE_SCREEN_ID
};

inline constexpr ScreenId ALL_SCREENS[] = {
#define AEROLANE_SCREEN_VALUE(name) ScreenId::name,
    AEROLANE_SCREENS(AEROLANE_SCREEN_VALUE)
#undef AEROLANE_SCREEN_VALUE
};

inline constexpr const char* SCREEN_NAMES[] = {
#define AEROLANE_SCREEN_NAME(name) #name,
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
    // A finished rewarded video pays its reward into this screen.
    virtual void videoReward() {}
};
