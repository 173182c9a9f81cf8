#pragma once

#include "framework/binders/lists/ListDynamicBinder.h"

namespace ostrel {

class Button;

/// Base of the long lists that glide to the row which the model names.
class FocusListBinder : public VirtualListBinder {
    OSTREL_OBJECT(FocusListBinder, VirtualListBinder)
public:
    int FocusIndex() const { return focusIndex; }
    virtual void SetFocusIndex(int index);

protected:
    void OnEnable() override;
    void OnInitialized() override { UpdateLerpTargetPosition(); }
    IndexRange CalculateIndexRange() override;

    /// Where the content must be for the focused row to show.
    virtual Vector2 FocusPosition() const = 0;
    virtual void OnGlideEnded() {}

    Vector2 startPosition;

private:
    void CreateBinding() override;
    void OnLateUpdate() override;
    void UpdateLerpTargetPosition();
    void Glide();

    std::string focusPath;
    float transitionTime = 0.25f;
    int focusIndex = 0;
    Vector2 targetPosition;
    bool focusLerp = false;
    float timer = 0;
};

/// A carousel of rows of one size: it snaps to a row after a drag, and has buttons and arrows for the next and the
/// previous one. A change of its length sends it back to the start.
class CustomDynamicBinder : public FocusListBinder {
    OSTREL_OBJECT(CustomDynamicBinder, FocusListBinder)
public:
    void AddFouceIndex();
    void ReduceFouceIndex();

    void ReleaseViewItem(SceneObject& view) override;
    void RefreshView() override;

private:
    void OnEnable() override;
    void OnInitialized() override;
    void OnGlideEnded() override;
    void FindParentBinder();
    void OnEndDrag();
    void UpdateArrows();

    float GetItemSize(int) const override { return itemSize; }
    float GetSizeByIndex(int index) const override { return itemSize * Clamp(index, 0, Count()); }
    Vector2 RowPosition(int index) override;
    Vector2 FocusPosition() const override;
    /// How much longer the content is than the viewport.
    float Overflow() const;

    float itemSize = 100;
    /// Keeps released rows for reuse.
    bool cacahe = true;
    Weak<SceneObject> prevArrow;
    Weak<SceneObject> nextArrow;
    Weak<Button> prevBtn;
    Weak<Button> nextBtn;
    Weak<CustomDynamicBinder> parentBinder;
};

/// An element that chooses the size of its row.
class IDynamicSizeViewItem {
public:
    virtual ~IDynamicSizeViewItem() = default;

    /// Into the binder's `itemSize`.
    virtual int ItemSizeIndex() const = 0;

    /// Set by the binder, and called by the element when its index has changed.
    Action OnItemSizeChanged;
};

/// A long list whose elements each choose their size from a table. One that does not has size 0.
class MultiItemSizeDynamicBinder : public FocusListBinder {
    OSTREL_OBJECT(MultiItemSizeDynamicBinder, FocusListBinder)
public:
    void SetFocusIndex(int index) override;
    void OnItemSizeChanged() { MarkDirty(); }

    void RefreshView() override;

private:
    float GetItemSize(int index) const override;
    float GetSizeByIndex(int index) const override;
    IndexRange CalculateIndexRange() override;
    Vector2 RowPosition(int index) override;
    Vector2 FocusPosition() const override;

    Ref<IDynamicSizeViewItem> ItemAt(int index) const;
    std::optional<int> SizeIndexAt(int index) const;

    List<float> itemSize;
    /// Raises the rows of each size. It may be left empty.
    List<float> offset;
    /// A row without a size is raised like the one laid out before it.
    int lastSizeIndex = 0;
};

} // namespace ostrel
