#include "game/core/ui_kit.hpp"
#include "game/flight/game_screen.hpp"
#include "game/flight/hit_categories.hpp"
#include "game/flight/img_map.hpp"
#include "game/flight/map_bg.hpp"
#include "game/flight/map_layer.hpp"

namespace {

// Where tiles leave: a zone below the visible screen, beside the strip rather than in it so it
// stays put while the strip sinks.
constexpr float SIDE_Y = -(DESIGN_H / 2 + 100);
constexpr Vec2 SIDE_SIZE{DESIGN_W, 120};

// A tile's collider is a band just above its top edge: the tile counts as gone only once all
// of it is below the screen, whichever "side" zone below the screen it meets first.
constexpr float BAND_HEIGHT = 20;
constexpr float BAND_OFFSET = MapBg::TILE_HEIGHT / 2 + 30;

// Tiles are two units shorter than the screen: the stack starts that much lower so the first
// tile reaches the screen's bottom edge.
constexpr float STACK_START = MapBg::TILE_HEIGHT - DESIGN_H;

}  // namespace

void buildMapStrip(Node& root) {
    Node& layer = kit::group(root, "map_layer");
    layer.add<MapLayer>();

    Node& strip = kit::group(layer, "map_strip");
    MapBg& bg = strip.add<MapBg>();
    for (int i = 0; i < MapBg::TILE_NUM; ++i) {
        Node& tile = kit::image(strip, "bg" + std::to_string(i), "map/bg" + std::to_string(i),
                                {0, STACK_START + static_cast<float>(i) * MapBg::TILE_HEIGHT},
                                {DESIGN_W, MapBg::TILE_HEIGHT});
        Collider& band = tile.addBoxCollider({DESIGN_W, BAND_HEIGHT});
        band.offset = {0, BAND_OFFSET};
        band.category = hit::MAP;
        band.mask = hit::SIDE;
        ImgMap& img = tile.add<ImgMap>();
        img.father_obj = &strip;
        img.map_index = i;
        bg.map_bg[i] = &tile;
    }

    Node& side = kit::group(layer, "map_side", {0, SIDE_Y});
    side.tag = "side";
    Collider& zone = side.addBoxCollider(SIDE_SIZE);
    zone.category = hit::SIDE;
    zone.mask = hit::MAP | hit::ITEM;
}
