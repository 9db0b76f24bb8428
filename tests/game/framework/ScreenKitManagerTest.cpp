// The screen manager, the buttons that open and close screens, the sound player and the
// resource loader, in the running main scene.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Preferences.h"
#include "engine/Resources.h"
#include "game/framework/Alert.h"
#include "game/framework/AudioManager.h"
#include "game/framework/AlertDec.h"
#include "game/framework/BasePanel.h"
#include "game/framework/ResManger.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/UIManager.h"
#include "game/framework/btn_item.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "stand_in/Analytics.h"
#include "support/GameHarness.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

namespace {

using Common::SumSave;
using Strings = std::vector<std::string>;

// Sets just the name and the quality, the two fields the sorting test needs; the rest keep their
// defaults.
std::shared_ptr<Bag_Base_VO> Item(const std::string& name, int quality) {
    auto item = std::make_shared<Bag_Base_VO>();
    item->Name = name;
    item->quality = quality;
    return item;
}

// Joins the names in list order, so a sort can be checked against one string: items b, c, a give
// "bca".
std::string Names(const SumSave::List<Bag_Base_VO>& items) {
    std::string out;
    for (const auto& i : items) out += i->Name;
    return out;
}

// Each test gets a fixture of its own, so sounds, toasts and created objects are counted from a
// new harness.
class ManagerTest : public testing::Test {
protected:
    // One frame runs the start hooks, after which the sound player holds its source; the mute and
    // music tests read that source directly.
    void SetUp() override { game.Step(); }
    // A button object under the main canvas with the component T.
    template <class T>
    T* ButtonWith(const std::string& name) {
        engine::Object* o = engine::Object::Create(name, game.Find("MainCanvas"));
        // The object is inactive while its components are added, so a test can fill in fields such
        // as p and stores first. It then calls SetActive(true) and clicks through btn.
        o->SetActive(false);
        o->AddComponent<ui::Image>();
        o->AddComponent<ui::Button>();
        T* t = o->AddComponent<T>();
        return t;
    }
    testsupport::GameHarness game;
};

TEST_F(ManagerTest, StartupSwitchesAnalyticsOffAndRunsAtThirtyFrames) {
    // The test sets none of these switches itself: startup and the one frame of SetUp must have
    // done it.
    const auto& a = stand_in::Analytics::Switches();
    EXPECT_FALSE(a.enabled);
    EXPECT_FALSE(a.deviceStatsEnabled);
    EXPECT_FALSE(a.initializeOnStartup);
    EXPECT_FALSE(a.limitUserTracking);
    EXPECT_FALSE(a.performanceReportingEnabled);
    EXPECT_EQ(game.engine().frameRate(), 30);
    EXPECT_NE(MVC::AppFacade::I()->RetrieveMediator("UserMediator"), nullptr);
}

TEST_F(ManagerTest, GetPanelFindsScreensByNameOrClassAndKeepsThem) {
    Alert* byClass = UIManager::I()->GetPanel<Alert>();
    EXPECT_EQ(byClass, Alert::instance.get());
    // The lookup by class and the one by name must give the same object, since callers use both
    // forms for one screen.
    EXPECT_EQ(UIManager::I()->GetPanel<BasePanel>("Alert"), byClass);
    EXPECT_NE(UIManager::I()->GetPanel<BasePanel>("LoginPanels"), nullptr);
    // The main menu's screen component comes with the sign-in ("加载主界面的数据").
    EXPECT_EQ(UIManager::I()->GetPanel<BasePanel>("MenuPanel"), nullptr);
    EXPECT_NE(UIManager::I()->GetPanel<BasePanel>("HeroPanels"), nullptr);
    // An unknown name throws, while a known screen whose component is not there yet, such as
    // MenuPanel above, gives a null pointer that callers must check.
    EXPECT_THROW(UIManager::I()->GetPanel<BasePanel>("NoSuchPanel"), std::invalid_argument);
    EXPECT_EQ(UIManager::I()->panels.count("Alert"), 1u);
}

TEST_F(ManagerTest, OpeningTheBagByItsValueSortsBagAndWarehouseByQuality) {
    // The qualities are out of order on purpose. Highest first, 5, 3, 1 turns "abc" into "bca",
    // and 7, 2 turns "xy" into "yx".
    SumSave::CrtAllBag = SumSave::List<Bag_Base_VO>{Item("a", 1), Item("b", 5), Item("c", 3)};
    SumSave::CrtAllHouse = SumSave::List<Bag_Base_VO>{Item("x", 2), Item("y", 7)};
    UIManager::I()->TogglePanel("BagPanels", true);  // by name: no sort
    EXPECT_EQ(Names(*SumSave::CrtAllBag), "abc");
    // The overload taking the enum value sorts both lists as well as opening the screen, so
    // replacing it with the name would leave the bag unsorted.
    UIManager::I()->TogglePanel(Panels::BagPanels, true);
    EXPECT_EQ(Names(*SumSave::CrtAllBag), "bca");
    EXPECT_EQ(Names(*SumSave::CrtAllHouse), "yx");
    EXPECT_TRUE(game.Find("MainCanvas/BagPanels")->activeSelf());
    UIManager::I()->TogglePanel(Panels::BagPanels, false);
    EXPECT_FALSE(game.Find("MainCanvas/BagPanels")->activeSelf());
}

TEST_F(ManagerTest, TagGroupsAreThoseTaggedAtInitialisation) {
    EXPECT_EQ(UIManager::I()->objects.size(), 4u);
    EXPECT_EQ(UIManager::I()->objects.at("MainCanvas").size(), 1u);
    UIManager::I()->ToggleObjects(Tags::MainCanvas, false);
    EXPECT_FALSE(game.Find("MainCanvas")->activeSelf());
    // The canvas is inactive at this point, so switching it on again relies on the group still
    // holding it. The tag's name and its enum value reach the same group.
    UIManager::I()->ToggleObjects("MainCanvas", true);
    EXPECT_TRUE(game.Find("MainCanvas")->activeSelf());
    EXPECT_THROW(UIManager::I()->ToggleObjects("NoSuchTag", true), std::invalid_argument);
}

TEST_F(ManagerTest, SpritesComeFromTheirFolderOnceAndMissingOnesLogTheError) {
    ui::SpritePtr coin = UIManager::I()->GetAtlasSprite("UIKit/", "button_yellow");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "button_yellow");
    // The pointers are compared, not the names: the manager hands out the shared sprite and makes
    // no copy of its own.
    EXPECT_EQ(coin, ui::Sprites::Find("UIKit/", "button_yellow"));
    EXPECT_EQ(UIManager::I()->GetAtlasSprite("UIKit/", "button_yellow"), coin);
    // One picture is read, not every file of its folder.
    EXPECT_EQ(UIManager::I()->atlasDic.count("UIKit/"), 0u);
    // The name cache serves every folder.
    EXPECT_EQ(UIManager::I()->GetSpriteFromAtlas({}, "button_yellow"), coin);
    // Capturing starts after the lookups that succeed, so the list must hold exactly the one
    // message for the missing name.
    engine::LogCapture log;
    EXPECT_EQ(UIManager::I()->GetSpriteFromAtlas({}, "nothing_here"), nullptr);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), Strings{"图片名: nothing_here在图集中找不到!"});
}

