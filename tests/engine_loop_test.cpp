#include "engine_fixture.hpp"

TEST_F(EngineTest, LoopRunsFixedStepsThenFrameTickThenTweens) {
    std::vector<std::string> journal;
    Node& n = root().addChild("probe");
    auto& p = n.add<Probe>();
    p.journal = &journal;
    p.id = "p";
    eng->tweens.moveY(n, 100, 0.01f).onComplete([&] { journal.push_back("tween"); });
    // 0.04 s of real time is exactly two fixed steps of 0.02 s.
    eng->frame(0.04);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:fixed", "p:fixed", "p:frame", "tween"}));
}

TEST_F(EngineTest, SixtyFramesMakeFiftyFixedSteps) {
    auto& p = root().addChild("probe").add<Probe>();
    frames(60);
    EXPECT_EQ(p.fixed, 50);
    EXPECT_EQ(p.frame, 60);
}

TEST_F(EngineTest, TimeScaleZeroStopsFixedTicksAndTweensButNotFrameTicks) {
    Node& n = root().addChild("probe");
    auto& p = n.add<Probe>();
    eng->tweens.moveY(n, 100, 1.f);
    eng->time.time_scale = 0;
    frames(30);
    EXPECT_EQ(p.fixed, 0);
    EXPECT_EQ(p.frame, 30);
    EXPECT_EQ(n.pos.y, 0);
    eng->time.time_scale = 1;
    frames(30);
    EXPECT_GT(p.fixed, 0);
    EXPECT_GT(n.pos.y, 0);
}

TEST_F(EngineTest, HiddenNodesNeitherTickNorCollide) {
    Node& parent = root().addChild("parent");
    Node& a = parent.addChild("a");
    auto& pa = a.add<Probe>();
    a.addBoxCollider({10, 10});
    Node& b = root().addChild("b");
    b.tag = "other";
    b.addBoxCollider({10, 10});
    parent.setShown(false);
    frames(10);
    EXPECT_EQ(pa.fixed, 0);
    EXPECT_EQ(pa.frame, 0);
    EXPECT_TRUE(pa.contacts.empty());
    parent.setShown(true);
    frames(2);
    EXPECT_GT(pa.fixed, 0);
    EXPECT_EQ(pa.contacts, (std::vector<std::string>{"other"}));
    EXPECT_EQ(pa.enabled, 2);  // once when added, once when shown again
}

TEST_F(EngineTest, ContactsFireOncePerOverlap) {
    Node& a = root().addChild("a");
    auto& pa = a.add<Probe>();
    a.addCircleCollider(10);
    Node& b = root().addChild("b");
    b.tag = "enemy";
    auto& pb = b.add<Probe>();
    b.addBoxCollider({20, 20});
    a.tag = "bullet_role";
    frames(10);
    EXPECT_EQ(pa.contacts.size(), 1u);
    EXPECT_EQ(pb.contacts, (std::vector<std::string>{"bullet_role"}));
    b.pos = {500, 0, 0};  // apart: the overlap ends
    frames(2);
    b.pos = {5, 0, 0};  // and begins again
    frames(2);
    EXPECT_EQ(pa.contacts.size(), 2u);
}

TEST_F(EngineTest, CollidersOutsideEachOthersMaskNeverMeet) {
    Node& a = root().addChild("a");
    auto& pa = a.add<Probe>();
    a.addBoxCollider({10, 10}) = Collider{ColliderShape::Box, {10, 10}, 0, {0, 0}, 1, 1};
    Node& b = root().addChild("b");
    b.addBoxCollider({10, 10}) = Collider{ColliderShape::Box, {10, 10}, 0, {0, 0}, 2, 2};
    frames(3);
    EXPECT_TRUE(pa.contacts.empty());
}

// Destroys its own node from its tick; the node must stay until the step's end.
struct SelfDestroyer : Component {
    int* ticks = nullptr;
    void fixedTick() override {
        ++*ticks;
        Engine::get().scene.destroy(node());
        EXPECT_EQ(node().parent()->children().size(), 1u);
    }
};

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheStepAndHandlesGoStale) {
    Node& n = root().addChild("doomed");
    int ticks = 0;
    n.add<SelfDestroyer>().ticks = &ticks;
    NodeHandle h = n.handle();
    EXPECT_TRUE(h.alive());
    eng->frame(0.02);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(h.alive());
    EXPECT_EQ(root().children().size(), 0u);
    // A new node may reuse the slot; the old handle still reads as gone.
    Node& fresh = root().addChild("fresh");
    EXPECT_FALSE(h.alive());
    EXPECT_TRUE(fresh.handle().alive());
}

TEST_F(EngineTest, KilledTweenNeverCompletesAndDestroyKillsTweens) {
    Node& a = root().addChild("a");
    Node& b = root().addChild("b");
    int done = 0;
    eng->tweens.moveY(a, 10, 0.1f).onComplete([&] { ++done; });
    eng->tweens.moveY(b, 10, 0.1f).onComplete([&] { ++done; });
    eng->tweens.kill(a);
    eng->scene.destroy(b);
    frames(20);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(a.pos.y, 0);
    EXPECT_EQ(eng->tweens.active(), 0u);
}

