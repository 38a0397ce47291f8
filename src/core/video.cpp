#include "core/app.hpp"
#include "platform/engine.hpp"
#include "run/ui_game.hpp"
#include "screens/ui_diamond.hpp"
#include "screens/ui_menu.hpp"
#include "screens/ui_plane.hpp"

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

void App::videoSuccess() {
    switch (video_index) {
        case 0:
            instance->ui_menu->get<UI_Menu>()->makeFreeGold();
            break;
        case 1:
            instance->ui_plane->get<UI_Plane>()->makeFreeGold();
            break;
        case 2:
            instance->ui_game->get<UI_Game>()->gameRelive();
            break;
        case 3:
            instance->ui_diamond->get<UI_Diamond>()->getFreeDiamond();
            break;
        default:
            break;
    }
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
