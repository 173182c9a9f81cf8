#pragma once

#include "framework/binding/BindableBehaviour.h"

namespace ostrel {

/// The settings box's model, which sits on the box and publishes itself. The switches live in the preferences.
class GameSettingViewModel final : public BindableBehaviour {
    OSTREL_OBJECT(GameSettingViewModel, Component)
public:
    bool SoundSwitch() const { return soundSwitch; }
    void SetSoundSwitch(bool value);
    /// That of the music.
    bool EffectSwitch() const { return effectSwitch; }
    void SetEffectSwitch(bool value);
    bool VibrationSwitch() const { return vibrationSwitch; }
    void SetVibrationSwitch(bool value);
    std::string LanguageName() const;
    /// With one language the settings only name it.
    bool CanChangeLanguage() const;

    void SwitchSoundCommand() { SetSoundSwitch(!soundSwitch); }
    void SwitchEffectCommand() { SetEffectSwitch(!effectSwitch); }
    void SwitchVibrationCommand() { SetVibrationSwitch(!vibrationSwitch); }
    void NextLanguage();
    void CloseCommand();
    /// The settings have no community to open in this build: the command does nothing.
    void JoinCommunityCommand() {}

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool soundSwitch = false;
    bool effectSwitch = false;
    bool vibrationSwitch = false;
};

} // namespace ostrel
