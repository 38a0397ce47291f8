#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/ads.hpp"

// The front end's ads provider, seen through: every video's end is told to `on_finish` before
// the game hears of it, so that a flight's recording knows how each video ended.
class RecordedAds : public AdsProvider, public AdsListener {
  public:
    using OnFinish = std::function<void(const std::string& placement, AdResult result)>;
    RecordedAds(std::unique_ptr<AdsProvider> inner, OnFinish on_finish)
        : inner_(std::move(inner)), on_finish_(std::move(on_finish)) {}

    void initialize(const std::string& game_id, AdsListener* listener) override {
        listener_ = listener;
        inner_->initialize(game_id, this);
    }
    bool isReady() const override { return inner_->isReady(); }
    void show(const std::string& placement) override { inner_->show(placement); }

    void onAdsReady(const std::string& placement) override { listener_->onAdsReady(placement); }
    void onAdsError(const std::string& message) override { listener_->onAdsError(message); }
    void onAdsStart(const std::string& placement) override { listener_->onAdsStart(placement); }
    void onAdsFinish(const std::string& placement, AdResult result) override {
        on_finish_(placement, result);
        listener_->onAdsFinish(placement, result);
    }

  private:
    std::unique_ptr<AdsProvider> inner_;
    OnFinish on_finish_;
    AdsListener* listener_ = nullptr;
};
