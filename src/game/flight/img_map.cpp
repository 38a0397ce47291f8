#include "game/flight/img_map.hpp"

#include "engine/scene/node.hpp"
#include "game/flight/map_bg.hpp"

void ImgMap::onTrigger(Node& other) {
    if (other.tag != "side") return;
    MapBg* strip = father_obj->get<MapBg>();
    // The tile before this one was recycled last, so it is the topmost.
    Node* below = strip->map_bg[(map_index + MapBg::TILE_NUM - 1) % MapBg::TILE_NUM];
    node().pos = {0, below->pos.y + MapBg::TILE_HEIGHT, 0};
}
