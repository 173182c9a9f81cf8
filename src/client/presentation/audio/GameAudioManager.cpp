/*
 * Maps each child object's name to a list of sound sources and plays, stops, fades and mutes them
 * by that name. Further sources are copied on demand when a sound has to overlap itself. Creation
 * fills the map and applies the switches, and the music starts in a later call, once the child
 * sources are enabled. The current music is also held apart from the map, because it obeys the
 * music switch while the other sounds obey the sound switch. Its name and position can be handed
 * on to the next scene through a record that the application keeps.
 */
#include "client/presentation/audio/GameAudioManager.h"

#include "client/presentation/audio/AudioFades.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Reflect.h"
#include "engine/io/Preferences.h"

namespace ostrel {

namespace {

constexpr float bgmFadeInTime = 2;
constexpr float lowestRandomPitch = 0.5f;
/// Music of this name plays on under an advertisement.
constexpr std::string_view unpausedBgmName = "InGame_BGM";

/// Outlives the scene.
struct StoredMusic {
    // Unset until music is first stored, so the first scene's music matches nothing and starts
    // plainly.
    OptionalString previousBgm;
    float bgmPlayTime = 0;
};

bool IsSwitchedOn(std::string_view key) {
    return Preferences::Instance().GetInt(key, 1) != 0;
}

bool HasUsedSettings() {
    return Preferences::Instance().GetInt(GameAudioManager::SettingConfigKey) != 0;
}

} // namespace

OSTREL_REFLECT(GameAudioManager) {
    OSTREL_FIELDS(maxAudioCount, baseAudioTemplate, maxSfxVolume, loopBgmArray, enableMultipleAudio);
    OSTREL_READ_ONLY(IsSoundMute);
}

void GameAudioManager::OnCreate() {
    Preferences& preferences = Preferences::Instance();
    for (const std::string_view key : {SoundSwitchKey, MusicSwitchKey}) {
        if (!preferences.HasKey(key)) {
            preferences.SetInt(key, 1);
        }
    }
    preferences.Save();

    // The music is chosen before the switches are applied below: one of them skips the current
    // music by its name, the other acts on it alone.
    if (!loopBgmArray.IsEmpty()) {
        loopBgm = loopBgmArray[StoredBgmIndex()];
    }
    for (const Ref<SceneObject>& child : Node().Children()) {
        if (const Ref<SoundSource> source = child->Find<SoundSource>()) {
            // Keeps a source from sounding just because it was enabled; StartMusic and the play
            // methods decide that.
            source->SetPlayOnEnable(false);
            mutipleAudioDictionary.TryAdd(child->Name(), {{source, nullptr}});
        }
    }
    SetInstance(this);
    SetSoundSwitch(IsSwitchedOn(SoundSwitchKey));
    SetEffectSwitch(IsSwitchedOn(MusicSwitchKey));
}

void GameAudioManager::OnEnable() {
    // The sources below are enabled after this.
    CallAfter(0, &GameAudioManager::StartMusic);
    UpdateSetting();
}

// Runs a moment after enabling, so it checks again that the component still runs and that nothing
// has started the music. Music stored at 42 seconds is set to 42 and faded in, while a track of
// another name starts with a plain Play.
void GameAudioManager::StartMusic() {
    if (!IsRunning() || !loopBgm || !loopBgm->GetSound() || loopBgm->IsPlaying()) {
        return;
    }
    const StoredMusic& stored = App().Get<StoredMusic>();
    if (stored.previousBgm == loopBgm->GetSound()->Name()) {
        loopBgm->SetTime(stored.bgmPlayTime);
        StartRoutine(AudioFades::XIn(bgmFadeInTime, loopBgm, maxSfxVolume));
    } else {
        loopBgm->Play();
    }
}

Ref<SoundSource> GameAudioManager::SourceOf(const SoundName& name) const {
    const List<MultipleAudioUnit>* units = mutipleAudioDictionary.Find(name.text);
    // First is valid here, since a list is created with one unit and units are only ever added.
    return units ? units->First().audio : nullptr;
}

void GameAudioManager::Play(const SoundName& name) {
    if (const Ref<GameAudioManager> manager = Instance()) {
        manager->PlaySingleAudio(name);
    }
}

void GameAudioManager::PlaySingleAudio(const SoundName& name) {
    if (const Ref<SoundSource> source = SourceOf(name); source && !isSoundMute) {
        source->Play();
    }
}

void GameAudioManager::PlayAudioIgnorePause(const SoundName& name) {
    if (const Ref<SoundSource> source = SourceOf(name); source && !isSoundMute && !source->IsPlaying()) {
        // The flag stays on the source after this play, and FreeUnit passes it on to new copies.
        source->SetIgnoresPause(true);
        source->Play();
    }
}

void GameAudioManager::InterruptPlaySingleAudio(const SoundName& name) {
    if (const Ref<SoundSource> source = SourceOf(name)) {
        source->Stop();
        source->Play();
    }
}

void GameAudioManager::PlayRandomPitchAudio(const SoundName& name) {
    if (const Ref<SoundSource> source = SourceOf(name); source && !source->IsPlaying()) {
        // Drawn anew for each play, from half to normal pitch, so at most an octave deeper. It
        // stays on the source until it is set again.
        source->SetPitch(App().Rng().Range(lowestRandomPitch, 1.0f));
        source->Play();
    }
}

void GameAudioManager::StopSingleAudio(const SoundName& name) {
    if (const Ref<SoundSource> source = SourceOf(name)) {
        source->Stop();
    }
}

// Searches from the newest copy back, so the sound's own source is the last to be reused. When all
// are playing, a copy is added unless the limit is reached. The limit counts the original: with 10
// there are at most nine copies, and an eleventh sound at the same time gets null.
GameAudioManager::MultipleAudioUnit* GameAudioManager::FreeUnit(List<MultipleAudioUnit>& units) {
    for (int i = units.Count() - 1; i >= 0; --i) {
        if (!units[i].audio->IsPlaying()) {
            return &units[i];
        }
    }
    if (units.Count() >= maxAudioCount) {
        return nullptr;
    }
    const Ref<SoundSource> first = units.First().audio;
    const Ref<SceneObject> copy = baseAudioTemplate->Instantiate(&first->Node());
    copy->SetName(first->Node().Name());
    const Ref<SoundSource> source = copy->FindOrAdd<SoundSource>();
    // The copy takes these values as they are now. A later SetAudioVolume reaches the original
    // only.
    source->SetSound(first->GetSound());
    source->SetVolume(first->Volume());
    source->SetIgnoresPause(first->IgnoresPause());
    units.Add({source, nullptr});
    // Points into the list, so the caller uses it at once and must not keep it.
    return &units.Last();
}

void GameAudioManager::PlayMultipleAudio(const SoundName& name, const Object* owner) {
    List<MultipleAudioUnit>* units = mutipleAudioDictionary.Find(name.text);
    // FreeUnit is not called while sounds are muted, so no copy is made for a sound that would not
    // be played.
    if (MultipleAudioUnit* unit = units && !isSoundMute ? FreeUnit(*units) : nullptr) {
        unit->owner = owner;
        // The unit may be the original, which can still have a random pitch from an earlier play.
        unit->audio->SetPitch(1);
        unit->audio->Play();
    }
}

void GameAudioManager::PlayMultipleAudio(const SoundName& name, const Object* owner, bool ignorePause) {
    // Includes the original, from which FreeUnit takes the flag if it has to add a copy.
    for (const MultipleAudioUnit& unit : mutipleAudioDictionary.Get(name.text)) {
        unit.audio->SetIgnoresPause(ignorePause);
    }
    PlayMultipleAudio(name, owner);
}

void GameAudioManager::StopMultipleAudio(const SoundName& name, const Object* owner) {
    for (const MultipleAudioUnit& unit : mutipleAudioDictionary.Get(name.text)) {
        // A unit remembers the owner of its latest play through PlayMultipleAudio, so once another
        // owner has reused it, the earlier one no longer stops it.
        if (unit.owner == owner) {
            unit.audio->Stop();
        }
    }
}

void GameAudioManager::SetAudioPosition(const SoundName& name, Vector3 position) {
    if (const Ref<SoundSource> source = SourceOf(name)) {
        source->Node().SetPosition(position);
    }
}

void GameAudioManager::SetAudioVolume(const SoundName& name, float volume) {
    if (const Ref<SoundSource> source = SourceOf(name)) {
        source->SetVolume(volume);
    }
}

void GameAudioManager::FadeAudio(float duration, AudioName from, AudioName to) {
    if (!isSoundMute && SourceOf(from) && SourceOf(to)) {
        StartRoutine(AudioFades::XFade(duration, SourceOf(from), SourceOf(to), maxSfxVolume));
    }
}

void GameAudioManager::FadeOutInAudio(float inDuration, float outDuration, float waitTime, float minVolume,
                                      AudioName name) {
    if (const Ref<SoundSource> source = SourceOf(name)) {
        StartRoutine(AudioFades::XFadeOutIn(inDuration, outDuration, waitTime, minVolume, source, maxSfxVolume));
    }
}

int GameAudioManager::StoredBgmIndex() const {
    const int index = Preferences::Instance().GetInt(GameBGMAudioKey);
    // An index outside the list, such as 3 with three tracks, falls back to the first track.
    return loopBgmArray.HasIndex(index) ? index : 0;
}

void GameAudioManager::ChangeBGMAudio() {
    if (loopBgmArray.IsEmpty()) {
        return;
    }
    if (loopBgm) {
        loopBgm->Pause();
    }
    // Counted from the stored index, not from the music now playing, which FadeBgm may have taken
    // from outside the list. With three tracks, 2 gives (2 + 1) % 3 = 0, and a single track
    // follows itself.
    const int index = (StoredBgmIndex() + 1) % loopBgmArray.Count();
    loopBgm = loopBgmArray[index];
    // Muting belongs to each source, so the new track needs the music switch applied before it
    // plays.
    SetEffectSwitch(IsSwitchedOn(MusicSwitchKey));
    loopBgm->Play();
    Preferences::Instance().SetInt(GameBGMAudioKey, index);
}

void GameAudioManager::FadeBgm(float duration, const SoundName& name) {
    const Ref<SoundSource> next = SourceOf(name);
    if (!next || next == loopBgm || pendingBgm) {
        return;
    }
    // Serves as target and lock: it stays set until the end of the fade moves it into loopBgm, and
    // other requests are turned away until then.
    pendingBgm = next;
    // Until now this source followed the sound switch; as music it has to follow the other one.
    next->SetMute(!IsSwitchedOn(MusicSwitchKey));
    const Action takeOver(this, [this] { loopBgm = std::exchange(pendingBgm, nullptr); });
    if (loopBgm) {
        StartRoutine(AudioFades::XFade(duration, loopBgm, next, maxSfxVolume, takeOver));
    } else {
        // With nothing to fade from, the new music is current at once. The callback then assigns
        // the same source again and clears the pending mark.
        loopBgm = next;
        StartRoutine(AudioFades::XIn(duration, next, maxSfxVolume, takeOver));
    }
}

void GameAudioManager::FadeOutBgm(Action onDone) {
    if (loopBgm) {
        StartRoutine(AudioFades::XOut(bgmFadeInTime, loopBgm, maxSfxVolume, std::move(onDone)));
    } else {
        // Without music there is no fade to wait for, so the callback runs before this returns.
        onDone();
    }
}

void GameAudioManager::StoreBgmState() {
    if (loopBgm && loopBgm->GetSound()) {
        // Keeps the name of the sound, not of its object, because StartMusic compares that name.
        App().Get<StoredMusic>() = {loopBgm->GetSound()->Name(), loopBgm->Time()};
    }
}

void GameAudioManager::ResumeAudioPlay() {
    // The call is needed for its effect too: it applies the stored switches before deciding
    // whether to resume.
    if (!UpdateSetting() && loopBgm) {
        loopBgm->Resume();
    }
}

// The flag holds back new plays, and muting the sources silences those already running, copies
// included. The current music is left out by its object's name.
void GameAudioManager::SetSoundSwitch(bool on) {
    isSoundMute = !on;
    for (const auto& [name, units] : mutipleAudioDictionary) {
        if (loopBgm && name != loopBgm->Node().Name()) {
            for (const MultipleAudioUnit& unit : units) {
                unit.audio->SetMute(!on);
            }
        }
    }
}

void GameAudioManager::SetEffectSwitch(bool on) {
    if (loopBgm) {
        loopBgm->SetMute(!on);
    }
}

void GameAudioManager::MuteAllAudio() {
    SetSoundSwitch(false);
    SetEffectSwitch(false);
}

void GameAudioManager::ResumeAllAudio() {
    // Until the player has used the settings, both switches count as on, whatever their keys hold.
    SetSoundSwitch(IsSwitchedOn(SoundSwitchKey) || !HasUsedSettings());
    SetEffectSwitch(IsSwitchedOn(MusicSwitchKey) || !HasUsedSettings());
}

bool GameAudioManager::UpdateSetting() {
    if (HasUsedSettings()) {
        isSoundMute = !IsSwitchedOn(SoundSwitchKey);
        SetEffectSwitch(IsSwitchedOn(MusicSwitchKey));
        if (loopBgm && loopBgm->Node().Name() == unpausedBgmName) {
            loopBgm->SetIgnoresPause(true);
        }
    }
    // Also answered when no stored switch was applied above. Without music the answer is false.
    return loopBgm && loopBgm->Mute();
}

} // namespace ostrel
