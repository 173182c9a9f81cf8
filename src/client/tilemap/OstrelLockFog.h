#pragma once

#include "client/tilemap/TileMapItemReceiver.h"

namespace ostrel {

class IOstrelPlayable;
class LockFogItemModel;

/// The clouds over one locked area. A drag goes through them to the map, and a tap asks to open the area.
class OstrelLockFog final : public TileMapItemReceiver {
    OSTREL_OBJECT(OstrelLockFog, TileMapItemReceiver)
public:
    void Initialize(LockFogItemModel* model);
    /// Leads the camera here as soon as nothing else is going on, and points a hand at the area.
    void FogFocus(bool unlocked);
    /// Leaves puffs that blow away, for when the clouds are about to be removed.
    void Disperse() const;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    /// A tutorial that points at the area takes over from its own hand.
    void EndFocusHint() { validInput = true; }

    /// Where the camera looks and the hand points.
    Weak<SceneObject> uiRoot;
    /// Taps are ignored.
    bool lockInput = false;

private:
    void OnDestroy() override;

    Routine Focus();
    Routine PointAtArea();
    static bool OtherLessonBegun();
    void ShowHand();
    void EndHint();

    float cameraSize = 3;
    float focusDuration = 1;
    bool unlockingFocus = true;
    bool unlockedFocus = true;
    /// The template of the hand, and its place from `uiRoot`.
    Weak<SceneObject> indicator;
    Vector3 offset;
    /// The hand goes after `hintDuration`; otherwise it waits for a tap.
    bool autoStop = false;
    float hintDuration = 3;
    Weak<IOstrelPlayable> lightPlayable;
    Weak<IOstrelPlayable> clickPlayable;
    /// Made on each cell.
    Ref<SceneObject> clearEffect;

    Weak<LockFogItemModel> itemModel;
    Weak<SceneObject> handHint;
    bool onDrag = false;
    /// False while the hand waits.
    bool validInput = true;
    bool alreadyDestory = false;
};

} // namespace ostrel
