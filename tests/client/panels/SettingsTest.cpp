#include "client/panels/menu/GameSettingViewModel.h"
#include "client/presentation/audio/GameAudioManager.h"
#include "engine/io/Preferences.h"
#include "support/InterfaceTest.h"

namespace ostrel {
namespace {

using Settings = InterfaceTest;

// The box may be opened where no sound is played, as in a scene that only shows the menus.
TEST_F(Settings, AFirstStartTurnsEverythingOnAndStoresItAlsoWithoutSound) {
    const Weak<SceneObject> box = Spawn(R"({"VibrationManager": {}, "GameSettingViewModel": {}})");
    const Ref<GameSettingViewModel> settings = box->Find<GameSettingViewModel>();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->SoundSwitch());
    EXPECT_TRUE(settings->EffectSwitch());
    EXPECT_TRUE(settings->VibrationSwitch());

    settings->SwitchSoundCommand();
    const Preferences& preferences = Preferences::Instance();
    EXPECT_EQ(preferences.GetInt(GameAudioManager::SoundSwitchKey), 0);
    EXPECT_EQ(preferences.GetInt(GameAudioManager::MusicSwitchKey), 1);
    EXPECT_EQ(preferences.GetInt(GameAudioManager::SettingConfigKey), 1);
}

} // namespace
} // namespace ostrel
