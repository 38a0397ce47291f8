#pragma once

#include <stdexcept>
#include <string>

enum class AdResult { Failed, Skipped, Finished };

// Notifications of the ads SDK, delivered on the main thread between ticks.
class AdsListener {
  public:
    virtual ~AdsListener() = default;
    virtual void onAdsReady(const std::string& /*placement*/) {}
    virtual void onAdsError(const std::string& /*message*/) {}
    virtual void onAdsStart(const std::string& /*placement*/) {}
    virtual void onAdsFinish(const std::string& placement, AdResult result) = 0;
};

// A rewarded and interstitial video service.
class AdsProvider {
  public:
    virtual ~AdsProvider() = default;
    virtual void initialize(const std::string& game_id, AdsListener* listener) = 0;
    virtual bool isReady() const = 0;
    virtual void show(const std::string& placement) = 0;
};

// Raised when the host activity cannot be reached (no bridge, class, field or method).
class HostUnreachable : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The app's host activity, which plays rewarded videos itself where it exists (Android).
class HostBridge {
  public:
    virtual ~HostBridge() = default;
    // Reads the static field "currentActivity" of `activity_class` and calls its method
    // "seeVideo_game" with the purpose. Returns at once; throws HostUnreachable.
    virtual void seeVideoGame(const std::string& activity_class, int purpose) = 0;
};

// Off Android there is no host activity: every call fails and the ads fallback runs.
class NoHostBridge : public HostBridge {
  public:
    void seeVideoGame(const std::string& activity_class, int) override {
        throw HostUnreachable("no Android bridge for " + activity_class);
    }
};
