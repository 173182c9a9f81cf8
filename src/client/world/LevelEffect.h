#pragma once

#include "framework/binding/BindableObject.h"

namespace ostrel {

/// One marker in a row of lives or stars.
class LevelEffect : public BindableObject {
    OSTREL_OBJECT(LevelEffect, BindableObject)
public:
    virtual std::string Icon() const = 0;

    bool Full() const { return full; }
    void SetFull(bool value);
    bool Current() const { return current; }
    void SetCurrent(bool value) { SetProperty(current, value, "Current"); }

private:
    bool full = false;
    bool current = false;
};

} // namespace ostrel
