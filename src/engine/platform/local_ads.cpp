#include "engine/platform/local_ads.hpp"

void LocalAds::initialize(const std::string&, AdsListener* listener) {
    listener_ = listener;
}

void LocalAds::show(const std::string& placement) {
    if (showing()) {
        if (listener_) listener_->onAdsFinish(placement, AdResult::Failed);
        return;
    }
    placement_ = placement;
    remaining_ = VIDEO_SECONDS;
    if (listener_) listener_->onAdsStart(placement);
}

void LocalAds::update(double real_seconds) {
    if (!showing()) return;
    remaining_ -= real_seconds;
    if (remaining_ <= 0) finish(AdResult::Finished);
}

void LocalAds::skip() {
    finish(AdResult::Skipped);
}

bool LocalAds::finish(AdResult result) {
    if (!placement_) return false;
    std::string placement = *placement_;
    placement_.reset();
    remaining_ = 0;
    if (listener_) listener_->onAdsFinish(placement, result);
    return true;
}
