#pragma once

#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// Sets the engine's time scale to the product of named factors.
class TimeController : public Component, public SceneSingleton<TimeController> {
    OSTREL_OBJECT(TimeController, Component)
public:
    void SetTimeScale(std::string_view name, float scaleFactor);
    void RemoveTimeScale(std::string_view name);

private:
    void OnCreate() override { SetInstance(this); }
    void OnDisable() override { SetInstance(nullptr); }
    void UpdateTimeScale() const;

    Dictionary<std::string, float> timeScaleDictionary;
};

} // namespace ostrel
