#pragma once

#include "engine/ui/Placement.h"
#include "framework/binders/lists/ListDynamicBinding.h"
#include "framework/binders/lists/ViewPool.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class LayoutRect;
class ScrollView;

using ScrollViewType = Axis;

/// Base of the binders that sit on a scroll view and give views only to the rows in sight. A column of a horizontal
/// list counts as a row. It binds a frame after it starts, when the viewport has been laid out.
class VirtualListBinder : public Binder, public IDynamicViewFactory {
    OSTREL_OBJECT(VirtualListBinder, Binder)
public:
    Ref<SceneObject> CreateViewItem() override;
    void ReleaseViewItem(SceneObject& view) override { views.Recycle(view); }
    const List<int>& GetDynamicList() override;
    void RefreshView() override;

protected:
    /// Both ends are included, and either may lie outside the list.
    struct IndexRange {
        int first;
        int last;
    };

    void OnLateUpdate() override;
    void CreateBinding() override;
    /// Its bindings have been handed over.
    virtual void OnInitialized() {}

    virtual float GetItemSize(int index) const = 0;
    /// The room that the rows before this one take.
    virtual float GetSizeByIndex(int index) const = 0;
    virtual IndexRange CalculateIndexRange() = 0;
    /// Of the row's middle.
    virtual Vector2 RowPosition(int index);

    int Count() const { return binding ? binding->Count() : 0; }
    float GetTotalSize() const { return GetSizeByIndex(Count()); }
    bool IsVertical() const { return viewType == Axis::Vertical; }
    LayoutRect& Content() const;
    float ViewportLength() const;
    /// How far the list has been scrolled from its start.
    float Scrolled() const;
    void MarkDirty() { dirtyFlag = true; }

    ScrollViewType viewType = Axis::Vertical;
    Weak<ScrollView> scrollRect;
    Weak<ListDynamicBinding> binding;
    bool initialized = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// This size along the list and that one across it.
    Vector2 Sized(float along, float across) const;

    std::string path;
    Weak<SceneObject> itemTemplate;
    bool usePool = false;
    ViewSupply views;
    List<int> indexList;
    std::optional<int64_t> bindFrame;
    bool dirtyFlag = false;
};

/// A long list of rows of one size.
class ListDynamicBinder : public VirtualListBinder {
    OSTREL_OBJECT(ListDynamicBinder, VirtualListBinder)
private:
    float GetItemSize(int) const override { return itemSize; }
    float GetSizeByIndex(int index) const override { return itemSize * index; }
    IndexRange CalculateIndexRange() override;

    float itemSize = 100;
};

} // namespace ostrel
