/*
 * Counts frames over an interval of real time and shows their average rate on a label.
 */
#include "engine/core/Application.h"
#include "engine/core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace ostrel {

/// Shows the frame rate, in every scene from then on. To use it, put "Debug/FPSDisplay" into one.
class FPSDisplay final : public Component {
    OSTREL_OBJECT(FPSDisplay, Component)
private:
    void OnCreate() override { Node().KeepAcrossScenes(); }
    void OnStart() override { m_LastUpdateShowTime = App().Time().Real(); }
    void OnUpdate() override;

    Weak<Text> label;
    float m_UpdateShowDeltaTime = 0.01f;
    double m_LastUpdateShowTime = 0;
    int m_FrameUpdate = 0;
    float m_FPS = 0;
};

OSTREL_REFLECT(FPSDisplay) {
    OSTREL_FIELDS(label, m_UpdateShowDeltaTime);
}

void FPSDisplay::OnUpdate() {
    ++m_FrameUpdate;
    const double now = App().Time().Real();
    const double elapsed = now - m_LastUpdateShowTime;
    // The first test prevents a division by zero when the clock has not moved, even if the
    // interval is set to 0. With an interval of 0.5, 30 frames in 0.5 seconds give 60.
    if (elapsed > 0 && elapsed >= m_UpdateShowDeltaTime) {
        m_FPS = static_cast<float>(std::exchange(m_FrameUpdate, 0) / elapsed);
        m_LastUpdateShowTime = now;
    }
    // Between two measurements this repeats the last rate, which is 0 until the first.
    label->SetText(Format("FPS: {0}", m_FPS));
}

} // namespace ostrel
