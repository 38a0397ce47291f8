#include "engine/sdl/ads_overlay.hpp"

#include <cmath>

#include "engine/loop/engine.hpp"

static constexpr float PI = 3.14159265358979f;
static constexpr float SCROLL_SPEED = 260;

bool AdsOverlay::overSkip(Vec2 screen) const {
    Vec2 p = Input::screenToScene(screen);
    return std::fabs(p.x - SKIP_POS.x) <= SKIP_SIZE.x / 2 &&
           std::fabs(p.y - SKIP_POS.y) <= SKIP_SIZE.y / 2;
}

void AdsOverlay::pointer(Engine& eng, LocalAds& ads, Input::Phase phase, Vec2 screen) {
    bool over = overSkip(screen);
    switch (phase) {
        case Input::Phase::Down:
            pressed_ = over;
            break;
        case Input::Phase::Move:
            pressed_ = pressed_ && over;
            break;
        case Input::Phase::Up:
            if (pressed_ && over) eng.dispatch([&] { ads.skip(); });
            pressed_ = false;
            break;
        case Input::Phase::Tap:  // the video's skip takes the one finger a video has
            break;
    }
}

static Text label(const std::string& str, int size, Color color) {
    Text t;
    t.str = str;
    t.font_size = size;
    t.color = color;
    return t;
}

void AdsOverlay::draw(Engine& eng, SceneRenderer& r, const View& view, const LocalAds& ads,
                      const VideoLook& look) {
    float t = static_cast<float>(ads.elapsed());
    auto at = [](Vec2 p, float scale = 1) { return Affine::node(p, 0, {scale, scale}); };
    const Color white{1, 1, 1, 1};

    // The map scrolls under the formation as in a flight.
    float tile_h = look.map_tile_h;
    float scroll = std::fmod(t * SCROLL_SPEED, tile_h);
    int tiles = static_cast<int>(look.map_tiles.size());
    for (int i = -1; i <= 1 && tiles > 0; ++i)
        r.sprite(eng, view, look.map_tiles[static_cast<size_t>((i + 3) % tiles)],
                 at({0, i * tile_h - scroll}), {DESIGN_W, tile_h}, white);

    EffectCanvas& d = r.canvas();
    for (int i = 0; i < static_cast<int>(look.planes.size()); ++i) {
        float x = (i - 1) * 190 + 40 * std::sin(t * 1.7f + i * 2.1f);
        float y = -260 + 60 * std::sin(t * 1.1f + i) + (i == 1 ? 90 : 0);
        Vec2 nose = view.toPixels({x, y + 60});
        for (int b = 0; b < 4; ++b) {
            float rise = std::fmod(t * 900 + b * 180, 720) * view.k;
            d.ray({nose.x, nose.y - rise}, -PI / 2, 0, 40 * view.k, 14 * view.k,
                  {1, 230 / 255.f, 120 / 255.f, 1}, false);
        }
        r.sprite(eng, view, look.planes[static_cast<size_t>(i)], at({x, y}), {120, 120}, white);
    }
    // Enemies burst ahead of the planes, one every second.
    float beat = std::fmod(t, 1.f);
    int wave = static_cast<int>(t);
    Vec2 boom{static_cast<float>((wave * 137) % 360 - 180),
              180 + static_cast<float>((wave * 71) % 200)};
    Rect screen = view.screen();
    if (look.burst)
        look.burst(
            d, {view.toPixels(boom), view.k, beat, beat, 1, static_cast<unsigned>(wave), screen});

    // The banner: what this is, the countdown and the way out.
    d.rect({screen.x, screen.y, screen.w, 150 * view.k},
           {8 / 255.f, 16 / 255.f, 36 / 255.f, 200 / 255.f});
    r.text(view, label(look.title, 40, {1, 0.85f, 0.3f, 1}), {}, at({-150, 510}), 1, 1);
    Vec2 ring_pos{40, 500};
    float left = static_cast<float>(ads.remaining());
    r.sprite(eng, view, look.ring_bg, at(ring_pos, 0.7f), {120, 120}, white);
    r.radial(eng, view, look.ring, at(ring_pos, 0.7f), {120, 120},
             left / static_cast<float>(LocalAds::VIDEO_SECONDS), white);
    r.text(view, label(std::to_string(static_cast<int>(std::ceil(left))), 40, {1, 1, 1, 1}), {},
           at(ring_pos), 1, 1);
    r.sprite(eng, view, look.skip_button, at(SKIP_POS, pressed_ ? 0.94f : 1.f), SKIP_SIZE,
             pressed_ ? Color{180 / 255.f, 180 / 255.f, 180 / 255.f, 1} : white);
    r.text(view, label(look.skip, 32, {1, 1, 1, 1}), {}, at(SKIP_POS), 1, 1);
    r.text(view, label(look.hint, 30, {1, 1, 1, 1}), {}, at({0, -500}), 1, 1);
    r.flush();
}
