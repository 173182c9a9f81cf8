#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace ostrel {

OSTREL_ENUM(SortingLayer, Background = -1, Default = 0, Foreground = 1);

/// A place in the drawing order: the smaller is drawn first.
struct SortKey {
    SortingLayer layer;
    int order;
    /// Minus z, since a greater z is further away.
    float nearness;
    /// Of equals, the one that was made first lies behind, as an earlier object of a template does.
    uint32_t serial;

    auto operator<=>(const SortKey&) const = default;
};

/// What has a place in the drawing order: a renderer, or a group of them.
class Sorted : public Component {
    OSTREL_OBJECT(Sorted, Component)
public:
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);
    ostrel::SortingLayer SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(ostrel::SortingLayer value);

    SortKey Key() const;

protected:
    Sorted();

    virtual void OnOrderChanged() = 0;

private:
    int sortingOrder = 0;
    ostrel::SortingLayer sortingLayer = SortingLayer::Default;
    uint32_t serial;
};

} // namespace ostrel
