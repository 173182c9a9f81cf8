/*
 * Gives lists one way to show and select missions of different kinds, without knowing the class
 * behind them. Whoever builds the list supplies the select command and the owner.
 */
#pragma once

#include "framework/binding/RelayCommand.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/Enums.h"

namespace ostrel {

class IMissionOwner;
class RewardItemModel;

/// What a list of missions shows of one.
class IMissionItemModel {
public:
    using Rewards = ObservableList<Ref<RewardItemModel>>;

    virtual ~IMissionItemModel() = default;

    virtual int MissionID() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual int64_t TargetValue() const = 0;
    virtual int64_t CurrentValue() const = 0;
    virtual std::string ProgressDesc() const = 0;
    virtual float Progress() const = 0;
    virtual MissionCategory Category() const = 0;
    virtual ostrel::KPIType KPIType() const = 0;
    virtual int SortOrder() const = 0;
    virtual MissionState State() const = 0;
    virtual const Ref<Rewards>& RewardList() const = 0;
    virtual const Ref<ICommand>& SelectCommand() const = 0;
    virtual void SetSelectCommand(Ref<ICommand> command) = 0;
    // Weak, because an owner such as DailyMissionViewModel holds its missions strongly, and a
    // strong reference back would keep both alive.
    virtual void SetMissionOwner(Weak<IMissionOwner> owner) = 0;
};

} // namespace ostrel
