#pragma once

#include "engine/core/Event.h"
#include "server/state/records/MissionRecords.h"

// Rules post what happened as events; objectives count the events that concern them.

namespace ostrel {

class IObjective {
public:
    virtual ~IObjective() = default;

    /// The identity by which it is found again.
    virtual const Object* Tag() const = 0;
    /// Neither of these two may add or remove objectives.
    virtual bool Completed() const = 0;
    virtual void ReceiveEvent(KPIType type, int id, int value) = 0;
    virtual void OnComplete() = 0;
};

/// An objective of several levels, which hears of the end of each.
class ILevelObjective : public IObjective {
public:
    virtual void OnCurrentComplete() = 0;
    virtual bool CurrentLevelCompleted() const = 0;
};

/// The objective of one mission record. Progress and state live in the record.
class Mission final : public Object, public IObjective {
public:
    /// An `id` of 0 accepts every event of the type.
    Mission(Ref<IMissionMessage> message, KPIType type, KPIValueOperation valueOperation,
            KPICompleteFunction completeFunction, int targetValue, int id = 0);

    /// With the mission's ID.
    Event<int> MissionCompleted;

    KPIType Type() const { return type; }
    int MissionID() const { return message->MissionID(); }
    void SetMissionID(int value) { message->SetMissionID(value); }
    MissionState State() const { return message->State(); }
    void SetState(MissionState value) { message->SetState(value); }
    int CurrentValue() const { return message->CurrentValue(); }
    void SetCurrentValue(int value) { message->SetCurrentValue(value); }

    const Object* Tag() const override { return message.GetObject(); }
    /// Goes by the value alone, also while the mission is locked.
    bool Completed() const override;
    void ReceiveEvent(KPIType eventType, int eventID, int value) override;
    void OnComplete() override;

private:
    int Folded(int value) const;

    Ref<IMissionMessage> message;
    KPIType type;
    KPIValueOperation valueOperation;
    KPICompleteFunction completeFunction;
    int targetValue;
    int id;
};

/// Holds the objectives that are still open, and feeds each event to all of them.
class ObjectiveManager final : public Object {
public:
    /// After an event that completed something.
    Event<> ObjectiveStateChanged;

    const List<Ref<IObjective>>& ObjectiveList() const { return objectiveList; }
    void Reset() { objectiveList.Clear(); }
    void AddObjective(Ref<IObjective> mission) { objectiveList.Add(std::move(mission)); }
    void RemoveObjective(const Ref<IObjective>& mission) { objectiveList.Remove(mission); }
    Ref<IObjective> FindWithTag(const Object* tag) const;

    /// Objectives leave the list before they hear that they are complete, so their handlers may post again.
    void PostEvent(KPIType type, int value, int id);

private:
    List<Ref<IObjective>> objectiveList;
};

} // namespace ostrel
