/*
 * Plays the tutorial by doing at most one thing for each call of Follow, which tries the cues in a
 * fixed order and stops at the first one it can act on. Waiting never blocks: the methods keep
 * start times and the last seen hole in members and give up until a later call finds that enough
 * time has passed or that the hole has settled. PointedPlaces and HoleOnScreen turn what the
 * tutorial draws into pixels. StrayPoint uses the same hole for the opposite purpose, a point well
 * clear of it.
 */
#include "Tutor.h"

#include "Hand.h"
#include "Sight.h"
#include "client/presentation/boxes/MessageBoxManager.h"
#include "client/tutorial/MapTutorialBinder.h"
#include "client/tutorial/MaskTutorialItem.h"
#include "client/tutorial/TutorialFollowers.h"
#include "client/tutorial/TutorialManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"

namespace ostrel::driver {

namespace {

/// Seconds that a person takes to read the tutorial's text before pressing on.
constexpr double readingTime = 1.5;
/// Seconds after which a step that shows no cue of its own is taken to mean its binder on the map.
constexpr double quietTime = 3;
/// A hole at least this wide is no hole: the hand shows the place.
constexpr float openHole = 5000;
/// Pixels kept clear around the hole by a stray tap.
constexpr float strayMargin = 40;
/// The picture of a hand that points at something on the map.
constexpr std::string_view handSprite = "PointingHand";

double Now() {
    return App().Time().Unscaled();
}

bool IsShown(const Weak<SceneObject>& object) {
    return object && object->IsActiveInHierarchy();
}

bool TapFirstReachable(Game& game, const List<Ref<SceneObject>>& objects) {
    return objects.Any([&](const Ref<SceneObject>& object) { return TapIfReachable(game, *object); });
}

/// The boxes that the tutorial opens have one way on: their confirming button.
bool ConfirmTutorialBox(Game& game) {
    const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
    // Without a manager the name is empty and matches neither word. Boxes of other names are left
    // alone here.
    const std::string name = boxes ? boxes->CurrentOpenMSG() : "";
    if (!Contains(name, "Tutorial") && !Contains(name, "SystemUnlock")) {
        return false;
    }
    const Ref<MessageBoxItem> item = boxes->GetMessageBoxItem(name);
    const Ref<SceneObject> panel = item ? item->panel : nullptr;
    if (!panel) {
        return false;
    }
    return panel->FindAllInChildren<Button>().Any(
        [&](const Ref<Button>& button) { return TapIfReachable(game, button->Node()); });
}

bool IsHand(const SceneObject& object) {
    const Ref<SpriteRenderer> sprite = object.Find<SpriteRenderer>();
    return sprite && sprite->IsRunning() && sprite->Sprite() && sprite->Sprite()->Name() == handSprite;
}

/// A hand lies over what it points at, its anchor on it; an arrow stands above, pointing down.
Vector2 PointedAt(const SceneObject& indicator) {
    const Ref<SpriteRenderer> sprite = indicator.FindInChildren<SpriteRenderer>();
    // A hand, or an indicator without a picture, marks the place with its own position; only other
    // pictures are taken for arrows.
    if (!sprite || IsHand(sprite->Node())) {
        return ToScreen(indicator, indicator.Position());
    }
    const Rect bounds = sprite->Node().ToWorld().Bounds(sprite->LocalBounds());
    // The place is half the arrow's height below its lower edge: an arrow that reaches from y =
    // 100 to y = 140 points at y = 80.
    const Vector3 below{bounds.Center().x, bounds.min.y - bounds.Height() / 2, sprite->Node().Position().z};
    return ToScreen(sprite->Node(), below);
}

/// Where the tutorial's arrows on the map point, and the hands that show what it asks for.
List<Vector2> PointedPlaces() {
    // An indicator may be in the scene itself or as a copy. The first pass notes the name that a
    // copy would have, "Arrow(Clone)" for "Arrow", and needs inactive binders too; it must be
    // through before the walk compares names.
    List<std::string> names;
    List<Ref<SceneObject>> indicators;
    for (const Ref<MapTutorialBinder>& binder :
         Scene::Instance().Root().FindAllInChildren<MapTutorialBinder>(Inactive::Include)) {
        if (const Ref<SceneObject> indicator = binder->indicator) {
            names.Add(indicator->Name() + "(Clone)");
            if (indicator->IsActiveInHierarchy()) {
                indicators.Add(indicator);
            }
        }
    }
    List<Ref<SceneObject>> hands;
    Scene::Instance().Root().Walk(Inactive::Skip, [&](SceneObject& object) {
        if (names.Contains(object.Name())) {
            indicators.Add(&object);
        } else if (IsHand(object) && object.Parent()) {
            hands.Add(object.Parent());
        }
    });
    List<Vector2> places;
    for (const Ref<SceneObject>& indicator : indicators) {
        places.Add(PointedAt(*indicator));
    }
    for (const Ref<SceneObject>& anchor : hands) {
        // A hand inside an indicator has been counted with it already. Places from indicators stay
        // ahead of those from hands, which matters to TapArrow, as it takes the first on the
        // screen.
        if (!indicators.Any([&](const Ref<SceneObject>& indicator) { return anchor->IsWithin(*indicator); })) {
            places.Add(ToScreen(*anchor, anchor->Position()));
        }
    }
    return places;
}

/// The hole is kept in the overlay's own units.
Vector2 HoleOnScreen(const SceneObject& overlay, const ShaderValue& hole) {
    // Only the first two numbers are read, so StrayPoint can pass a corner of the hole through
    // here as well.
    const Vector2 centre{hole.numbers[0], hole.numbers[1]};
    const Ref<LayoutRect> rect = overlay.Find<LayoutRect>();
    return rect ? rect->LocalToScreen(centre) : ToScreen(overlay, overlay.ToWorld().Point({centre.x, centre.y, 0}));
}

} // namespace

Cue Tutor::Follow(Game& game) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    // Dialogue and boxes are handled before the manager is looked at, so they are followed even
    // when there is none.
    if (TapFirstReachable(game, FindObjects("Dialogue/Line")) || ConfirmTutorialBox(game)) {
        return Cue::Followed;
    }
    // PressTextButton, TapHole and TapTheBinder use the manager without a check of their own and
    // rely on this return.
    if (!tutorial) {
        return Cue::None;
    }
    // The order decides which cue wins when several show. PressTextButton comes first and so keeps
    // `textSeen` up to date for the test below, and the guess at the binder comes last, when
    // nothing visible could be followed.
    if (PressTextButton(game) || FollowHand(game) || TapHole(game) || (tutorial->InTutorial() && TapArrow(game)) ||
        TapTheBinder(game)) {
        return Cue::Followed;
    }
    // A text that is still being read, or an overlay whose hole has not settled, is something to
    // wait for even outside a tutorial.
    if (textSeen || IsShown(tutorial->circleMask)) {
        return Cue::Coming;
    }
    return tutorial->InTutorial() ? Cue::Coming : Cue::None;
}

