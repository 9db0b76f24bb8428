// The NPC shop and the potion settings screen as a player uses them in the headless game against
// the test database: which rows, greeting and trade each shop kind has, the buy dialog's entry
// (a quantity or a redeem code), the way from the shop to the potion settings, buying there, and
// the choice saved and shown again after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/cloud/RoutingMediator.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/framework/UIManager.h"
#include "game/model/BattleSettingVO.h"
#include "game/model/StoreVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "ui/Image.h"
#include "ui/Sprite.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kStore = "MainCanvas/Store";
constexpr const char* kSettings = "MainCanvas/BattleSettingPanels";
constexpr const char* kDialog = "MainCanvas/Store/packageOffect";
const std::string kStoreRows = std::string(kStore) + "/bg/list/Scroll View/Viewport/Content";
const std::string kSettingsRows = std::string(kSettings) + "/list/Scroll View/Viewport/Content";

// The redeem codes the dialog sends.
class CodeRecorder : public RoutingMediator {
public:
    std::vector<std::string> codes;
    CodeRecorder() : RoutingMediator("CodeRecorder") {
        Route(NotiList::MySql_Exchange, [this](const std::any& body) { codes.push_back(std::any_cast<std::string>(body)); });
    }
};

class StoreScreen : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "药师");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
    }

    int Rows(const std::string& content) {
        engine::Object* o = game->Find(content);
        return o ? static_cast<int>(o->childCount()) : -1;
    }
    static int Entries(const std::string& mode) {
        int n = 0;
        for (const auto& e : *SumSave::AllStore) n += mode.empty() || e->StdMode == mode ? 1 : 0;
        return n;
    }
};

TEST_F(StoreScreen, TheConsumablesShopListsOnlyConsumablesAndLeadsToThePotionSettings) {
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/StoreBtn");
    game->Step();
    ASSERT_TRUE(Shown(kStore));
    ASSERT_TRUE(SumSave::AllStore);
    EXPECT_GT(Entries(""), Entries("Consume"));  // the catalogue holds other kinds too
    EXPECT_EQ(Rows(kStoreRows), Entries("Consume"));
    EXPECT_EQ(TextAt(kStoreRows + "/StoreItem0/nameinfo"), "小瓶血药(金币 20)");
    EXPECT_EQ(TextAt(std::string(kStore) + "/bg/Function/info/Text"), "药品齐全,供君选择\n进店可进行战斗回复设置");
    EXPECT_TRUE(Shown(std::string(kStore) + "/bg/Function/SelectRealization"));

    // The buy dialog: the entry's price and one piece in the field.
    Tap(kStoreRows + "/StoreItem1");
    ASSERT_TRUE(Shown(kDialog));
    EXPECT_EQ(TextAt(std::string(kDialog) + "/needinfo"), "购买 中瓶血药 费用60 金币");
    EXPECT_EQ(TextAt(std::string(kDialog) + "/InputField"), "1");
    Tap(std::string(kDialog) + "/CloseButton");
    EXPECT_FALSE(Shown(kDialog));

    Tap(std::string(kStore) + "/bg/Function/SelectRealization");
    game->Step();
    EXPECT_TRUE(Shown(kSettings));
    EXPECT_FALSE(Shown(kStore));
    EXPECT_EQ(Rows(kSettingsRows), Entries("Consume"));
}

