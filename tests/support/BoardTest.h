#pragma once

#include "client/tilemap/GridInformationSimplify.h"
#include "client/tilemap/OstrelTileMapEntity.h"
#include "client/tilemap/TileMapEntityControllerEx.h"
#include "client/tilemap/TileMapGridRoot.h"
#include "client/world/BagManager.h"
#include "client/world/items/TileMapItemModel.h"
#include "server/link/ClientService.h"
#include "server/link/Messages.h"
#include "support/Board.h"
#include "support/GameTest.h"
#include "support/MapAudit.h"

#include <regex>

namespace ostrel {

/// The whole game, with items of the test's choosing on the first meadow. That is 7 by 7, with fog to its left and
/// above and below it, a path to its right and the aviary beyond that.
class BoardTest : public GameTest {
protected:
    /// The cell in column `x` of row `y` of the board.
    static Vec2PosInt At(int x, int y) { return Vec2PosInt(23, -4) + Vec2PosInt(x, y); }

    /// A letter a cell, the first row being y 0.
    void Play(const List<std::string>& rows) {
        ProvideMap([&](ZooMapItemData& map) {
            map.ZooInitEntitys.Clear();
            map.ZooTouristInitHumans.Clear();
            for (int y = 0; y < rows.Count(); ++y) {
                for (int x = 0; x < std::ssize(rows[y]); ++x) {
                    Place(map, rows[y][x], At(x, y));
                }
            }
        });
        if (!keepersWander) {
            constexpr std::string_view table = "Data/Common/TileMapItems_Human";
            const std::regex rate(R"("WanderRate":[0-9.]+)");
            Resources::Instance().Provide(
                table, regex_replace(*Resources::Instance().ReadText(table), rate, R"("WanderRate":0)"));
        }
        ASSERT_TRUE(LaunchGame());
        RunFor(1.5);
    }

    /// Has the server make a new item on the cell.
    void Put(const std::string& itemID, Vec2PosInt cell) {
        const auto request = New<RequestEntityMessage>();
        request->IDs = {itemID};
        request->EmptyPos = {cell};
        ClientService::Instance().ServerService()->SetTileMapEntity(request);
        RunFrames(2);
    }

    static TileMapGridRoot& Map() { return *TileMapGridRoot::Instance(); }
    static Ref<TileMapItemModel> ItemAt(int x, int y) { return BagManager::Instance().GetTileMapItemModel(At(x, y)); }
    static OstrelTileMapEntityData& DataAt(int x, int y) { return *ItemAt(x, y)->EntityData(); }
    static Vector2 PointOf(int x, int y) { return Map().mapCamera->WorldToScreen(Map().EntityCellCenter(At(x, y))); }

    /// Presses, moves and comes to rest without letting go.
    void Carry(Vector2 from, Vector2 to) {
        constexpr int steps = 8;
        Press(from);
        for (int step = 1; step <= steps; ++step) {
            MoveTo(Lerp(from, to, static_cast<float>(step) / steps));
        }
        RunFor(0.25);
    }
    void DragAndSettle(Vector2 from, Vector2 to) {
        Carry(from, to);
        Release();
        RunFor(1.5);
    }

    /// The server, the models, the cell layers and the figures agree, and nothing is in the hand.
    static void ExpectSettled() { EXPECT_THAT(MapAudit::Run(), ElementsAre()); }

    bool keepersWander = false;

private:
    static void Place(ZooMapItemData& map, char letter, Vec2PosInt cell) {
        const Dictionary<char, std::string> items = {{'p', "ZX_YingWu_L1"},        {'q', "ZX_YingWu_L2"},
                                                     {'T', "ZX_YingWu_L8"},        {'w', "TY_WanNengWuJian_L4"},
                                                     {'v', "TY_WanNengWuJian_L1"}, {'B', "CJ_GuanMuCong_L1_02"},
                                                     {'H', "CJ_BaoYuShi_L1_A"},    {'K', "SYY_Peter"},
                                                     {'s', "ZX_YingWu_L5_Yanghu"}, {'c', "SC_XiangJiao_L4_A1"}};
        if (letter != '.') {
            map.ZooInitEntitys.Add({cell, items.At(letter)});
        }
    }
};

inline void PrintTo(const Vec2PosInt& cell, std::ostream* stream) {
    *stream << cell.ToString();
}

} // namespace ostrel
