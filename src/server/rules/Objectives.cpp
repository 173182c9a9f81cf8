/*
 * Folds posted events into mission records and closes the missions whose target is then met.
 * PostEvent offers the event to the listed objectives, a Mission merges the value into its record,
 * and Completed compares the stored value with the target. Finished objectives are gathered during
 * the walk and handled after it, so the list does not change while it is being iterated.
 */
#include "server/rules/Objectives.h"

#include "framework/logging/EngineLogger.h"

namespace ostrel {

namespace {

const EngineLogger logger("Ostrel.LocalServer.Mission");

} // namespace

Mission::Mission(Ref<IMissionMessage> message, KPIType type, KPIValueOperation valueOperation,
                 KPICompleteFunction completeFunction, int targetValue, int id)
    : message(std::move(message)), type(type), valueOperation(valueOperation), completeFunction(completeFunction),
      targetValue(targetValue), id(id) {}

bool Mission::Completed() const {
    const int value = CurrentValue();
    switch (completeFunction) {
    case KPICompleteFunction::Never:
        return false;
    case KPICompleteFunction::Less:
        return value < targetValue;
    case KPICompleteFunction::LessEqual:
        return value <= targetValue;
    case KPICompleteFunction::Greater:
        return value > targetValue;
    case KPICompleteFunction::GreaterEqual:
        return value >= targetValue;
    case KPICompleteFunction::Equal:
        return value == targetValue;
    case KPICompleteFunction::NotEqual:
        return value != targetValue;
    case KPICompleteFunction::Always:
        return true;
    }
    logger.Error("Unsupported function {0}", completeFunction);
    return false;
}

void Mission::ReceiveEvent(KPIType eventType, int eventID, int value) {
    if (eventType == type && (id == 0 || id == eventID) && State() != MissionState::Lock) {
        SetCurrentValue(Folded(value));
    }
}

int Mission::Folded(int value) const {
    const int current = CurrentValue();
    switch (valueOperation) {
    case KPIValueOperation::Add:
        // The sum is formed in 64 bits, as overflowing an int addition would be undefined
        // behaviour.
        return static_cast<int>(int64_t{current} + value);
    case KPIValueOperation::Overwrite:
        return value;
    case KPIValueOperation::OverTop:
        return std::max(current, value);
    case KPIValueOperation::EqualOverwrite:
        // With a target of 5, an event value of 5 is stored, while 4 or 6 leaves the current value
        // alone.
        return value == targetValue ? value : current;
    }
    return current;
}

void Mission::OnComplete() {
    if (State() != MissionState::Uncompleted) {
        logger.Warn("Invalid mission state {0}", State());
    }
    // The state is set before the event is raised, so a handler that reads the mission already
    // sees it as completed.
    SetState(MissionState::Completed);
    MissionCompleted(MissionID());
    logger.Info("Mission {0} completed", MissionID());
}

Ref<IObjective> ObjectiveManager::FindWithTag(const Object* tag) const {
    return objectiveList.FirstWhere([&](const Ref<IObjective>& objective) { return objective->Tag() == tag; });
}

void ObjectiveManager::PostEvent(KPIType type, int value, int id) {
    if (type == KPIType::None) {
        return;
    }
    List<Ref<IObjective>> completed;
    List<Ref<ILevelObjective>> finishedLevels;
    for (const Ref<IObjective>& objective : objectiveList) {
        objective->ReceiveEvent(type, id, value);
        if (objective->Completed()) {
            completed.Add(objective);
        }
        // Tested apart from Completed, so an objective can land in both lists; it then hears
        // OnCurrentComplete before OnComplete.
        if (const auto levels = Cast<ILevelObjective>(objective); levels && levels->CurrentLevelCompleted()) {
            finishedLevels.Add(levels);
        }
    }
    for (const Ref<ILevelObjective>& levels : finishedLevels) {
        levels->OnCurrentComplete();
    }
    // When only a level ended, ObjectiveStateChanged is not raised.
    if (completed.IsEmpty()) {
        return;
    }
    for (const Ref<IObjective>& objective : completed) {
        RemoveObjective(objective);
    }
    // A second loop, because a handler may post again: if A and B both completed, A's handler must
    // not find B still listed and complete it twice.
    for (const Ref<IObjective>& objective : completed) {
        objective->OnComplete();
    }
    ObjectiveStateChanged();
}

} // namespace ostrel