TEST_F(ManagerTest, ShowPanelButtonClicksOpenTheirScreenAndThePetSwitchCanRefuse) {
    auto* button = ButtonWith<ShowPanelButton>("OpenPets");
    button->p = Panels::PetPanels;
    button->object()->SetActive(true);
    // A refusing OpenPet stops the click before the screen opens and shows a toast instead.
    ShowPanelButton::OpenPet = [] { return false; };
    button->btn->Click();
    EXPECT_FALSE(game.Find("MainCanvas/PetPanels")->activeSelf());
    EXPECT_EQ(game.driver().Toasts(), Strings{"功能暂时关闭"});
    // The click sound is played even when the screen is refused.
    EXPECT_EQ(game.audio().Count("购买物品"), 1);
    ShowPanelButton::OpenPet = [] { return true; };
    button->btn->Click();
    EXPECT_TRUE(game.Find("MainCanvas/PetPanels")->activeSelf());
    // OpenPet is static and outlives the test, so it is cleared here; otherwise the lambda would
    // still answer for pet buttons in later tests.
    ShowPanelButton::OpenPet = nullptr;
}

TEST_F(ManagerTest, TheShopButtonSetsTheShopKindSilently) {
    auto* button = ButtonWith<ShowStorePanelButton>("OpenShop");
    button->p = Panels::Store;
    button->stores = Store_Type::jewelry;
    button->object()->SetActive(true);
    // The click stores the button's kind in SumSave::StoreType and opens the shop. Unlike
    // ShowPanelButton it plays no click sound.
    button->btn->Click();
    EXPECT_EQ(SumSave::StoreType, Store_Type::jewelry);
    EXPECT_TRUE(game.Find("MainCanvas/Store")->activeSelf());
    EXPECT_TRUE(game.audio().effects.empty());
}

TEST_F(ManagerTest, CloseButtonHidesItsParentWithoutSound) {
    engine::Object* popup = engine::Object::Create("Popup", game.Find("MainCanvas"));
    engine::Object* close = engine::Object::Create("Close", popup);
    close->AddComponent<ui::Image>();
    auto* button = close->AddComponent<ui::Button>();
    // The popup has no BasePanel, so closing it cannot depend on one. Going through
    // BasePanel::Hide would play the click, which the empty effects list rules out.
    close->AddComponent<closeButton>();
    button->Click();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(game.audio().effects.empty());
}

