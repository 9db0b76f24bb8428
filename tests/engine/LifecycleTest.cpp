/*
 * Pins down which component hooks run, in which order, as objects are created, switched on and
 * off, moved in the tree, stepped and destroyed. Recorder components append a line per hook to one
 * shared list; a test acts on the scene, takes the list and compares it whole, so an extra hook
 * fails as surely as a missing one. Destruction has two phases: Destroy takes an object out of
 * lookups at once, and the hooks wait for the flush. A last test counts hook calls to check that
 * overrides are found in differently built classes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {

using engine::Engine;
using engine::Object;

// Outlives the objects, so the hooks of destroyed components can still be read afterwards.
std::vector<std::string> gEvents;

// Records its hooks as "<object>.<hook>".
class Recorder : public engine::Component {
public:
    void OnCreated() override { Note("Created"); }
    void OnStarted() override { Note("Started"); }
    void OnShown() override { Note("Shown"); }
    void OnHidden() override { Note("Hidden"); }
    void OnFrame() override { Note("Frame"); }
    void OnLateFrame() override { Note("LateFrame"); }
    void OnPhysicsStep() override { Note("Physics"); }
    void OnDestroyed() override { Note("Destroyed"); }
    void OnAppFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnAppPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnAppQuit() override { Note("Quit"); }

private:
    // Asks the owner for its name even from OnDestroyed, so the object must still be readable
    // while that hook runs.
    void Note(const char* hook) { gEvents.push_back(object()->name() + "." + hook); }
};

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }
    // Returns the events so far and leaves the list empty, so the next Take sees just what
    // happened in between.
    std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
    Engine engine;
};

using Events = std::vector<std::string>;

struct Scenario {
    const char* name;
    // A plain function pointer, so the scenario lambdas cannot capture and must build their
    // objects themselves.
    void (*run)(Engine&);
    Events expected;
};

TEST_F(LifecycleTest, HookOrderScenarios) {
    const Scenario scenarios[] = {
        {"add to active object",
         [](Engine&) { Object::Create("a")->AddComponent<Recorder>(); },
         {"a.Created", "a.Shown"}},
        {"add to inactive object",
         [](Engine&) {
             Object* a = Object::Create("a");
             a->SetActive(false);
             // OnCreated waits for the first activation as well, so nothing is recorded.
             a->AddComponent<Recorder>();
         },
         {}},
        {"activate parent of inactive tree",
         [](Engine&) {
             Object* p = Object::Create("p");
             p->SetActive(false);
             p->AddComponent<Recorder>();
             Object* c = Object::Create("c", p);
             c->AddComponent<Recorder>();
             Object* off = Object::Create("off", p);
             off->SetActive(false);
             off->AddComponent<Recorder>();
             // The walk goes from parent to child and finishes Created and Shown on one object
             // before the next. "off" is switched off itself, so its parent's activation does not
             // reach it.
             p->SetActive(true);
         },
         {"p.Created", "p.Shown", "c.Created", "c.Shown"}},
        {"deactivate and reactivate",
         [](Engine&) {
             Object* p = Object::Create("p");
             p->AddComponent<Recorder>();
             Object::Create("c", p)->AddComponent<Recorder>();
             // Hidden and Shown both go parent first, and Created is not repeated on the way back.
             p->SetActive(false);
             p->SetActive(true);
         },
         {"p.Created", "p.Shown", "c.Created", "c.Shown", "p.Hidden", "c.Hidden", "p.Shown", "c.Shown"}},
        {"child inactive under deactivated parent stays quiet",
         [](Engine&) {
             Object* p = Object::Create("p");
             Object* c = Object::Create("c", p);
             c->SetActive(false);
             c->AddComponent<Recorder>();
             p->SetActive(false);
             c->SetActive(true);  // parent still inactive: nothing
         },
         {}},
        {"destroy is deferred to the end of the frame",
         [](Engine& e) {
             Object* p = Object::Create("p");
             p->AddComponent<Recorder>();
             Object::Create("c", p)->AddComponent<Recorder>();
             // Gets Started and the first frame out of the way before the list is cleared.
             e.Step();
             gEvents.clear();
             p->Destroy();
             gEvents.push_back("after Destroy");
             // One destroyed tree hides all its objects before the first Destroyed runs.
             e.FlushDestroyed();
         },
         {"after Destroy", "p.Hidden", "c.Hidden", "p.Destroyed", "c.Destroyed"}},
        {"destroy of a never active object runs no hooks",
         [](Engine& e) {
             Object* a = Object::Create("a");
             a->SetActive(false);
             a->AddComponent<Recorder>();
             // OnCreated never ran here, so neither does its counterpart OnDestroyed.
             a->Destroy();
             e.FlushDestroyed();
         },
         {}},
        {"first frame: start before frame, late frame last",
         [](Engine& e) {
             Object::Create("a")->AddComponent<Recorder>();
             Object::Create("b")->AddComponent<Recorder>();
             gEvents.clear();
             // The phases run across the whole scene: both objects start before either has its
             // Frame, and both have had it before the first LateFrame.
             e.Step();
         },
         {"a.Started", "b.Started", "a.Frame", "b.Frame", "a.LateFrame", "b.LateFrame"}},
        {"second frame: physics step first",
         [](Engine& e) {
             Object::Create("a")->AddComponent<Recorder>();
             e.Step();
             gEvents.clear();
             e.Step();
         },
         {"a.Physics", "a.Frame", "a.LateFrame"}},
        {"disable and enable a component",
         [](Engine&) {
             auto* r = Object::Create("a")->AddComponent<Recorder>();
             // Switching the component alone gives the same hook pair as switching its object.
             r->SetEnabled(false);
             r->SetEnabled(true);
         },
         {"a.Created", "a.Shown", "a.Hidden", "a.Shown"}},
        {"application events reach active components",
         [](Engine& e) {
             Object::Create("a")->AddComponent<Recorder>();
             Object* b = Object::Create("b");
             b->AddComponent<Recorder>();
             b->SetActive(false);
             gEvents.clear();
             e.NotifyPause(true);
             e.NotifyFocus(false);
             e.NotifyQuit();
         },
         {"a.Pause", "a.Blur", "a.Quit"}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // Object::Create takes no engine, and the scenario's objects land in this newer one
        // although the fixture's engine is still alive.
        Engine scoped;  // a fresh scene per scenario
        gEvents.clear();
        s.run(scoped);
        // Taken while the scenario's engine still exists, so nothing its destruction might record
        // can enter the comparison.
        EXPECT_EQ(Take(), s.expected);
    }
}

TEST_F(LifecycleTest, StartRunsOnceAndOnlyWhileActive) {
    Object* a = Object::Create("a");
    a->AddComponent<Recorder>();
    // Switched off before any step, so Started is still owed when the object comes back.
    a->SetActive(false);
    engine.Step();
    // Drops Created, Shown and Hidden from the setup, and shows by the later list that the
    // inactive step did not use up the start.
    Take();
    a->SetActive(true);
    engine.Step();
    a->SetActive(false);
    a->SetActive(true);
    engine.Step();
    EXPECT_EQ(Take(), (Events{"a.Shown", "a.Started", "a.Frame", "a.LateFrame", "a.Hidden", "a.Shown", "a.Physics",
                              "a.Frame", "a.LateFrame"}));
}

TEST_F(LifecycleTest, DestroyedObjectLeavesLookupsAtOnce) {
    Object* list = Object::Create("list");
    Object* first = Object::Create("row", list);
    Object::Create("row", list);
    first->SetTag("Row");
    first->Destroy();
    EXPECT_EQ(list->childCount(), 1);
    // Both rows have the same name, so the lookup must pass over the destroyed one, though no
    // flush has run yet.
    EXPECT_NE(list->Find("row"), first);
    EXPECT_EQ(Object::FindWithTag("Row"), nullptr);
    engine::Ref<Object> ref(list->GetChild(0));
    EXPECT_TRUE(ref);
    // The reference points at a child; destroying its parent empties it at once, again before a
    // flush.
    list->Destroy();
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyChildrenGoesLastToFirst) {
    Object* list = Object::Create("list");
    for (const char* n : {"r0", "r1", "r2"}) Object::Create(n, list)->AddComponent<Recorder>();
    Take();
    list->DestroyChildren();
    EXPECT_EQ(list->childCount(), 0);
    engine.FlushDestroyed();
    // Each row was destroyed on its own, so its Hidden and Destroyed stay together, unlike those
    // of a parent and child destroyed as one tree.
    EXPECT_EQ(Take(), (Events{"r2.Hidden", "r2.Destroyed", "r1.Hidden", "r1.Destroyed", "r0.Hidden", "r0.Destroyed"}));
}

class Thrower : public engine::Component {
public:
    void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    engine::LogCapture log;
    Object::Create("bad")->AddComponent<Thrower>();
    Object::Create("good")->AddComponent<Recorder>();
    engine.Step();
    // The log entry carries the hook, the object, the class and the exception text. "bad" comes
    // first in the scene, so the full list of "good" proves that the frame continued after the
    // throw.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"OnFrame of bad (Thrower) failed: boom"}));
    EXPECT_EQ(Take(), (Events{"good.Created", "good.Shown", "good.Started", "good.Frame", "good.LateFrame"}));
}

TEST_F(LifecycleTest, ReparentingRunsActivationHooks) {
    Object* hidden = Object::Create("hidden");
    hidden->SetActive(false);
    Object* a = Object::Create("a");
    a->AddComponent<Recorder>();
    // Moving under an inactive parent hides the object but leaves its own flag set, which is why
    // going back to the root shows it again without SetActive.
    a->SetParent(hidden);
    EXPECT_FALSE(a->activeInHierarchy());
    EXPECT_TRUE(a->activeSelf());
    a->SetParent(nullptr);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(Take(), (Events{"a.Created", "a.Shown", "a.Hidden", "a.Shown"}));
}

} // namespace

namespace {

int gFrames = 0;

// C++ checks access against the class the call is made through, so a private override still runs
// when called through the base.
class PrivateHook : public engine::Component {
private:
    void OnFrame() override { ++gFrames; }
};

class MiddleBase : public engine::Component {
public:
    void OnLateFrame() override { gFrames += 10; }
};

// Overrides nothing itself; its hook is found one level up, in MiddleBase.
class Leaf : public MiddleBase {};

TEST(HookDispatchTest, OverridesAreFoundWhateverTheirAccessOrDepth) {
    Engine e;
    gFrames = 0;
    Object* o = Object::Create("o");
    o->AddComponent<PrivateHook>();
    o->AddComponent<Leaf>();
    o->AddComponent(std::make_shared<Leaf>());  // added without its static type
    e.Step(2);
    // The weights tell the culprits apart: 42 is expected, a lost PrivateHook would give 40 and
    // one lost Leaf 22.
    EXPECT_EQ(gFrames, 2 * (1 + 10 + 10));
}

} // namespace
