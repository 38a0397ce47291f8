#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "automation/sim_session.hpp"
#include "desktop_run.hpp"
#include "engine/draw/art_measure.hpp"
#include "engine/draw/draw_bounds.hpp"
#include "engine_fixture.hpp"

namespace {

// Art of known shapes: "solid" images are opaque, "framed" ones opaque inside a 10-pixel
// border, any other clear; every text is a 40 x 20 image inked at (4, 2, 30, 14).
class KnownArt : public ArtMeasure {
  public:
    const TextImage* text(const TextRequest&) override { return &text_; }
    SpriteShape sprite(const std::string& file) override {
        Vec2 size{100, 100};
        if (file == "solid.png") return {size, {0, 0, 100, 100}, {0, 0, 100, 100}};
        if (file == "framed.png") return {size, {10, 10, 80, 80}, {0, 0, 100, 100}};
        return {size, {}, {}};
    }

  private:
    TextImage text_{40, 20, 2, {4, 2, 30, 14}, {2, 0, 34, 18}, {}};
};

class DrawListTest : public EngineTest {
  protected:
    DrawListTest() {
        for (const char* name : {"solid", "framed", "glass"})
            eng->sprites.add(std::string("t/") + name, {std::string(name) + ".png", {100, 100}});
    }
    Node& sprite(const std::string& art, Vec2 pos, Vec2 size) {
        Node& n = root().addChild(art);
        n.pos = {pos.x, pos.y, 0};
        n.size = size;
        n.addImage("t/" + art);
        return n;
    }
    std::vector<DrawBounds> bounds() {
        collectDraws(root(), eng->sprites, eng->looks, items);
        std::vector<DrawBounds> out;
        for (const DrawItem& item : items) out.push_back(drawBounds(item, eng->sprites, art));
        return out;
    }
    std::vector<DrawItem> items;
    KnownArt art;
};

void expectRect(const Rect& r, Rect want) {
    EXPECT_FLOAT_EQ(r.x, want.x);
    EXPECT_FLOAT_EQ(r.y, want.y);
    EXPECT_FLOAT_EQ(r.w, want.w);
    EXPECT_FLOAT_EQ(r.h, want.h);
}

}  // namespace

TEST_F(DrawListTest, RectsAreInDesignPixelsFromTheTopLeft) {
    sprite("glass", {100, 200}, {100, 50});
    sprite("glass", {0, 0}, {100, 50}).rot = 90;
    Node& bar = sprite("glass", {-200, -400}, {200, 20});
    bar.image->fill_method = FillMethod::Horizontal;
    bar.image->fill = 0.25f;
    Node& label = root().addChild("label");
    label.pos = {0, 300, 0};
    label.size = {200, 40};
    label.addText("hello").align = TextAlign::Left;
    auto b = bounds();
    ASSERT_EQ(b.size(), 4u);
    expectRect(b[0].rect, {370, 343, 100, 50});
    expectRect(b[1].rect, {295, 518, 50, 100});
    expectRect(b[2].rect, {20, 958, 200, 20});
    ASSERT_TRUE(b[2].clip);
    expectRect(*b[2].clip, {20, 958, 50, 20});
    // Left-aligned in its 200-wide box, the image starts at the box's left edge; the outline's
    // ink reaches two pixels further left than the fill's.
    expectRect(b[3].rect, {222, 258, 34, 18});
}

TEST_F(DrawListTest, SiblingsDrawByOrderThenInTreeOrderWithTheirChildren) {
    Node& field = sprite("glass", {0, 0}, {10, 10});
    field.draw_order = -1;
    sprite("glass", {0, 0}, {10, 10}).name = "warning";
    Node& boss = sprite("glass", {0, 0}, {10, 10});
    boss.name = "boss";
    boss.draw_order = 1;
    sprite("glass", {0, 0}, {10, 10}).name = "plane";
    Node& wreck = field.addChild("wreck");
    wreck.size = {10, 10};
    wreck.addImage("t/glass");
    // The child's own order ranks it among its siblings, not its parent's.
    wreck.draw_order = 5;
    collectDraws(root(), eng->sprites, eng->looks, items);
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.node->name);
    EXPECT_EQ(names, (std::vector<std::string>{"glass", "wreck", "warning", "plane", "boss"}));
}

struct CoverCase {
    const char* name;
    const char* over;  // the art drawn after a 40 x 40 sprite at the centre
    Vec2 over_size;
    float over_alpha;
    int slice;
    bool covered;
};

class DrawListCover : public DrawListTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(DrawListCover, LaterOpaqueArtHidesWhatItCoversWholly) {
    const CoverCase& c = GetParam();
    sprite("solid", {0, 0}, {40, 40});
    Node& over = sprite(c.over, {0, 0}, c.over_size);
    over.image->color.a = c.over_alpha;
    over.image->slice = c.slice;
    EXPECT_EQ(coveredItems(bounds())[0], c.covered) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    DrawList, DrawListCover,
    ::testing::Values(CoverCase{"solid over it", "solid", {60, 60}, 1, 0, true},
                      CoverCase{"solid but smaller", "solid", {30, 30}, 1, 0, false},
                      CoverCase{"solid, faded", "solid", {60, 60}, 0.5f, 0, false},
                      CoverCase{"clear glass", "glass", {200, 200}, 1, 0, false},
                      // Stretched to 50, the frame's 10-pixel border grows to 5: the core spans
                      // 40 less the filtered pixel at each edge.
                      CoverCase{"frame stretched", "framed", {50, 50}, 1, 0, false},
                      CoverCase{"frame stretched more", "framed", {60, 60}, 1, 0, true},
                      // Nine slices keep the border at 10 whatever the size.
                      CoverCase{"frame sliced", "framed", {64, 64}, 1, 10, true},
                      CoverCase{"frame sliced tight", "framed", {58, 58}, 1, 10, false}));

#ifdef AEROLANE_DESKTOP_PATH

TEST(DrawListAnswer, DesktopAndSimListTheSameDrawing) {
    const char* steps[] = {
        R"({"op":"clock","local":"2026-12-22 10:00:00"})",
        R"({"op":"seconds","s":1.5})",
        R"({"op":"call","target":"UI_Menu.btnPress","args":[10]})",
        R"({"op":"call","target":"UI_Ready.btnFight","args":[]})",
        R"({"op":"seconds","s":3})",
        R"({"op":"draw_list"})",
    };
    namespace fs = std::filesystem;
    fs::path script = fs::temp_directory_path() / ("aerolane-draws-" + std::to_string(getpid()));
    {
        std::ofstream out(script);
        for (const char* s : steps) out << s << "\n";
    }
    auto desktop = runDesktop(script);
    fs::remove(script);
    SimSession sim{HostOptions{}};
    nlohmann::json answer;
    for (const char* s : steps) answer = sim.handle(std::string(s));
    ASSERT_EQ(desktop.size(), std::size(steps));
    ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
    EXPECT_GT(answer["items"].size(), 20u);
    EXPECT_EQ(desktop.back(), answer);
}

#endif
