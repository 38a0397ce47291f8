#include <array>

#include "engine/draw/draw_list.hpp"
#include "engine_fixture.hpp"

namespace {

bool inside(const Node* n, const Node& subtree) {
    for (; n; n = n->parent())
        if (n == &subtree) return true;
    return false;
}

}  // namespace

// One subtree's draws carry what its ancestors hand down (moves, turns, scales, group alpha,
// a pressed button's tint) exactly as the whole scene's walk gives them; a hidden ancestor
// leaves nothing to draw.
TEST_F(EngineTest, ASubtreesDrawsAreThoseOfTheWholeScenesWalk) {
    Node& screen = root().addChild("screen");
    screen.pos = {13.5f, -40.25f, 0};
    screen.rot = 17;
    screen.scale = {1.25f, 0.8f, 1};
    screen.group = std::make_unique<GroupAlpha>();
    screen.group->alpha = 0.6f;
    Node& holder = screen.addChild("holder");
    holder.pos = {-7, 3, 0};
    holder.addButton([] {}).pressed = true;
    Node& layer = holder.addChild("layer");
    layer.rot = -33;
    for (int i = 0; i < 6; ++i) {
        Node& n = layer.addChild("n" + std::to_string(i));
        n.pos = {float(i) * 11.f, float(i) * -5.f, 0};
        n.draw_order = i % 3 - 1;
        n.addText("t" + std::to_string(i));
        n.addChild("under").addText("u");
    }
    Node& hidden = layer.addChild("hidden");
    hidden.addText("h");
    hidden.setShown(false);
    root().addChild("beside").addText("b");

    std::vector<DrawItem> all, within;
    collectDraws(root(), eng->sprites, eng->looks, all);
    collectDrawsWithin(layer, eng->sprites, eng->looks, within);
    std::vector<DrawItem> expected;
    for (const DrawItem& item : all)
        if (inside(item.node, layer)) expected.push_back(item);
    ASSERT_EQ(within.size(), 12u);
    ASSERT_EQ(within.size(), expected.size());
    for (size_t i = 0; i < within.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(within[i].node, expected[i].node);
        const Affine &w = within[i].world, &x = expected[i].world;
        EXPECT_EQ((std::array{w.a, w.b, w.c, w.d, w.tx, w.ty}),
                  (std::array{x.a, x.b, x.c, x.d, x.tx, x.ty}));
        EXPECT_EQ(within[i].alpha, expected[i].alpha);
        EXPECT_EQ(within[i].tint, expected[i].tint);
    }

    holder.setShown(false);
    collectDrawsWithin(layer, eng->sprites, eng->looks, within);
    EXPECT_TRUE(within.empty());
}

// The things of a layer that show a draw the caller looks for are the ones whose draws, in the
// layer's whole walk, include one: a draw deep in a thing counts for it, a hidden thing shows
// nothing, and the order is the layer's draw order.
TEST_F(EngineTest, TheThingsFoundDrawnAreThoseWhoseDrawsTheFilterAccepts) {
    Node& layer = root().addChild("layer");
    layer.pos = {20, 30, 0};
    for (int i = 0; i < 8; ++i) {
        Node& thing = layer.addChild("thing" + std::to_string(i));
        thing.draw_order = 1 - i % 3;
        thing.addText(i % 2 ? "odd" : "even");
        if (i % 4 == 0) thing.addChild("deep").addChild("deeper").addText("mark");
    }
    layer.addChild("hidden").addText("mark");
    layer.child("hidden").setShown(false);
    const DrawFilter marked = [](const DrawItem& item) { return item.text->str == "mark"; };

    std::vector<DrawItem> all;
    collectDrawsWithin(layer, eng->sprites, eng->looks, all);
    std::vector<const Node*> expected;
    for (const DrawItem& item : all) {
        const Node* thing = item.node;
        while (thing->parent() != &layer) thing = thing->parent();
        if (marked(item) && (expected.empty() || expected.back() != thing))
            expected.push_back(thing);
    }
    std::vector<const Node*> found;
    findThingsDrawn(layer, eng->sprites, eng->looks, marked, found);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found, expected);

    layer.setShown(false);
    findThingsDrawn(layer, eng->sprites, eng->looks, marked, found);
    EXPECT_TRUE(found.empty());
}
