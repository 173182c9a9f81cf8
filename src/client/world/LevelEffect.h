#pragma once

#include "framework/binding/BindableObject.h"
#include "framework/collections/ObservableList.h"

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

/// One star of a source or an enclosure, and how far it has been earned.
class StarItemModel final : public LevelEffect {
    OSTREL_OBJECT(StarItemModel, LevelEffect)
public:
    std::string Icon() const override { return {}; }
    float Progress() const { return progress; }
    void SetProgress(float value) { SetProperty(progress, value, "Progress"); }

private:
    float progress = 0;
};

/// Keeps one star for each of the rising thresholds.
void RefreshStars(ObservableList<Ref<StarItemModel>>& stars, const List<int>& thresholds, int exp);

} // namespace ostrel
