#pragma once

#include <array>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data_error.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/diagnostics/log.hpp"
#include "engine/draw/clip_effects.hpp"
#include "engine/draw/sprite_catalog.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/ads.hpp"
#include "engine/platform/audio.hpp"
#include "engine/platform/clock.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/haptics.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/animator.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/tweens.hpp"
#include "engine/store/prefs.hpp"

// The engine: the services and the main loop. One per process, reached through Engine::get();
// everything runs on one thread.
class Engine {
  public:
    struct Backends {
        std::unique_ptr<AudioBackend> audio;
        std::unique_ptr<AdsProvider> ads;
        std::unique_ptr<HostBridge> host;
        Clock::Mode clock = Clock::Mode::Virtual;
        // The device's vibration (Haptics::pulse); none where there is none.
        std::function<void(int milliseconds)> vibrate;
    };

    explicit Engine(Backends backends);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& get() { return *current_; }
    static bool exists() { return current_ != nullptr; }

    // One frame of `real_seconds`: input, fixed steps, frame tick, tweens and animations.
    void frame(double real_seconds);
    // Runs one event (a handler, tick, contact or callback) inside one store transaction.
    // A data error abandons the event with a warning that names the cell, once per cell; what
    // the event wrote before it is committed all the same, and the game goes on. Anything else
    // it throws is a programming error: it is not caught here nor anywhere above, so it ends
    // the process (see uncaught.hpp).
    template <class F>
    void dispatch(F&& f) {
        prefs.beginEvent();
        try {
            f();
        } catch (const DataError& e) {
            reportDataError(e);
        }
        prefs.endEvent();
    }
    // Fixed steps run so far, and the frame they happened in, for tests.
    long long fixedSteps() const { return time.fixed_step_count; }
    // Real time not yet run as fixed steps: with the frames that follow, it decides when each
    // step runs (a replay starts from it).
    double accumulator() const { return accumulator_; }
    void setAccumulator(double seconds) { accumulator_ = seconds; }

    Log log;
    Time time;
    Clock clock;
    Random random;
    Prefs prefs;
    Files files;
    SpriteCatalog sprites;
    ClipCatalog clips;
    ClipLooks looks;  // how the game draws its clips
    Scene scene;
    Tweens tweens;
    Physics physics;
    Input input;
    std::unique_ptr<AudioBackend> audio;
    std::unique_ptr<AdsProvider> ads;
    std::unique_ptr<HostBridge> host;
    Haptics haptics;

    // Readies the sound of every source under `subtree`, shown or not, ahead of its first play.
    void prepareSounds(const Node& subtree);

  private:
    void fixedStep();
    void reportDataError(const DataError& e);
    struct ActiveComponent {
        Component* component;
        NodeHandle node;
    };
    // For each pass, the components of active nodes less those known to be idle in it.
    using PassLists = std::array<std::vector<ActiveComponent>, Component::PASSES>;
    void collectComponents(PassLists& out);
    template <class F>
    void forActiveComponents(Component::Pass pass, F&& f);

    // Kept between passes: the tree mostly stays the same from one pass to the next.
    PassLists components_;
    uint64_t components_at_ = ~0ull;  // the scene's change count the lists were built at
    bool in_pass_ = false;
    std::vector<NodeHandle> animated_;

    static Engine* current_;
    double accumulator_ = 0;
    std::set<std::string> warned_cells_;
};
