#pragma once

#include "engine/core/Strings.h"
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

/// Makes the new player one who has been through every stage of the tutorial. It must come before the game starts.
inline void ProvidePlayerPastTutorial() {
    constexpr std::string_view path = "Data/Local/NewUserData";
    const std::string player = *Resources::Instance().ReadText(path);
    Resources::Instance().Provide(path, ReplaceAll(player, R"("state": {)", R"("state": {"TutorialFlag": 8388607, )"));
}

} // namespace ostrel
