#include "framework/binding/BindingEvent.h"

namespace ostrel {

void BindingEvent::Add(const PropertyChangedHandler& handler) {
    // Dropping dead subscribers in mid-notification would make living ones miss it.
    if (notificationDepth == 0) {
        actionList.RemoveWhere([](const PropertyChangedHandler& listed) { return !listed; });
    }
    if (handler) {
        actionList.Add(handler);
    }
}

void BindingEvent::Invoke(Object& sender, PropertyName name) {
    ++notificationDepth;
    try {
        for (int i = 0; i < actionList.Count(); ++i) {
            actionList[i](sender, name);
        }
    } catch (...) {
        --notificationDepth;
        throw;
    }
    --notificationDepth;
}

} // namespace ostrel
