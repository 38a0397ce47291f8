#include <filesystem>
#include <set>

#include "game/core/assets_dir.hpp"
#include "game_fixture.hpp"

namespace fs = std::filesystem;

// Every sprite the game can ask for must have art: a path without it fails here, in the build's
// tests, instead of drawing nothing in front of a player.
class SpriteCoverageTest : public GameTest {
  protected:
    std::set<std::string> wanted;

    void collect(const Node& n) {
        if (n.image && !n.image->sprite.empty()) wanted.insert(n.image->sprite);
        for (auto& c : n.children()) collect(*c);
    }
};

TEST_F(SpriteCoverageTest, EverySpriteTheGameAsksForHasArt) {
    toMenu();
    collect(eng().scene.root());
    Node& scratch = eng().scene.root().addChild("scratch");
    for (const std::string& path : eng().scene.templatePaths())
        if (Node* n = eng().scene.instantiate(path, scratch)) collect(*n);

    // Paths the screens and the flight build from numbers.
    for (int k = 0; k < App::PLANE_NUM; ++k) {
        for (const char* stem : {"plane/role", "plane/role_big", "plane/icon_plane",
                                 "plane/ui_role_info", "plane/icon_skill"})
            wanted.insert(stem + std::to_string(k) + "_0");
        int cap = App::plane_data.cellInt(cells::plane::level_cap, k);
        for (int stored = 0; stored < cap; ++stored) {
            App::plane_level[k] = stored;
            wanted.insert("buttle/" + App::getPlaneBulletImage(k));
        }
    }
    for (int e : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 21}) {
        wanted.insert("enemy/enemy" + std::to_string(e));
        wanted.insert("enemy/shadow" + std::to_string(e));
    }
    for (int n = 1; n <= App::JSY_NUM; ++n)
        for (const char* stem : {"jsy/jsy", "jsy/icon_jsy", "jsy/txt_jsy"})
            wanted.insert(stem + std::to_string(n));
    for (int card = 1; card < int(App::shop_data.cellCount(cells::shop::icon)); ++card)
        wanted.insert("menu/" + App::shop_data.cell(cells::shop::icon, card));
    for (const char* fixed :
         {"menu/free_get_gold0", "menu/free_get_gold1", "menu/btn_item_sell", "menu/btn_item_buy",
          "menu/btn_sell", "menu/btn_sound_on", "menu/btn_sound_off", "menu/gold_icon_shop",
          "menu/demond_icon_shop", "menu/set3", "menu/set4", "menu/set5", "menu/set6",
          "plane/plane_blood0", "plane/plane_blood1", "plane/btn_buy_role", "plane/btn_buy_powerup",
          "jsy/jsy_icon_select", "jsy/jsy_icon_open"})
        wanted.insert(fixed);

    std::vector<std::string> missing;
    for (const std::string& path : wanted) {
        const SpriteCatalog::Entry* e = eng().sprites.find(path);
        if (!e || !fs::exists(assetsDir() + "/sprites/" + e->file)) missing.push_back(path);
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    EXPECT_GT(wanted.size(), 150u);
}
