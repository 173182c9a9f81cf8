#pragma once

#include "engine/ui/LayoutController.h"

namespace ostrel {

/// How the layout group of the parent treats this object.
class LayoutItem final : public Widget {
    OSTREL_OBJECT(LayoutItem, Widget)
public:
    /// Stays where its own anchors put it, as a background or a badge does.
    bool ignore = false;
    /// Above zero, its length in a row or column is this share of the room that the others leave.
    float grow = 0;
};

/// Places the active children that have a rectangle, in order.
class LayoutGroup : public LayoutController, public ILayoutContent {
    OSTREL_OBJECT(LayoutGroup, LayoutController)
protected:
    List<Ref<LayoutRect>> Items() const;
    Rect InnerArea() const { return padding.Shrink(Rectangle().LocalRect()); }

    Insets padding;
    Anchor align = Anchor::Center;
};

/// Children side by side at their own sizes.
class LinearLayout : public LayoutGroup {
    OSTREL_OBJECT(LinearLayout, LayoutGroup)
public:
    float PreferredLength(Axis wanted) override;

protected:
    explicit LinearLayout(Axis axis) : axis(axis) {}

private:
    void Rebuild() override;
    List<Vector2> SizesIn(const List<Ref<LayoutRect>>& items, Vector2 room) const;
    float Gaps(int count) const { return spacing * std::max(count - 1, 0); }

    Axis axis;
    float spacing = 0;
    /// Children take the whole height of a row, or the whole width of a column.
    bool stretch = false;
};

/// From left to right.
class RowLayout final : public LinearLayout {
    OSTREL_OBJECT(RowLayout, LinearLayout)
public:
    RowLayout() : LinearLayout(Axis::Horizontal) {}
};

/// From the top down.
class ColumnLayout final : public LinearLayout {
    OSTREL_OBJECT(ColumnLayout, LinearLayout)
public:
    ColumnLayout() : LinearLayout(Axis::Vertical) {}
};

/// Children in cells of one size, row by row.
class GridLayout final : public LayoutGroup {
    OSTREL_OBJECT(GridLayout, LayoutGroup)
public:
    float PreferredLength(Axis axis) override;

private:
    void Rebuild() override;
    int ColumnsFor(int count) const;
    Vector2 BlockSize(int count) const;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    /// With neither given, as many columns as fit.
    int columns = 0;
    int rows = 0;
};

} // namespace ostrel
