/*
 * Looks up a pulse by the name of its type and runs the device's motor for that long. The player's
 * switch, the type "None" and a disabled preset each suppress it.
 */
#include "client/presentation/audio/VibrationManager.h"

#include "engine/core/Reflect.h"
#include "engine/platform/Vibrator.h"

namespace ostrel {

void HandheldVibrationPreset::Describe(TypeBuilder<HandheldVibrationPreset>& type) {
    using Self = HandheldVibrationPreset;
    OSTREL_FIELDS(type, milliseconds, enable);
}

OSTREL_REFLECT(VibrationSetting) {
    OSTREL_FIELDS(vibrationSettingsList);
}

HandheldVibrationPreset VibrationSetting::GetAndroidVibrationPreset(std::string_view vibrationType) const {
    // The whole list is searched for the wanted type before the fallback is tried, so a "None"
    // placed first does not hide a later match. If neither is there, the empty preset comes back,
    // and its enable is false.
    for (const std::string_view wanted : {vibrationType, std::string_view(VibrationType::None)}) {
        for (const HandheldVibrationPreset& preset : vibrationSettingsList) {
            if (preset.type == wanted) {
                return preset;
            }
        }
    }
    return {};
}

OSTREL_REFLECT(VibrationManager) {
    OSTREL_FIELDS(enabledVibration, setting);
}

void VibrationManager::OnStart() {
    if (!Node().Parent()) {
        Node().KeepAcrossScenes();
    }
}

void VibrationManager::PlayVibration(std::string_view vibrationType) {
    if (!enabledVibration || vibrationType == VibrationType::None) {
        return;
    }
    if (const HandheldVibrationPreset preset = setting->GetAndroidVibrationPreset(vibrationType); preset.enable) {
        Vibrator::Instance().Start({0, preset.milliseconds});
    }
}

} // namespace ostrel
