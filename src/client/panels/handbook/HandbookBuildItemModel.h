#pragma once

#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"

namespace ostrel {

class RedPointViewModel;

/// The handbook's building on the map: it counts the rewards that wait in the handbook, and opens it while some do.
class HandbookBuildItemModel final : public BindableObject {
    OSTREL_OBJECT(HandbookBuildItemModel, BindableObject)
public:
    HandbookBuildItemModel();

    void Release();

    int NewRewardCount() const { return newRewardCount; }
    const Ref<ICommand> ClickCommand;

private:
    void OnBadgesChanged(Object& sender, PropertyName name);
    void RefreshCount();
    void Click();

    Weak<RedPointViewModel> redPointViewModel;
    int newRewardCount = 0;
};

} // namespace ostrel
