#pragma once

#include "engine/net/BitBuffer.h"
#include "server/state/StateMessage.h"

namespace ostrel {

/// The server's document of the player's progress: missions, mail, fog, enclosures, recipes and the handbook.
/// The rules work on its dictionaries directly, and the next push finds what they did.
class State final : public MarkableObject {
    OSTREL_OBJECT(State, MarkableObject)
public:
    /// These two are saved but never pushed; the client asks for them.
    int TutorialState() const { return tutorialState; }
    void SetTutorialState(int value) { tutorialState = value; }
    /// One bit for each stage that is done.
    uint64_t TutorialFlag() const { return tutorialFlag; }
    void SetTutorialFlag(uint64_t value) { tutorialFlag = value; }

    OSTREL_STATE_TABLES(OSTREL_DOCUMENT_TABLE)

    /// How far the food line of rewards has come, measured by the fog that has been cleared.
    int GetFoodWorldLineLv() const;

    /// The changes since the last call. They are not written again, so the buffer must reach the mirror.
    BitBuffer GetMessageBuffer();

private:
    int tutorialState = 0;
    uint64_t tutorialFlag = 0;
    const Ref<StateMessageEx> message = New<StateMessageEx>();
};

} // namespace ostrel
