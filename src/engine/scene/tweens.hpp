#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.hpp"

// Linear tweens of a node's local position, scale or alpha. The start value is read when the
// tween is created. Tweens advance by scaled frame time, after the frame tick.
class Tweens {
  public:
    enum class Kind { Move, MoveY, Scale, FadeImage, FadeGroup };

    class Ref {
      public:
        Ref(Tweens* owner, uint64_t id) : owner_(owner), id_(id) {}
        // Called once when the tween reaches its end (never for a killed or looping tween).
        Ref& onComplete(std::function<void()> done);
        // Back and forth between start and end without end.
        Ref& yoyoForever();

      private:
        Tweens* owner_;
        uint64_t id_;
    };

    Ref moveLocal(Node& n, Vec3 to, float seconds);
    Ref moveY(Node& n, float to, float seconds);
    Ref scale(Node& n, Vec3 to, float seconds);
    Ref fadeImage(Node& n, float to_alpha, float seconds);
    Ref fadeGroup(Node& n, float to_alpha, float seconds);

    // Stops every tween of the node without completing it.
    void kill(Node& n);
    void update(float dt);
    size_t active() const;

  private:
    struct Tween {
        uint64_t id;
        NodeHandle target;
        Kind kind;
        Vec3 from, to;
        float seconds, elapsed = 0;
        bool yoyo = false;
        bool dead = false;
        std::function<void()> done;
    };
    Ref start(Node& n, Kind kind, Vec3 from, Vec3 to, float seconds);
    Tween* byId(uint64_t id);
    static void apply(Node& n, const Tween& t, float k);

    std::vector<std::unique_ptr<Tween>> tweens_;
    uint64_t next_id_ = 1;
    // Tweens by node slot, so killing a node's tweens does not scan them all.
    std::vector<std::vector<Tween*>> by_node_;
    void link(Tween* t);
    void unlink(Tween* t);
};
