#include "client/tutorial/MaskTutorialItem.h"

#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/presentation/localization/Localization.h"
#include "client/presentation/widgets/ContinuousButton.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/tutorial/TutorialManager.h"
#include "client/world/TileMapItemViewModel.h"
#include "engine/core/Reflect.h"
#include "engine/input/HitTester.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel {

namespace {

constexpr float noMaskWidth = 2000;
constexpr float cameraMoveTime = 0.3f;
constexpr float cameraSettleTime = 0.1f;

bool IsSet(float seconds) {
    return std::abs(seconds) > 0.001f;
}

/// Whether the node is part of the map's bubbles, which some steps open onto.
bool InMapBubbles(SceneObject& node) {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    const Ref<HitTester> bubbles = grid ? grid->inputGraphics.Get() : nullptr;
    for (Ref<SceneObject> above = &node; bubbles && above; above = above->Parent()) {
        if (above.Get() == &bubbles->Node()) {
            return true;
        }
    }
    return false;
}

/// Whether the node stands in the box that is open, which has a shade of its own behind it.
bool InOpenBox(SceneObject& node) {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    const Ref<MessageBoxItem> box = boxes ? boxes->GetMessageBoxItem(boxes->CurrentOpenMSG()) : nullptr;
    const Ref<SceneObject> panel = box ? box->panel.Get() : nullptr;
    for (Ref<SceneObject> above = &node; panel && above; above = above->Parent()) {
        if (above == panel) {
            return true;
        }
    }
    return false;
}

} // namespace

OSTREL_REFLECT(MaskTutorialItem) {
    OSTREL_FIELDS(maskSizeMax, maskSizeMin, curve, maskFadeDuration, rectRadius, focusTarget, handTarget, relateButton,
                  continuousButton, stepType, onlyOnce, delayTime, toastHint);
}

OSTREL_REFLECT(TutorialMaskImage) {}

void MaskTutorialItem::OnEnable() {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->RegisterTutorialItem(*this);
    }
}

void MaskTutorialItem::OnDisable() {
    if (const Ref<TutorialManager> tutorial = TutorialManager::Instance()) {
        tutorial->UnregisterTutorialItem(*this);
    }
}

void MaskTutorialItem::SetMask(float x, float y, float width, float height) {
    Graphics::Instance().Globals().Set(std::string(CircleMaskName), {x, y, width, height});
}

void MaskTutorialItem::OnTriggerTutorial(Action completed) {
    if (triggeredCount > 0 && onlyOnce) {
        return completed();
    }
    if (maskSizeMin.x > noMaskWidth) {
        SetMask(0, 0, OpenSize, OpenSize);
    }
    completedAction = std::move(completed);
    ++triggeredCount;
    // A bubble left open on the map would linger under the shade beside the hole; one that holds the hole stays.
    if (!InMapBubbles(FocusNode())) {
        TileMapItemViewModel::AnyClick();
    }
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (IsSet(delayTime) && tutorial && tutorial->circleMask) {
        tutorial->circleMask->SetActive(false);
    }
    StartRoutine(Focus());
}

