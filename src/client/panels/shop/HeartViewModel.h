#pragma once

#include "client/panels/PanelViewModel.h"
#include "client/presentation/boxes/MessageBoxArgs.h"
#include "server/rules/RulesHooks.h"

namespace ostrel {

/// The hearts and the countdown to the next one, which it asks the server for once a second.
class HeartViewModel final : public PanelViewModel<HeartViewModel>, public IHeartPanel {
    OSTREL_OBJECT(HeartViewModel, BindableObject)
public:
    void Initialize() override;

    std::string StaminaDesc() const;
    bool HeartIsUpCapacity() const;
    bool HeartFull() const;
    /// Empty until the server has first answered.
    const std::string& HeartTimeDesc() const { return heartTimeDesc; }

    /// Only while hearts are missing.
    void EnterHeartShop();
    void BuyCommand() { EnterHeartShop(); }
    void QuickEnterHeartShop(MessageBoxArgs::ResultCallback callback);
    /// The box for running out of hearts closes through the shop instead.
    void ExitMsgBox() {}

private:
    void OnHeartRefillStopped() override { NotifyPropertyChanged("HeartFull"); }
    void OnSecond();
    void OnCountdown(bool refilling, TimeSpan remaining);
    void OnPlayerChanged(Object& sender, PropertyName name);

    std::string heartTimeDesc;
};

} // namespace ostrel
