/*
 * Gathers the map's short answers to the player: toasts, a pulse and flying icons. SayNotNow and
 * VibrateSelection do nothing while their manager is absent; the other two count on theirs being
 * there.
 */
#include "client/world/MapFeedback.h"

#include "client/presentation/audio/VibrationManager.h"
#include "client/presentation/boxes/ToastController.h"
#include "client/tilemap/CustomProjectSettingConfig.h"

namespace ostrel {

void ShowToast(const std::string& text) {
    ToastController::Instance()->Show(text);
}

void SayNotNow(const std::string& text) {
    if (const Ref<ToastController> toasts = ToastController::Instance()) {
        toasts->ShowOnce(text);
    }
}

void VibrateSelection() {
    if (const Ref<VibrationManager> manager = VibrationManager::Instance()) {
        manager->PlayVibration(VibrationType::Selection);
    }
}

void FlyToCounter(Vector3 from, UIItemFlyManager::TargetType counter, int amount) {
    constexpr float delay = 0.1f;
    // Zero or a negative amount flies nothing. The settings turn the amount into a number of
    // icons.
    if (amount > 0) {
        const int icons = CustomProjectSetting::Config().uiEffectData.GetIconFlyCount(amount);
        UIItemFlyManager::Instance()->DoItemFlyWorldPos(from, counter, {}, icons, delay);
    }
}

} // namespace ostrel
