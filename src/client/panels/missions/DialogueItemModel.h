#pragma once

#include "framework/binding/BindableObject.h"
#include "framework/binding/RelayCommand.h"
#include "framework/collections/ObservableList.h"
#include "gamedata/GameDataSet.h"

namespace ostrel {

/// One of the four places on a dialogue's stage, which may be empty.
class DialogueCharacterItemModel final : public BindableObject {
    OSTREL_OBJECT(DialogueCharacterItemModel, BindableObject)
public:
    DialogueCharacterItemModel(Row<SpeakerData> speaker, bool speaking)
        : speaker(std::move(speaker)), speaking(speaking) {}

    std::string IconName() const { return speaker ? speaker->IconName : ""; }
    std::string Name() const;
    bool ShowIcon() const { return speaker != nullptr; }
    /// Alone, or with everybody else.
    bool Speaking() const { return speaking; }

private:
    Row<SpeakerData> speaker;
    bool speaking;
};

/// One line of a dialogue.
class DialogueItemModel final : public BindableObject {
    OSTREL_OBJECT(DialogueItemModel, BindableObject)
public:
    using Characters = ObservableList<Ref<DialogueCharacterItemModel>>;

    explicit DialogueItemModel(Row<DialoguePartData> data);

    /// Left2, Left1, Right2, Right1.
    const Ref<Characters>& CharacterItemModels() const { return characterItemModels; }
    /// Null for the narrator and for a chorus.
    const Ref<DialogueCharacterItemModel>& CurrentModel() const { return currentModel; }
    std::string DialogueContent() const;
    ostrel::DialogueType DialogueType() const { return nestData->Type; }

    Ref<ICommand> ContinueCommand;

private:
    void AddPlace(ostrel::DialogueType place, const std::string& speakerID);

    Row<DialoguePartData> nestData;
    Ref<Characters> characterItemModels = New<Characters>();
    Ref<DialogueCharacterItemModel> currentModel;
};

} // namespace ostrel
