/*
 * Measures and places children in rows, columns and grids. Items picks the children that take
 * part; PreferredLength adds up the room they would like, padding included, and Rebuild places
 * them inside the padding through LayoutRect::PlaceAt. A child whose rectangle changes by this
 * marks the group again, so a rebuild must give the same result when nothing else has changed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

float GrowthOf(const LayoutRect& rect) {
    const Ref<LayoutItem> item = rect.Node().Find<LayoutItem>();
    return item ? item->grow : 0;
}

int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

} // namespace

OSTREL_REFLECT(LayoutItem) {
    OSTREL_FIELDS(ignore, grow);
}

OSTREL_REFLECT(LayoutGroup) {
    OSTREL_FIELDS(padding, align);
}

OSTREL_REFLECT(LinearLayout) {
    OSTREL_FIELDS(spacing, stretch);
}

OSTREL_REFLECT(RowLayout) {}

OSTREL_REFLECT(ColumnLayout) {}

OSTREL_REFLECT(GridLayout) {
    OSTREL_FIELDS(cellSize, spacing, columns, rows);
}

List<Ref<LayoutRect>> LayoutGroup::Items() const {
    List<Ref<LayoutRect>> items;
    for (const Ref<SceneObject>& child : Node().Children()) {
        const Ref<LayoutRect> rect = child->Find<LayoutRect>();
        const Ref<LayoutItem> item = child->Find<LayoutItem>();
        if (child->Active() && rect && !(item && item->ignore)) {
            items.Add(rect);
        }
    }
    return items;
}

float LinearLayout::PreferredLength(Axis wanted) {
    const List<Ref<LayoutRect>> items = Items();
    float length = wanted == axis ? Gaps(items.Count()) : 0;
    for (const Ref<LayoutRect>& item : items) {
        const float own = Along(item->Size(), wanted);
        length = wanted == axis ? length + own : std::max(length, own);
    }
    return length + Along(padding.Total(), wanted);
}

// Children that do not grow keep their length, and the others share what is left by weight. In a
// room of 270 with gaps of 10, a child of 50 and two that grow by 1 and 3 leave 270 - 20 - 50 =
// 200, shared as 50 and 150. When nothing is left, the growing ones shrink to zero.
List<Vector2> LinearLayout::SizesIn(const List<Ref<LayoutRect>>& items, Vector2 room) const {
    float spare = Along(room, axis) - Gaps(items.Count());
    float shares = 0;
    for (const Ref<LayoutRect>& item : items) {
        shares += GrowthOf(*item);
        spare -= GrowthOf(*item) > 0 ? 0 : Along(item->Size(), axis);
    }

    List<Vector2> sizes;
    for (const Ref<LayoutRect>& item : items) {
        Vector2 size = item->Size();
        if (const float growth = GrowthOf(*item); growth > 0) {
            Along(size, axis) = std::max(spare, 0.0f) * growth / shares;
        }
        if (stretch) {
            Along(size, Across(axis)) = Along(room, Across(axis));
        }
        sizes.Add(size);
    }
    return sizes;
}

void LinearLayout::Rebuild() {
    const Rect area = InnerArea();
    List<Ref<LayoutRect>> items = Items();
    if (axis == Axis::Vertical) {
        items.Reverse(); // They are placed as y grows.
    }
    const List<Vector2> sizes = SizesIn(items, area.Size());

    Vector2 block;
    Along(block, axis) = Gaps(items.Count());
    for (const Vector2 size : sizes) {
        Along(block, axis) += Along(size, axis);
    }

    // Along the axis the children are aligned as one block; across it, each is aligned by itself.
    float next = Along(Align(block, area, align).min, axis);
    for (int i = 0; i < items.Count(); ++i) {
        Vector2 corner = Align(sizes[i], area, align).min;
        Along(corner, axis) = next;
        items[i]->PlaceAt(Rect::FromSize(corner, sizes[i]));
        next += Along(sizes[i], axis) + spacing;
    }
}

int GridLayout::ColumnsFor(int count) const {
    int wanted = columns;
    if (wanted <= 0) {
        const float pitch = std::max(cellSize.x + spacing.x, 1.0f);
        // A row has one gap fewer than columns, hence the added spacing: a width of 320 with cells
        // of 100 and gaps of 10 gives 330 / 110 = 3. The small extra keeps a rounding error from
        // losing a column that just fits.
        wanted = rows > 0 ? DivideUp(count, rows) : FloorToInt((InnerArea().Width() + spacing.x + 0.01f) / pitch);
    }
    // At least one even for an empty grid, since the callers divide by it.
    return std::max(std::min(wanted, count), 1);
}

Vector2 GridLayout::BlockSize(int count) const {
    const int across = ColumnsFor(count);
    // Seven children in 3 columns need 3 rows, so cells of 100 with gaps of 10 take 3 * 110 - 10 =
    // 320 each way.
    return count == 0 ? Vector2() : Vector2(across, DivideUp(count, across)) * (cellSize + spacing) - spacing;
}

float GridLayout::PreferredLength(Axis axis) {
    return Along(BlockSize(Items().Count()) + padding.Total(), axis);
}

void GridLayout::Rebuild() {
    const List<Ref<LayoutRect>> items = Items();
    const int across = ColumnsFor(items.Count());
    const Rect block = Align(BlockSize(items.Count()), InnerArea(), align);
    const Vector2 first(block.min.x, block.max.y - cellSize.y);
    for (int i = 0; i < items.Count(); ++i) {
        // Rows go down while y goes up: in 3 columns, the child at index 5 gets the cell (2, -1).
        const Vector2 cell(i % across, -(i / across));
        items[i]->PlaceAt(Rect::FromSize(first + cell * (cellSize + spacing), cellSize));
    }
}

} // namespace ostrel
