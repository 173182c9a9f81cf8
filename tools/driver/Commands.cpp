/*
 * Carries out one line of a driver script against the running game. The first word picks an entry
 * from a table, and the entry's function takes its arguments from the remaining words, then acts
 * through the simulated hand, advances the game or checks what it shows. A check that does not
 * hold is thrown as a `Failure`. The words are one shared cursor, so each function must take them
 * in the order in which they are written.
 */
#include "Commands.h"

#include "Hand.h"
#include "MapChecks.h"
#include "MapSight.h"
#include "Play.h"
#include "Query.h"
#include "Sight.h"
#include "engine/input/PointerDispatcher.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selectable.h"

#include <iostream>

namespace ostrel::driver {

namespace {

constexpr double usualTimeLimit = 30;

// Call it once the command's own words are taken, since an optional `within S` comes last. The
// complaint is made only after the time has run out, so it describes the state at the end, as in:
// after 30 s the scene is "Menu".
void RunUntil(Game& game, Words& words, const std::function<bool()>& holds,
              const std::function<std::string()>& complaint) {
    const double limit = words.TakeIf("within") ? words.TakeSeconds() : usualTimeLimit;
    if (!game.RunUntil(holds, limit)) {
        throw Failure(Format("after {0} s {1}", limit, complaint()));
    }
}

void Ready(Game& game, Words& words) {
    const auto isUp = [] { return Scene::Instance().Name() == "Game"; };
    RunUntil(game, words, isUp, [] { return Format("the scene is \"{0}\"", Scene::Instance().Name()); });
    game.RunFrames(2); // It was loaded at the end of a frame, and has yet to start and be laid out.
}

void TapOn(Game& game, Words& words) {
    // The view moves before the point is taken, because a cell's point on the screen depends on
    // where the view stands.
    BringCellsIntoView(words);
    Tap(game, TakePoint(words));
}

void DragBetween(Game& game, Words& words) {
    BringCellsIntoView(words);
    // Both points are taken after the view has moved and before the drag begins, so they belong to
    // the same view.
    const Vector2 from = TakePoint(words);
    words.Require("to");
    Drag(game, from, TakePoint(words));
}

// Leaves the button down when it returns. Later `move` and `release` commands finish the gesture,
// so a script can look at the game in the middle of a drag.
void Press(Game& game, Words& words) {
    BringCellsIntoView(words);
    MoveTo(game, TakePoint(words));
    SetButton(game, true);
}

void Type(Game& game, Words& words) {
    Input::Instance().FeedText(words.TakeRest());
    game.RunFrames();
}

// Prints one line for each text and each listener that can be reached; line breaks inside a text
// are escaped to keep it so. A listener without a `Selectable` counts as usable, but while the
// dispatcher is off, all are marked disabled.
void Tree(Game&, Words&) {
    for (const auto& [object, text] : VisibleTexts()) {
        std::cout << Format("text {0} \"{1}\"\n", PathOf(*object), ReplaceAll(text, "\n", "\\n"));
    }
    for (const Ref<SceneObject>& listener : Listeners()) {
        if (const std::optional<Vector2> point = ReachOf(*listener)) {
            const Ref<Selectable> control = listener->Find<Selectable>();
            const bool works = PointerDispatcher::Instance().Enabled() && (!control || control->IsUsable());
            std::cout << Format("tap  {0} at {1:F0} {2:F0}{3}\n", PathOf(*listener), point->x, point->y,
                                works ? "" : " (disabled)");
        }
    }
}

void Print(Game&, Words& words) {
    const std::string path = words.Take();
    const std::optional<Value> value = Evaluate(path);
    if (!value) {
        throw Failure(Format("{0} is not there", path));
    }
    std::cout << path << " = " << Describe(value) << '\n';
}

// Judges the present state at once, without running a frame; `until` is the form that waits.
void Expect(Game&, Words& words) {
    if (const Comparison comparison = Comparison::Take(words); !comparison.Holds()) {
        throw Failure(comparison.Complaint());
    }
}

void Until(Game& game, Words& words) {
    const Comparison comparison = Comparison::Take(words);
    // The comparison is asked again on each check, so it follows the game as it changes.
    RunUntil(
        game, words, [&] { return comparison.Holds(); }, [&] { return comparison.Complaint(); });
}

// A part of a text is enough: "Shop" is found in "Shop closed".
bool IsShown(std::string_view text) {
    return VisibleTexts().Any([&](const VisibleText& visible) { return Contains(visible.text, text); });
}

// The wish is a template argument, so that both forms fit the table's plain function pointer.
template <bool wanted>
void ExpectText(Game&, Words& words) {
    if (IsShown(words.TakeRest()) != wanted) {
        throw Failure(wanted ? "it is not shown" : "it is shown");
    }
}

void ExpectNoWarning(Game& game, Words& words) {
    if (const OptionalString warning = game.errors.FirstWarning(words.TakeRest())) {
        throw Failure("the game warned: " + *warning);
    }
}

void UntilText(Game& game, Words& words) {
    // One word or quoted text, not the rest of the line, which would swallow a following `within
    // S`.
    const std::string text = words.Take();
    RunUntil(
        game, words, [&] { return IsShown(text); }, [] { return "it is not shown"; });
}

void Shot(Game&, Words& words) {
    // Made absolute first, since a bare file name has no parent folder to create.
    const Path file = std::filesystem::absolute(words.Take());
    create_directories(file.parent_path());
    Graphics::Instance().Screenshot().SavePng(file);
}

/// `disk full` refuses every write under the data folder for want of room, `disk mended` makes room again, and
/// `disk gone` deletes the data folder, as a player might while the game runs.
void Disk(Game& game, Words& words) {
    const std::string what = words.Take();
    const Path folder = App().DataFolder();
    if (!game.disk) {
        // It stays until the end, since the save's worker may be asking it at any moment.
        game.disk = std::make_unique<FailingDisk>(
            [folder](const Path& path) { return path.native().starts_with(folder.native()); }, ENOSPC);
        // Writes pass until `full` is asked for, even when the first command is `mended` or
        // `gone`.
        game.disk->failing = false;
    }
    if (what == "full" || what == "mended") {
        game.disk->failing = what == "full";
    } else if (what == "gone") {
        // Between two of the worker's steps, as a player's delete would come. A file that another thread takes away
        // meanwhile, such as a finished pass's, is gone all the same, as it is for a player's delete.
        const std::scoped_lock held(game.disk->pause);
        // Errors are returned here rather than thrown, so the loop can tell a vanished file, which
        // it tries again, from a real failure. A folder that is already gone is no error and ends
        // the loop.
        std::error_code error;
        do {
            std::filesystem::remove_all(folder, error);
        } while (error == std::errc::no_such_file_or_directory);
        if (error) {
            throw Failure(Format("cannot delete the data folder: {0}", error.message()));
        }
    } else {
        throw Failure("the disk is full, mended or gone");
    }
    // The lock has been released by now, so the worker can go on while these frames run.
    game.RunFrames();
}

void Restart(Game& game, Words&) {
    game.Quit();
    game.Launch();
}

// `arguments` is only shown in the help; what a command really accepts is decided by the words its
// function takes. `run` is a plain pointer, so a lambda in the table cannot capture anything.
struct Command {
    std::string_view name;
    std::string_view arguments;
    void (*run)(Game& game, Words& words);
};

constexpr Command commands[] = {
    {"ready", "[within S]", Ready},
    {"wait", "S", [](Game& game, Words& words) { game.RunFor(words.TakeSeconds()); }},
    {"skip", "S", [](Game& game, Words& words) { game.Skip(TimeSpan::FromSeconds(words.TakeSeconds())); }},
    {"calendar", "S", [](Game& game, Words& words) { game.TurnCalendar(TimeSpan::FromSeconds(words.TakeNumber())); }},
    {"tap", "PLACE", TapOn},
    {"drag", "PLACE to PLACE", DragBetween},
    {"press", "PLACE", Press},
    {"move", "PLACE", [](Game& game, Words& words) { MoveTo(game, TakePoint(words)); }},
    {"release", "", [](Game& game, Words&) { SetButton(game, false); }},
    {"wheel", "N", [](Game& game, Words& words) { TurnWheel(game, words.TakeInt()); }},
    {"back", "", [](Game& game, Words&) { PressKey(game, Key::Escape); }},
    {"key", "NAME", [](Game& game, Words& words) { PressKey(game, Value(words.Take()).As<Key>()); }},
    {"type", "TEXT", Type},
    {"resize", "WxH", [](Game& game, Words& words) { game.Resize(TakeScreenSize(words)); }},
    {"tree", "", Tree},
    {"print", "SOURCE.Path", Print},
    {"expect", "SOURCE.Path OP VALUE", Expect},
    {"until", "SOURCE.Path OP VALUE [within S]", Until},
    {"expect-text", "TEXT", ExpectText<true>},
    {"expect-no-text", "TEXT", ExpectText<false>},
    {"until-text", "\"TEXT\" [within S]", UntilText},
    {"expect-no-warning", "TEXT", ExpectNoWarning},
    {"expect-item", "cell X Y ITEM", ExpectItem},
    {"expect-count", "ITEM N", ExpectCount},
    {"settle", "", Settle},
    {"shot", "FILE.png", Shot},
    {"disk", "full|mended|gone", Disk},
    {"restart", "", Restart},
    {"monkey", "N", [](Game& game, Words& words) { Monkey(game, words.TakeInt()); }},
    {"play", "tutorial|N [with restarts|strays]", Play},
};

} // namespace

// An unknown name fails before the game is launched. `words` is a copy, used up by the command
// through a reference, so what is left can be checked afterwards.
void RunCommand(Game& game, Words words, int lineNumber) {
    // Not in the table, since it may come before the launch and so announce what that logs.
    if (words.TakeIf("expect-error")) {
        return game.errors.Announce(words.TakeRest(), lineNumber);
    }
    const std::string name = words.Take();
    const Command* command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) {
        throw Failure("there is no such command");
    }
    if (!game.IsLaunched()) {
        game.Launch();
    }
    // Only `restart` makes sense after the game has quit, as it launches it again.
    if (App().HasQuit() && command->run != Restart) {
        throw Failure("the game has quit");
    }
    command->run(game, words);
    // Checked after the run, so a line with a word too many has already acted on the game when it
    // fails. Errors come last, to include those that the command itself caused.
    words.RequireEnd();
    game.errors.RequireNoSurprise();
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : commands) {
        text += Format("  {0} {1}\n", command.name, command.arguments);
    }
    // Added by hand, since this command is not in the table.
    return text + "  expect-error TEXT\n";
}

} // namespace ostrel::driver
