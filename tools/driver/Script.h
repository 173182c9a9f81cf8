#pragma once

#include "engine/core/List.h"
#include "engine/io/Files.h"

namespace ostrel::driver {

/// A command did not do what the script wanted.
class Failure : public Exception {
public:
    using Exception::Exception;
};

/// The words of a line, taken from the left. What is missing or malformed throws `Failure`.
class Words {
public:
    explicit Words(List<std::string> words) : words(std::move(words)) {}
    /// Splits at blanks. Double quotes keep a word together, and a word that opens with "#" begins a comment.
    static Words Of(std::string_view line);

    bool IsEmpty() const { return words.IsEmpty(); }
    /// Empty at the end.
    std::string_view Next() const { return words.IsEmpty() ? std::string_view() : words.First(); }

    std::string Take();
    /// Takes the next word only if it is this one.
    bool TakeIf(std::string_view word);
    void Require(std::string_view word);
    double TakeNumber();
    int TakeInt();
    /// A number that is not negative.
    double TakeSeconds();
    /// All that is left, joined by single blanks.
    std::string TakeRest();
    void RequireEnd() const;

private:
    List<std::string> words;
};

/// The lines of a file of commands.
struct Script {
    /// "-" is standard input.
    static Script Read(const std::string& fileName);

    std::string name;
    /// What the paths in its own options are relative to.
    Path folder;
    List<std::string> lines;
};

} // namespace ostrel::driver
