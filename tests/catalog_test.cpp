#include <gtest/gtest.h>

#include "engine/core/tsv.hpp"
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

// A path with art for the language set stands for that art, whichever came first, the variant
// or the language; a path without one stays itself, and so does every path with none set.
TEST(Catalogs, APathStandsForItsVariantWhileTheVariantIsSet) {
    SpriteCatalog sprites;
    sprites.add("menu/title", {"png/title.png", {300, 100}});
    sprites.setVariant("en");
    sprites.add("en/menu/title", {"png/en/title.png", {320, 100}});
    sprites.add("en/menu/only_en", {"png/en/only.png", {10, 10}});
    sprites.add("menu/plain", {"png/plain.png", {50, 60}});
    sprites.add("english/menu/plain", {"png/other.png", {1, 1}});

    struct Case {
        const char* path;
        const char* in_english;
        const char* with_none;
    };
    for (const Case& c : {Case{"menu/title", "en/menu/title", "menu/title"},
                          Case{"menu/only_en", "en/menu/only_en", "menu/only_en"},
                          Case{"menu/plain", "menu/plain", "menu/plain"},
                          Case{"en/menu/title", "en/menu/title", "en/menu/title"}}) {
        SCOPED_TRACE(c.path);
        SpriteCatalog copy = sprites;
        EXPECT_EQ(sprites.resolve(c.path), c.in_english);
        EXPECT_EQ(copy.resolve(c.path), c.in_english);
        EXPECT_EQ(sprites.find(c.path), sprites.find(c.in_english));
        copy.setVariant("");
        EXPECT_EQ(copy.resolve(c.path), c.with_none);
    }
    EXPECT_EQ(sprites.size("menu/title"), (Vec2{320, 100}));
    EXPECT_EQ(sprites.find("menu/missing"), nullptr);
}

// Thousands of paths, most alike but for a digit or two, each found as itself and none
// found that was never added; one added again takes its new entry.
TEST(Catalogs, EveryPathOfALargeCatalogIsFoundAsItself) {
    SpriteCatalog sprites;
    auto path = [](int i) { return "enemy/e" + std::to_string(i % 37) + "_" + std::to_string(i); };
    for (int i = 0; i < 5000; ++i) sprites.add(path(i), {"f" + std::to_string(i), {float(i), 1}});
    sprites.add(path(12), {"again", {7, 7}});
    for (int i = 0; i < 5000; ++i) {
        const SpriteCatalog::Entry* e = sprites.find(path(i));
        ASSERT_NE(e, nullptr) << path(i);
        EXPECT_EQ(e->file, i == 12 ? "again" : "f" + std::to_string(i));
    }
    for (const char* missing : {"", "enemy/e1_", "enemy/e0_37x", "enemy/e12_12 "})
        EXPECT_EQ(sprites.find(missing), nullptr) << missing;
}

// Lines and fields as the catalogs' files hold them: Windows line ends, empty fields between
// tabs, a tab at a line's end, comments, blank lines and a last line without its break; an
// error names the line counted in the file, blank and comment lines included.
TEST(Catalogs, CatalogLinesSplitIntoTheirFields) {
    using Fields = std::vector<std::vector<std::string>>;
    struct Case {
        const char* text;
        bool header;
        Fields fields;
    };
    for (const Case& c : {
             Case{"a\tb\r\nc\td", false, {{"a", "b"}, {"c", "d"}}},
             Case{"head\ta\nx\t\ty\n", true, {{"x", "", "y"}}},
             Case{"x\ty\t\n\ty\n", false, {{"x", "y"}, {"", "y"}}},
             Case{"# note\n\n\r\nlong\tfields\there\nshort\n",
                  false,
                  {{"long", "fields", "here"}, {"short"}}},
         }) {
        SCOPED_TRACE(c.text);
        Fields got;
        EXPECT_EQ(parseTsv(c.text, c.header,
                           [&got](const std::vector<std::string>& f) {
                               got.push_back(f);
                               return std::string();
                           }),
                  "");
        EXPECT_EQ(got, c.fields);
    }
    EXPECT_EQ(parseTsv("ok\n# note\n\nbad\tline\n", false,
                       [](const std::vector<std::string>& f) {
                           return f[0] == "bad" ? std::string("no good") : std::string();
                       }),
              "line 4: no good");
}
