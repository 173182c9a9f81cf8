#pragma once

#include "engine/io/Files.h"
#include "engine/scene/Component.h"

namespace ostrel {

struct SaveReport;
struct WriteReport;

/// Tells the player, in a toast, when the game cannot save the zoo or the settings, where and why, and again when it
/// can. A trouble that lasts is told again now and then, never at every failed pass.
class SaveNotice : public Component {
    OSTREL_OBJECT(SaveNotice, Component)
private:
    /// When a report was last shown.
    struct Shown {
        int64_t serial = 0;
        double at = 0;
    };

    void OnUpdate() override;
    /// Whether a report is to be shown now, and if so notes it.
    bool IsDue(Shown& shown, int64_t serial, bool troubled, double now) const;
    void Show(const SaveReport& report);
    void Show(const WriteReport& report, const Path& folder);
    void Toast(const std::string& text) const;

    /// Real seconds.
    float lifetime = 10;
    float repeatEvery = 60;
    float checkEvery = 0.5f;

    Shown saves;
    Shown settings;
    double nextLook = 0;
};

} // namespace ostrel
