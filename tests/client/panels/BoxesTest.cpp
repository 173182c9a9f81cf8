#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/presentation/screens/ScreenManagerEx.h"
#include "client/world/BagManager.h"
#include "client/world/items/BoxTileMapItemModel.h"
#include "engine/core/Dictionary.h"
#include "support/GameTest.h"

namespace ostrel {
namespace {

using Boxes = GameTest;

bool IsBox(std::string_view path) {
    const std::string name = ToLower(path.substr(path.rfind('/') + 1));
    return path.find('/') == path.rfind('/') && name.find("messagebox") != std::string::npos;
}

// A wrong path in a box that no lesson or play reaches would show only when a player opens it. Each box is opened
// in the game, against the models that it finds there, with the least that its caller gives it.
TEST_F(Boxes, EveryBoxOpensInTheGameWithoutAnError) {
    ASSERT_TRUE(LaunchGame());
    const auto& chests = BagManager::Instance().BoxTileMapItemModels()->Items();
    ASSERT_FALSE(chests.IsEmpty()) << "a zoo without a chest on its map";
    const Ref<BoxTileMapItemModel> chest = chests.First();
    const Dictionary<std::string, MessageBoxArgs> given = {
        {"TreasureBoxMessageBox", {.context = chest}},
        {"RemoveEntityMessageBox", {.iconName = chest->IconName()}},
        {"FindCropMessageBox", {.onlyYesButton = true}},
    };
    MessageBoxManager& boxes = *MessageBoxManager::Instance();
    const List<std::string> paths = Resources::Instance().ListFiles("Menu").Where(IsBox);
    ASSERT_GT(paths.Count(), 20);
    for (const std::string& path : paths) {
        const std::string name = path.substr(path.rfind('/') + 1);
        SCOPED_TRACE(name);
        const MessageBoxArgs* args = given.Find(name);
        boxes.Open(name, args ? *args : MessageBoxArgs{});
        const auto shown = [&] {
            const Ref<SceneObject> panel = ScreenManagerEx::Instance()->GetPanel(name);
            return panel && ScreenManagerEx::Instance()->IsPanelOpened(*panel);
        };
        EXPECT_TRUE(RunUntil(shown, 2));
        RunFor(0.6);
        EXPECT_THAT(TakeErrors(), ElementsAre());
        boxes.CloseCurrentMessagebox(false, MessageBoxResult::Cancel);
        RunFor(0.6);
        EXPECT_FALSE(MessageBoxManager::IsAnyOpen());
        EXPECT_THAT(TakeErrors(), ElementsAre());
    }
}

} // namespace
} // namespace ostrel
