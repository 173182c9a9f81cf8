#pragma once

#include "framework/binding/Binder.h"

namespace ostrel {

class Collider;
class DisplayZoneBlockItemModel;

/// Lets an animal in an enclosure be tapped anywhere on its block. Its children are all colliders, one a cell.
class DisplayAnimalBaseColliderBinder : public Binder {
    OSTREL_OBJECT(DisplayAnimalBaseColliderBinder, Binder)
public:
    /// Null switches them all off.
    void SetCurDisplayZoneBlockItemModel(Ref<DisplayZoneBlockItemModel> block);

private:
    void CreateBinding() override { BindIfSet(zoneBlockPath, *this, "CurDisplayZoneBlockItemModel"); }
    List<Vector3> ColliderPlaces(const DisplayZoneBlockItemModel& block) const;

    std::string zoneBlockPath;
    /// Its object is copied.
    Weak<Collider> colliderTemplate;

    Weak<DisplayZoneBlockItemModel> curDisplayZoneBlockItemModel;
};

} // namespace ostrel
