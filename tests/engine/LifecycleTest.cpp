/*
 * Drives component hooks, scene loading, object placement, timed routines, tweens and animators
 * with small markup scenes and checks what comes of them. Many of the tests let a component or a
 * callback write lines into one journal held in the application's state, and compare the lines
 * with an expected list. Reading the journal also empties it, so an expectation covers just what
 * happened since the read before, and moving a read changes what the next one must contain.
 */
#include "engine/ComponentRegistry.h"
#include "engine/scene/Animator.h"
#include "engine/time/Tween.h"
#include "support/TestScene.h"

namespace vc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
};

void Note(const std::string& line) {
    App().State<Journal>().lines.push_back(line);
}

// Leaves an empty list behind, so two reads never report the same line. A test may also call it
// and drop the result, to forget what happened up to then.
std::vector<std::string> Notes() {
    return std::exchange(App().State<Journal>().lines, {});
}

// Writes each hook as the object's name and the hook, such as "A.Awake", so that one list shows
// the order across several objects. The scene can steer it with two settings: "hides" names an
// object that its Start switches off, and "fails" makes its Update throw before anything is noted.
class Probe : public Component {
public:
    void Awake() override {
        Tell("Awake");
        // Markup reaches this by the name "Poke"; the number goes into the line, so that 7 gives
        // "Poke7" and shows that the argument arrived.
        Expose<int>("Poke", [this](int number) { Tell("Poke" + std::to_string(number)); });
    }
    void OnEnable() override { Tell("Enable"); }
    void Start() override {
        Tell("Start");
        if (const auto other = Setting<SceneObject>("hides")) other.SetActive(false);
    }
    void OnDisable() override { Tell("Disable"); }
    void OnDestroy() override { Tell("Destroy"); }

private:
    void Update() override {
        if (Setting<bool>("fails")) throw std::runtime_error("out of order");
        Tell("Update");
    }
    void Tell(const std::string& hook) const { Note(GameObject().Name() + "." + hook); }
};

// Adds no hooks; it is there to own routines and tweens, and its type name heads the errors they
// report.
class Idle : public Component {};

// The count is static, so it can still be read once the game and all its objects are gone.
class Counted : public Component {
public:
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};

// Knows the Probe type alone; a scene that uses another component registers it by calling SceneOf
// itself.
GameRig::Options Scene(const std::string& content) {
    return SceneOf(content, [](ComponentRegistry& registry) { registry.Add<Probe>(); });
}

