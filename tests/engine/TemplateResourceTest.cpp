/*
 * Tests the way from files in an assets folder to live objects: JSON templates, text assets and
 * scenes. Write puts a file into the temporary folder, Resources::Load reads and caches it, and
 * Instantiate builds the object tree and then runs the creation hooks. Label notes each of its
 * hook calls in gCreated, which shows their order and how much of the tree existed at the time.
 * Background loads and scene loads advance with Engine::Step, so the tests count steps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scenes.h"
#include "engine/Template.h"

namespace {

using engine::Engine;
using engine::Object;
using engine::Resources;
using engine::Template;
using nlohmann::json;

// Shared by the Label instances of the process; SetUp empties it, and a test that instantiates
// twice clears it in between.
std::vector<std::string> gCreated;

// A widget-like component with one property; it notes where its OnCreated finds its siblings.
class Label : public engine::Component {
public:
    std::string text;
    void OnCreated() override {
        // The whole tree exists before any creation hook runs.
        Object* root = object();
        while (root->parent() && root->parent()->name() != "holder") root = root->parent();
        // The climb stops below "holder" or at the top of the tree, so the count covers just the
        // new tree. Inactive objects are included: Row, Icon and Hidden give 3.
        gCreated.push_back(object()->name() + ":" + text + ":" + std::to_string(root->GetComponentsInChildren<Label>(true).size()));
    }
};

// Registered without a loader or saver, so a clone gets the component but not the value of its
// counter.
class Plain : public engine::Component {
public:
    int counter = 0;
};

class TemplateTest : public testing::Test {
protected:
    // Runs once for the suite, as component types are registered by name and not per engine.
    static void SetUpTestSuite() {
        // The first function fills a Label from the JSON of its component, with an empty text as
        // default. The second writes it back, and cloning a live object needs it to carry the text
        // over.
        engine::ComponentTypes::Register<Label>(
            "Label", [](Label& l, const json& p) { l.text = p.value("text", ""); },
            [](const Label& l) { return json{{"text", l.text}}; });
        engine::ComponentTypes::Register<Plain>("Plain");
    }
    void SetUp() override {
        gCreated.clear();
        // The folder is set and then the cache is emptied, so a path used by an earlier test can't
        // return that test's asset.
        engine::Application::SetAssetsPath(assets.path());
        Resources::UnloadAll();
    }
    void TearDown() override {
        engine::Application::SetAssetsPath({});
        Resources::UnloadAll();
    }
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((assets.path() / rel).parent_path());
        std::ofstream(assets.path() / rel) << text;
    }
    // Declared before the engine, so it is destroyed after it and the folder lasts as long as the
    // engine does.
    TempDir assets;
    Engine engine;
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeThenRunsHooksAndNamesTheClone) {
    Write("PanelPrefab/Item/Row.json", R"({
        "tag": "Row", "position": [10, 20],
        "components": [{"type": "Label", "text": "row"}, {"type": "Missing"}],
        "children": [
            {"name": "Icon", "components": [{"type": "Label", "text": "icon"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Label", "text": "off"}]}
        ]})");
    engine::LogCapture log;
    // The path is relative to the assets folder and has no extension.
    auto t = Resources::Load<Template>("PanelPrefab/Item/Row");
    ASSERT_TRUE(t);
    EXPECT_EQ(Resources::Load<Template>("PanelPrefab/Item/Row"), t);  // cached
    Object* holder = Object::Create("holder");
    Object* row = engine::Instantiate(t, holder);
    // The template gives no name, so the object is called after the file, with "(Clone)" added.
    // Its position lists two numbers, and z becomes 0.
    EXPECT_EQ(row->name(), "Row(Clone)");
    EXPECT_EQ(row->parent(), holder);
    EXPECT_EQ(row->localPosition(), (engine::Vec3{10, 20, 0}));
    EXPECT_TRUE(row->CompareTag("Row"));
    EXPECT_EQ(row->Find("Icon")->name(), "Icon");
    EXPECT_FALSE(row->Find("Hidden")->activeSelf());
    // The parent's hook runs before the child's. Hidden is inactive, so its hook has not run, yet
    // its Label is counted.
    EXPECT_EQ(gCreated, (std::vector<std::string>{"Row(Clone):row:3", "Icon:icon:3"}));
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"template Row: component type \"Missing\" is not registered; left out"});

    gCreated.clear();
    row->GetComponent<Label>()->text = "changed";
    // Clones the live object and not the template, so the changed text is taken over and the name
    // gains a second "(Clone)".
    Object* copy = engine::Instantiate(*row, holder);
    EXPECT_EQ(copy->name(), "Row(Clone)(Clone)");
    EXPECT_EQ(copy->GetComponent<Label>()->text, "changed");  // copied through the saver
    EXPECT_EQ(copy->Find("Hidden")->GetComponent<Label>()->text, "off");
    EXPECT_EQ(holder->childCount(), 2);
}

TEST_F(TemplateTest, NestedTemplatesAndCloneOfARuntimeObject) {
    Write("Show/Cell.json", R"({"name": "Cell", "components": [{"type": "Label", "text": "cell"}]})");
    // The first entry overrides the name of the nested template; the second keeps "Cell".
    Write("Show/List.json", R"({"children": [{"template": "Show/Cell", "name": "First"}, {"template": "Show/Cell"}]})");
    Object* list = engine::Instantiate(Resources::LoadOrThrow<Template>("Show/List"));
    EXPECT_EQ(list->name(), "List(Clone)");
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->GetChild(0)->name(), "First");
    EXPECT_EQ(list->GetChild(1)->name(), "Cell");
    EXPECT_EQ(list->GetChild(1)->GetComponent<Label>()->text, "cell");

    Object* star = Object::Create("star", list);
    star->AddComponent<Plain>()->counter = 5;
    star->SetActive(false);
    Object* copy = engine::Instantiate(*star, engine::Vec3{1, 2, 3}, engine::Quat::Identity(), list);
    EXPECT_EQ(copy->name(), "star(Clone)");
    // The object's own inactive state is copied with it.
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->position(), (engine::Vec3{1, 2, 3}));
    ASSERT_NE(copy->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(copy->GetComponent<Plain>()->counter, 0);  // runtime state is not serialised
}

TEST_F(TemplateTest, BadTemplatesAndPathsFailClearly) {
    Write("Bad/NotJson.json", "{oops");
    Write("Bad/Form.json", R"({"children": {"name": "x"}})");
    // Refers to itself. Loading it succeeds, because the nested reference is followed only by
    // Instantiate, which then throws.
    Write("Bad/Loop.json", R"({"template": "Bad/Loop"})");
    engine::LogCapture log;
    EXPECT_EQ(Resources::Load<Template>("Bad/NotJson"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Bad/Form"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Missing/Thing"), nullptr);
    EXPECT_THROW(Resources::LoadOrThrow<Template>("Missing/Thing"), std::runtime_error);
    EXPECT_EQ(Resources::Load<engine::TextAsset>("../outside"), nullptr);
    const auto errors = log.Texts(engine::LogLevel::Error);
    // The two errors come from the unreadable JSON and the wrong form. Loading a missing path
    // returns null without logging an error, and the refused path logs a warning.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("\"children\" must be a list"), std::string::npos) << errors[1];
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "resource path \"../outside\" leaves the resources tree; refused"));
    auto loop = Resources::Load<Template>("Bad/Loop");
    ASSERT_TRUE(loop);
    EXPECT_THROW(engine::Instantiate(*loop), std::invalid_argument);
    engine.Step();  // the half-built tree is cleaned up without crashing
}

TEST_F(TemplateTest, TextAssetsJsonLoadAllAndBackgroundLoads) {
    Write("Config/a.json", R"({"b": 2, "a": 1})");
    Write("Config/sub/c.txt", "你好");
    Write("Config/ignored.png", "x");
    auto a = Resources::Load<engine::TextAsset>("Config/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Json()["b"], 2);
    // The file has "b" before "a". Plain nlohmann::json sorts its keys, so the order of the file
    // is visible only through OrderedJson.
    EXPECT_EQ(a->OrderedJson().begin().key(), "b");
    const auto all = Resources::LoadAll<engine::TextAsset>("Config");
    // Subfolders are searched as well, and the .png is left out because it is not a text asset.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "a");
    EXPECT_EQ(all[1]->text, "你好");

    auto req = Resources::LoadAsync<engine::TextAsset>("Config/sub/c");
    EXPECT_FALSE(req->isDone());
    // A load takes two steps: progress is 0.5 after the first and the request is done after the
    // second.
    engine.Step();
    EXPECT_EQ(req->progress(), 0.5f);
    EXPECT_FALSE(req->asset() && req->isDone());
    engine.Step();
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->progress(), 1.0f);
    EXPECT_EQ(req->asset()->text, "你好");
}

class Waiter : public engine::Component {
public:
    std::string got;
    // The path is taken by value, so the coroutine keeps its own copy. A reference to the caller's
    // temporary string would dangle once the routine had waited.
    engine::Routine Load(std::string path) {
        auto req = Resources::LoadAsync<engine::TextAsset>(path);
        co_await req;
        got = req->asset() ? req->asset()->text : "none";
    }
};

TEST_F(TemplateTest, RoutineWaitsForABackgroundLoad) {
    Write("t.txt", "done");
    auto* w = Object::Create("w")->AddComponent<Waiter>();
    w->StartRoutine(w->Load("t"));
    // The request is done within two steps, but the waiting routine does not go on until the
    // third.
    engine.Step(2);
    EXPECT_EQ(w->got, "");
    engine.Step();
    EXPECT_EQ(w->got, "done");
}

TEST_F(TemplateTest, AdditiveSceneLoadAndUnload) {
    Write("Scenes/Battle.json", R"({"children": [{"name": "BattleCanvas", "components": [{"type": "Label", "text": "b"}]}]})");
    auto op = engine::Scenes::LoadAdditive("Battle");
    std::vector<float> progress;
    for (int i = 0; i < 3; ++i) {
        engine.Step();
        progress.push_back(op->progress());
    }
    // Loading takes two steps, and the third shows that a finished operation stays at 1.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f, 1.0f}));
    ASSERT_TRUE(engine::Scenes::IsLoaded("Battle"));
    EXPECT_EQ(Object::FindByPath("/Battle/BattleCanvas")->GetComponent<Label>()->text, "b");
    // There is no "holder" here, so the climb reaches the root of the scene and finds one Label.
    EXPECT_EQ(gCreated, std::vector<std::string>{"BattleCanvas:b:1"});

    auto un = engine::Scenes::Unload("Battle");
    // Unloading hides the scene from lookups at once, although the operation is reported as done
    // after the next step.
    EXPECT_FALSE(engine::Scenes::IsLoaded("Battle"));
    EXPECT_EQ(Object::FindByPath("/Battle"), nullptr);
    engine.Step();
    EXPECT_TRUE(un->isDone());

    // A scene can also be built by a function, which gets the root object to fill. The path below
    // finds it without a leading slash.
    engine::Scenes::Register("Coded", [](Object& root) { Object::Create("Inside", &root); });
    engine::Scenes::LoadAdditive("Coded");
    engine.Step(2);
    EXPECT_NE(Object::FindByPath("Coded/Inside"), nullptr);

    engine::LogCapture log;
    auto missing = engine::Scenes::LoadAdditive("Nowhere");
    engine.Step(2);
    // Loading an unknown scene still finishes, so code waiting for the operation is not held up;
    // the failure shows in the log.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"scene \"Nowhere\" does not exist"});
}

} // namespace
