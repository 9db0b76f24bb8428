/*
 * Checks how a hand-built object tree reacts to activation, time, destruction, tags, reordering
 * and named routines. Small components record what their hooks see, in a counter or a list of
 * strings, and the tests step the engine and compare those records. Each test creates its Engine
 * before its first Object. Hooks tied to activation run inside the SetActive call itself, while
 * frame hooks, timed destruction and routine waits need Engine::Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {

using engine::Engine;
using engine::Object;

// A screen whose Show activates its object and refreshes, and whose shown hook refreshes too.
class Screen : public engine::Component {
public:
    int refreshes = 0;
    void OnShown() override { Refresh(); }
    void Show() {
        object()->SetActive(true);
        Refresh();
    }
    void Refresh() { ++refreshes; }
};

TEST(SceneBehaviourTest, ShowingAHiddenScreenRefreshesTwice) {
    Engine e;
    Object* canvas = Object::Create("MainCanvas");
    Object* panel = Object::Create("BagPanels", canvas);
    // Hidden before the component is added, so OnShown has not run yet. Show then refreshes once
    // through the hook, inside SetActive, and once directly, which makes 2.
    panel->SetActive(false);
    auto* screen = panel->AddComponent<Screen>();
    screen->Show();
    EXPECT_EQ(screen->refreshes, 2);
    screen->Show();  // already shown: only the explicit refresh
    EXPECT_EQ(screen->refreshes, 3);
}

class Probe : public engine::Component {
public:
    std::vector<std::string> seen;
    void OnFrame() override {
        // std::to_string prints six decimals, hence entries such as "0.500000/0.500000": scaled
        // time first, unscaled second.
        seen.push_back(std::to_string(engine::Time::deltaTime()) + "/" + std::to_string(engine::Time::unscaledDeltaTime()) +
                       (engine().backPressed() ? " back" : ""));
    }
};

TEST(SceneBehaviourTest, FrameTimeTimeScaleAndBackKey) {
    Engine e;
    auto* p = Object::Create("p")->AddComponent<Probe>();
    EXPECT_EQ(e.frameRate(), 30);
    EXPECT_EQ(e.deltaTime(), 1.0f / 30.0f);
    // 0.5 has an exact binary form, so the sums further down can be compared with plain equality.
    e.SetFrameTime(0.5f);
    e.Step();
    // At scale 0 the scaled delta is 0 while the unscaled one stays 0.5. Over three frames that
    // gives time 0.5 and unscaled time 1.5. The back key is seen in the one frame after the press
    // and gone in the next.
    e.SetTimeScale(0.0f);
    e.PressBack();
    e.Step();
    e.Step();
    EXPECT_EQ(p->seen, (std::vector<std::string>{"0.500000/0.500000", "0.000000/0.500000 back", "0.000000/0.500000"}));
    EXPECT_EQ(e.time(), 0.5f);
    EXPECT_EQ(e.unscaledTime(), 1.5f);
    EXPECT_EQ(e.frameCount(), 3);
    // Setting a rate replaces the frame time of 0.5 set earlier.
    e.SetFrameRate(60);
    EXPECT_EQ(e.frameTime(), 1.0f / 60.0f);
    EXPECT_THROW(e.SetFrameRate(0), std::invalid_argument);
}

TEST(SceneBehaviourTest, TimedDestroyAndComponentDestroy) {
    Engine e;
    e.SetFrameTime(0.25f);
    Object* text = Object::Create("text");
    engine::Ref<Object> ref(text);
    text->Destroy(1.0f);
    // Three steps of 0.25 s reach 0.75 s, short of the 1 s delay; the fourth reaches it and the
    // Ref turns false.
    e.Step(3);
    EXPECT_TRUE(ref);
    e.Step();
    EXPECT_FALSE(ref);

    Object* o = Object::Create("o");
    auto* probe = o->AddComponent<Probe>();
    engine::Ref<Probe> probeRef(probe);
    // Lookups and Refs lose the component at once, before any step. The component list is checked
    // after a step.
    probe->Destroy();
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_FALSE(probeRef);
    e.Step();
    EXPECT_TRUE(o->Components().empty());
}

struct Marker : engine::Component {};
struct Other : engine::Component {};

TEST(SceneBehaviourTest, ComponentLookupsAndTags) {
    Engine e;
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* b = Object::Create("b", root);
    Object* c = Object::Create("c", b);
    a->AddComponent<Marker>();
    c->AddComponent<Marker>();
    // c stays active by its own flag but is hidden through its parent b, so the default search
    // counts one Marker and the search with true counts two.
    b->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search begins at the object itself, not at its parent.
    EXPECT_EQ(c->GetComponentInParent<Marker>(), c->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    Other* first = root->GetOrAddComponent<Other>();
    EXPECT_EQ(root->GetOrAddComponent<Other>(), first);
    EXPECT_EQ(first->DisplayText(), "root (Other)");

    engine::Tags::Register("MainObjects", 0);
    engine::Tags::Register("HeroObjects", 2);
    // A tag can be set by id or by registered name; both end up as the same tag, as the lookups
    // below show.
    a->SetTag(0);
    c->SetTag("MainObjects");
    EXPECT_EQ(Object::FindWithTag("MainObjects"), a);
    EXPECT_EQ(Object::FindObjectsWithTag(0).size(), 1u);  // c is inactive
    EXPECT_EQ(Object::FindObjectsWithTag(0, true), (std::vector<Object*>{a, c}));
    EXPECT_EQ(engine::Tags::Name(2), "HeroObjects");
    EXPECT_EQ(engine::Tags::Id("HeroObjects"), 2);
    EXPECT_EQ(Object::FindByName("c"), nullptr);
    EXPECT_EQ(Object::FindByName("a"), a);

    b->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), b);
    // An index past the end puts the child last instead of failing.
    b->SetSiblingIndex(99);
    EXPECT_EQ(root->LastChild(), b);
    // c lies below root by way of b, so this would close a cycle and is refused.
    EXPECT_THROW(root->SetParent(c), std::logic_error);
    // Moving c from the hidden b to the active a is enough to make it active in the hierarchy.
    c->SetParent(a, true);
    EXPECT_EQ(c->Ancestor(1), a);
    EXPECT_TRUE(c->activeInHierarchy());
}

class Waves : public engine::Component {
public:
    std::vector<std::string> log;
    int passes = 0;
    void OnCreated() override {
        // What is registered is a function that makes the routine, so a start by name can build a
        // fresh one.
        RegisterRoutine("thread", [this] { return Thread(); });
    }
    engine::Routine Thread() {
        while (true) {
            ++passes;
            log.push_back("pass " + std::to_string(passes));
            co_await engine::WaitForSeconds{1.0f};
            // After the third wait passes is 3: the routine stops itself, logs "stopping", loops
            // round to log "pass 4" and ends at the wait that follows.
            if (passes >= 3) {
                StopRoutine("thread");  // stops itself: it ends at its next wait
                log.push_back("stopping");
            }
        }
    }
};

TEST(SceneBehaviourTest, RoutinesByName) {
    Engine e;
    e.SetFrameTime(0.5f);
    auto* w = Object::Create("w")->AddComponent<Waves>();
    EXPECT_TRUE(w->StartRoutine("thread"));
    // A 1 s wait takes two steps here, so the third ends near step 6, and 20 steps leave room for
    // a routine that failed to stop.
    e.Step(20);
    EXPECT_EQ(w->log, (std::vector<std::string>{"pass 1", "pass 2", "pass 3", "stopping", "pass 4"}));
    EXPECT_EQ(w->RunningRoutineCount(), 0);
    engine::LogCapture log;
    EXPECT_FALSE(w->StartRoutine("nothing"));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"StartRoutine of w (Waves): no routine named \"nothing\""});
}

class SelfHider : public engine::Component {
public:
    int shown = 0;
    // Hides the object while AddComponent is still running; OnShown must then hold off until a
    // later SetActive(true).
    void OnCreated() override { object()->SetActive(false); }
    void OnShown() override { ++shown; }
};

TEST(SceneBehaviourTest, CreationHookThatHidesItsObject) {
    Engine e;
    Object* o = Object::Create("o");
    auto* h = o->AddComponent<SelfHider>();
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(h->shown, 0);
    o->SetActive(true);
    EXPECT_EQ(h->shown, 1);
}

} // namespace