TEST(Lifecycle, HooksRunInTreeOrderAndFollowTheActiveFlags) {
    TestGame game(Scene(R"(
        Item { objectName: "A"; Behaviour { type: "Probe"; property Item hides: b } }
        Item { id: b; objectName: "B"; Behaviour { type: "Probe" } }
        Item { objectName: "Off"; Scene.active: false; View3D { Node { objectName: "C"; Behaviour { type: "Probe" } } } })"));
    // Building the game has already run a frame. Every Awake and Enable comes before the first
    // Start. A's Start switches B off, yet B still gets its own Start, though no Update. C is
    // silent because an object above it is inactive.
    EXPECT_THAT(Notes(), ElementsAre("A.Awake", "A.Enable", "B.Awake", "B.Enable", "A.Start", "B.Disable", "B.Start",
                                     "A.Update"));

    // Switching the object on wakes C at once, without a frame; its Start waits for the next one.
    game.Find("Off").SetActive(true);
    EXPECT_THAT(Notes(), ElementsAre("C.Awake", "C.Enable"));
    // Destruction is deferred: A still gets its Update in the coming frame, and Disable and
    // Destroy follow at the end.
    game.Find("A").Destroy();
    game.Frame();
    EXPECT_THAT(Notes(), ElementsAre("C.Start", "A.Update", "C.Update", "A.Disable", "A.Destroy"));
}

TEST(Lifecycle, AnErrorEndsOneCallAndTheFrameGoesOn) {
    TestGame game(Scene(R"(
        Item { objectName: "A"; Behaviour { type: "Probe"; property bool fails: true } }
        Item { objectName: "B"; Behaviour { type: "Probe" } }
        Item { Behaviour { type: "Nonesuch" } width: missing })"));
    // B comes after A in the tree, so its line shows that A's exception did not cut the frame
    // short.
    EXPECT_EQ(Notes().back(), "B.Update");
    EXPECT_THAT(game.TakeErrors(),
                ElementsAre(HasSubstr("missing is not defined"), HasSubstr("Nonesuch"), "Probe: out of order"));
}

TEST(Lifecycle, KeptObjectsOutliveTheirSceneAndAHeldLoadWaits) {
    TestGame game(Scene(R"(Item { objectName: "Kept"; Behaviour { type: "Probe" } } Item { objectName: "Lost" })"));
    GameRig::Library().Define("Next", "import QtQuick\nItem {}");
    const SceneObject kept = game.Find("Kept"), lost = game.Find("Lost");
    kept.KeepAcrossScenes();

    const auto load = App().Scenes().LoadAsync("Next");
    // Has to be set before the next frame, or the load could finish and replace the scene.
    load->allowActivation = false;
    game.Frame();
    EXPECT_EQ(load->progress, SceneLoad::Ready);
    game.RunFor(1);
    EXPECT_TRUE(lost);

    load->allowActivation = true;
    // Drops the updates of the waiting time, so that the list below holds a single frame. It has
    // no second Awake or Start, as the kept object simply carries on.
    Notes();
    game.Frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(lost);
    // A handle outlives its object: it turns false, and using it throws.
    EXPECT_THROW(lost.Name(), std::logic_error);
    EXPECT_THAT(Notes(), ElementsAre("Kept.Update"));
}

TEST(Lifecycle, ScenesCallTheNearestComponentAndItsDelegatesGetTheirs) {
    TestGame game(Scene(R"(
        Item { objectName: "Outer"; Behaviour { type: "Probe" }
            Item { objectName: "Inner"; function poke() { Scene.sendUpwards("Poke", 7) } }
            property int cells: 0
            Repeater { model: parent.cells; Item { objectName: "Cell"; Behaviour { type: "Probe" } } } })"));
    Notes();
    // Inner has no Probe, so the call climbs to its parent.
    game.Find("Inner").Call("poke");
    EXPECT_THAT(Notes(), ElementsAre("Outer.Poke7"));

    // The new cell goes from Awake to Update within one frame, and its Start still precedes the
    // Update of the older Outer.
    game.Find("Outer").Set("cells", 1);
    game.Frame();
    EXPECT_THAT(Notes(), ElementsAre("Cell.Awake", "Cell.Enable", "Cell.Start", "Outer.Update", "Cell.Update"));
}

// A list deletes its cells, shown and kept for reuse alike, only after its game has gone.
TEST(Lifecycle, TheComponentsOfAListsCellsGoWithTheirGame) {
    {
        TestGame game(SceneOf(R"(
            ListView { objectName: "List"; width: 100; height: 50; model: 30; reuseItems: true
                delegate: Item { width: 100; height: 10; Behaviour { type: "Counted" } } })",
                              [](ComponentRegistry& registry) { registry.Add<Counted>(); }));
        game.Find("List").Call("positionViewAtEnd");
        game.Frame();
        // Without this check the last one would also pass if no cell had ever been made.
        EXPECT_GT(Counted::alive, 0);
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(SceneObjects, KeepWorldAndLocalPlacementAndSiblingOrder) {
    TestGame game(Scene(R"(
        View3D { Node { objectName: "Turned"; x: 10; eulerRotation.y: 90; scale: Qt.vector3d(2, 2, 2); Node { objectName: "Child" } } }
        Item { objectName: "Row"; Repeater { model: 3; Item { objectName: "I" + index } } })"));
    const Transform child(game.Find("Child"));
    // The parent stands at x 10, is turned 90 degrees about y and doubles sizes. Its x axis points
    // along -z, so a world offset of -4 in z is 2 along the child's local x.
    child.SetPosition({10, 0, -4});
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0, 0}), 1e-4f);
    EXPECT_LT(Distance(child.Position(), {10, 0, -4}), 1e-4f);
    // The direction (3, 4, 0) has length 5, which gives 0.6 and 0.8.
    EXPECT_LT(Distance(Quaternion::LookRotation({3, 4, 0}) * Forward, {0.6f, 0.8f, 0}), 1e-4f);

    // The order goes from I0 I1 I2 to I2 I0 I1; index 99 is past the end and puts I0 last.
    game.Find("I2").SetSiblingIndex(0);
    game.Find("I0").SetSiblingIndex(99);
    EXPECT_THAT(game.Find("Row").Children(), ElementsAre(game.Find("I2"), game.Find("I1"), game.Find("I0")));
}

// The exception passes through the co_await in Outer, which is why "never" is not noted.
Routine Inner() {
    co_await WaitForSeconds(1);
    Note("inner");
    throw std::runtime_error("inner failed");
}

// Takes a pointer so that the test can change the flag during the wait; the flag has to live as
// long as that wait.
Routine Outer(const bool* go) {
    Note("began");
    co_await WaitUntil([go] { return *go; });
    co_await Inner();
    Note("never");
}

TEST(Tasks, RoutinesNestWaitInGameTimeAndReportErrors) {
    TestGame game(Scene(""));
    bool go = false;
    // The routine runs up to its first wait right here, before any frame.
    game.Find("Root").AddComponent<Idle>().StartRoutine(Outer(&go));
    EXPECT_THAT(Notes(), ElementsAre("began"));
    go = true;
    game.Frame();

    // At this scale five seconds add almost nothing to game time. The 0.975 seconds that follow
    // stop short of Inner's one second, and the next frame passes it.
    App().Time().SetScale(1e-9f);
    game.RunFor(5);
    App().Time().SetScale(1);
    game.RunFor(0.975f);
    EXPECT_THAT(Notes(), IsEmpty());
    game.Frame();
    EXPECT_THAT(Notes(), ElementsAre("inner"));
    EXPECT_THAT(game.TakeErrors(), ElementsAre("Idle: inner failed"));
}

TEST(Tasks, EndWhenCancelledOrWithTheirOwner) {
    TestGame game(Scene("View3D { Node { objectName: 'N' } }"));
    Idle& owner = game.Find("Root").AddComponent<Idle>();
    // Ticks fall at 0 and 1 second, before the owner goes at 1.5. The tween would end at 3
    // seconds, well within the time that is run afterwards, so its missing line shows that it died
    // with its owner.
    owner.InvokeRepeating(0, 1, [] { Note("tick"); });
    owner.Invoke(0.5f, [] { Note("cancelled"); }).Cancel();
    Tweens::Move(owner, Transform(game.Find("N")), {1, 0, 0}, 3, [] { Note("moved"); });
    game.RunFor(1.5f);
    owner.Destroy();
    game.RunFor(5);
    EXPECT_THAT(Notes(), ElementsAre("tick", "tick"));
}

TEST(Tasks, ATweenTakesTheEaseOfItsMomentAndYieldsToANewerOne) {
    TestGame game(Scene("View3D { Node { objectName: 'N' } }"));
    const Idle& owner = game.Find("Root").AddComponent<Idle>();
    const Transform node(game.Find("N"));
    Tweens::SetDefaultEase(Tweens::Ease::Linear);
    Tweens::Move(owner, node, {40, 0, 0}, 4, [] { Note("long"); });
    // Changing the default must not touch the tween already begun. Linear, it is at 10 of 40 after
    // one of its four seconds; with the cubic ease it would be at 2.5.
    Tweens::SetDefaultEase(Tweens::Ease::InOutCubic);
    game.RunFor(1);
    EXPECT_NEAR(node.Position().x, 10, 1e-3);

    // The newer move takes over the position, but the older one still runs out its time and calls
    // back at 4 seconds, after "short" at 2.
    Tweens::Move(owner, node, {0, 5, 0}, 1, [] { Note("short"); });
    game.RunFor(3.1f);
    EXPECT_EQ(node.Position(), (Vector3{0, 5, 0}));
    EXPECT_THAT(Notes(), ElementsAre("short", "long"));
}

TEST(Animators, FollowParametersTriggersAndEnds) {
    TestGame game(Scene(R"(Item { objectName: "A"; StateAnimator {
        AnimatorState { name: "Idle" } AnimatorState { name: "Wave"; duration: 1 } AnimatorState { name: "Sit" }
        AnimatorTransition { from: "Idle"; to: "Wave"; trigger: "Hello" }
        AnimatorTransition { from: "Wave"; to: "Idle"; atEnd: true }
        AnimatorTransition { to: "Sit"; parameter: "State"; equals: 2 } } })"));
    const Animator animator(game.Find("A"));
    animator.SetTrigger("Hello");
    game.RunFor(0.5f);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-3);

    // Wave has no use for the trigger, so it stays set until Wave ends at 1 second. Idle then
    // takes it at once, and at 1.5 seconds the animator is in the second Wave, which ends at 2.
    animator.SetTrigger("Hello");
    game.RunFor(1);
    EXPECT_EQ(animator.StateName(), "Wave") << "the second trigger waited for Idle";
    game.RunFor(1);
    EXPECT_EQ(animator.StateName(), "Idle");
    // A parameter takes effect without a frame in between.
    animator.SetInteger("State", 2);
    EXPECT_EQ(animator.StateName(), "Sit");
}

} // namespace
} // namespace vc
