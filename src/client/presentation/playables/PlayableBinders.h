#pragma once

#include "client/presentation/playables/IOstrelPlayable.h"
#include "client/presentation/playables/PlayableTrigger.h"
#include "framework/binding/Binder.h"

namespace ostrel {

/// Passes the actions of a model's `PlayableTrigger` to every playable on its object and below it.
class OstrelPlayableBinder : public Binder {
    OSTREL_OBJECT(OstrelPlayableBinder, Binder)
public:
    void SetTriggerValue(Ref<PlayableTrigger> value);

protected:
    virtual List<Ref<IOstrelPlayable>> Playables() const;

private:
    void CreateBinding() override { Bind(path, "TriggerValue"); }
    void OnDestroy() override;
    void OnAction(PlayableAction action);

    std::string path;
    Ref<PlayableTrigger> triggerValue;
};

/// The same for the first playable of each listed object.
class CustomOstrelPlayableBinder : public OstrelPlayableBinder {
    OSTREL_OBJECT(CustomOstrelPlayableBinder, OstrelPlayableBinder)
private:
    List<Ref<IOstrelPlayable>> Playables() const override;

    List<Weak<SceneObject>> ostrelPlayables;
};

/// Places its object between two others, by a bound share.
class TransformAlignBinder : public Binder {
    OSTREL_OBJECT(TransformAlignBinder, Binder)
public:
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

private:
    void CreateBinding() override { BindIfSet(path, *this, "FillAmount"); }

    std::string path;
    Weak<SceneObject> start;
    Weak<SceneObject> end;
    float fillAmount = 0.01f;
};

} // namespace ostrel
