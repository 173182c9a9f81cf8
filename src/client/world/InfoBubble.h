#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace ostrel {

class DataContext;

/// The one info bubble that all models of a class share. It shows `view`, bound to whichever of them has `ShowInfo`
/// on. Binding afresh at each showing also brings the values that are not announced up to date.
class InfoBubble final : public Component {
    OSTREL_OBJECT(InfoBubble, Component)
public:
    /// For a model whose `ShowInfo` has changed.
    static void Announce(Object& model, bool shown);
    /// Whether any bubble shows a model.
    static bool AnyOpen();
    /// The name at the top of each open bubble, which the player reads first.
    static List<Ref<SceneObject>> OpenTitles();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAnnounced(Object& model, bool shown);
    void SetOpen(bool value);

    /// The name of the exact class.
    std::string modelClass;
    /// On an object that starts inactive.
    Weak<DataContext> view;
    bool open = false;
};

} // namespace ostrel
