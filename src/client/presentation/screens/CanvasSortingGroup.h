#pragma once

#include "engine/core/Enum.h"
#include "engine/render/Renderer.h"

namespace ostrel {

/// Something that takes its place in the drawing order from that of its panel.
class ISortingModifier {
public:
    virtual ~ISortingModifier() = default;
    virtual void ApplySortingOrder(int baseValue) = 0;
};

/// Gives a whole panel one place in the drawing order: its canvas, and what was below it when it was created.
class CanvasSortingGroup : public Component {
    OSTREL_OBJECT(CanvasSortingGroup, Component)
public:
    int CurrentSortingOrder() const { return currentSortingOrder; }
    void ApplySortingOrder(int newValue);
    /// Gives a latecomer the present order; with `joinGroup` also all later ones.
    void IntializeModifier(ISortingModifier& sortingModifier, bool joinGroup);

private:
    void OnCreate() override;

    bool applyToRenderers = true;
    int currentSortingOrder = 0;
    List<Weak<Renderer>> renderers;
    List<Weak<ISortingModifier>> modifierList;
};

/// Draws a part of a panel some steps before or behind the rest, or at a fixed order.
class SortingGroupModifier : public Component, public ISortingModifier {
    OSTREL_OBJECT(SortingGroupModifier, Component)
public:
    OSTREL_NESTED_ENUM(ModifyType, Relative, Override);

    void ApplySortingOrder(int baseValue) override;

    ModifyType modifyType = ModifyType::Relative;
    int value = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void TakeGroupOrder();

    bool applyToRenderers = true;
    /// Takes the group's order when it is created.
    bool autoUpdateSortOrder = false;
    bool updateSortOrderOnEnable = false;
    bool applyLayer = false;
    SortingLayer layer = SortingLayer::Default;

    /// Gathered at first need, since a group also orders modifiers that have never been active.
    std::optional<List<Weak<Renderer>>> renderers;
};

/// Pins one renderer to an order, whoever else sets it.
class SortingLayerModifier : public Component {
    OSTREL_OBJECT(SortingLayerModifier, Component)
private:
    void OnUpdate() override;

    Weak<Renderer> renderer;
    int sortingOrder = 0;
};

} // namespace ostrel
