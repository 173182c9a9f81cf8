#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

class Button;

/// Base of what answers the clicks of a button: the one given, or else the one on its own object.
class ButtonFeedback : public Component {
    OSTREL_OBJECT(ButtonFeedback, Component)
public:
    void DoInitRelateButton();

protected:
    virtual void OnClick() = 0;

    Weak<Button> relateButton;

private:
    void OnStart() override;
};

/// Gives a button its sound.
class AudioPlayer : public ButtonFeedback {
    OSTREL_OBJECT(AudioPlayer, ButtonFeedback)
private:
    void OnClick() override;

    std::string audioName = "ButtonOnClick";
};

/// Gives a button a short pulse.
class VibrationButton : public ButtonFeedback {
    OSTREL_OBJECT(VibrationButton, ButtonFeedback)
public:
    void PlayVibration();

private:
    void OnClick() override { PlayVibration(); }
};

} // namespace ostrel
