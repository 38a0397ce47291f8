#include <gtest/gtest.h>

#include "engine/draw/sprite_catalog.hpp"
#include "engine/scene/animator.hpp"

TEST(Catalogs, SpritesAndClipsParseAndNameTheBadLine) {
    SpriteCatalog sprites;
    EXPECT_EQ(sprites.parse("path\tfile\twidth\theight\r\nplane/role0_0\tpng/a.png\t120\t110\r\n"),
              "");
    EXPECT_EQ(sprites.size("plane/role0_0"), (Vec2{120, 110}));
    EXPECT_EQ(sprites.parse("header\nok\tf\t1\t2\nbad\tf\twide\t2\n"), "line 3: bad size");
    EXPECT_EQ(sprites.parse("header\nshort\tf\n"), "line 2: expected path, file, width, height");

    ClipCatalog clips;
    EXPECT_EQ(clips.parse("# comment\nbomb1\t0.6\t0\n\nnormal\t1.2\t1\n"), "");
    EXPECT_EQ(clips.duration("bomb1"), 0.6f);
    EXPECT_TRUE(clips.loopsByDefault("normal"));
    EXPECT_FALSE(clips.duration("missing").has_value());
    EXPECT_EQ(clips.parse("a\t1\t0\nb\tlong\t0\n"), "line 2: bad seconds 'long'");
}
