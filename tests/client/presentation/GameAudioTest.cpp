/*
 * Listens to the mixed output of the game's audio and checks the music and sound switches, the
 * change of music for a visit, the limit on copies and the click of a button. Each test calls
 * Start first, because it opens the loopback that Loudness reads and finds the manager that Switch
 * and Source work on. Source relies on the manager's node having a child named after each enum
 * value.
 */
#include "client/presentation/audio/GameAudioManager.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundSource.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Vibrator.h"
#include "support/InterfaceTest.h"

namespace ostrel {

namespace {

// A peak between the two limits counts as neither, so a faint remainder of sound fails a check for
// silence as well as one for sound.
constexpr float audible = 0.02f;
constexpr float silent = 0.0001f;

class GameAudioTest : public InterfaceTest {
protected:
    void Start() {
        Mixer::Instance().OpenLoopback();
        Spawn(R"({"extends": "Game/Audio"})");
        audio = GameAudioManager::Instance();
        RunFrames(2);
    }

    /// The peak of the mix, once a change of volume has taken hold.
    static float Loudness() {
        Mixer::Instance().ReadMix(0.05f);
        float peak = 0;
        for (const float sample : Mixer::Instance().ReadMix(1)) {
            peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    /// As the settings do.
    void Switch(bool sound, bool music) {
        // The stored values are what a restarted game finds, while the calls on the manager change
        // what is playing now. Both are needed for the two rounds of the test below.
        Preferences::Instance().SetInt("SettingConfig", 1);
        Preferences::Instance().SetInt("SoundSwitch", sound);
        // Despite its name, the effect switch governs the music; single sounds follow the sound
        // switch.
        Preferences::Instance().SetInt("EffectSwitch", music);
        audio->SetSoundSwitch(sound);
        audio->SetEffectSwitch(music);
    }

    SoundSource& Source(AudioName name) { return *audio->Node().FindChild(EnumName(name))->Find<SoundSource>(); }

    Weak<GameAudioManager> audio;
};

TEST_F(GameAudioTest, EachSwitchSilencesItsOwnSoundsAlsoAfterARestart) {
    Preferences::Instance().SetInt(GameAudioManager::GameBGMAudioKey, 7);
    Start();
    EXPECT_GT(Loudness(), audible);

    for (const auto& [sound, music] : {std::pair(true, false), {false, true}, {false, false}}) {
        Switch(sound, music);
        // The second round never calls Switch again, so the manager must take both states from the
        // preferences.
        for (const bool restarted : {false, true}) {
            SCOPED_TRACE(Format("sound {0}, music {1}, restarted {2}", sound, music, restarted));
            if (restarted) {
                Restart();
                Start();
            }
            EXPECT_TRUE(music ? Loudness() > audible : Loudness() < silent);
            // Silences the music so that the next reading hears LevelUp alone. This must not reach
            // the stored switch, as the round after the restart expects the music back where it
            // was on.
            audio->SetEffectSwitch(false);
            audio->PlaySingleAudio(AudioName::LevelUp);
            EXPECT_TRUE(sound ? Loudness() > audible : Loudness() < silent);
        }
    }
}

TEST_F(GameAudioTest, TheMusicReturnsFromAVisitAsItsSwitchNowSays) {
    Start();
    Switch(true, false);
    audio->FadeOutBgm({audio, [this] { audio->FadeBgm(0, AudioName::Visit); }});
    RunFor(2.1);
    // With its switch off, the visit music still plays, only without volume. That lets it become
    // audible later without being started again.
    EXPECT_TRUE(Source(AudioName::Visit).IsPlaying() && !Source(AudioName::GameBgm).IsPlaying());
    EXPECT_LT(Loudness(), silent);

    Switch(false, true);
    // The sound switch is now off, so what is heard after this can only be the music.
    audio->StopSingleAudio(AudioName::Visit);
    audio->ChangeBGMAudio();
    EXPECT_GT(Loudness(), audible);
}

TEST_F(GameAudioTest, CopiesOfASoundAreLimitedAndStoppedByTheirOwner) {
    Start();
    const auto playing = [&] {
        const auto copies = Source(AudioName::GetGold).Node().FindAllInChildren<SoundSource>();
        return copies.Where([](const Ref<SoundSource>& copy) { return copy->IsPlaying(); }).Count();
    };
    audio->PlayMultipleAudio(AudioName::GetGold, nullptr);
    for (int i = 0; i < 12; ++i) {
        audio->PlayMultipleAudio("GetGold", audio.Get());
    }
    // The copy without an owner counts towards the limit of 10, so 9 of the 12 requests that
    // follow get through. Stopping by owner ends those 9 and leaves the one.
    EXPECT_EQ(playing(), 10);
    audio->StopMultipleAudio(AudioName::GetGold, audio.Get());
    EXPECT_EQ(playing(), 1);
}

TEST_F(GameAudioTest, EveryNameHasASoundAndTheKitsButtonsClick) {
    Start();
    // Walks the enum itself, so a name added without a sound fails here.
    for (const AudioName name : EnumValues<AudioName>()) {
        EXPECT_TRUE(Source(name).GetSound());
    }
    List<int64_t> pulse;
    Vibrator::Instance().Started.Add([&](const List<int64_t>& pattern, int) { pulse = pattern; });
    Tap(ScreenPointOf(Show(R"({"extends": "Kit/OrangeButton"})")));
    EXPECT_TRUE(Source(AudioName::ButtonOnClick).IsPlaying());
    EXPECT_THAT(pulse, ElementsAre(0, 20));
}

} // namespace

} // namespace ostrel