Routine MaskTutorialItem::Focus() {
    const int trigger = triggeredCount;
    const float open = std::numeric_limits<float>::max();
    SetMask(0, 0, open, open);
    co_await NextFrame();
    if (TargetOutOfSight()) {
        co_await BringTargetIntoSight();
    }
    if (IsSet(delayTime)) {
        co_await Seconds(delayTime);
    }
    if (!toastHint.empty()) {
        if (const Ref<ToastController> toasts = ToastController::Instance()) {
            toasts->SetMergeHintText(Localized(toastHint));
            toasts->SetEnableMergeHint(true);
        }
    }
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // The step may have been taken back while the camera moved or the frame passed (hearts that filled meanwhile):
    // a shade shown then would hold every tap for a step that is gone.
    if (tutorial && (!tutorial->InTutorialStep(stepType) || trigger != triggeredCount)) {
        co_return;
    }
    float timer = 0;
    if (maskSizeMin.x > noMaskWidth) {
        completedAction();
        co_return;
    }
    if (!tutorial || !tutorial->circleMask) {
        completedAction();
        co_return;
    }
    const Weak<SceneObject> overlay = tutorial->circleMask;
    overlay->SetActive(true);
    tutorial->SetCircleMaskMaterial(false);
    tutorial->SetShadeOverBox(InOpenBox(FocusNode()));
    Graphics::Instance().Globals().Set(std::string(CornerRadiusName), {rectRadius});
    while (overlay) {
        const Vector2 local = overlay->ToLocal().Point(tutorial->ToTutorialWorld(FocusNode())).XY();
        if (cachedHand) {
            SetHandPosition(*cachedHand);
        }
        timer += App().Time().Delta();
        if (timer > maskFadeDuration) {
            SetMask(local.x, local.y, maskSizeMin.x, maskSizeMin.y);
            completedAction();
            break;
        }
        const float t = curve.Evaluate(timer / maskFadeDuration);
        SetMask(local.x, local.y, Lerp(maskSizeMax.x, maskSizeMin.x, t), Lerp(maskSizeMax.y, maskSizeMin.y, t));
        co_await NextFrame();
    }
    // Until the tap, the hole and the hand stay on the target, also when the screen changes size.
    co_await NextFrame();
    while (overlay && overlay->IsActiveInHierarchy() && tutorial->InTutorialStep(stepType) &&
           trigger == triggeredCount) {
        const Vector2 local = overlay->ToLocal().Point(tutorial->ToTutorialWorld(FocusNode())).XY();
        SetMask(local.x, local.y, maskSizeMin.x, maskSizeMin.y);
        if (cachedHand) {
            SetHandPosition(*cachedHand);
        }
        co_await NextFrame();
    }
}

bool MaskTutorialItem::TargetOutOfSight() const {
    const Ref<TileMapGridRoot> grid = TileMapGridRoot::Instance();
    if (!grid || !grid->mapCamera) {
        return false;
    }
    const SceneObject& target = FocusNode();
    return TutorialManager::SeenBy(target) == grid->mapCamera && !grid->InSight(target.Position());
}

Routine MaskTutorialItem::BringTargetIntoSight() {
    TileMapGridRoot::Instance()->CameraMoveTo(FocusNode().Position(), cameraMoveTime);
    co_await Seconds(cameraMoveTime + cameraSettleTime);
}

void MaskTutorialItem::OverrideShowContent(Action show) {
    StartRoutine(ShowContentInSight(std::move(show)));
}

Routine MaskTutorialItem::ShowContentInSight(Action show) {
    co_await BringTargetIntoSight();
    show();
}

void MaskTutorialItem::OnClick() {
    if (relateButton) {
        relateButton->Click();
    }
    if (continuousButton) {
        continuousButton->OnButtonClick();
    }
    if (!toastHint.empty()) {
        if (const Ref<ToastController> toasts = ToastController::Instance()) {
            toasts->SetEnableMergeHint(false);
        }
    }
}

void MaskTutorialItem::SetHandPosition(SceneObject& hand) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!tutorial) {
        return;
    }
    SceneObject& target = handTarget ? *handTarget : FocusNode();
    Vector3 place = tutorial->ToTutorialWorld(target);
    const float depth = tutorial->circleMask ? tutorial->circleMask->Position().z : hand.Position().z;
    // A hand that points down at a control by the top of the screen would be cut off there: it turns over and points
    // up at the control from below, as far under its middle as it would have stood above it.
    const float reach = LayoutRect::Of(hand).WorldBounds().Height() / 2;
    const bool turned =
        tutorial->canvas && place.y + reach > LayoutRect::Of(tutorial->canvas->Node()).WorldBounds().max.y;
    if (turned) {
        place.y = 2 * tutorial->ToTutorialWorld(FocusNode()).y - place.y;
    }
    // Turned over, the hand is mirrored as well, so that its thumb stays on the side where a raised hand has it.
    hand.SetLocalRotation(turned ? 180 : 0);
    hand.SetLocalScale({turned ? -1.0f : 1.0f, 1.0f});
    hand.SetPosition({place.x, place.y, depth});
    cachedHand = &hand;
}

} // namespace ostrel
