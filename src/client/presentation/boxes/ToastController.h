#pragma once

#include "engine/scene/SceneSingleton.h"
#include "framework/binding/BindableBehaviour.h"
#include "framework/binding/BindableObject.h"
#include "framework/collections/ObservableList.h"

namespace ostrel {

class LayoutRect;

/// One toast.
class ToastItemModel : public BindableObject {
    OSTREL_OBJECT(ToastItemModel, BindableObject)
public:
    ToastItemModel(std::string text, float lifetime) : timer(lifetime), itemText(std::move(text)) {}

    const std::string& ItemText() const { return itemText; }
    void SetItemText(std::string value) { SetProperty(itemText, std::move(value), "ItemText"); }
    const std::string& ItemIcon() const { return itemIcon; }
    void SetItemIcon(std::string value) { SetProperty(itemIcon, std::move(value), "ItemIcon"); }

    /// The real seconds that it has left.
    float timer;

private:
    std::string itemText;
    std::string itemIcon;
};

/// Short notices that vanish by themselves, and the hint that shows while a drag would merge wastefully.
class ToastController : public BindableBehaviour, public SceneSingleton<ToastController> {
    OSTREL_OBJECT(ToastController, BindableBehaviour)
public:
    using Toasts = ObservableList<Ref<ToastItemModel>>;

    static constexpr const char* BindingName = "ToastController";
    static constexpr int MaxToastCount = 3;

    /// Takes a finished text. One too many pushes the oldest out.
    void Show(const std::string& text) { Show(text, duration); }
    /// For as many real seconds.
    void Show(const std::string& text, float lifetime);
    /// For an answer that a repeated tap would repeat: nothing while the same text still shows.
    void ShowOnce(const std::string& text);
    /// The oldest first.
    const Ref<Toasts>& ItemList() const { return itemList; }

    bool EnableMergeHint() const { return enableMergeHint; }
    void SetEnableMergeHint(bool value) { SetProperty(enableMergeHint, value, "EnableMergeHint"); }
    const std::string& MergeHintText() const { return mergeHintText; }
    void SetMergeHintText(std::string value) { SetProperty(mergeHintText, std::move(value), "MergeHintText"); }

    /// The column of toasts. While its toasts would cover what the player is reading (the title of an open box or
    /// of a bubble of the map, or what is marked `ToastsStandClear`), it stands at `clearAt` (just under the
    /// counters) instead of its own place, or else just below what they would cover at either.
    Weak<LayoutRect> list;
    Vector2 clearAt;

    void KeepClearOf(SceneObject& reading) { readings.Add(&reading); }
    void StopKeepingClearOf(SceneObject& reading) { readings.Remove(&reading); }

private:
    void OnCreate() override { SetInstance(this); }
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    /// Where the toasts stand, by what their own place would cover.
    void PlaceList();
    Vector2 ClearPlace(const Rect& home) const;
    /// On the screen, what the toasts there would cover; none when they cover nothing that is read.
    std::optional<Rect> ReadingUnder(const Rect& toasts) const;
    /// A move of the column in its parent, on the screen.
    Vector2 OnScreenBy(Vector2 move) const;

    float duration = 2;
    std::optional<Vector2> listAt;
    List<Weak<SceneObject>> readings;
    bool enableMergeHint = false;
    std::string mergeHintText;
    const Ref<Toasts> itemList = New<Toasts>();
    List<Ref<ToastItemModel>> pendingItemList;
};

/// Marks what the player reads, such as a lesson's text: toasts stand clear of it while it shows.
class ToastsStandClear final : public Component {
    OSTREL_OBJECT(ToastsStandClear, Component)
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ostrel
