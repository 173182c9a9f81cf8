/*
 * Registers a list element with the tutorial manager once its bound id has matched the target and
 * it is active. A binding made at start feeds ids to `SetItemID`, and registration happens there
 * or in `OnEnable`. Disabling withdraws the item but keeps the match. The indexed variant
 * registers only from its own `OnEnable`, after an optional wait, if the element stands at the
 * wanted place.
 */
#include "client/tutorial/ChildMaskTutorialItem.h"

#include "client/tutorial/TutorialManager.h"
#include "engine/core/Reflect.h"
#include "framework/binding/BindingUtility.h"

namespace ostrel {

OSTREL_REFLECT(ChildMaskTutorialItem) {
    OSTREL_FIELDS(path, targetItemID, useVariantTarget);
    OSTREL_WRITE_ONLY(ItemID);
}

OSTREL_REFLECT(ChildIndexMaskTutorialItem) {
    OSTREL_FIELDS(childIndex, delayRegisterFrame);
}

void ChildMaskTutorialItem::OnStart() {
    binding = New<Binding>(path, this, "ItemID");
    BindingUtility::AddBinding({binding}, Node(), dataContext);
}

void ChildMaskTutorialItem::OnDestroy() {
    if (binding) {
        BindingUtility::RemoveBinding({binding}, dataContext);
    }
}

void ChildMaskTutorialItem::SetItemID(const std::string& value) {
    if (conditionOK) {
        return;
    }
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const std::string& target = useVariantTarget && tutorial ? tutorial->cachedItemID : targetItemID;
    if (value == target) {
        conditionOK = true;
        if (Node().IsActiveInHierarchy()) {
            TryRegister();
        }
    }
}

void ChildMaskTutorialItem::TryRegister() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Both a match and an enabling lead here, so `registered` keeps the item from being registered
    // twice.
    if (registered || !conditionOK || !tutorial) {
        return;
    }
    tutorial->RegisterTutorialItem(*this);
    registered = true;
}

void ChildMaskTutorialItem::OnEnable() {
    TryRegister();
}

void ChildMaskTutorialItem::OnDisable() {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (tutorial && registered) {
        tutorial->UnregisterTutorialItem(*this);
        registered = false;
    }
}

void ChildIndexMaskTutorialItem::OnEnable() {
    if (delayRegisterFrame == 0) {
        TryRegisterAtIndex();
    } else if (delayRegisterFrame > 0) {
        delayedRegistration.Stop();
        delayedRegistration = StartRoutine(RegisterLater());
    }
}

void ChildIndexMaskTutorialItem::OnDisable() {
    ChildMaskTutorialItem::OnDisable();
    // A wait still pending would otherwise register an element that is already disabled.
    delayedRegistration.Stop();
}

void ChildIndexMaskTutorialItem::TryRegisterAtIndex() {
    // The place is read at the moment of the try; a mismatch is not tried again until the next
    // enabling.
    if (Node().SiblingIndex() == childIndex) {
        TryRegister();
    }
}

Routine ChildIndexMaskTutorialItem::RegisterLater() {
    co_await Frames(delayRegisterFrame);
    TryRegisterAtIndex();
}

} // namespace ostrel
