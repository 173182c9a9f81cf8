#pragma once

#include "engine/scene/Component.h"

namespace ostrel {

struct SaveReport;

/// Tells the player, in a toast, when the game cannot save, where and why, and again when it can. A trouble that
/// lasts is told again now and then, never at every failed pass.
class SaveNotice : public Component {
    OSTREL_OBJECT(SaveNotice, Component)
private:
    void OnUpdate() override;
    void Show(const SaveReport& report);

    /// Real seconds.
    float lifetime = 10;
    float repeatEvery = 60;
    float checkEvery = 0.5f;

    int64_t shownSerial = 0;
    double shownAt = 0;
    double nextLook = 0;
};

} // namespace ostrel
