#pragma once

#include "client/panels/PanelViewModel.h"

namespace ostrel {

/// The buttons of the main screen, and the remove mode. It also lets the counters catch up when a reward lands on one.
class MainMenuViewModel final : public PanelViewModel<MainMenuViewModel> {
    OSTREL_OBJECT(MainMenuViewModel, BindableObject)
public:
    void Initialize() override;
    void Release() override;

    /// While it is on, time stands still and a tap on an item offers to remove it.
    bool RemoveMode() const { return removeMode; }
    void SetRemoveMode(bool value);
    bool HeartSystemUnlock() const;
    bool ShowGMTool() const { return false; }

    void HealthTreeCommand();
    void FeedCommand();
    void OrderCommand();
    void HandbookCommand();
    void HeartShopCommand();
    void DailyMissionCommand();
    void SettingCommand();
    void SwitchRemoveModeCommand() { SetRemoveMode(!removeMode); }
    void NewVisterCommand();
    void OpenExhibitionLevelUpCommand();
    void CloseExhibitionLevelUpCommand();

    // For developers. They go past the request queue.
    void GMAddEntityCommand();
    void GMAddEcologyValueCommand();

private:
    void RefreshView();
    void LeaveRemoveMode();

    bool removeMode = false;
};

} // namespace ostrel
