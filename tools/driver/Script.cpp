/*
 * Turns a script into lines and a line into words that are consumed from the left. The typed
 * takers are built on Take, so a missing word becomes a `Failure` in one place, whatever kind of
 * word was wanted. RequireEnd turns leftovers into an error once a reader has taken all it knows.
 */
#include "Script.h"

#include "engine/core/Format.h"

#include <iomanip>
#include <iostream>
#include <sstream>

namespace ostrel::driver {

Words Words::Of(std::string_view line) {
    std::istringstream stream{std::string(line)};
    List<std::string> words;
    // Blanks are skipped before the peek, so an indented "#" also ends the line, while one inside
    // a word stays part of it: `tap "Big Shop" # x` gives two words.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.Add(word);
    }
    return Words(std::move(words));
}

std::string Words::Take() {
    if (words.IsEmpty()) {
        throw Failure("a word is missing");
    }
    return words.TakeFirst();
}

bool Words::TakeIf(std::string_view word) {
    const bool isNext = !words.IsEmpty() && words.First() == word;
    if (isNext) {
        words.TakeFirst();
    }
    return isNext;
}

void Words::Require(std::string_view word) {
    if (!TakeIf(word)) {
        throw Failure(Format("expected \"{0}\"", word));
    }
}

double Words::TakeNumber() {
    const std::string word = Take();
    const std::optional<double> number = ParseDouble(word);
    // An infinity or a NaN would pass later range checks such as the one for seconds, so neither
    // gets past here.
    if (!number || !std::isfinite(*number)) {
        throw Failure(Format("\"{0}\" is no number", word));
    }
    return *number;
}

int Words::TakeInt() {
    return Value(Take()).As<int>();
}

double Words::TakeSeconds() {
    const double seconds = TakeNumber();
    if (seconds < 0) {
        throw Failure("time does not run backwards");
    }
    return seconds;
}

std::string Words::TakeRest() {
    // Take throws on an empty list, so the rest holds at least one word.
    std::string rest = Take();
    while (!words.IsEmpty()) {
        (rest += ' ') += Take();
    }
    return rest;
}

void Words::RequireEnd() const {
    if (!words.IsEmpty()) {
        throw Failure(Format("\"{0}\" is one word too many", words.First()));
    }
}

Script Script::Read(const std::string& fileName) {
    if (fileName == "-") {
        return {"stdin", ".", Split(std::string(std::istreambuf_iterator<char>(std::cin), {}), "\n")};
    }
    const OptionalString text = ReadFile(fileName);
    if (!text) {
        throw Failure(Format("there is no script {0}", fileName));
    }
    return {fileName, Path(fileName).parent_path(), Split(*text, "\n")};
}

} // namespace ostrel::driver
