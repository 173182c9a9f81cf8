#pragma once

#include "client/presentation/playables/BooleanEvent.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "framework/binding/BindableObject.h"
#include "framework/collections/ObservableList.h"
#include "server/rules/AnalyticsEnums.h"

namespace ostrel {

class RewardItemModel;
class SystemMailItem;
struct Reward;

/// One letter from the game itself, often with a parcel. The server's rules make and drop these; the model reads its
/// record from the mirror, which already holds it when the model is made.
class SystemMailItemModel final : public BindableObject {
    OSTREL_OBJECT(SystemMailItemModel, BindableObject)
public:
    using Rewards = ObservableList<Ref<RewardItemModel>>;

    explicit SystemMailItemModel(int64_t instanceID);

    /// A parcel that is not a list of rewards holds none, and the mail is still listed.
    static List<Reward> ParseRewards(const std::string& pool);

    int64_t InstanceID() const { return instanceID; }
    const Ref<SystemMailItem>& NestMessage() const { return nestMessage; }
    DateTime SendTime() const;
    bool HasReward() const;
    bool HasGetReward() const;
    bool NewFlag() const;
    /// It has a parcel that has not been unwrapped.
    bool Unclaimed() const { return HasReward() && !HasGetReward(); }
    std::string Title() const;
    std::string Description() const;
    std::string Date() const;
    bool IsSelected() const;
    const Ref<Rewards>& RewardItemModels() const { return rewardItemModels; }
    const Ref<BooleanEvent>& CollectRewardEvent() const { return collectRewardEvent; }
    const std::string& CollectAllIconName() const { return collectAllIconName; }
    int CollectAllNumber() const { return collectAllNumber; }

    void SelectCommand();
    void ReceiveCommand();
    void DeleteCommand();

    void Release();
    /// Its part of unwrapping everything at once.
    void OnReceiveAll();
    void RefreshMailViewModel() const;

private:
    void OnRecordChanged(Object& sender, PropertyName name);
    /// Sends every reward to the balloon. Only once: the record says it was claimed a frame later.
    void HandOverRewards();
    Routine ShowEachReward();
    void ReportMail(AnalyticsMailState state) const;

    int64_t instanceID;
    Ref<SystemMailItem> nestMessage;
    Ref<Rewards> rewardItemModels = New<Rewards>();
    Ref<BooleanEvent> collectRewardEvent = New<BooleanEvent>();
    std::string collectAllIconName;
    int collectAllNumber = 0;
    bool handedOver = false;
};

} // namespace ostrel
