#pragma once

#include "gamedata/GameDataSet.h"
#include "server/rules/AnalyticsEnums.h"

// The few things that the rules tell the layers above directly, rather than by a push or a reply.

namespace ostrel {

/// How the showing of an advertisement ended.
OSTREL_ENUM(AdsResult, Finished, Skipped, Failed, NotReady, NetworkNotReachable);

class IRulesAnalytics {
public:
    virtual ~IRulesAnalytics() = default;

    /// `curNum` is the balance afterwards.
    virtual void GetRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) = 0;
    virtual void ConsumeRes(AnalyticsResType type, AnalyticsResReason reason, int num, int64_t curNum) = 0;
    virtual void SaveMergeAction(int threeMerges, int fiveMerges) = 0;
    virtual void Mail(const std::string& mailID, AnalyticsMailType type, AnalyticsMailState state) = 0;

    /// For the progress `LevelUp` and then the tracked event `Level`, both with the level as text.
    virtual void ReportEcologyLevel(int level) = 0;
    /// For the event `login`, with base information.
    virtual void ReportLogin(const std::string& uuid) = 0;
    /// For the event `adv_action`, with base information.
    virtual void ReportAdWatched(const std::string& scene) = 0;
    /// For the event `food`.
    virtual void ReportFoodCooked(const std::string& foodID) = 0;
};

class IRulesAdvertisements {
public:
    virtual ~IRulesAdvertisements() = default;

    virtual void IntializeData(const GameDataSet::Table<AdvertisementItem>& table) = 0;
    /// Calls `callback` once, now or later.
    virtual void Show(const std::string& adID, AdsType type, Callback<void(AdsResult)> callback) = 0;
};

class IHeartPanel {
public:
    virtual ~IHeartPanel() = default;

    /// "HeartFull" may have changed.
    virtual void OnHeartRefillStopped() = 0;
};

class IShopPanel {
public:
    virtual ~IShopPanel() = default;

    /// Every price and offer may have changed.
    virtual void OnDailyBoughtCountReset() = 0;
};

class IPlayerModel {
public:
    virtual ~IPlayerModel() = default;

    /// Zeroes the client's own copy, ahead of the push.
    virtual void ResetDailyBoughtCount() = 0;
};

/// The client's list with a model for each system mail.
class ISystemMailModels {
public:
    virtual ~ISystemMailModels() = default;

    /// The record has been pushed by now.
    virtual void AddSystemMailModel(int64_t instanceID) = 0;
    /// These two come before the push that removes the records. The first may name a mail that has no model.
    virtual void RemoveSystemMailModel(int64_t instanceID) = 0;
    virtual void ClearSystemMailModels() = 0;
};

/// Where objects of the layers above sign up: `RulesHooks::Instance().heartPanel = this;`. A place that is empty, or
/// whose object is gone, is passed over. The first two are used as soon as the server is initialised.
struct RulesHooks : Service<RulesHooks> {
    Weak<IRulesAnalytics> analytics;
    /// Without one, no advertisement is ever ready.
    Weak<IRulesAdvertisements> advertisements;
    Weak<IHeartPanel> heartPanel;
    Weak<IShopPanel> shopPanel;
    Weak<IPlayerModel> playerModel;
    Weak<ISystemMailModels> systemMailModels;
};

} // namespace ostrel
