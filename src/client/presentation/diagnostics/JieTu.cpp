#include "engine/core/Reflect.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Component.h"

namespace ostrel {

/// Saves a numbered screenshot into the data folder whenever D is pressed. The numbers begin at 0 in each run.
class JieTu final : public Component {
    OSTREL_OBJECT(JieTu, Component)
private:
    void OnUpdate() override {
        const auto isD = [](const Keystroke& stroke) { return EqualsIgnoringCase(stroke.text, "d"); };
        if (Input::Instance().Keystrokes().Any(isD)) {
            Graphics::Instance().Screenshot().SavePng(App().DataFolder() / Format("JieTu{0}.png", a++));
        }
    }

    int a = 0;
};

OSTREL_REFLECT(JieTu) {}

} // namespace ostrel
