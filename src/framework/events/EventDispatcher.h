#pragma once

#include "engine/core/Dictionary.h"
#include "framework/utility/Singleton.h"

namespace ostrel {

OSTREL_ENUM(EventName, Maintaining, MaintainEnd);

/// Calls the callbacks of a named event at once.
class EventDispatcher : public Singleton<EventDispatcher> {
public:
    void RegisterEvent(EventName name, Action callback) { mEventList[name].Add(std::move(callback)); }
    /// Removes the first equal callback.
    void UnregisterEvent(EventName name, const Action& callback) { mEventList[name].Remove(callback); }

    /// Calls those that are registered when it begins.
    void Dispatch(EventName name) const {
        for (const Action& callback : mEventList.Get(name)) {
            callback();
        }
    }

private:
    Dictionary<EventName, List<Action>> mEventList;
};

} // namespace ostrel
