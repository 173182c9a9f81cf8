#pragma once

#include "engine/io/Resources.h"
#include "engine/scene/SceneObject.h"
#include "server/state/save/DatabaseService.h"
#include "support/EngineTest.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace ostrel {

/// The real cipher and database on the test's own folder.
class SaveFixture : public EngineTest {
protected:
    static constexpr int newPlayerGold = 50;

    /// Sets the running application up as the start scene does.
    static DatabaseService& Open() {
        Resources& resources = Resources::Instance();
        resources.Provide("Data/Local/NewUserData",
                          R"({"player": {"Gold": 50}, "inventory": {}, "version": {"saveVersion": "1.0.5"}})");
        resources.Load<SceneObject>("Services/Server")->Instantiate();
        return DatabaseService::Instance();
    }

    DatabaseService& Reopen() {
        Restart();
        return Open();
    }

    /// The worker writes on its own thread; this waits for its report, not for a time. False when it never came.
    static bool WaitForReport(const DatabaseService& database, SaveReport::Kind kind) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (database.Report().kind != kind && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return database.Report().kind == kind;
    }

    std::string Contents(const Path& name) const { return ReadFile(dataFolder / name).value_or(""); }
    void Put(const Path& name, std::string_view contents) const {
        std::ofstream(dataFolder / name, std::ios::binary) << contents;
    }
};

} // namespace ostrel
