#pragma once

#include "client/presentation/audio/ButtonFeedback.h"

namespace ostrel {

/// Makes a button say that what it stands for is not there yet.
class ComingSoonButton : public ButtonFeedback {
    OSTREL_OBJECT(ComingSoonButton, ButtonFeedback)
public:
    void ComingSoon();

private:
    void OnClick() override { ComingSoon(); }
};

} // namespace ostrel
