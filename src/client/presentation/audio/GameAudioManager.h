#pragma once

#include "client/presentation/audio/AudioName.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

class SoundSource;

/// Plays the game's sounds and music by name, and holds the player's two switches. Each sound is a child object with
/// a `SoundSource`; a name that has none does nothing.
class GameAudioManager : public Component, public SceneSingleton<GameAudioManager> {
    OSTREL_OBJECT(GameAudioManager, Component)
public:
    // Keys of the preferences. The switches hold 1 for on.
    static constexpr std::string_view GameBGMAudioKey = "Game.CurrentBGM.Audio";
    static constexpr std::string_view SoundSwitchKey = "SoundSwitch";
    static constexpr std::string_view MusicSwitchKey = "EffectSwitch";
    static constexpr std::string_view SettingConfigKey = "SettingConfig";

    /// `PlaySingleAudio` on the scene's manager; nothing in a scene that has none.
    static void Play(const SoundName& name);

    /// From the start, also when it is playing.
    void PlaySingleAudio(const SoundName& name);
    /// Unless it is playing; the global pause does not hold it.
    void PlayAudioIgnorePause(const SoundName& name);
    void InterruptPlaySingleAudio(const SoundName& name);
    void PlayeInterruptSingleAudio(AudioName name) { InterruptPlaySingleAudio(name); }
    /// Unless it is playing.
    void PlayRandomPitchAudio(const SoundName& name);
    void RandomPitchPlayAudio(AudioName name) { PlayRandomPitchAudio(name); }
    void StopSingleAudio(const SoundName& name);

    /// Plays a free copy of the sound, so that several can be heard at once.
    void PlayMultipleAudio(const SoundName& name, const Object* owner);
    void PlayMultipleAudio(const SoundName& name, const Object* owner, bool ignorePause);
    void StopMultipleAudio(const SoundName& name, const Object* owner);

    void SetAudioPosition(const SoundName& name, Vector3 position);
    void SetAudioVolume(const SoundName& name, float volume);
    void FadeAudio(float duration, AudioName from, AudioName to);
    /// Dips a sound to `minVolume` and brings it back.
    void FadeOutInAudio(float inDuration, float outDuration, float waitTime, float minVolume, AudioName name);

    /// Goes on to the next track of the music list.
    void ChangeBGMAudio();
    /// Makes any sound the music. Nothing while another such change runs.
    void FadeBgm(float duration, const SoundName& name);
    void FadeOutBgm(Action onDone = {});
    /// Has the next scene's manager take the music up where it is now.
    void StoreBgmState();
    void ResumeAudioPlay();

    bool IsSoundMute() const { return isSoundMute; }
    /// The sound effects.
    void SetSoundSwitch(bool on);
    /// The music.
    void SetEffectSwitch(bool on);
    void MuteAllAudio();
    /// Both switches as the preferences have them.
    void ResumeAllAudio();
    /// Applies the stored switches once the player has used the settings; answers whether the music is muted.
    bool UpdateSetting();

private:
    struct MultipleAudioUnit {
        Weak<SoundSource> audio;
        Weak<const Object> owner;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { UpdateSetting(); }
    void OnDisable() override { SetInstance(nullptr); }

    /// The sound's own source, or null.
    Ref<SoundSource> SourceOf(const SoundName& name) const;
    MultipleAudioUnit* FreeUnit(List<MultipleAudioUnit>& units);
    int StoredBgmIndex() const;
    void StartMusic();

    int maxAudioCount = 10;
    /// What a further copy of a sound is made from.
    Weak<SceneObject> baseAudioTemplate;
    /// The volume of music that is not faded.
    float maxSfxVolume = 1;
    List<Weak<SoundSource>> loopBgmArray;
    bool enableMultipleAudio = false;

    Weak<SoundSource> loopBgm;
    Weak<SoundSource> pendingBgm;
    bool isSoundMute = false;
    /// The first unit of each sound is its own source.
    Dictionary<std::string, List<MultipleAudioUnit>> mutipleAudioDictionary;
};

} // namespace ostrel
