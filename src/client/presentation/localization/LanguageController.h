#pragma once

#include "client/presentation/localization/Language.h"
#include "engine/scene/SceneSingleton.h"

namespace ostrel {

/// The languages that the player can choose from.
class LanguageController : public Component, public SceneSingleton<LanguageController> {
    OSTREL_OBJECT(LanguageController, Component)
public:
    /// The one that many places after the current language, or before it, going round.
    Language GetNextLanguage(int step) const;
    /// Whether there is another language to change to.
    bool HasChoice() const { return languages.Count() > 1; }

private:
    void OnCreate() override;
    void OnDisable() override { SetInstance(nullptr); }

    List<Language> languages{Language::ENU};
};

} // namespace ostrel