TEST_F(StoreScreen, TheTabsOpenEachShopKindWithItsEntriesGreetingAndTrade) {
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/StoreBtn");
    game->Step();
    ASSERT_TRUE(SumSave::AllStore);
    struct Case {
        const char* tab;
        Store_Type kind;
        std::vector<std::string> modes;  // empty: the whole catalogue
        const char* greeting;  // null: the one shown before
        const char* opens;  // null: the button only leaves the shop
    };
    const Case cases[] = {
        {"Skill", Store_Type::Skill, {"Skill"}, "书中自有颜如玉,书中自有黄金屋\n进店可学习技能", "MainCanvas/BookStores"},
        {"tailor", Store_Type::tailor, {"Clothes", "Helmet", "Belt", "Shoes"}, "人靠衣装,佛靠金装\n进店可强化服饰",
         "MainCanvas/CouturePanels"},
        {"jewelry", Store_Type::jewelry, {"Ring", "Necklace", "Pants"}, "人有十指,带俩戒指不算啥,\n进店可强化首饰",
         "MainCanvas/JewelryPanels"},
        {"Weapon", Store_Type::Weapon, {"Weapon"}, "上等兵器,削毛不难\n进店可强化武器", "MainCanvas/BlacksmithPanels"},
        // No greeting of its own: the one shown before stays.
        {"Material", Store_Type::Material, {}, nullptr, nullptr},
        {"Consume", Store_Type::Consume, {"Consume"}, "药品齐全,供君选择\n进店可进行战斗回复设置", kSettings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const std::string before = TextAt(std::string(kStore) + "/bg/Function/info/Text");
        Tap(std::string(kStore) + "/bg/Tabs/" + c.tab);
        game->Step();
        EXPECT_EQ(SumSave::StoreType, c.kind);
        int wanted = 0;
        for (const auto& e : *SumSave::AllStore) {
            wanted += c.modes.empty() || std::find(c.modes.begin(), c.modes.end(), e->StdMode) != c.modes.end() ? 1 : 0;
        }
        EXPECT_GT(wanted, 0);
        EXPECT_EQ(Rows(kStoreRows), wanted);
        EXPECT_EQ(TextAt(std::string(kStore) + "/bg/Function/info/Text"), c.greeting ? c.greeting : before);
        if (c.kind == Store_Type::Skill) {
            // Every book shows the book picture.
            auto* picture = game->Get<ui::Image>(kStoreRows + "/StoreItem0/frame/icon");
            ASSERT_TRUE(picture && picture->sprite());
            EXPECT_EQ(picture->sprite()->name(), "show_zeph_技能书");
        }
        Tap(std::string(kStore) + "/bg/Function/SelectRealization");
        game->Step();
        EXPECT_FALSE(Shown(kStore));
        if (c.opens) {
            EXPECT_TRUE(Shown(c.opens));
            UIManager::I()->TogglePanel(std::string(c.opens).substr(std::string("MainCanvas/").size()), false);
        }
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/StoreBtn");
        game->Step();
        ASSERT_TRUE(Shown(kStore));
    }
}

TEST_F(StoreScreen, TheDialogBuysAWholeNumberRefusesOtherCountsAndSendsAnyOtherTextAsARedeemCode) {
    auto codes = std::make_shared<CodeRecorder>();
    MVC::AppFacade::I()->RegisterMediator(codes);
    struct Unregister {
        ~Unregister() { MVC::AppFacade::I()->RemoveMediator("CodeRecorder"); }
    } unregister;
    const int gold = SumSave::UserBase->Money;
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/StoreBtn");
    game->Step();
    const std::string field = std::string(kDialog) + "/InputField";
    struct Case {
        const char* entry;
        const char* toast;  // null: no toast of the dialog's own
        int paid;
        const char* code;   // the redeem code sent, null: none
    };
    const Case cases[] = {
        {"", "请输入购买数量", 0, nullptr},
        {"-", "请输入购买数量", 0, nullptr},
        {"+", "请输入购买数量", 0, nullptr},
        {"0", "购买数量有误", 0, nullptr},
        {"-3", "购买数量有误", 0, nullptr},
        {"10000", "购买数量有误", 0, nullptr},
        {"99999999999999999999", "购买数量有误", 0, nullptr},
        {"VIP888", "无效输入", 0, "VIP888"},  // the redeem operation's answer: no such code
        {"1 2", "无效输入", 0, "1 2"},
        {"+2", "购买成功 小瓶血药*2", 40, nullptr},
        {"3", "购买成功 小瓶血药*3", 60, nullptr},
    };
    int spent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.entry + "\"");
        codes->codes.clear();
        const std::size_t toasts = game->driver().Toasts().size();
        Tap(kStoreRows + "/StoreItem0");
        ASSERT_TRUE(Shown(kDialog));
        game->driver().Type(field, c.entry);
        Tap(std::string(kDialog) + "/Button");
        const auto shown = game->driver().Toasts();
        if (c.toast) {
            ASSERT_GT(shown.size(), toasts);
            EXPECT_EQ(shown.back(), c.toast);
        } else {
            EXPECT_EQ(shown.size(), toasts);
        }
        spent += c.paid;
        EXPECT_EQ(SumSave::UserBase->Money, gold - spent);
        EXPECT_EQ(codes->codes, c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{});
        // Only a purchase closes the dialog; a refusal or a code leaves the entry to correct.
        EXPECT_EQ(Shown(kDialog), c.paid == 0);
        if (Shown(kDialog)) Tap(std::string(kDialog) + "/CloseButton");
    }
}

