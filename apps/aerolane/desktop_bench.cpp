#include <algorithm>
#include <ctime>
#include <iostream>
#include <vector>

#include "desktop_app.hpp"
#include "engine/engine.hpp"
#include "engine/sdl/frame_floor.hpp"

namespace {

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Spread {
    double median = 0, p99 = 0;
};

Spread spread(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    size_t p99 = std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99));
    return {ms[ms.size() / 2], ms[p99]};
}

}  // namespace

void DesktopApp::bench(long long frames, std::ostream& out) {
    for (const char* line :
         {R"({"op":"seconds","s":1.2})", R"({"op":"call","target":"UI_Menu.btnPress","args":[10]})",
          R"({"op":"call","target":"UI_Ready.btnFight","args":[]})", R"({"op":"seconds","s":2})"}) {
        auto answer = session_->handle(std::string(line));
        if (!answer.value("ok", false)) out << "setting up the flight: " << answer.dump() << "\n";
    }
    Engine& eng = session_->engine();
    FrameFloor floor;
    std::vector<double> update, draw, total, least;
    for (long long i = 0; i < frames; ++i) {
        double t0 = cpuSeconds();
        eng.frame(FRAME);
        double t1 = cpuSeconds();
        present();
        double t2 = cpuSeconds();
        // The same frame again, as little as drawing its sprites can cost.
        window_.clear();
        floor.draw(eng, sprites_, window_.renderer(), window_.view());
        SDL_RenderPresent(window_.renderer());
        double t3 = cpuSeconds();
        update.push_back((t1 - t0) * 1000);
        draw.push_back((t2 - t1) * 1000);
        total.push_back((t2 - t0) * 1000);
        least.push_back((t3 - t2) * 1000);
    }
    auto report = [&](const char* what, const Spread& s) {
        out << what << ": median " << s.median << " ms, p99 " << s.p99 << " ms\n";
    };
    out << frames << " frames of a flight, CPU time per frame\n";
    report("update", spread(update));
    Spread d = spread(draw), f = spread(least);
    report("draw", d);
    report("frame", spread(total));
    report("floor (the frame's sprites from one atlas page in one call)", f);
    if (f.median > 0 && f.p99 > 0)
        out << "draw / floor: median " << d.median / f.median << "x, p99 " << d.p99 / f.p99
            << "x\n";
    if (floor.skipped() > 0)
        out << "the floor left out " << floor.skipped() << " sprites on other atlas pages\n";
    out << "live nodes at the end: " << eng.scene.liveNodes() << "\n";
}
