#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/presentation/boxes/MessageBoxArgs.h"

namespace ostrel {

class RecipeItemModel;

/// The box that a short larder opens while the first order is being taught: the dish, what it lacks, and the way to
/// the crop that grows it.
class FindCropViewModel final : public PanelViewModel<FindCropViewModel> {
    OSTREL_OBJECT(FindCropViewModel, BindableObject)
public:
    void Release() override;

    /// The dish that could not be started, the last time the box opened.
    Ref<RecipeItemModel> CurRecipeItemModel() const { return curRecipeItemModel; }
    /// `result` hears how the box was left.
    void Open(const Ref<RecipeItemModel>& recipe, MessageBoxArgs::ResultCallback result);

private:
    void SetCurRecipeItemModel(const Ref<RecipeItemModel>& value);
    void OnClosed(MessageBoxResult result);

    Weak<RecipeItemModel> curRecipeItemModel;
    MessageBoxArgs::ResultCallback resultCallback;
};

} // namespace ostrel
