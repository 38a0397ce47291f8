#include <random>

#include "engine_fixture.hpp"

namespace {

std::vector<Node*> walked(Scene& scene) {
    std::vector<Node*> out;
    scene.forEachActive([&out](Node& n) { out.push_back(&n); });
    return out;
}

}  // namespace

// The kept list of active nodes against a fresh walk after every kind of change the game
// makes: children added (shown or hidden, to shown or hidden parents, whole built subtrees),
// templates, nodes shown and hidden (last of their siblings or not), destroyed and freed.
TEST_F(EngineTest, TheActiveListStaysTheWalkAsTheTreeChanges) {
    eng->scene.registerTemplate("pre/thing", [](Node& n) { n.addChild("part").addChild("bit"); });
    std::mt19937 dice(3);
    std::vector<NodeHandle> nodes{root().handle()};
    auto pick = [&]() -> Node* {
        for (int tries = 0; tries < 8; ++tries)
            if (Node* n = nodes[dice() % nodes.size()].get()) return n;
        return &root();
    };
    for (int change = 0; change < 3000; ++change) {
        Node* n = pick();
        switch (dice() % 7) {
            case 0:
            case 1: {
                Node& child = n->addChild("n");
                child.setShown(dice() % 4 != 0);
                nodes.push_back(child.handle());
                break;
            }
            case 2: {
                auto built = std::make_unique<Node>("built");
                built->addChild("inner").setShown(dice() % 2 == 0);
                nodes.push_back(n->addChild(std::move(built)).handle());
                break;
            }
            case 3:
                if (Node* t = eng->scene.instantiate("pre/thing", *n)) nodes.push_back(t->handle());
                break;
            case 4:
            case 5:
                n->setShown(!n->shown());
                break;
            case 6:
                eng->scene.destroy(*n);
                if (dice() % 3 == 0) eng->scene.flushDestroyed();
                break;
        }
        root().setShown(true);
        ASSERT_EQ(eng->scene.activeNodes(), walked(eng->scene)) << "after change " << change;
    }
}
