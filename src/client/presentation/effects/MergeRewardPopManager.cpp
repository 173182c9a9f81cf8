/*
 * Shows pops by copying a template, each from a routine that waits first. Reward pops wait by
 * their index, changes of gold for one delayTime. CreatePop then places the copy: a point of the
 * map goes through the map's camera to the screen and from there through the interface's camera,
 * while a missing place means the middle of the screen.
 */
#include "client/presentation/effects/MergeRewardPopManager.h"

#include "engine/core/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ostrel {

namespace {

// Rounded down to whole pixels: a screen of 1125 by 2001 gives (562, 1000).
Vector2 MiddlePixel() {
    const Vector2 half = Screen::Instance().Size() / 2;
    return {std::floor(half.x), std::floor(half.y)};
}

} // namespace

OSTREL_REFLECT(MergeRewardPopManager) {
    OSTREL_FIELDS(popTemplate, popGoldPlusAddString, popGoldMinusString, content, middleContent, mainCamera, uiCamera,
                  goldSprite, healthySprite, ecologySprite, displayZoneExpSprite, delayTime, positionOffset);
}

void MergeRewardPopManager::OnStart() {
    SetInstance(this);
    if (!mainCamera) {
        mainCamera = Camera::Main();
    }
    if (!uiCamera) {
        uiCamera = Canvas::CameraOf(*content);
    }
}

void MergeRewardPopManager::DoRewardPop(ItemType type, int value, Vector3 targetPosition, int& index) {
    QueueRewardPop(type, value, targetPosition, index);
}

void MergeRewardPopManager::DoRewardPop(ItemType type, int value, int& index) {
    QueueRewardPop(type, value, std::nullopt, index);
}

void MergeRewardPopManager::DoGoldPlusChangePop(int value, Vector3 targetPosition) {
    StartRoutine(PopGoldChange(value, targetPosition));
}

void MergeRewardPopManager::QueueRewardPop(ItemType type, int value, Place place, int& index) {
    // A value of zero shows nothing and leaves the index alone, so it makes no gap in the
    // sequence. With delayTime at 0.2, three other values that share an index from 0 pop after 0,
    // 0.2 and 0.4 seconds.
    if (value != 0) {
        StartRoutine(PopReward(type, value, place, delayTime * static_cast<float>(index)));
        ++index;
    }
}

Routine MergeRewardPopManager::PopReward(ItemType type, int value, Place place, float delay) {
    co_await Seconds(delay);
    const Ref<SceneObject> pop = CreatePop(*popTemplate, place);
    pop->FindInChildren<Image>()->SetSprite(SpriteOf(type));
    pop->FindInChildren<Text>()->SetText(std::to_string(value));
}

Routine MergeRewardPopManager::PopGoldChange(int value, Vector3 place) {
    co_await Seconds(delayTime);
    // The sign only picks the template, and zero counts as a plus.
    const Ref<SceneObject> pop = CreatePop(value < 0 ? *popGoldMinusString : *popGoldPlusAddString, place);
    // Widened before taking the magnitude, since that of the smallest int does not fit an int.
    pop->FindAllInChildren<Text>().Last()->SetText(std::to_string(std::abs(int64_t{value})));
}

Ref<SceneObject> MergeRewardPopManager::CreatePop(const SceneObject& source, Place place) const {
    const Vector2 onScreen = place ? mainCamera->WorldToScreen(*place + positionOffset) : MiddlePixel();
    SceneObject* parent = place || !middleContent ? content.Get() : middleContent.Get();
    const Ref<SceneObject> pop = source.Instantiate(parent);
    pop->SetActive(true);
    // Only x and y come from the screen point; z is the parent's, so the pop lies in the parent's
    // plane.
    pop->SetPosition({uiCamera->ScreenToWorld(onScreen).XY(), parent->Position().z});
    return pop;
}

const Ref<Sprite>& MergeRewardPopManager::SpriteOf(ItemType type) const {
    switch (type) {
    case ItemType::Currency:
        return goldSprite;
    case ItemType::Exp:
        return ecologySprite;
    case ItemType::DisplayZoneExp:
        return displayZoneExpSprite;
    // Any type without a case of its own shows this one.
    default:
        return healthySprite;
    }
}

} // namespace ostrel
