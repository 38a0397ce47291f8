#ifdef AEROLANE_DESKTOP_PATH

#include "engine/sdl/sprite_textures.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/diagnostics/log.hpp"
#include "engine/draw/sprite_catalog.hpp"
#include "engine/sdl_art/sprite_pixels.hpp"
#include "expected_log.hpp"

// The atlas on SDL's software renderer: sprites are laid out from the catalog's sizes and
// their pixels arrive on the first draw or ahead of it, so every drawn sprite must show its
// own PNG whichever way it came in.

namespace {

namespace fs = std::filesystem;
using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

struct Colour {
    const char* path;
    int w, h;
    Uint8 r, g, b, a;
};

// Sprites of one colour each, a few sizes so they share shelves.
constexpr Colour SPRITES[] = {
    {"a/red", 30, 20, 220, 10, 10, 255},
    {"a/green", 12, 40, 10, 200, 30, 255},
    {"b/blue", 25, 20, 20, 40, 230, 128},
    {"b/white", 8, 8, 250, 250, 250, 255},
};

class SpriteTexturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("aerolane-atlas-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        target_ =
            SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888),
                       SDL_FreeSurface);
        renderer_ = SDL_CreateSoftwareRenderer(target_.get());
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        for (const Colour& c : SPRITES) {
            std::string file = std::string(c.path) + ".png";
            write(file, c.w, c.h, c);
            catalog_.add(c.path, {file, {static_cast<float>(c.w), static_cast<float>(c.h)}});
        }
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer_);
        fs::remove_all(dir_);
    }

    void write(const std::string& file, int w, int h, const Colour& c) {
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888),
                     SDL_FreeSurface);
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
        fs::create_directories((dir_ / file).parent_path());
        ASSERT_EQ(IMG_SavePNG(s.get(), (dir_ / file).c_str()), 0) << IMG_GetError();
    }

    // The pixel at the centre of the sprite's region on its page, drawn 1:1 without blending.
    SDL_Color centre(const AtlasRegion& reg) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(reg.page, SDL_BLENDMODE_NONE);
        SDL_Rect from{reg.x, reg.y, reg.w, reg.h}, to{0, 0, reg.w, reg.h};
        SDL_RenderCopy(renderer_, reg.page, &from, &to);
        SDL_RenderPresent(renderer_);
        auto* px =
            static_cast<Uint32*>(target_->pixels) + (reg.h / 2) * (target_->pitch / 4) + reg.w / 2;
        SDL_Color c;
        SDL_GetRGBA(*px, target_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    fs::path dir_;
    SurfacePtr target_{nullptr, SDL_FreeSurface};
    SDL_Renderer* renderer_ = nullptr;
    SpriteCatalog catalog_;
    Log log_;
};

}  // namespace

TEST_F(SpriteTexturesTest, SpritesShowTheirOwnPixelsLoadedOnFirstDrawOrAhead) {
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "loaded ahead" : "loaded on first draw");
        SpriteTextures atlas(renderer_, dir_.string());
        if (ahead) atlas.loadAhead(60, catalog_, log_);
        for (const Colour& c : SPRITES) {
            SCOPED_TRACE(c.path);
            const AtlasRegion* reg = atlas.get(c.path, catalog_, log_);
            ASSERT_NE(reg, nullptr);
            EXPECT_EQ(reg->w, c.w);
            EXPECT_EQ(reg->h, c.h);
            EXPECT_EQ(reg->opaque, c.a == 255);
            SDL_Color got = centre(*reg);
            EXPECT_EQ(got.r, c.r);
            EXPECT_EQ(got.g, c.g);
            EXPECT_EQ(got.b, c.b);
            EXPECT_EQ(got.a, c.a);
        }
    }
    EXPECT_EQ(log_.warningCount(), 0);
}

TEST_F(SpriteTexturesTest, ArtThatDoesNotMatchItsCatalogLineIsWarnedAndNotDrawn) {
    write("a/red.png", 31, 20, SPRITES[0]);
    catalog_.add("c/gone", {"c/gone.png", {10, 10}});
    ExpectedLog expected;
    expected.add("a/red.png is 31 x 20, the catalog says 30 x 20");
    expected.add("a/red has no art");
    expected.add("c/gone.png");
    expected.add("c/gone has no art");
    SpriteTextures atlas(renderer_, dir_.string());
    EXPECT_EQ(atlas.get("a/red", catalog_, log_), nullptr);
    EXPECT_EQ(atlas.get("a/red", catalog_, log_), nullptr);
    EXPECT_EQ(atlas.get("c/gone", catalog_, log_), nullptr);
    EXPECT_NE(atlas.get("a/green", catalog_, log_), nullptr) << "the others still draw";
    expected.check(log_);
}

#endif
