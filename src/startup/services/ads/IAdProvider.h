#pragma once

#include "server/rules/RulesHooks.h"

namespace ostrel {

/// A source of advertisements.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;

    virtual bool IsReady() const = 0;
    /// Ends in `CloseEvent`, now or later.
    virtual void Show(const std::string& adID, AdsType type) = 0;
    /// For what stays up beside the game, such as a banner.
    virtual void ShowImmediately(const std::string& adID, AdsType type) = 0;
    virtual void CloseImmediately(const std::string& adID) = 0;
    virtual bool IsRewardVideoAvailable(const std::string& adID) const = 0;

    Event<AdsResult> CloseEvent;
};

/// Shows nothing, and says at once that it was watched to the end.
class DummyProvider final : public Object, public IAdProvider {
public:
    bool IsReady() const override { return true; }
    void Show(const std::string& adID, AdsType) override {
        Log::Info("Show ad " + adID);
        CloseEvent(AdsResult::Finished);
    }
    void ShowImmediately(const std::string&, AdsType) override {}
    void CloseImmediately(const std::string&) override {}
    bool IsRewardVideoAvailable(const std::string&) const override { return true; }
};

} // namespace ostrel
