#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/world/TouristItemModel.h"
#include "framework/collections/ObservableList.h"

namespace ostrel {

class AnteroomTileMapItemModel;

/// The tourists' visits.
class TouristViewModel final : public PanelViewModel<TouristViewModel> {
    OSTREL_OBJECT(TouristViewModel, BindableObject)
public:
    using Tourists = ObservableList<Ref<TouristItemModel>>;

    /// Those who are in the zoo now.
    const Ref<Tourists>& TouristItemModels() const { return touristItemModels; }

    Ref<AnteroomTileMapItemModel> CurAnteroomTileMapItemModel() const { return nullptr; } // TODO(step J)

private:
    Ref<Tourists> touristItemModels = New<Tourists>();
};

} // namespace ostrel
