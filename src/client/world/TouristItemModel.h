#pragma once

#include "framework/binding/BindableObject.h"
#include "gamedata/rows/StoryRows.h"

namespace ostrel {

class NavHuman;

/// A tourist who is walking through the zoo: a row and its figure.
class TouristItemModel : public BindableObject {
    OSTREL_OBJECT(TouristItemModel, BindableObject)
public:
    TouristItemModel(std::string_view itemID, Weak<NavHuman> navHuman);

    const Row<NormalTouristData>& NestNormalTouristData() const { return nestNormalTouristData; }
    const std::string& ItemID() const { return nestNormalTouristData->ItemID; }

    /// Sets the figure off. The model leaves the tourist panel's list when that is destroyed.
    void InitNavHuman();

private:
    void NavHuman_OnDestroyEvent();

    Row<NormalTouristData> nestNormalTouristData;
    Weak<NavHuman> navHuman;
};

/// A pen friend on a visit.
class StoryTouristItemModel final : public TouristItemModel {
    OSTREL_OBJECT(StoryTouristItemModel, TouristItemModel)
public:
    StoryTouristItemModel(std::string_view itemID, Weak<NavHuman> navHuman);

    const Row<StoryTouristData>& NestStoryTouristData() const { return nestStoryTouristData; }

private:
    Row<StoryTouristData> nestStoryTouristData;
};

} // namespace ostrel
