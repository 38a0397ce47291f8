#include "engine/headless/scripted_ads.hpp"

bool ScriptedAds::finish(AdResult result) {
    if (!pending_) return false;
    std::string placement = *pending_;
    pending_.reset();
    if (listener_) listener_->onAdsFinish(placement, result);
    return true;
}

void ScriptedHost::seeVideoGame(const std::string& activity_class, int purpose) {
    if (!available_) throw HostUnreachable("host activity " + activity_class + " unreachable");
    last_purpose_ = purpose;
}
