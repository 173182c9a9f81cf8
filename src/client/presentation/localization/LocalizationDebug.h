#pragma once

#include "client/presentation/diagnostics/DebugWindow.h"

namespace ostrel {

class Text;

/// A developer's window with the current language and a button for each.
/// To use it, put "Menu/LocalizationDebug" on a canvas.
class LocalizationDebug : public DebugWindow {
    OSTREL_OBJECT(LocalizationDebug, DebugWindow)
public:
    LocalizationDebug() : DebugWindow({500, 100}) {}

private:
    void OnStart() override;
    void ShowLanguage();

    Weak<Text> languageLabel;
    /// Inactive, and copied beside itself for each language.
    Weak<SceneObject> buttonTemplate;
};

} // namespace ostrel
