#pragma once

#include "engine/core/List.h"
#include "engine/io/Asset.h"

namespace ostrel {

/// Which folders' sprites belong in a sprite table. It is for tools; the game does not read it.
class SpriteTableConfig : public Asset {
    OSTREL_OBJECT(SpriteTableConfig, Asset)
public:
    struct Item {
        std::string folderPath;
        bool recursive = false;
        List<std::string> spritePathList;
        OSTREL_STRUCT(folderPath, recursive, spritePathList)
    };

    List<Item> itemList;
};

} // namespace ostrel
