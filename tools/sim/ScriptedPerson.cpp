/*
 * Plays one device by drawing at random what to do next and passing it to _hands as presses,
 * drags, slides, swipes and rests. Act decides something new only when Move returns false; it then
 * gathers the reachable controls, weighs them by temper and uses one, or else fidgets or waits.
 * The draws in Act all come from the person's own _random, so adding or reordering one changes how
 * a seed plays out.
 */
#include "sim/ScriptedPerson.h"

#include "core/roots/LevelManager.h"
#include "presentation/keypad/Calculator.h"
#include "presentation/trade/TradeItem.h"
#include "presentation/trade/TradeSlot.h"
#include "sim/GameWatcher.h"
#include "sim/Inclinations.h"

namespace vc {
namespace {

constexpr float LongestThought = 0.8f, LongestWait = 3, LongestHold = 2;
/// What a restless person adds to the inclination for any control.
constexpr float Restlessness = 2;
constexpr float FidgetChance = 0.15f, DoubleTapChance = 0.3f, LongPressChance = 0.1f;

/// Keeps only the controls below `cover`, if there are any.
void KeepUncovered(std::vector<Selectable>& controls, const SceneObject& cover) {
    // A list with nothing below the cover stays whole, so a cover without usable controls doesn't
    // leave the person with nothing to use.
    const auto isCovered = [&cover](const Selectable& control) { return !Inclinations::IsBelow(control, cover); };
    if (!std::all_of(controls.begin(), controls.end(), isCovered)) std::erase_if(controls, isCovered);
}

} // namespace

ScriptedPerson::ETemper ScriptedPerson::DrawTemper(Random& random) {
    // Sensible stands twice, so it takes two of the four places. The index relies on an integer
    // Range leaving out its upper bound.
    constexpr ETemper Tempers[] = {ETemper::Sensible, ETemper::Sensible, ETemper::Foolish, ETemper::Restless};
    return Tempers[random.Range(0, static_cast<int>(std::size(Tempers)))];
}

void ScriptedPerson::Act() {
    const Application::Scope scope(_rig.Game());
    if (!LevelManager::IsBoardScene() || _hands.Move()) return;

    const bool restless = _temper == ETemper::Restless;
    if (restless && Chance(FidgetChance))
        Fidget();
    else if (const Selectable control = Choose(ReachableControls()))
        Use(control);
    else
        _hands.Rest(_random.Range(0.0f, restless ? LongestThought : LongestWait));
    _hands.Rest(_random.Range(0.0f, LongestThought));
}

std::string ScriptedPerson::DescribeScreen() {
    std::string text = std::string(UI::NameOf(_rig.WindowState())) + " offers:";
    for (const Selectable& control : _rig.UsableControls()) text += " " + control.Name();
    return text;
}

std::vector<Selectable> ScriptedPerson::ReachableControls() {
    std::vector<Selectable> controls = _rig.UsableControls();
    std::erase_if(controls, Inclinations::IsForbidden);
    KeepUncovered(controls, App().Overlay());
    const auto onKeypad = std::find_if(controls.begin(), controls.end(),
                                       [](const Selectable& control) { return control.Name() == "BTN_Exit"; });
    if (onKeypad != controls.end())
        if (const auto* keypad = onKeypad->GetComponentInParent<Calculator>())
            KeepUncovered(controls, keypad->GameObject());
    return controls;
}

// With a sensible weight of 1 and a foolish one of 3, the tempers give 1, 4 and 6.
float ScriptedPerson::Inclination(const Selectable& control) const {
    return Inclinations::Sensible(control) + (_temper == ETemper::Sensible ? 0 : Inclinations::Foolish(control)) +
           (_temper == ETemper::Restless ? Restlessness : 0);
}

// Picks in one pass, with chances in proportion to the weights: each control replaces the earlier
// choice with its share of the total so far. If waiting and the first control weighed 1 and the
// second 2, the first would be taken at 1/2 and the second at 2/4, which leaves 1/4 each for the
// first and for waiting.
Selectable ScriptedPerson::Choose(const std::vector<Selectable>& controls) {
    Selectable chosen;
    float total = Inclinations::ToWait;
    for (const Selectable& control : controls) {
        const float inclination = Inclination(control);
        total += inclination;
        if (Chance(inclination / total)) chosen = control;
    }
    return chosen;
}

void ScriptedPerson::Use(const Selectable& control) {
    _watcher.Note("Uses " + control.Name());
    if (Slider::Matches(control)) {
        const Slider slider(control);
        // Squared below, which favours low values: a share of 0.5 lands at a quarter of the range.
        const float share = _random.Range(0.0f, 1.0f);
        return _hands.Slide(slider, Lerp(slider.MinValue(), slider.MaxValue(), share * share));
    }
    if (control.GetComponent<TradeItem>())
        return _hands.Drag(control,
                           control.GetComponentInParent<TradeSlot>()->GameObject().Get<SceneObject>("partner"));
    if (!Button::Matches(control)) return;

    const bool holds = control.Name() == "BTN_TurnRollDice" || Chance(LongPressChance);
    _hands.Press(control, holds ? _random.Range(0.0f, LongestHold) : 0);
    if (_temper == ETemper::Restless && Chance(DoubleTapChance)) _hands.Press(control);
}

void ScriptedPerson::Fidget() {
    const auto anyPoint = [this, screen = App().ScreenSize()] {
        // Braces evaluate from left to right, so x is drawn before y with any compiler.
        return Vector2{_random.Range(0.0f, screen.x), _random.Range(0.0f, screen.y)};
    };
    const Vector2 point = anyPoint();
    switch (_random.Range(0, 3)) {
    case 0: _watcher.Note("Presses Escape"); return _hands.PressEscape();
    case 1: _watcher.Note("Taps the board"); return _hands.TapBoard(point);
    default: return _hands.Swipe(point, anyPoint());
    }
}

} // namespace vc
