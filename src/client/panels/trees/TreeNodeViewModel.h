#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/panels/trees/TreeNodeItemModel.h"
#include "client/panels/trees/TreeNodeMissionItemModel.h"
#include "framework/collections/ObservableList.h"

namespace ostrel {

/// A panel of the tree's boughs and marks that the health tree's box has taken over. It is kept for views that may
/// still name it, holds nothing and is not registered.
class TreeNodeViewModel final : public PanelViewModel<TreeNodeViewModel> {
    OSTREL_OBJECT(TreeNodeViewModel, BindableObject)
public:
    void LoadData() {}

private:
    Ref<ObservableList<Ref<TreeNodeItemModel>>> treeNodes = New<ObservableList<Ref<TreeNodeItemModel>>>();
    Ref<ObservableList<Ref<TreeNodeMissionItemModel>>> treeMissionItems =
        New<ObservableList<Ref<TreeNodeMissionItemModel>>>();
};

} // namespace ostrel
