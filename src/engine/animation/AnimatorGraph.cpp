/*
 * Turns the texts of transition conditions into tests, evaluates them, and checks a graph once it
 * has been read. ReadFrom splits a text at "&&", and ParseTest reduces each piece to a number and
 * three answers, for a value below, equal to or above it. Holds therefore needs no operators, only
 * the answer that fits.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/core/Format.h"
#include "engine/core/Reflect.h"

namespace ostrel {

namespace {

AnimatorCondition::Test ParseTest(std::string_view text) {
    constexpr std::string_view signs = "<>=!";
    // The search starts at the second character, so that a leading "!" is taken as a negation and
    // not as a comparison.
    const size_t start = text.find_first_of(signs, 1);
    if (start == text.npos) {
        const bool negated = text.starts_with('!');
        // A bare name is compared with 0: "Open" holds below and above it but not at it, and
        // "!Open" turns all three answers round.
        return {std::string(Trim(text.substr(negated ? 1 : 0))), !negated, negated, !negated};
    }

    const size_t end = std::min(text.find_first_not_of(signs, start), text.size());
    const std::string_view sign = text.substr(start, end - start);
    const std::optional<float> operand = ParseFloat(text.substr(end));
    if (!operand || !List<std::string_view>{"==", "!=", "<", "<=", ">", ">="}.Contains(sign)) {
        throw DataError(Format("\"{0}\" is no comparison with a number", text));
    }
    // "Level >= 2" gives the sign ">=" and the operand 2, hence false below, true at and true
    // above 2.
    const bool differs = sign == "!=";
    return {.parameter = std::string(Trim(text.substr(0, start))),
            .ifLess = differs || sign.starts_with('<'),
            .ifEqual = !differs && sign.ends_with('='),
            .ifGreater = differs || sign.starts_with('>'),
            .operand = *operand};
}

} // namespace

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
    return tests.All([&](const Test& test) {
        const float value = parameters.Get(test.parameter);
        if (value == test.operand) {
            return test.ifEqual;
        }
        return value < test.operand ? test.ifLess : test.ifGreater;
    });
}

void AnimatorCondition::ReadFrom(const Json& json, ReadContext&) {
    text = json.AsText();
    tests.Clear();
    for (const std::string& piece : Split(text, "&&")) {
        if (!Trim(piece).empty()) {
            tests.Add(ParseTest(Trim(piece)));
        }
    }
}

void AnimatorCondition::WriteTo(DataWriter& writer) const {
    writer.Text(text);
}

OSTREL_REFLECT(AnimatorGraph) {
    OSTREL_FIELDS(states, transitions, defaults);
    type.AfterReading(&AnimatorGraph::Check);
}

// Animator starts in the first state and follows `next` and `to` without testing that they exist,
// so a graph that lacks them has to be refused here.
void AnimatorGraph::Check() const {
    if (states.IsEmpty()) {
        throw DataError("an animator needs a state");
    }
    const auto require = [&](const std::string& name, bool mayBeEmpty) {
        if (!states.Contains(name) && !(mayBeEmpty && name.empty())) {
            throw DataError(Format("there is no state \"{0}\"", name));
        }
    };
    for (const auto& [name, state] : states) {
        require(state.next, true);
    }
    for (const Transition& transition : transitions) {
        require(transition.from, true);
        require(transition.to, false);
    }
}

} // namespace ostrel