bool Tutor::PressTextButton(Game& game) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    if (!IsShown(tutorial->contentPanel)) {
        textSeen.reset();
        return false;
    }
    // Set only once while the panel stays open, so that repeated calls measure one span: a panel
    // first seen at 10.0 is pressed at 11.5 at the earliest. A failed tap keeps the time, and the
    // next call tries again at once.
    if (!textSeen) {
        textSeen = Now();
    }
    const Ref<Button> next = tutorial->contentPanel->FindInChildren<Button>();
    if (Now() - *textSeen < readingTime || !next) {
        return false;
    }
    Look("text");
    if (!TapIfReachable(game, next->Node())) {
        return false;
    }
    // If the panel stays open after the tap, it gets a new reading time before it is pressed
    // again.
    textSeen.reset();
    return true;
}

bool Tutor::FollowHand(Game& game) {
    for (const Ref<AnimatorFollower>& hand :
         Scene::Instance().Root().FindAllInChildren<AnimatorFollower>(Inactive::Include)) {
        const Ref<SceneObject> from = hand->From();
        const Ref<SceneObject> to = hand->To();
        // A hand that lacks either end has no path to drag along and is passed over.
        if (hand->IsEnabled() && from && to) {
            Look("drag");
            Drag(game, ToScreen(*from, from->Position()), ToScreen(*to, to->Position()));
            return true;
        }
    }
    return false;
}

