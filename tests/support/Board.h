#pragma once

#include "engine/io/Resources.h"
#include "framework/utility/JsonExtension.h"
#include "gamedata/rows/MapLayoutRows.h"

namespace ostrel {

/// Puts another new game's map in the place of the shipped one. It must come before the tables are loaded.
inline void ProvideMap(const std::function<void(ZooMapItemData&)>& change) {
    constexpr std::string_view path = "Data/Common/EditorZooMapItemData";
    const Json table = Resources::Instance().ReadJson(path);
    const auto map = JsonExtension::FromTree<Ref<ZooMapItemData>>(table.Find("MapItems")->AsArray().First());
    change(*map);
    Resources::Instance().Provide(path, R"({"MapItems": [)" + JsonExtension::ToJson(map) + "]}");
}

} // namespace ostrel
