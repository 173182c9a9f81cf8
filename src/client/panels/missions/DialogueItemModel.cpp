/*
 * Turns one row of dialogue into the four places on the stage and the text below them. The
 * constructor fills the places in a fixed order, and AddPlace decides for each whether it speaks
 * and whether it is the current one.
 */
#include "client/panels/missions/DialogueItemModel.h"

#include "client/presentation/localization/Localization.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(DialogueCharacterItemModel) {
    OSTREL_READ_ONLY(IconName, Name, ShowIcon, Speaking);
}

std::string DialogueCharacterItemModel::Name() const {
    return speaker ? Localized(speaker->Name) : "";
}

OSTREL_REFLECT(DialogueItemModel) {
    OSTREL_READ_ONLY(CharacterItemModels, CurrentModel, DialogueContent, DialogueType, ContinueCommand);
}

DialogueItemModel::DialogueItemModel(Row<DialoguePartData> data) : nestData(std::move(data)) {
    // The order of these calls is the order of CharacterItemModels, so a view may go by position.
    AddPlace(DialogueType::Left2, nestData->Left2ID);
    AddPlace(DialogueType::Left1, nestData->Left1ID);
    AddPlace(DialogueType::Right2, nestData->Right2ID);
    AddPlace(DialogueType::Right1, nestData->Right1ID);
}

// The type is written with its namespace because the method DialogueType hides the enum inside the
// class.
void DialogueItemModel::AddPlace(ostrel::DialogueType place, const std::string& speakerID) {
    // An empty place still gets a model, just without a speaker, so the later ones keep their
    // positions.
    const Row<SpeakerData> speaker = speakerID.empty() ? nullptr : GameDataSet::Instance().GetSpeakerData(speakerID);
    const bool alone = DialogueType() == place;
    const auto character = New<DialogueCharacterItemModel>(speaker, alone || DialogueType() == DialogueType::All);
    characterItemModels->Add(character);
    if (alone) {
        currentModel = character;
    }
}

std::string DialogueItemModel::DialogueContent() const {
    return Localized(nestData->Content);
}

} // namespace ostrel