bool Tutor::TapHole(Game& game) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<SceneObject> overlay = tutorial->circleMask;
    const Ref<SceneObject> hand = tutorial->hand;
    // The hand comes once the hole has closed onto its target.
    if (!IsShown(overlay) || !IsShown(hand)) {
        return false;
    }
    const ShaderValue* hole = Graphics::Instance().Globals().Find(std::string(MaskTutorialItem::CircleMaskName));
    // A person waits for the hole to stop closing in.
    const std::optional<ShaderValue> before = std::exchange(lastHole, hole ? std::optional(*hole) : std::nullopt);
    // `lastHole` has been replaced even when this returns, so each call compares with the one
    // before. Widths of 300, 200 and 200 lead to a tap at the third look. When there was no hole
    // before and is none now, the two are equal and the hand decides.
    if (before != lastHole) {
        return false;
    }
    Look("hole");
    if (!hole || hole->numbers[2] >= openHole) {
        Tap(game, ToScreen(*hand, hand->Position()));
        return true;
    }
    Tap(game, HoleOnScreen(*overlay, *hole));
    return true;
}

bool Tutor::TapArrow(Game& game) {
    const Rect screen{{}, Screen::Instance().Size()};
    for (const Vector2 point : PointedPlaces()) {
        if (screen.Contains(point)) {
            Look("arrow");
            Tap(game, point);
            return true;
        }
    }
    return false;
}

/// A step that plays on the map by itself and shows no arrow still takes a tap where its camera looks, as its text
/// asks.
bool Tutor::TapTheBinder(Game& game) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<TutorialStepConfig> step = tutorial->GetCurrentTutorial();
    const Ref<ITutorialBinder> binder = step ? step->item : nullptr;
    constexpr int phases = StepAction::Intro | StepAction::Interaction | StepAction::Dialogue;
    // Each of these ends the quiet spell, so that the full three seconds are counted anew
    // afterwards.
    if (!binder || step->Has(phases) || MessageBoxManager::IsAnyOpen()) {
        quietSince.reset();
        return false;
    }
    // A new step starts its own count: if one has been quiet for two seconds when the next begins,
    // the next still gets three. `quietStep` is only compared and never followed, so it may
    // outlive its step.
    if (!quietSince || quietStep != step.Get()) {
        quietSince = Now();
        quietStep = step.Get();
    }
    if (Now() - *quietSince < quietTime) {
        return false;
    }
    quietSince.reset();
    Look("camera");
    Tap(game, Screen::Instance().Size() / 2);
    return true;
}

// Must be called before the tap or drag, or the picture would show the result and not the cue.
// Pictures are told apart by the kind of step and the cue, so a second step of the same kind adds
// none for a cue already saved.
void Tutor::Look(std::string_view cue) {
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const Ref<TutorialStepConfig> step = tutorial ? tutorial->GetCurrentTutorial() : nullptr;
    const std::string name = Format("{0}-{1}", step ? EnumName(step->stepType) : std::string("none"), cue);
    if (shotFolder.empty() || looked.Contains(name)) {
        return;
    }
    looked.Add(name);
    // The count includes the name just added, so the first picture is 001 and the zeros keep the
    // files in order.
    const std::string number = std::to_string(looked.Count());
    create_directories(shotFolder);
    Graphics::Instance().Screenshot().SavePng(
        shotFolder / Format("{0}{1}-{2}.png", std::string(3 - number.size(), '0'), number, name));
}

std::optional<Vector2> Tutor::StrayPoint(Game& game) const {
    const Vector2 size = Screen::Instance().Size();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    const ShaderValue* hole = Graphics::Instance().Globals().Find(std::string(MaskTutorialItem::CircleMaskName));
    // Tries random points away from the outer twentieth of the screen: at a width of 1000, x lies
    // between 50 and 950. Without a visible hole the first one will do. The limit keeps a hole
    // that fills the screen from causing an endless search.
    for (int tries = 0; tries < 20; ++tries) {
        const Vector2 point = size * Vector2{game.random.Range(0.05f, 0.95f), game.random.Range(0.05f, 0.95f)};
        if (!tutorial || !IsShown(tutorial->circleMask) || !hole) {
            return point;
        }
        const Vector2 centre = HoleOnScreen(*tutorial->circleMask, *hole);
        const Vector2 corner = HoleOnScreen(*tutorial->circleMask,
                                            {hole->numbers[0] + hole->numbers[2], hole->numbers[1] + hole->numbers[3]});
        // The circle through the hole's corner encloses all of the hole. With the corner 30 pixels
        // across and 40 up from the centre, its radius is 50, and a point must be more than 90
        // away.
        if (Distance(point, centre) > Distance(corner, centre) + strayMargin) {
            return point;
        }
    }
    return std::nullopt;
}

} // namespace ostrel::driver
