#pragma once

#include "client/presentation/audio/AudioName.h"
#include "client/presentation/playables/IOstrelPlayable.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// A playable that plays one of the game's sounds.
class AudioPlayable : public Component, public IOstrelPlayable {
    OSTREL_OBJECT(AudioPlayable, Component)
public:
    void Play() override;

private:
    AudioName audioName = AudioName::GameBgm;
};

/// Played by the screen manager when the panel that it sits on opens.
class MessageBoxOpenAudioPlayable : public AudioPlayable {
    OSTREL_OBJECT(MessageBoxOpenAudioPlayable, AudioPlayable)
};

/// Played when the panel closes.
class MessageBoxCloseAudioPlayable : public AudioPlayable {
    OSTREL_OBJECT(MessageBoxCloseAudioPlayable, AudioPlayable)
};

} // namespace ostrel
