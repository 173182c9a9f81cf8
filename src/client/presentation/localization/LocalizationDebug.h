#pragma once

#include "engine/core/Rect.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Widget.h"

namespace ostrel {

class Text;

/// A developer's window that can be dragged, with the current language and a button for each.
/// To use it, put "Menu/LocalizationDebug" on a canvas.
class LocalizationDebug : public Widget, public IDragHandler {
    OSTREL_OBJECT(LocalizationDebug, Widget)
public:
    void OnDrag(PointerEvent& event) override;

private:
    void OnStart() override;
    void Place() const;
    void ShowLanguage();

    int windowID = 0;
    /// From the parent's top left corner, with y down.
    Rect windowRect = Rect::FromSize({10, 10}, {500, 100});
    Weak<Text> languageLabel;
    /// Inactive, and copied beside itself for each language.
    Weak<SceneObject> buttonTemplate;
};

} // namespace ostrel
