#include "engine_fixture.hpp"

// Screen points: origin at the bottom left, y up; the scene's origin is the screen centre.
static Vec2 centre() {
    return {DESIGN_W / 2, DESIGN_H / 2};
}

TEST_F(EngineTest, ClickGoesToTheTopmostInteractableButton) {
    int below = 0, above = 0;
    Node& a = root().addChild("a");
    a.size = {100, 100};
    a.addButton([&] { ++below; });
    Node& b = root().addChild("b");
    b.size = {100, 100};
    b.addButton([&] { ++above; });
    eng->input.queue(Input::Phase::Down, centre());
    eng->input.queue(Input::Phase::Up, centre());
    frames(1);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // A button that is not interactable still covers what lies below it.
    b.button->interactable = false;
    eng->input.queue(Input::Phase::Down, centre());
    eng->input.queue(Input::Phase::Up, centre());
    frames(1);
    EXPECT_EQ(above + below, 1);
}

TEST_F(EngineTest, ReleaseOutsideTheButtonIsNoClickAndHiddenButtonsTakeNothing) {
    int clicks = 0;
    Node& a = root().addChild("a");
    a.size = {100, 100};
    a.addButton([&] { ++clicks; });
    eng->input.queue(Input::Phase::Down, centre());
    eng->input.queue(Input::Phase::Up, centre() + Vec2{200, 0});
    frames(1);
    EXPECT_EQ(clicks, 0);
    a.setShown(false);
    eng->input.queue(Input::Phase::Down, centre());
    eng->input.queue(Input::Phase::Up, centre());
    frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EngineTest, PointerAreaReportsDownExitAndUp) {
    std::vector<std::string> events;
    Node& pad = root().addChild("pad");
    pad.size = {200, 200};
    pad.pointer = std::make_unique<PointerArea>();
    pad.pointer->on_down = [&] { events.push_back("down"); };
    pad.pointer->on_exit = [&] { events.push_back("exit"); };
    pad.pointer->on_up = [&] { events.push_back("up"); };
    eng->input.queue(Input::Phase::Down, centre());
    eng->input.queue(Input::Phase::Move, centre() + Vec2{50, 0});
    frames(1);
    EXPECT_EQ(eng->input.position(), (centre() + Vec2{50, 0}));
    eng->input.queue(Input::Phase::Move, centre() + Vec2{300, 0});
    eng->input.queue(Input::Phase::Up, centre() + Vec2{300, 0});
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "exit"}));
    eng->input.queue(Input::Phase::Down, centre());
    eng->input.queue(Input::Phase::Up, centre());
    frames(1);
    EXPECT_EQ(events.back(), "up");
}
