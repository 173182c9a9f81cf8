/*
 * Declares the mailbox panel's state with the properties and commands that views bind to. The mail
 * and friend models reach the panel through Instance, test it for null, and call its public
 * refresh and notify methods when something of theirs changes. Getters without a stored member
 * compute their answer, so a change in them has to be announced by name.
 */
#pragma once

#include "client/panels/PanelViewModel.h"
#include "engine/scene/Routine.h"
#include "framework/binders/lists/ICollectionView.h"
#include "framework/collections/ObservableCollection.h"
#include "framework/collections/ObservableList.h"

namespace ostrel {

class MailFriendItemModel;
class SceneObject;
class SystemMailItemModel;

OSTREL_ENUM(MailPage, System, Friend);

/// The mailbox: the game's own mail with its parcels, and the pen friends' letters. Every change is a request to
/// the server, whose push the models hear.
class MailViewModel final : public PanelViewModel<MailViewModel> {
    OSTREL_OBJECT(MailViewModel, BindableObject)
public:
    using SystemMail = Ref<SystemMailItemModel>;
    using Friend = Ref<MailFriendItemModel>;

    /// Newest first; ties are equal.
    static int CompareSendTime(const Value& first, const Value& second);

    void Initialize() override;
    void Release() override;

    MailPage CurMailPage() const { return curMailPage; }
    void SetCurMailPage(MailPage value);
    const Ref<ObservableList<SystemMail>>& SystemMailItemModels() const;
    const Ref<ObservableList<Friend>>& MailFriendItemModels() const;
    Ref<ICollectionView> SystemMailItemModelsCollectionView() const { return systemView; }
    void SetSystemMailItemModelsCollectionView(Ref<ICollectionView> value);
    Ref<ICollectionView> MailFriendItemModelsCollectionView() const { return friendView; }
    void SetMailFriendItemModelsCollectionView(Ref<ICollectionView> value);
    const SystemMail& SelectSystemMailItemModel() const { return selectSystemMailItemModel; }
    void SetSelectSystemMailItemModel(const SystemMail& value);
    const Friend& SelectMailFriendItemModel() const { return selectMailFriendItemModel; }
    void SetSelectMailFriendItemModel(const Friend& value);
    bool SelectAnyMailFriendItemModel() const { return selectMailFriendItemModel != nullptr; }
    bool HasSystemMail() const;
    bool HasNewSystemMail() const;
    bool HasNewFriendMail() const;
    // The refresh methods and list handlers raise this along with either of its parts, since its
    // name has to be announced separately.
    bool HasNewMail() const { return HasNewSystemMail() || HasNewFriendMail(); }
    std::string NewMailDesc() const;
    bool ShowReceiveAllButton() const;
    bool ShowDeleteAllButton() const;
    bool ShowNoMailHint() const;
    bool ShowReturn() const;
    Ref<SceneObject> RootTransform() const;

    void OpenCommand();
    void NewMailCommand();
    void GotoMailCommand();
    void CloseCommand();
    void CloseFriendMailCommand();
    void SystemMailPageCommand();
    void FriendMailPageCommand();
    /// The letters' page, open at the first letter not yet read.
    void ReadNewLetterCommand();
    void DeleteAllCommand();
    void ReceiveAllCommand() { ReceiveAll(); }

    // Calls the setter and then raises the property once more, so views hear of it even if the
    // same mail is chosen again.
    void SetSelectSystemMail(const SystemMail& mail);
    void ReceiveAll();
    // HasNewSystemMail compares with the clock, so the answer can turn true with no change in the
    // list; this lets a caller have it read again.
    void CheckMailStatus() { NotifyPropertyChanged("HasNewMail"); }
    void RefreshMailFriendItemModelsCollectionView();
    /// After a mail was read or unwrapped.
    void RefreshSystemMailState();

private:
    using Change = NotifyCollectionChangedEventArgs;

    Routine OpenNextFrame();
    // Const because it only asks the mail to select itself, which comes back to the panel through
    // Instance.
    void SelectLastMail() const;
    bool AnyUnclaimedOrNew() const;
    void OnSystemMailsChanged(Object& sender, const Change& change);
    void OnFriendsChanged(Object& sender, const Change& change);

    MailPage curMailPage = MailPage::System;
    // The panel keeps neither view alive, so each use first takes a strong reference and checks
    // it.
    Weak<ICollectionView> systemView;
    Weak<ICollectionView> friendView;
    // Strong references: a selected mail or friend lives on after leaving its list, until the
    // selection changes.
    SystemMail selectSystemMailItemModel;
    Friend selectMailFriendItemModel;
};

} // namespace ostrel
