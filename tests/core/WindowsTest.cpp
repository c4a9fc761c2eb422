/*
 * Drives the window stack with a small scene and reads the result as a line of text. A test opens
 * windows by name, lets the animations run out and compares which children of the root are
 * visible, in which order and whether they are enabled, or records the state changes posted along
 * the way.
 */
#include "core/roots/RootBase.h"
#include "core/windows/WindowsManager.h"
#include "engine/ComponentRegistry.h"
#include "support/TestScene.h"

namespace vc {
namespace {

using testing::ElementsAre;

class Windows : public testing::Test {
protected:
    void Open(std::string_view name) { BaseBehaviour::WM().OpenWindow(*_game.Find(name).GetComponent<Window>()); }

    /// What shows once the animations are over, from the bottom up; an inert window is in brackets.
    std::string Shown() {
        _game.RunFor(0.5f);
        std::string shown;
        // Children are listed in sibling order, so the line also shows where the shared layers
        // were moved: Bar is declared before Main and Dimmer after Modal, yet they show as "Main
        // Bar" and "Dimmer Modal".
        for (const SceneObject& child : _game.Find("Root").Children())
            if (child.IsVisible()) shown += child.Get<bool>("enabled") ? child.Name() + " " : "(" + child.Name() + ") ";
        return shown;
    }

    TestGame _game{SceneOf(R"(
        Behaviour { type: "RootBase" }
        Behaviour { type: "WindowsManager"; property Item dimmerLayer: dimmer; property Item overlayLayer: bar }
        Item { id: bar; objectName: "Bar" }
        GameWindow { objectName: "Main"; uiState: "MainMenuWindow"; showOverlayLayer: true }
        GameWindow { objectName: "Normal"; uiState: "NewGameWindow" }
        GameWindow { objectName: "Additive"; uiState: "KeysWindow"; type: "Additive" }
        GameWindow { objectName: "Modal"; uiState: "MessageWindow"; type: "Modal"; showDimmerLayer: true }
        Dimmer { id: dimmer })",
                           [](ComponentRegistry& registry) { registry.Add<RootBase>(); })};
};

TEST_F(Windows, EachKindTreatsTheWindowBelowInItsOwnWay) {
    EXPECT_EQ(Shown(), "Main Bar ");
    const std::pair<const char*, const char*> cases[] = {
        {"Normal", "Normal "}, {"Additive", "Main Additive "}, {"Modal", "(Main) Dimmer Modal "}};
    for (const auto& [name, shown] : cases) {
        Open(name);
        Open(name);
        EXPECT_EQ(Shown(), shown);
        BaseBehaviour::WM().GoBack();
        BaseBehaviour::WM().GoBack();
        EXPECT_EQ(Shown(), "Main Bar ");
    }
}

TEST_F(Windows, ClearClosesFromTheTopAndABlockedStackDoesNothing) {
    WindowsManager& stack = BaseBehaviour::WM();
    Open("Normal");
    Open("Modal");
    MessageRecorder states({EMessage::UIStateChanged});
    stack.BlockWindow();
    stack.GoBack();
    stack.Clear();
    Open("Additive");
    // While the stack is blocked, calls are dropped, not queued: after the release the first
    // change still starts from Modal.
    EXPECT_THAT(states.Take(), ElementsAre());

    stack.UnblockWindow();
    stack.Clear(_game.Find("Additive").GetComponent<Window>());
    // The new state comes first, then the old: Modal (130) gives way to Normal (20), that to Main
    // (10), and then Additive (120) opens over it.
    EXPECT_THAT(states.Take(),
                ElementsAre("UIStateChanged(20, 130)", "UIStateChanged(10, 20)", "UIStateChanged(120, 10)"));
    EXPECT_EQ(Shown(), "Main Additive ");
}

TEST_F(Windows, ALookupThatFindsNothingSaysWhatItLookedFor) {
    EXPECT_EQ(FindInTree<Window>(_game.Find("Root"), "Bar", false), nullptr);
    // Bar exists but is no Window. Without the false argument the lookup throws instead of
    // returning null.
    EXPECT_THAT([&] { FindInTree<Window>(_game.Find("Root"), "Bar"); },
                testing::ThrowsMessage<std::runtime_error>(
                    "<b>Window</b> with name <b>Bar</b> not found in <b>Root</b> child game objects"));
}

} // namespace
} // namespace vc