TEST_F(StoreScreen, PotionsBoughtOnTheSettingsScreenAreChosenSavedAndBackAfterARestart) {
    const int gold = SumSave::UserBase->Money;
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/StoreBtn");
    game->Step();
    Tap(std::string(kStore) + "/bg/Function/SelectRealization");
    game->Step();
    // Three MP potions from the settings screen's own list.
    Tap(kSettingsRows + "/StoreItem5");
    ASSERT_TRUE(Shown(std::string(kSettings) + "/packageOffect"));
    EXPECT_EQ(TextAt(std::string(kSettings) + "/packageOffect/needinfo"), "购买 小瓶蓝药 费用20 金币");
    game->driver().Type(std::string(kSettings) + "/packageOffect/InputField", "3");
    Tap(std::string(kSettings) + "/packageOffect/Button");
    EXPECT_TRUE(Toasted("购买成功 小瓶蓝药*3"));
    EXPECT_FALSE(Shown(std::string(kSettings) + "/packageOffect"));
    EXPECT_EQ(SumSave::UserBase->Money, gold - 60);

    Tap(std::string(kSettings) + "/buttons/strengthen");
    const std::string cell = std::string(kSettings) + "/Realization/bag/Viewport/Content/BagConsumableItem0";
    EXPECT_EQ(TextAt(cell + "/number"), "3");
    Tap(cell);
    EXPECT_EQ(SumSave::CrtBattleSetting->mp, "小瓶蓝药");
    const std::string slot = std::string(kSettings) + "/Realization/type/mp/Text/BattleSettingItem";
    EXPECT_EQ(TextAt(slot + "/info"), "70");
    Tap(slot);
    EXPECT_TRUE(Shown(std::string(kSettings) + "/Realization/setting"));
    Tap(std::string(kSettings) + "/Realization/determine");
    EXPECT_TRUE(Toasted("战斗设置保存成功"));
    Tap(std::string(kSettings) + "/Realization/CloseButton");
    Tap(std::string(kSettings) + "/buttons/CloseButton");
    EXPECT_FALSE(Shown(kSettings));

    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    StopMenuBattle();
    EXPECT_EQ(SumSave::UserBase->Money, gold - 60);
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/StoreBtn");
    game->Step();
    Tap(std::string(kStore) + "/bg/Function/SelectRealization");
    game->Step();
    Tap(std::string(kSettings) + "/buttons/strengthen");
    EXPECT_EQ(TextAt(cell + "/number"), "3");
    EXPECT_EQ(TextAt(slot + "/number"), "3");
    ASSERT_TRUE(SumSave::CrtBattleSetting);
    EXPECT_EQ(SumSave::CrtBattleSetting->mp, "小瓶蓝药");
    EXPECT_EQ(SumSave::CrtBattleSetting->mpValue, 70);
}

}  // namespace
