/*
 * Drives a scroll view in which only the rows in sight have views. Starting sets a frame number,
 * and the first update at or after it runs the base start and begins to listen for scrolling.
 * Scrolling only sets a flag; the late update then lets the binding swap views, for which it calls
 * back into `GetDynamicList`, and lays the rows out again. Subclasses supply the sizes and the
 * visible range.
 */
#include "framework/binders/lists/ListDynamicBinder.h"

#include "engine/core/Reflect.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

namespace ostrel {

OSTREL_REFLECT(VirtualListBinder) {
    OSTREL_FIELDS(path, itemTemplate, viewType, usePool);
}

void VirtualListBinder::OnCreate() {
    scrollRect = RequireControl<ScrollView>();
}

void VirtualListBinder::OnStart() {
    // Without a scroll view no frame is set, so `OnUpdate` does nothing and the list stays
    // unbound.
    if (scrollRect) {
        bindFrame = App().Time().FrameCount() + 1;
    }
}

// No routine waits for that frame, since it would end for good if the panel were hidden meanwhile.
void VirtualListBinder::OnUpdate() {
    // A start in frame 10 binds in frame 11, or in frame 40 if no update comes sooner.
    if (bindFrame && App().Time().FrameCount() >= *bindFrame) {
        bindFrame.reset();
        Binder::OnStart();
        scrollRect->Changed.Add(this, &VirtualListBinder::MarkDirty);
        initialized = true;
        OnInitialized();
    }
}

void VirtualListBinder::CreateBinding() {
    // The supply comes first because the binding takes its views from it.
    views = ViewSupply(*itemTemplate, usePool);
    binding = Bind(New<ListDynamicBinding>(path, this));
}

void VirtualListBinder::OnLateUpdate() {
    // Many scroll events in one frame cost one update. The flag is cleared before the work, so a
    // mark made during it holds for the next frame; a mark made while unbound is dropped.
    if (std::exchange(dirtyFlag, false) && IsBound()) {
        binding->UpdateItems();
        RefreshView();
    }
}

void VirtualListBinder::OnDestroy() {
    // The base goes first, so that views it returns to the cache are destroyed too.
    Binder::OnDestroy();
    views.DestroyCached();
}

Ref<SceneObject> VirtualListBinder::CreateViewItem() {
    return views.Take(Content().Node());
}

// Fills one shared list that the next call overwrites, so a caller that keeps the result must copy
// it. With 3 rows, a range of -1 to 4 gives 0, 1, 2, and a range of 7 to 9 still gives row 2.
const List<int>& VirtualListBinder::GetDynamicList() {
    indexList.Clear();
    if (Count() > 0) {
        const auto [first, last] = CalculateIndexRange();
        for (int i = Clamp(first, 0, Count() - 1); i <= Clamp(last, 0, Count() - 1); ++i) {
            indexList.Add(i);
        }
    }
    return indexList;
}

void VirtualListBinder::RefreshView() {
    Content().SetSizeDelta(Sized(GetTotalSize(), 0));
    const float breadth = Along(Content().Size(), Across(viewType));
    for (const auto& [index, view] : binding->BindingDictionary()) {
        LayoutRect& row = LayoutRect::Of(*view);
        row.SetAnchoredPosition(RowPosition(index));
        row.SetSizeDelta(Sized(GetItemSize(index), breadth));
        view->SetName(Format("{0} {1}", itemTemplate->Name(), index));
    }
}

Vector2 VirtualListBinder::RowPosition(int index) {
    // With rows of 100, row 2 has its middle at 200 + 50 = 250, which is y = -250 in a vertical
    // list.
    const float middle = GetSizeByIndex(index) + GetItemSize(index) / 2;
    return Sized(IsVertical() ? -middle : middle, Along(Content().Size(), Across(viewType)) / 2);
}

LayoutRect& VirtualListBinder::Content() const {
    return scrollRect->Content();
}

float VirtualListBinder::ViewportLength() const {
    return Along(scrollRect->Viewport().Size(), viewType);
}

// Scrolling on moves vertical content up and horizontal content left, hence the changed sign for
// x.
float VirtualListBinder::Scrolled() const {
    const Vector2 position = Content().AnchoredPosition();
    return IsVertical() ? position.y : -position.x;
}

Vector2 VirtualListBinder::Sized(float along, float across) const {
    return IsVertical() ? Vector2(across, along) : Vector2(along, across);
}

OSTREL_REFLECT(ListDynamicBinder) {
    OSTREL_FIELDS(itemSize);
}

VirtualListBinder::IndexRange ListDynamicBinder::CalculateIndexRange() {
    // With rows of 100, scrolled by 250 in a viewport of 400, the range is 2 to 6. A size of 0
    // would divide by zero, so it gives row 0.
    const auto rowAt = [this](float distance) { return itemSize > 0 ? static_cast<int>(distance / itemSize) : 0; };
    return {rowAt(Scrolled()), rowAt(Scrolled() + ViewportLength())};
}

} // namespace ostrel
