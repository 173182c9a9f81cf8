/*
 * Turns gestures into input events and the frames that let the game see them. Each gesture feeds
 * the Input and then runs frames through Game, so a Failure from a frame can end it halfway.
 * Monkey draws gestures at random from the antics table, taking its chances from the game's own
 * Random so that a seed repeats them.
 */
#include "Hand.h"

#include "Sight.h"

namespace ostrel::driver {

namespace {

constexpr int framesOfAPress = 3;
constexpr int framesOfADrag = 15;
constexpr int framesOfRest = 10;

Vector2 RandomPoint(Random& random) {
    constexpr float blindShare = 0.15f;
    // In 15 of 100 cases the list is left empty, which leads straight to a blind point anywhere on
    // the screen.
    List<Ref<SceneObject>> listeners = random.NextFloat() < blindShare ? List<Ref<SceneObject>>() : Listeners();
    while (!listeners.IsEmpty()) {
        // TakeAt removes the listener it picks, so one that cannot be reached is not tried again
        // and the loop ends.
        if (const std::optional<Vector2> point = ReachOf(*listeners.TakeAt(random.Range(0, listeners.Count())))) {
            return *point;
        }
    }
    return Screen::Instance().Size() * Vector2{random.NextFloat(), random.NextFloat()};
}

void RandomDrag(Game& game) {
    // Drawn in a statement of its own, so that the start always takes its random numbers before
    // the end does.
    const Vector2 from = RandomPoint(game.random);
    Drag(game, from, RandomPoint(game.random));
}

/// As often seconds as minutes or hours.
void RandomSkip(Game& game) {
    constexpr double longest = 2 * 24 * 3600;
    // The exponent is what is evenly spread: 0 gives one second, 0.5 about seven minutes, and
    // close to 1 nearly two days.
    game.Skip(TimeSpan::FromSeconds(std::pow(longest, game.random.NextDouble())));
}

struct Antic {
    int percent;
    void (*perform)(Game&);
};

// The percentages must add up to 100, because Monkey counts on some row matching each roll from 0
// to 99.
constexpr Antic antics[] = {
    {50, [](Game& game) { Tap(game, RandomPoint(game.random)); }},
    {25, RandomDrag},
    {12, [](Game& game) { game.RunFor(game.random.Range(0.1f, 1.5f)); }},
    {6, [](Game& game) { PressKey(game, Key::Escape); }},
    {4, RandomSkip},
    {3, [](Game& game) { TurnWheel(game, game.random.Range(-4, 5)); }},
};

} // namespace

void MoveTo(Game& game, Vector2 point) {
    Input::Instance().FeedMouseMove(point);
    game.RunFrames();
}

void SetButton(Game& game, bool down) {
    Input::Instance().FeedMouseButton(down);
    game.RunFrames(framesOfAPress);
}

void Tap(Game& game, Vector2 point) {
    // No frame runs between the move and the press, so both reach the game in the same one.
    Input::Instance().FeedMouseMove(point);
    SetButton(game, true);
    SetButton(game, false);
}

bool TapIfReachable(Game& game, const SceneObject& object) {
    const std::optional<Vector2> point = ReachOf(object);
    if (point) {
        Tap(game, *point);
    }
    return point.has_value();
}

void Drag(Game& game, Vector2 from, Vector2 to) {
    Input::Instance().FeedMouseMove(from);
    SetButton(game, true);
    for (int frame = 1; frame <= framesOfADrag; ++frame) {
        // The last step has a share of exactly 1, so the pointer ends on the target itself.
        MoveTo(game, Lerp(from, to, static_cast<float>(frame) / framesOfADrag));
    }
    // The button is still held while the pointer rests, so the release comes after ten frames
    // without movement.
    game.RunFrames(framesOfRest);
    SetButton(game, false);
}

void TurnWheel(Game& game, int steps) {
    for (int i = 0; i < std::abs(steps); ++i) {
        Input::Instance().FeedWheel(steps > 0 ? 1 : -1);
        game.RunFrames();
    }
    // Waits up to a second for the pinch to end, and goes on either way.
    game.RunUntil([] { return !Input::Instance().IsPinching(); }, 1);
}

void PressKey(Game& game, Key key) {
    for (const bool down : {true, false}) {
        Input::Instance().FeedKey(key, down);
        game.RunFrames(framesOfAPress);
    }
}

void Monkey(Game& game, int actions) {
    for (int i = 0; i < actions; ++i) {
        int roll = game.random.Range(0, 100);
        // Each row takes its share off the roll until it falls below zero. A roll of 80 goes to
        // 30, 5 and then -7, which picks the third row, the wait.
        const auto isRolled = [&](const Antic& antic) { return (roll -= antic.percent) < 0; };
        std::ranges::find_if(antics, isRolled)->perform(game);
        // An antic may have made the game quit; Quit then makes its checks before a fresh launch
        // takes the remaining actions.
        if (App().HasQuit()) {
            game.Quit();
            game.Launch();
        }
    }
}

} // namespace ostrel::driver
