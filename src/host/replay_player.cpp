#include "host/replay_player.hpp"

#include "engine/headless/scripted_ads.hpp"
#include "game/core/app.hpp"
#include "host/flight_fingerprint.hpp"

namespace {

// Clicks a button as the game's own handler runs it (a key does the same).
void click(Engine& eng, Node* button) {
    if (button && button->button && button->button->on_click)
        eng.dispatch(button->button->on_click);
}

ReplayPlayer::ScriptedCalls& scriptedCalls() {
    static ReplayPlayer::ScriptedCalls calls;
    return calls;
}

}  // namespace

void ReplayPlayer::playScriptedCalls(ScriptedCalls calls) {
    scriptedCalls() = std::move(calls);
}

ReplayPlayer::ReplayPlayer(const Replay& replay, HostOptions options, Host::BackendFactory backends)
    : replay_(replay) {
    for (const Replay::Frame& f : replay_.frames)
        for (const Replay::Event& e : f.after)
            if (e.kind == Replay::Event::Kind::Call && !scriptedCalls())
                throw ReplayError(
                    "the replay holds a script's calls, which only a scripted game "
                    "plays");
    options.store = ":memory:";
    options.seed = replay.seed;
    options.clock.reset();
    options.recorder = nullptr;
    auto recorded = [backends = std::move(backends)] {
        Engine::Backends b = backends ? backends() : Engine::Backends{};
        // A scripted provider the front end made is kept: the front end holds on to it.
        if (!dynamic_cast<ScriptedAds*>(b.ads.get())) b.ads = std::make_unique<ScriptedAds>();
        b.clock = Clock::Mode::Virtual;
        return b;
    };
    host_ = std::make_unique<Host>(std::move(options), recorded);
    runToMenu(*host_);
    if (tablesFingerprint() != replay_.tables) throw ReplayError(MADE_ELSEWHERE);
    // The recorded store, booted at the recorded time, as the game loads its saves.
    Engine* eng = &host_->engine();
    eng->clock.setUnixSeconds(replay_.clock);
    std::string refused = eng->prefs.replaceAll(replay_.store);
    if (!refused.empty()) throw ReplayError("the replay's store cannot be loaded: " + refused);
    host_->relaunch();
    runToMenu(*host_);
    eng = &host_->engine();
    App* app = App::share();
    click(*eng, app->ui_menu->find(replay_.start == Replay::Start::Challenge ? "btn_challenge"
                                                                             : "btn_start"));
    eng->clock.setUnixSeconds(replay_.clock);
    eng->time.real_time = replay_.real_time;
    eng->time.time_scale = replay_.time_scale;
    eng->setAccumulator(replay_.accumulator);
    setRandomState(*eng, replay_.random);
}

bool ReplayPlayer::step() {
    if (finished()) return false;
    const Replay::Frame& f = replay_.frames[next_++];
    Engine& eng = host_->engine();
    if (f.video)
        if (auto* ads = dynamic_cast<ScriptedAds*>(eng.ads.get()))
            eng.dispatch([&] { ads->finish(f.video->result); });
    for (const Replay::Pointer& p : f.pointers)
        eng.input.queue(static_cast<Input::Phase>(p.phase), {p.x, p.y});
    host_->frame(f.seconds);
    for (const Replay::Event& e : f.after) {
        Engine& now = host_->engine();
        switch (e.kind) {
            case Replay::Event::Kind::Press:
                click(now, now.scene.root().find(e.target));
                break;
            case Replay::Event::Kind::Quit:
                host_->quitFlight();
                break;
            case Replay::Event::Kind::Call:
                scriptedCalls()(now, e.target, e.args);
                break;
        }
    }
    return true;
}

void ReplayPlayer::skipToTakeOff() {
    while (!App::share()->ui_game->shown() && step()) {
    }
}

ReplayOutcome ReplayPlayer::outcome() {
    return {App::result_distance, App::result_gold,
            flightFingerprint(host_->engine(), replay_.hash_with_places)};
}

ReplayOutcome playReplay(const Replay& replay, const std::string& data_dir) {
    HostOptions o;
    o.data_dir = data_dir;
    o.keep_log = false;
    ReplayPlayer player(replay, o);
    player.skipToEnd();
    return player.outcome();
}
