#include "game/art/video_look.hpp"

#include "game/core/strings.hpp"
#include "game/flight/map_bg.hpp"

VideoLook videoLook(const ClipLooks& looks) {
    VideoLook look;
    for (int i = 0; i < MapBg::TILE_NUM; ++i)
        look.map_tiles.push_back("map/bg" + std::to_string(i));
    look.map_tile_h = MapBg::TILE_HEIGHT;
    look.planes = {"plane/role0_0", "plane/role2_0", "plane/role4_0"};
    if (const ClipLook* blast = looks.find("bomb1")) look.burst = blast->paint;
    look.ring_bg = "ui/ring_bg";
    look.ring = "ui/ring";
    look.skip_button = "ui/btn_grey";
    look.title = strings::text("ads.title");
    look.skip = strings::text("ads.skip");
    look.hint = strings::text("ads.hint");
    return look;
}
