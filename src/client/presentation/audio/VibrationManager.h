/*
 * Names the types of pulse, gives each a length in a table, and declares the manager that plays
 * them. A type is plain text and is matched exactly against the table, so names in the data and in
 * the code must agree letter for letter. The manager is reached through the scene singleton, from
 * its creation until it is disabled.
 */
#pragma once

#include "engine/core/reflection/Macros.h"
#include "engine/io/Asset.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

namespace VibrationType {

inline constexpr const char* None = "None";
inline constexpr const char* Standard = "Standard";
inline constexpr const char* Selection = "Selection";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* TryAgain = "TryAgain";
inline constexpr const char* Failed = "Failed";
inline constexpr const char* ImpactLight = "ImpactLight";
inline constexpr const char* ImpactMedium = "ImpactMedium";
inline constexpr const char* ImpactHeavy = "ImpactHeavy";

} // namespace VibrationType

struct HandheldVibrationPreset {
    std::string type;
    int64_t milliseconds = 0;
    // Off by default, so a preset returned for a failed lookup gives no pulse.
    bool enable = false;

    using IsDescribedStruct = void;
    static void Describe(TypeBuilder<HandheldVibrationPreset>& type);
};

/// How long each type of pulse lasts.
class VibrationSetting : public Asset {
    OSTREL_OBJECT(VibrationSetting, Asset)
public:
    /// An unknown type gets the preset "None", and without that a disabled one.
    HandheldVibrationPreset GetAndroidVibrationPreset(std::string_view vibrationType) const;

private:
    // Defaults, used unless the asset's data replaces them. They hold no "None", so with them an
    // unknown type yields a disabled preset.
    List<HandheldVibrationPreset> vibrationSettingsList = {
        {VibrationType::Standard, 100, true},   {VibrationType::Selection, 20, true},
        {VibrationType::ImpactLight, 10, true}, {VibrationType::ImpactMedium, 20, true},
        {VibrationType::ImpactHeavy, 30, true}, {VibrationType::Cancel, 50, true},
        {VibrationType::TryAgain, 150, true},   {VibrationType::Failed, 150, true},
    };
};

/// Turns a `VibrationType` into a pulse of the device's motor.
class VibrationManager : public Component, public SceneSingleton<VibrationManager> {
    OSTREL_OBJECT(VibrationManager, Component)
public:
    void PlayVibration(std::string_view vibrationType);

    /// The player's switch.
    bool enabledVibration = true;

private:
    void OnCreate() override { SetInstance(this); }
    void OnStart() override;
    void OnDisable() override { SetInstance(nullptr); }

    // Must be set before a pulse is played, as PlayVibration reads it without a check.
    Ref<VibrationSetting> setting;
};

} // namespace ostrel