TEST_F(ManagerTest, AClosingScreenNeedsItsMask) {
    engine::Object* screen = engine::Object::Create("Closing", game.Find("MainCanvas"));
    engine::Object* content = engine::Object::Create("Content", screen);
    engine::Object* close = engine::Object::Create("CloseButton", content);
    close->AddComponent<ui::Image>();
    close->AddComponent<ui::Button>();
    engine::Object* mask = engine::Object::Create("Mask", screen);
    mask->AddComponent<ui::Image>();
    mask->AddComponent<ui::Button>();
    // The children must exist before this line: the panel looks them up while it is being added,
    // and CloseButton is checked straight afterwards without a frame in between.
    auto* panel = screen->AddComponent<ClosePanel>();
    ASSERT_NE(panel->CloseButton, nullptr);  // found under Content/
    panel->CloseButton->Click();
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(game.audio().Count("购买物品"), 1);

    engine::LogCapture log;
    engine::Object::Create("NoMask", game.Find("MainCanvas"))->AddComponent<ClosePanel>();
    // This object lacks the close button as well as the mask, yet exactly one error is expected,
    // the one for the mask.
    ASSERT_EQ(log.Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("needs its child \"Mask\""), std::string::npos);
}

TEST_F(ManagerTest, EveryEffectNumberPlaysItsClip) {
    // The numbers 0 to 11 are cast straight to ClipEnum, so the list below depends on the order of
    // the enumerators: number 6, for example, must play 购买物品. Moving an enumerator changes which
    // sound its callers get.
    for (int i = 0; i < 12; ++i) AudioManager::Instance->playAudio(static_cast<ClipEnum>(i));
    EXPECT_EQ(game.audio().effects,
              (Strings{"AudioClip/攻击敌人", "AudioClip/被敌人攻击", "AudioClip/敌人攻击", "AudioClip/回复血量",
                       "AudioClip/回城", "AudioClip/使用物品", "AudioClip/购买物品", "AudioClip/男角色死亡",
                       "AudioClip/女角色死亡", "AudioClip/释放雷电术", "AudioClip/风呼啸声", "AudioClip/获得称号"}));
    EXPECT_EQ(AudioManager::Clipdic().size(), 13u);  // "敌人被攻击" is loaded too
    EXPECT_EQ(AudioManager::Clipdic().count("敌人被攻击"), 1u);
}

TEST_F(ManagerTest, TheMuteSwitchSilencesTheSourceAndTheStoredSwitchIsApplied) {
    AudioManager* player = AudioManager::Instance.get();
    ASSERT_NE(player->audioSource, nullptr);
    EXPECT_FALSE(player->audioSource->mute());
    // Each call flips the switch: the first mutes the source, the second brings the sound back.
    player->isMuteBGMOne();
    EXPECT_TRUE(game.audio().muted());
    player->isMuteBGMOne();
    EXPECT_FALSE(game.audio().muted());

    engine::Preferences::SetInt(AudioManager::kSoundSwitchKey, 2);  // sound off
    engine::Object* second = engine::Object::Create("Sound2");
    // The source is added before the player and the preference is written before the frame,
    // because the player picks up both when its start hook runs in Step.
    second->AddComponent<AudioSource>();
    auto* again = second->AddComponent<AudioManager>();
    game.Step();
    EXPECT_TRUE(again->audioSource->mute());
}

TEST_F(ManagerTest, MusicByRegionBecomesTheClipWithoutStarting) {
    AudioManager* player = AudioManager::Instance.get();
    player->ChangeBGM(BGMenum::银杏村);  // loads the track
    EXPECT_EQ(AudioManager::BGMdic().count("银杏村"), 1u);
    // The first call for a track only fills BGMdic and leaves the clip unset; it takes a second
    // call for the same region to assign it.
    EXPECT_EQ(player->audioSource->clip, nullptr);
    player->ChangeBGM(BGMenum::银杏村);  // now takes it
    ASSERT_NE(player->audioSource->clip, nullptr);
    EXPECT_EQ(player->audioSource->clip->path, "AudioClip/BGM/银杏村");
    EXPECT_FALSE(game.audio().musicPlaying());
    // ChangeBGM sets the clip but leaves the source silent; playback begins with this call.
    player->isDieBGM(true);
    EXPECT_TRUE(game.audio().musicPlaying());
}

