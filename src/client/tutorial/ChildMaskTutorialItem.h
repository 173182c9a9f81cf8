#pragma once

#include "client/tutorial/MaskTutorialItem.h"
#include "framework/binding/Binding.h"

namespace ostrel {

class IDataContext;

/// The mask on one element of a list: the element whose bound item id is the target registers, once it has shown it.
class ChildMaskTutorialItem : public MaskTutorialItem {
    OSTREL_OBJECT(ChildMaskTutorialItem, MaskTutorialItem)
public:
    /// Once an element has matched it stays a match.
    virtual void SetItemID(const std::string& value);

    /// In the element's data context.
    std::string path;
    std::string targetItemID;
    /// Compare with the engine's `cachedItemID` instead.
    bool useVariantTarget = false;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TryRegister();

    Ref<Binding> binding;
    Weak<IDataContext> dataContext;
    bool conditionOK = false;
    bool registered = false;
};

/// The same for an element that counts only at one place of its list.
class ChildIndexMaskTutorialItem final : public ChildMaskTutorialItem {
    OSTREL_OBJECT(ChildIndexMaskTutorialItem, ChildMaskTutorialItem)
public:
    void SetItemID(const std::string& value) override { conditionOK = value == targetItemID; }

    int childIndex = 0;
    /// Frames to wait for the element's binding before trying; negative never tries.
    int delayRegisterFrame = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void TryRegisterAtIndex();
    Routine RegisterLater();

    RoutineHandle delayedRegistration;
};

} // namespace ostrel
