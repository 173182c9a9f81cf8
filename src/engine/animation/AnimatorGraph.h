#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Dictionary.h"

namespace ostrel {

/// The values that the transitions of an animator test. One that was never set reads 0.
using AnimatorParameters = Dictionary<std::string, float>;

/// Tests of parameters joined by "&&", as in "Open && !Locked && Level >= 2". With no tests it holds.
class AnimatorCondition {
public:
    struct Test {
        std::string parameter;
        bool ifLess = true;
        bool ifEqual = false;
        bool ifGreater = true;
        float operand = 0;
    };

    const List<Test>& Tests() const { return tests; }
    bool Holds(const AnimatorParameters& parameters) const;

    void ReadFrom(const Json& json, ReadContext& context);
    void WriteTo(DataWriter& writer) const;

private:
    std::string text;
    List<Test> tests;
};

/// The states of an animator and the ways between them. The first state is the entry. See docs/animation.md.
class AnimatorGraph final : public Asset {
    OSTREL_OBJECT(AnimatorGraph, Asset)
public:
    struct State {
        float Length() const { return clip ? clip->Length() : 0; }

        Ref<Clip> clip;
        std::string tag;
        float speed = 1;
        /// The state that follows when the clip has played through.
        std::string next;
        OSTREL_STRUCT(clip, tag, speed, next)
    };

    struct Transition {
        /// Empty for any state but `to`; one that waits for a trigger also restarts `to`.
        std::string from;
        std::string to;
        AnimatorCondition when;
        /// Waits until the clip has played through. One with no condition always does.
        bool atEnd = false;
        /// Seconds over which the new pose takes over.
        float fade = 0;
        OSTREL_STRUCT(from, to, when, atEnd, fade)
    };

    /// Throws `DataError` when there is no state, or one that is named does not exist.
    void Check() const;

    Dictionary<std::string, State> states;
    List<Transition> transitions;
    /// What parameters start as, where that is not 0 or false.
    Dictionary<std::string, Json> defaults;
};

} // namespace ostrel