TEST_F(EngineTest, TweensMoveScaleFadeAndLoopBackAndForth) {
    Node& n = root().addChild("n");
    n.addImage();
    n.group = std::make_unique<GroupAlpha>();
    eng->tweens.moveLocal(n, {100, 50, 0}, 0.5f);
    eng->tweens.scale(n, {2, 2, 1}, 0.5f);
    eng->tweens.fadeImage(n, 0.f, 0.5f);
    eng->tweens.fadeGroup(n, 0.2f, 0.1f).yoyoForever();
    eng->frame(0.25);
    EXPECT_NEAR(n.pos.x, 50, 1e-3);
    EXPECT_NEAR(n.scale.x, 1.5, 1e-3);
    EXPECT_NEAR(n.image->color.a, 0.5, 1e-3);
    eng->frame(0.25);
    EXPECT_NEAR(n.pos.y, 50, 1e-3);
    // 0.5 s is five legs of 0.1 s: the group alpha ends a leg at its far end.
    EXPECT_NEAR(n.group->alpha, 0.2f, 1e-3);
    eng->frame(0.1);
    EXPECT_NEAR(n.group->alpha, 1.f, 1e-3);
}

TEST_F(EngineTest, AnimatorReportsCompleteWithTheClipName) {
    eng->clips.add("boom", 0.5f, false);
    eng->clips.add("spin", 0.2f, true);
    Node& n = root().addChild("n");
    n.animator = std::make_unique<Animator>();
    std::vector<std::string> done;
    n.animator->subscribe([&](const std::string& clip) { done.push_back(clip); });
    n.animator->subscribe([&](const std::string& clip) { done.push_back(clip); });
    n.animator->play("boom", false);
    frames(40);
    EXPECT_EQ(done, (std::vector<std::string>{"boom"}));
    n.animator->playDefault("spin");
    eng->frame(0.5);
    EXPECT_EQ(done.size(), 2u);  // a loop reports once per frame at most
    EXPECT_TRUE(n.animator->playing);
}

TEST_F(EngineTest, RigidBodyFallsAndTakesOneForce) {
    Node& n = root().addChild("n");
    n.body = std::make_unique<RigidBody>();
    n.body->addForce({0, 45000});  // 45000 x 0.02 = +900 units/s, as gravity takes -18
    n.body->addTorque(200);
    eng->frame(0.02);
    EXPECT_NEAR(n.body->velocity.y, 900 - 18, 1e-3);
    EXPECT_GT(n.rot, 0);
    float v = n.body->velocity.y;
    frames(10, 0.02);
    EXPECT_NEAR(n.body->velocity.y, v - 180, 1e-2);
}

TEST_F(EngineTest, FileRequestsCompleteOnALaterFrame) {
    std::string path = ::testing::TempDir() + "/aerolane_file.txt";
    { std::ofstream(path) << "hello"; }
    std::string got;
    bool ok = false, done = false;
    eng->files.request("file://" + path, [&](const std::string& t, bool o) {
        got = t;
        ok = o;
        done = true;
    });
    EXPECT_FALSE(done);
    eng->frame(1.0 / 60);
    EXPECT_TRUE(done);
    EXPECT_TRUE(ok);
    EXPECT_EQ(got, "hello");
    done = false;
    eng->files.request("file:///no/such/file", [&](const std::string&, bool o) {
        ok = o;
        done = true;
    });
    eng->frame(1.0 / 60);
    EXPECT_TRUE(done);
    EXPECT_FALSE(ok);
}

// Writes to the store and then reads a cell that is not there, as a tick over a broken table.
struct BrokenTableTick : Component {
    int ticks = 0;
    void fixedTick() override {
        Engine::get().prefs.setInt("ticks", ++ticks);
        throw DataError("enemy_data.csv", 3, 7, "the cell is missing");
    }
};

TEST_F(EngineTest, ADataErrorAbandonsOnlyItsEventKeepsItsWritesAndWarnsOncePerCell) {
    expectLog("data error: enemy_data.csv: row 3, column 7: the cell is missing");
    auto& broken = root().addChild("broken").add<BrokenTableTick>();
    auto& after = root().addChild("after").add<Probe>();
    long long commits = eng->prefs.commits();
    frames(6);  // five fixed steps
    EXPECT_EQ(broken.ticks, 5);
    EXPECT_EQ(after.fixed, 5);
    EXPECT_EQ(eng->prefs.commits() - commits, 5);
    EXPECT_EQ(eng->prefs.getInt("ticks", 0), 5);
    EXPECT_EQ(eng->log.warningCount(), 1);
}

TEST_F(EngineTest, AnyOtherExceptionIsABugThatLeavesTheLoop) {
    struct OutOfRange : Component {
        void fixedTick() override { (void)std::vector<int>{}.at(1); }
    };
    root().addChild("bug").add<OutOfRange>();
    EXPECT_THROW(frames(2), std::out_of_range);
}

// The layout's own nodes and components are looked up as certain; one that is missing names the
// node it was looked for on, from the root down, and what was asked for.
TEST_F(EngineTest, AMissingChildOrComponentNamesItsPath) {
    Node& panel = root().addChild("ui_plane").addChild("img_name");
    Node& label = panel.addChild("txt_level");
    panel.add<Probe>();
    EXPECT_EQ(&panel.child("txt_level"), &label);
    EXPECT_EQ(&root().child("ui_plane/img_name"), &panel);
    EXPECT_NE(&panel.need<Probe>(), nullptr);
    auto message = [](auto&& lookup) {
        try {
            lookup();
        } catch (const std::logic_error& e) {
            return std::string(e.what());
        }
        return std::string("nothing thrown");
    };
    EXPECT_EQ(message([&] { panel.child("txt_star"); }),
              "no node \"txt_star\" under root/ui_plane/img_name");
    EXPECT_EQ(message([&] { label.need<Probe>(); }),
              "no Probe on root/ui_plane/img_name/txt_level");
}
