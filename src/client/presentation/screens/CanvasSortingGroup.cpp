/*
 * Passes a panel's sorting order down to its renderers and to modifiers that work out their own
 * order from it. The group gathers both when it is created and hands out each new order. A
 * modifier can also ask the nearest group above it for the present order, on creation or on
 * enabling. A separate component checks a single renderer in each update and puts its fixed order
 * back.
 */
#include "client/presentation/screens/CanvasSortingGroup.h"

#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace ostrel {

namespace {

/// Every renderer on the object and below it, or else only its own canvas.
List<Weak<Renderer>> RenderersOf(const SceneObject& node, bool all) {
    List<Weak<Renderer>> renderers;
    if (all) {
        // Inactive objects are included so that parts shown later already have the right order.
        renderers.AddRange(node.FindAllInChildren<Renderer>(Inactive::Include));
    } else {
        renderers.AddRange(node.FindAll<Canvas>());
    }
    return renderers;
}

} // namespace

OSTREL_REFLECT(CanvasSortingGroup) {
    OSTREL_FIELDS(applyToRenderers, currentSortingOrder);
}

void CanvasSortingGroup::OnCreate() {
    renderers = RenderersOf(Node(), applyToRenderers);
    modifierList.AddRange(Node().FindAllInChildren<ISortingModifier>(Inactive::Include));
}

void CanvasSortingGroup::ApplySortingOrder(int newValue) {
    currentSortingOrder = newValue;
    // Renderers come before modifiers because a modifier's renderers can also be in this list. The
    // other way round, the group's plain order would overwrite the modified one.
    for (const Weak<Renderer>& renderer : renderers) {
        if (renderer) {
            renderer->SetSortingOrder(newValue);
        }
    }
    // Expired modifiers are dropped first, as the loop below uses each one without a check.
    modifierList.RemoveWhere(std::logical_not());
    for (const Weak<ISortingModifier>& modifier : modifierList) {
        modifier->ApplySortingOrder(newValue);
    }
}

void CanvasSortingGroup::IntializeModifier(ISortingModifier& sortingModifier, bool joinGroup) {
    if (joinGroup) {
        modifierList.Add(&sortingModifier);
    }
    sortingModifier.ApplySortingOrder(currentSortingOrder);
}

OSTREL_REFLECT(SortingGroupModifier) {
    OSTREL_FIELDS(applyToRenderers, modifyType, value, autoUpdateSortOrder, applyLayer, layer, updateSortOrderOnEnable);
}

void SortingGroupModifier::OnCreate() {
    if (autoUpdateSortOrder) {
        TakeGroupOrder();
    }
}

void SortingGroupModifier::OnEnable() {
    if (updateSortOrderOnEnable) {
        TakeGroupOrder();
    }
}

void SortingGroupModifier::TakeGroupOrder() {
    // The search starts at the parent, so a group on this very object is not considered.
    const Ref<SceneObject> parent = Node().Parent();
    if (const Ref<CanvasSortingGroup> group = parent ? parent->FindInParents<CanvasSortingGroup>() : nullptr) {
        // Joining here would add the modifier to the group's list again each time it is enabled.
        group->IntializeModifier(*this, false);
    }
}

void SortingGroupModifier::ApplySortingOrder(int baseValue) {
    if (!renderers) {
        renderers = RenderersOf(Node(), applyToRenderers);
    }
    renderers->RemoveWhere(std::logical_not());
    for (const Weak<Renderer>& renderer : *renderers) {
        // With a base of 100 and a value of 2, Relative gives 102 and Override gives 2.
        renderer->SetSortingOrder(modifyType == ModifyType::Relative ? baseValue + value : value);
        // The layer is left alone when only the object's own canvas is handled.
        if (applyToRenderers && applyLayer) {
            renderer->SetSortingLayer(layer);
        }
    }
}

OSTREL_REFLECT(SortingLayerModifier) {
    OSTREL_FIELDS(renderer, sortingOrder);
}

void SortingLayerModifier::OnUpdate() {
    if (renderer && renderer->SortingOrder() != sortingOrder) {
        renderer->SetSortingOrder(sortingOrder);
    }
}

} // namespace ostrel
