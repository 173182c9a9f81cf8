/*
 * Keeps three on/off settings and the language choice in step with the preferences and the
 * managers that act on them. On creation the stored values go through the same setters that the
 * buttons use, and only then does the object offer itself as a binding source. Changes are saved
 * at once, so closing the box has nothing to write. The language is handed to the localization,
 * and nothing about it is stored here.
 */
#include "client/panels/menu/GameSettingViewModel.h"

#include "client/presentation/audio/GameAudioManager.h"
#include "client/presentation/audio/VibrationManager.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/localization/LanguageController.h"
#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"
#include "framework/binding/BindingManager.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

namespace {

constexpr std::string_view vibrationKey = "VibrationSwitch";

// Writes the switch as 1 or 0 together with the marker that settings exist. The first call
// therefore ends the first-time state for all switches, not just for its own key.
void Store(std::string_view key, bool on) {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(key, on);
    preferences.SetInt(GameAudioManager::SettingConfigKey, 1);
    preferences.Save();
}

} // namespace

OSTREL_REFLECT(GameSettingViewModel) {
    OSTREL_READ_WRITE(SoundSwitch, EffectSwitch, VibrationSwitch);
    OSTREL_READ_ONLY(LanguageName, CanChangeLanguage);
    OSTREL_COMMANDS(SwitchSoundCommand, SwitchEffectCommand, SwitchVibrationCommand, NextLanguage, CloseCommand,
                    JoinCommunityCommand);
}

void GameSettingViewModel::OnCreate() {
    const Preferences& preferences = Preferences::Instance();
    // Must be read before the setters run: storing the first switch sets the marker to 1, and a
    // later check would take the switches still unsaved for stored ones. On a first run all three
    // start on.
    const bool isFirstTime = preferences.GetInt(GameAudioManager::SettingConfigKey) == 0;
    SetSoundSwitch(isFirstTime || preferences.GetInt(GameAudioManager::SoundSwitchKey) != 0);
    SetEffectSwitch(isFirstTime || preferences.GetInt(GameAudioManager::MusicSwitchKey) != 0);
    SetVibrationSwitch(isFirstTime || preferences.GetInt(vibrationKey) != 0);
    BindUtility::AddSource(this, "GameSettingViewModel");
}

void GameSettingViewModel::OnDestroy() {
    BindUtility::RemoveSource(this);
}

void GameSettingViewModel::SetSoundSwitch(bool value) {
    if (SetProperty(soundSwitch, value, "SoundSwitch")) {
        if (const Ref<GameAudioManager> audio = GameAudioManager::Instance()) {
            audio->SetSoundSwitch(value);
        }
        Store(GameAudioManager::SoundSwitchKey, value);
    }
}

void GameSettingViewModel::SetEffectSwitch(bool value) {
    SetProperty(effectSwitch, value, "EffectSwitch");
    if (const Ref<GameAudioManager> audio = GameAudioManager::Instance()) {
        audio->SetEffectSwitch(value);
    }
    Store(GameAudioManager::MusicSwitchKey, value);
}

void GameSettingViewModel::SetVibrationSwitch(bool value) {
    // The result is not tested, so the manager is told even when the value equals the field. A
    // stored off matches the initial false and still has to reach it.
    SetProperty(vibrationSwitch, value, "VibrationSwitch");
    VibrationManager::Instance()->enabledVibration = value;
    Store(vibrationKey, value);
}

std::string GameSettingViewModel::LanguageName() const {
    return Localized(TranslationID::Language_Name);
}

bool GameSettingViewModel::CanChangeLanguage() const {
    const Ref<LanguageController> languages = LanguageController::Instance();
    return languages && languages->HasChoice();
}

// Relies on the language controller existing, which CanChangeLanguage checks for the view. The
// name is looked up at each read and has no field, so its change must be announced by hand.
void GameSettingViewModel::NextLanguage() {
    Localization::Instance().SetLanguage(LanguageController::Instance()->GetNextLanguage(1));
    NotifyPropertyChanged("LanguageName");
}

void GameSettingViewModel::CloseCommand() {
    MessageBoxManager::Instance()->CloseCurrentMessagebox(true, MessageBoxResult::Cancel);
}

} // namespace ostrel
