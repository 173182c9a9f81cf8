#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace ostrel {

class Text;

/// Shows the frame rate in a text, coloured by how good it is.
class OstrelProfiler : public Component {
    OSTREL_OBJECT(OstrelProfiler, Component)
public:
    /// Since the text was last written.
    int Frames() const { return frames; }
    void SetFrames(int value) { frames = value; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    Color ColorOf(float fps) const;

    Weak<Text> frame;
    float updateInterval = 0.5f;
    Color badColor{1, 0, 0};
    Color poorColor{1, 1, 0};
    Color goodColor{0, 1, 0};
    float accum = 0;
    float timeleft = 0;
    int frames = 0;
};

} // namespace ostrel
