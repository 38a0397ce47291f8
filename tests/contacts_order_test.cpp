#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <tuple>

#include "engine_fixture.hpp"

namespace {

using Contact = std::pair<std::string, std::string>;  // the node told, the node it met

struct Journal : Component {
    std::vector<Contact>* out = nullptr;
    void onTrigger(Node& other) override { out->push_back({node().name, other.name}); }
};

// What the contacts of a step must be, searched the slow way: every pair against every pair,
// reported by the later collected, then the first cell of 128 units the two share (column,
// then row), then the earlier collected; each pair that began tells its first node, then its
// second.
class Reference {
  public:
    std::vector<Contact> step(Scene& scene) {
        struct Box {
            Node* node;
            float x0, y0, x1, y1, cx, cy, r;
            int c0, r0;
        };
        std::vector<Box> boxes;
        scene.forEachActive([&](Node& n) {
            if (!n.collider || !n.collider->enabled) return;
            const Collider& c = *n.collider;
            Vec2 centre = n.localToWorld(c.offset), s = n.worldScale();
            float rot = n.worldRot();
            Box b{&n, 0, 0, 0, 0, centre.x, centre.y, 0, 0, 0};
            float ex, ey;
            if (c.shape == ColliderShape::Circle) {
                b.r = c.radius * std::max(std::fabs(s.x), std::fabs(s.y));
                ex = ey = b.r;
            } else {
                float a = rot * 3.14159265f / 180.f;
                float cr = rot == 0 ? 1.f : std::fabs(std::cos(a));
                float sr = rot == 0 ? 0.f : std::fabs(std::sin(a));
                float hw = std::fabs(c.size.x * s.x) / 2, hh = std::fabs(c.size.y * s.y) / 2;
                ex = hw * cr + hh * sr;
                ey = hw * sr + hh * cr;
            }
            b.x0 = centre.x - ex;
            b.x1 = centre.x + ex;
            b.y0 = centre.y - ey;
            b.y1 = centre.y + ey;
            b.c0 = int(std::floor(b.x0 / 128.f));
            b.r0 = int(std::floor(b.y0 / 128.f));
            boxes.push_back(b);
        });
        auto meet = [](const Box& a, const Box& b) {
            const Collider &ca = *a.node->collider, &cb = *b.node->collider;
            if (!((ca.category & cb.mask) || (cb.category & ca.mask))) return false;
            if (a.x1 < b.x0 || b.x1 < a.x0 || a.y1 < b.y0 || b.y1 < a.y0) return false;
            auto nearest = [](const Box& circle, const Box& box) {
                float nx = std::clamp(circle.cx, box.x0, box.x1);
                float ny = std::clamp(circle.cy, box.y0, box.y1);
                float dx = circle.cx - nx, dy = circle.cy - ny;
                return dx * dx + dy * dy <= circle.r * circle.r;
            };
            if (a.r > 0 && b.r > 0) {
                float dx = a.cx - b.cx, dy = a.cy - b.cy, r = a.r + b.r;
                return dx * dx + dy * dy <= r * r;
            }
            if (a.r > 0) return nearest(a, b);
            if (b.r > 0) return nearest(b, a);
            return true;
        };
        std::vector<std::tuple<size_t, int, int, size_t>> order;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (meet(boxes[i], boxes[j]))
                    order.emplace_back(i, std::max(boxes[i].c0, boxes[j].c0),
                                       std::max(boxes[i].r0, boxes[j].r0), j);
        std::sort(order.begin(), order.end());
        std::vector<Contact> out;
        std::set<std::pair<Node*, Node*>> now;
        for (auto& [i, cx, cy, j] : order) {
            Node *a = boxes[j].node, *b = boxes[i].node;
            now.insert(std::minmax(a, b));
            if (before_.count(std::minmax(a, b))) continue;
            out.push_back({a->name, b->name});
            out.push_back({b->name, a->name});
        }
        before_ = now;
        return out;
    }

  private:
    std::set<std::pair<Node*, Node*>> before_;
};

struct Field {
    const char* what;
    int colliders;
    int kinds;  // categories; each kind meets the next one and itself when even
    float width;
};

}  // namespace

// A few colliders of many kinds, two crowded kinds, one crowded kind and more kinds than are
// searched apart: each way the search goes must report the pairs of the slow search, in its
// order, while the field moves.
TEST(Contacts, ComeInTheOrderOfTheSlowSearchHoweverTheyAreFound) {
    const Field fields[] = {
        {"a few of many kinds", 12, 6, 300},
        {"two crowded kinds", 160, 2, 700},
        {"one crowded kind", 150, 1, 500},
        {"more kinds than are searched apart", 120, 24, 400},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.what);
        Engine::Backends b;
        b.audio = std::make_unique<HeadlessAudio>();
        Engine engine(std::move(b));
        std::vector<Contact> seen;
        std::mt19937 dice(7);
        auto uniform = [&dice](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(dice);
        };
        // Layers that place their children as they are, and some that move, scale or turn.
        Node& root = engine.scene.root();
        Node* layers[] = {&root.addChild("flat"), &root.addChild("moved"),
                          &root.addChild("turned")};
        layers[1]->pos = {30, -20, 0};
        layers[1]->scale = {1.5f, 0.75f, 1};
        layers[2]->rot = 30;
        for (int i = 0; i < f.colliders; ++i) {
            Node& n = layers[i % 3]->addChild("c" + std::to_string(i));
            n.pos = {uniform(-f.width / 2, f.width / 2), uniform(-f.width, f.width), 0};
            n.rot = i % 5 == 0 ? uniform(0, 90) : 0;
            Collider& c = i % 4 == 0 ? n.addCircleCollider(uniform(5, 40))
                                     : n.addBoxCollider({uniform(5, 80), uniform(5, 80)});
            c.offset = {uniform(-5, 5), uniform(-5, 5)};
            int kind = i % f.kinds;
            c.category = 1u << kind;
            c.mask = (1u << ((kind + 1) % f.kinds)) | (kind % 2 == 0 ? c.category : 0);
            n.add<Journal>().out = &seen;
        }
        Reference reference;
        for (int step = 0; step < 12; ++step) {
            std::vector<Contact> expected = reference.step(engine.scene);
            seen.clear();
            engine.physics.step(0.02f);
            ASSERT_EQ(seen, expected) << "at step " << step;
            for (Node* layer : layers)
                for (auto& c : layer->children()) c->pos.y -= 7 + float(c->name.size());
        }
    }
}
