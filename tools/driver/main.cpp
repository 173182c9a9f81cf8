/*
 * Plays one script against the game. Drive checks the command line and reads the script, so that
 * mistakes there end with the usage and status 2; Run then plays the lines, and what it throws is
 * reported with the script's name and line.
 */
#include "Commands.h"

#include <iostream>

namespace ostrel::driver {
namespace {

constexpr int usageStatus = 2;

/// The number of the line that it had reached is in `lineNumber` when this throws; 0 once the lines are through.
void Run(const Script& script, Words commandLine, int& lineNumber) {
    Options options;
    std::optional<Game> game;
    for (const std::string& line : script.lines) {
        ++lineNumber;
        Words words = Words::Of(line);
        // Until there is a game, each line is offered to the options first. One that they use up
        // is done with; the first with words left over is a command and starts the game.
        if (!game) {
            options.Take(words, script.folder);
        }
        if (words.IsEmpty()) {
            continue;
        }
        if (!game) {
            options.Take(commandLine, ".");
            game.emplace(options);
        }
        RunCommand(*game, words, lineNumber);
    }

    lineNumber = 0;
    if (!game) {
        throw Failure("it holds no command");
    }
    game->Quit();
    game->errors.RequireAllCame();
}

int Drive(const Words& commandLine) {
    Script script;
    try {
        Words words = commandLine;
        // Takes the options into an object that is thrown away, only to leave the file name; Run
        // takes them again for real.
        Options().Take(words, ".");
        const std::string fileName = words.Take();
        words.RequireEnd();
        script = Script::Read(fileName);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\nUsage: " << Options::Usage << "\nCommands:\n" << DescribeCommands();
        return usageStatus;
    }

    int lineNumber = 0;
    try {
        Run(script, commandLine, lineNumber);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        const std::string place =
            lineNumber > 0 ? Format("{0}: {1}", lineNumber, Trim(script.lines[lineNumber - 1])) : " at its end";
        std::cerr << script.name << ':' << place << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace ostrel::driver

int main(int count, char** arguments) {
    using namespace ostrel;
    return driver::Drive(driver::Words(List<std::string>(arguments + 1, arguments + count)));
}
