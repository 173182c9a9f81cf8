/*
 * Scrolls lists of rows to a focused index by gliding their content. Setting the index records a
 * start and a target, and OnLateUpdate moves the content between them until transitionTime has
 * passed, before the base class does its own update. CustomDynamicBinder works with one row size
 * and takes the index from its buttons and from the end of a drag; MultiItemSizeDynamicBinder asks
 * each element for an index into a table of sizes. Both supply the FocusPosition that the shared
 * glide heads for.
 */
#include "framework/binders/lists/FocusListBinders.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

namespace ostrel {

namespace {

/// Closer than this to an end of its range, a list is at that end.
constexpr float endTolerance = 0.01f;

} // namespace

OSTREL_REFLECT(FocusListBinder) {
    OSTREL_FIELDS(focusPath, transitionTime);
    OSTREL_READ_WRITE(FocusIndex);
}

void FocusListBinder::CreateBinding() {
    VirtualListBinder::CreateBinding();
    Bind(focusPath, "FocusIndex");
}

void FocusListBinder::SetFocusIndex(int index) {
    focusIndex = index;
    // Before initialization the index is only stored, as there is no content position to glide
    // from yet.
    if (initialized) {
        UpdateLerpTargetPosition();
    }
}

void FocusListBinder::UpdateLerpTargetPosition() {
    // Starts from where the content is now, so a new index during a glide turns it without a jump.
    startPosition = Content().AnchoredPosition();
    targetPosition = FocusPosition();
    timer = 0;
    focusLerp = true;
}

void FocusListBinder::OnEnable() {
    // Runs the glide again from the stored start to the stored target; neither is worked out anew
    // here.
    focusLerp = initialized;
    timer = 0;
}

void FocusListBinder::OnLateUpdate() {
    if (focusLerp) {
        Glide();
    }
    VirtualListBinder::OnLateUpdate();
}

void FocusListBinder::Glide() {
    timer += App().Time().Delta();
    // A transition time of zero or less ends the glide at once and keeps the division below from
    // being reached. With 0.4 s, a timer of 0.1 s puts the content a quarter of the way.
    focusLerp = transitionTime > 0 && timer <= transitionTime;
    if (focusLerp) {
        Content().SetAnchoredPosition(Lerp(startPosition, targetPosition, timer / transitionTime));
    } else {
        Content().SetAnchoredPosition(targetPosition);
        OnGlideEnded();
    }
    MarkDirty();
}

// Adds up row sizes until a row ends beyond the view. With rows of 100, a view of 250 and 120
// scrolled, the view spans 120 to 370, so rows 1 to 3 are returned. An empty list gives -1 for
// both ends.
VirtualListBinder::IndexRange FocusListBinder::CalculateIndexRange() {
    const float viewStart = Scrolled();
    const float viewEnd = viewStart + ViewportLength();
    int first = -1;
    float rowEnd = 0;
    for (int i = 0; i < Count(); ++i) {
        rowEnd += GetItemSize(i);
        if (first < 0 && rowEnd > viewStart) {
            first = i;
        }
        if (rowEnd > viewEnd) {
            return {first, i};
        }
    }
    return {first, Count() - 1};
}

OSTREL_REFLECT(CustomDynamicBinder) {
    OSTREL_FIELDS(itemSize, cacahe, prevArrow, nextArrow, prevBtn, nextBtn);
}

void CustomDynamicBinder::OnInitialized() {
    scrollRect->Changed.Add(this, &CustomDynamicBinder::UpdateArrows);
    scrollRect->DragEnded.Add(this, &CustomDynamicBinder::OnEndDrag);
    if (prevBtn) {
        prevBtn->Clicked.Add(this, &CustomDynamicBinder::ReduceFouceIndex);
    }
    if (nextBtn) {
        nextBtn->Clicked.Add(this, &CustomDynamicBinder::AddFouceIndex);
    }
    FindParentBinder();
    FocusListBinder::OnInitialized();
}

void CustomDynamicBinder::OnEnable() {
    FocusListBinder::OnEnable();
    FindParentBinder();
}

void CustomDynamicBinder::FindParentBinder() {
    // Tried at initialization and again on enabling, until a parent binder is found.
    if (!parentBinder && Node().Parent()) {
        parentBinder = Node().Parent()->FindInParents<CustomDynamicBinder>();
    }
}

void CustomDynamicBinder::AddFouceIndex() {
    if (IsBound()) {
        SetFocusIndex(std::min(FocusIndex() + 1, Count() - 1));
    }
}

void CustomDynamicBinder::ReduceFouceIndex() {
    if (IsBound()) {
        SetFocusIndex(std::max(FocusIndex() - 1, 0));
    }
}

void CustomDynamicBinder::OnEndDrag() {
    // A drag that ends on a nested list settles the outer list too, even if this one has nothing
    // to scroll.
    if (parentBinder) {
        parentBinder->OnEndDrag();
    }
    if (!IsBound() || Overflow() < 0 || itemSize <= 0) {
        return;
    }
    // With less than a row to scroll, the nearest row would always be the first.
    const bool toTheEnd = Overflow() < itemSize && Scrolled() > Overflow() / 2;
    // Half a row is added so that the cast rounds to the nearest row: with rows of 100, 160
    // scrolled gives 210 / 100, row 2. With an overflow of 60 and 40 scrolled, more than half is
    // behind, and the last row is chosen.
    SetFocusIndex(toTheEnd ? Count() - 1 : static_cast<int>((Scrolled() + itemSize / 2) / itemSize));
}

void CustomDynamicBinder::OnGlideEnded() {
    // The start becomes the place just reached, so that OnEnable, which replays the glide, has no
    // distance to cover.
    startPosition = Content().AnchoredPosition();
    scrollRect->StopMovement();
}

void CustomDynamicBinder::UpdateArrows() {
    if (!prevArrow || !nextArrow) {
        return;
    }
    const bool scrolls = Overflow() >= 0;
    const bool atStart = Scrolled() < endTolerance;
    const bool moreBefore = scrolls && !atStart;
    const bool moreAfter = scrolls && (atStart || Scrolled() <= Overflow() - endTolerance);
    prevArrow->SetActive(IsVertical() ? moreBefore : moreAfter);
    nextArrow->SetActive(IsVertical() ? moreAfter : moreBefore);
}

void CustomDynamicBinder::ReleaseViewItem(SceneObject& view) {
    if (cacahe) {
        FocusListBinder::ReleaseViewItem(view);
    } else {
        ViewSupply::Discard(view);
    }
}

void CustomDynamicBinder::RefreshView() {
    const Vector2 oldSize = Content().SizeDelta();
    FocusListBinder::RefreshView();
    // A new content size sends the list back to its beginning along its own axis; the position
    // across it is kept.
    if (Content().SizeDelta() != oldSize) {
        startPosition = Content().AnchoredPosition();
        Along(startPosition, viewType) = 0;
        Content().SetAnchoredPosition(startPosition);
    }
}

Vector2 CustomDynamicBinder::RowPosition(int index) {
    const Vector2 position = FocusListBinder::RowPosition(index);
    return IsVertical() ? position : Vector2(position.x, -position.y);
}

Vector2 CustomDynamicBinder::FocusPosition() const {
    // Stops at the end of the content: if the rows before the focus take 800 and the overflow is
    // 600, the content moves by 600. A negative overflow counts as zero, so a list that fits stays
    // at its start.
    const float distance = std::min(GetSizeByIndex(FocusIndex()), std::max(Overflow(), 0.0f));
    return IsVertical() ? Vector2(0, distance) : Vector2(-distance, 0);
}

float CustomDynamicBinder::Overflow() const {
    // Negative when the content is shorter than the viewport.
    return Along(Content().Size(), viewType) - ViewportLength();
}

OSTREL_REFLECT(MultiItemSizeDynamicBinder) {
    OSTREL_FIELDS(itemSize, offset);
}

void MultiItemSizeDynamicBinder::SetFocusIndex(int index) {
    // Setting the same index again does not restart the glide.
    if (index != FocusIndex()) {
        FocusListBinder::SetFocusIndex(index);
    }
}

Ref<IDynamicSizeViewItem> MultiItemSizeDynamicBinder::ItemAt(int index) const {
    if (Count() == 0) {
        return nullptr;
    }
    // An index past the end gives the last element; one that is not an IDynamicSizeViewItem gives
    // null.
    return Cast<IDynamicSizeViewItem>(binding->ItemsSource()->ElementAt(std::min(index, Count() - 1)).GetObject());
}

std::optional<int> MultiItemSizeDynamicBinder::SizeIndexAt(int index) const {
    const Ref<IDynamicSizeViewItem> item = ItemAt(index);
    const int sizeIndex = item ? item->ItemSizeIndex() : -1;
    // An index outside the size table counts as no size, and GetItemSize then makes that row 0
    // long.
    return itemSize.HasIndex(sizeIndex) ? std::optional(sizeIndex) : std::nullopt;
}

float MultiItemSizeDynamicBinder::GetItemSize(int index) const {
    const std::optional<int> sizeIndex = SizeIndexAt(index);
    return sizeIndex ? itemSize[*sizeIndex] : 0;
}

float MultiItemSizeDynamicBinder::GetSizeByIndex(int index) const {
    float size = 0;
    // The row at `index` is left out, so this is where it starts: sizes 40, 80 and 40 give 120 for
    // index 2.
    for (int i = 0; i < index; ++i) {
        size += GetItemSize(i);
    }
    return size;
}

VirtualListBinder::IndexRange MultiItemSizeDynamicBinder::CalculateIndexRange() {
    const IndexRange range = FocusListBinder::CalculateIndexRange();
    const Action onChanged(this, &MultiItemSizeDynamicBinder::OnItemSizeChanged);
    // Starts at 0 and not at range.first, since a row above the view that changes size moves the
    // visible ones as well.
    for (int i = 0; i <= range.last; ++i) {
        if (const Ref<IDynamicSizeViewItem> item = ItemAt(i)) {
            item->OnItemSizeChanged = onChanged;
        }
    }
    return range;
}

void MultiItemSizeDynamicBinder::RefreshView() {
    lastSizeIndex = 0;
    FocusListBinder::RefreshView();
}

Vector2 MultiItemSizeDynamicBinder::RowPosition(int index) {
    // A row without a valid size takes the offset of the last row asked for that had one, so the
    // result depends on the order of calls; RefreshView starts over at 0. A table of offsets that
    // is not empty needs an entry for each size index in use.
    lastSizeIndex = SizeIndexAt(index).value_or(lastSizeIndex);
    return FocusListBinder::RowPosition(index) + Vector2(0, offset.IsEmpty() ? 0 : offset[lastSizeIndex]);
}

Vector2 MultiItemSizeDynamicBinder::FocusPosition() const {
    if (!IsVertical()) {
        return {startPosition.x, Content().Size().y / 2};
    }
    // Puts the start of the focused row in the middle of the viewport: 500 before it and a
    // viewport of 400 give 300. Rows in the first half viewport give 0, so the list does not move
    // past its beginning.
    return {startPosition.x, std::max(GetSizeByIndex(FocusIndex()) - ViewportLength() / 2, 0.0f)};
}

} // namespace ostrel