TEST_F(ManagerTest, TemplatesLoadAtOnceOrInTheBackground) {
    std::vector<engine::Object*> made;
    const auto keep = [&](engine::Object* o) { made.push_back(o); };
    // With false as the last argument the callback has run by the time the call returns, so made
    // can be checked at once.
    ResManger::LoadPrefabInstance("PanelPrefab/Show/ToastLabel", keep, nullptr, false);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->parent(), nullptr);  // top of the scene
    // A missing template throws to the caller when it is loaded at once.
    EXPECT_THROW(ResManger::LoadPrefabInstance("PanelPrefab/Nothing", keep, nullptr, false), std::runtime_error);

    engine::Object* parent = engine::Object::Create("List", game.Find("MainCanvas"));
    ResManger::LoadPrefabInstance("PanelPrefab/Show/ToastLabel", keep, parent, true);
    // A background load returns before anything is made; the callback comes during one of the next
    // three frames.
    EXPECT_EQ(made.size(), 1u);
    game.Step(3);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[1]->parent(), parent);

    // A parent removed while loading: nothing is made, nothing is called.
    engine::Object* gone = engine::Object::Create("Gone", game.Find("MainCanvas"));
    ResManger::LoadPrefabInstance("PanelPrefab/Show/ToastLabel", keep, gone, true);
    // The parent goes after the request but before any frame, so the load ends without a place for
    // its result.
    gone->Destroy();
    game.Step(3);
    EXPECT_EQ(made.size(), 2u);
}

TEST_F(ManagerTest, PicturesGoOnTheImageAndMoveUnderTheParent) {
    engine::Object* target = engine::Object::Create("Icon", game.Find("MainCanvas"));
    auto* image = target->AddComponent<ui::Image>();
    engine::Object* cell = engine::Object::Create("Cell", game.Find("MainCanvas"));
    // Loaded at once, the picture is set and the target moves under the cell before the call
    // returns.
    ResManger::LoadSpriteToImage("UIKit/button_red", target, false, cell);
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->name(), "button_red");
    EXPECT_EQ(target->parent(), cell);

    ResManger::LoadSpriteToImage("UIKit/button_blue", target, true);
    // The old picture stays on the image until the background load is done, so the icon is not
    // blank in between.
    EXPECT_EQ(image->sprite()->name(), "button_red");
    game.Step(2);
    EXPECT_EQ(image->sprite()->name(), "button_blue");
}

}  // namespace

namespace {

TEST_F(ManagerTest, ListButtonsShowTheirTextCarryTheirValueAndMarkTheSelection) {
    engine::Object* row = engine::Object::Create("Row", game.Find("MainCanvas"));
    engine::Object* info = engine::Object::Create("info", row);
    auto* text = info->AddComponent<ui::Text>();
    auto* item = row->AddComponent<btn_item>();
    item->SetInfo("3区", 3);
    EXPECT_EQ(text->text(), "3区");
    // The value is kept as std::any, and any_cast needs the exact type: a row filled with an int
    // must be read as an int, or the cast throws.
    EXPECT_EQ(std::any_cast<int>(item->index), 3);
    item->SetSelected(true);
    // Selection shows only in the text colour: red when selected, white when not.
    EXPECT_EQ(text->color(), (ui::Color{1, 0, 0, 1}));
    item->SetSelected(false);
    EXPECT_EQ(text->color(), (ui::Color{1, 1, 1, 1}));
}

// The back key closes the screen in front by its close button, a dialog by its cancel button,
// one layer a press; the toasts are no screen.
TEST_F(ManagerTest, TheBackKeyClosesTheScreenInFrontOneLayerAPress) {
    engine::Object* canvas = game.Find("MainCanvas");
    ASSERT_NE(canvas, nullptr);
    const auto screen = [&](const std::string& name, const std::string& button) {
        engine::Object* o = engine::Object::Create(name, canvas);
        o->AddComponent<BasePanel>();
        engine::Object* b = engine::Object::Create(button, o);
        b->AddComponent<ui::Image>();
        // The lambda copies the pointer o, since the local variable is gone by the time the button
        // is clicked.
        b->AddComponent<ui::Button>()->onClick.AddListener([o] { o->SetActive(false); });
        return o;
    };
    engine::Object* lower = screen("LowerScreen", "CloseButton");
    // Created after LowerScreen under the same canvas, so it is the one in front. The two button
    // names cover both ways the back key closes a layer.
    engine::Object* upper = screen("UpperScreen", "NoButton");
    AlertDec::Show("提示");
    game.Step();
    game.engine().PressBack();
    game.Step();
    EXPECT_FALSE(upper->activeSelf());
    EXPECT_TRUE(lower->activeSelf());
    // The upper screen is inactive now, so the second press reaches the lower one.
    game.engine().PressBack();
    game.Step();
    EXPECT_FALSE(lower->activeSelf());
}

}  // namespace
