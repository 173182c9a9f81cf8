#pragma once

#include "client/world/LevelEffect.h"

namespace ostrel {

/// The marker of one turn of work that an item has in it.
class EntityLifeItemModel final : public LevelEffect {
    OSTREL_OBJECT(EntityLifeItemModel, LevelEffect)
public:
    std::string Icon() const override;
};

} // namespace ostrel
