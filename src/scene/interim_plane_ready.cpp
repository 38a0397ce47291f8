#include "scene/screens.hpp"
#include "scene/ui_kit.hpp"
#include "screens/ui_plane.hpp"
#include "screens/ui_ready.hpp"

template <class C>
static Node& withBalances(Node& root, const char* name) {
    Node& s = kit::screen(root, name);
    C& c = s.add<C>();
    c.txt_gold = kit::currency(s, "gold", 0, {-150, 520}, {}).find("txt");
    c.txt_diamond = kit::currency(s, "diamond", 1, {130, 520}, {}).find("txt");
    return s;
}

Node& buildPlaneScreen(Node& root) {
    return withBalances<UI_Plane>(root, "ui_plane");
}
Node& buildReadyScreen(Node& root) {
    return withBalances<UI_Ready>(root, "ui_ready");
}
Node& buildBuySellDialog(Node& root) {
    return kit::screen(root, "ui_buy_sell");
}
