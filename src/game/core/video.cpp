#include "game/core/app.hpp"

#include <iterator>
#include "engine/loop/engine.hpp"

void App::ShowRewardVideo(int index) {
    video_index = index;
    Engine& eng = Engine::get();
    try {
        eng.host->seeVideoGame(host_activity_class, video_index);
    } catch (const HostUnreachable&) {
        rewaredVideo();
    }
}

void App::rewaredVideo() {
    Engine& eng = Engine::get();
    if (eng.ads && eng.ads->isReady()) eng.ads->show("Rewarded_Android");
}

void App::showInterstitial() {
    Engine& eng = Engine::get();
    if (eng.ads && eng.ads->isReady()) eng.ads->show("Interstitial_Android");
}

// Each rewarded placement pays into the screen that offered it.
void App::videoSuccess() {
    static constexpr ScreenId PAID_INTO[] = {ScreenId::ui_menu, ScreenId::ui_plane,
                                             ScreenId::ui_game, ScreenId::ui_diamond};
    if (video_index >= 0 && video_index < static_cast<int>(std::size(PAID_INTO)))
        screen(PAID_INTO[video_index]).videoReward();
}

void App::onAdsFinish(const std::string& placement, AdResult result) {
    if (placement != "Rewarded_Android") return;
    Log& log = Engine::get().log;
    switch (result) {
        case AdResult::Failed:
            log.warn("The ad did not finish due to an error.");
            break;
        case AdResult::Skipped:
            log.info("Skipped");
            break;
        case AdResult::Finished:
            log.info("Finished");
            Engine::get().dispatch(videoSuccess);
            break;
    }
}
