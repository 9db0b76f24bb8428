// The treasure bag of the exploits hub against the test database: a treasure worn by the hero
// and taken off, the full slots refused, feeding fragments and the level it buys, each change one
// operation whose refused write (a trigger on each table it writes) leaves the rows and the screen
// as they were, and the treasure where it was worn after a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/Reference.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserExtractVO.h"
#include "support/TestDatabase.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

const std::string kBag = "MainCanvas/MilitaryExploitsBag2";
const std::string kCells = kBag + "/Content/bag/Viewport/Content";
const std::string kRow = kBag + "/Content/Players/PlayerExtractItem0";
constexpr const char* kHub = "MainCanvas/MilitaryExploitsPanel2";
const std::string kPopup = kBag + "/ExtractShowOffect";

class TreasureBagRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "秘宝战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
        OpenBag();
        Tap(kBag + "/Content/CloseBtn1");
        game->Step();
    }
    void TearDown() override {
        for (const char* t : {"refuse_treasures", "refuse_stacks"}) {
            testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `") + t + "`");
        }
        Road::TearDown();
    }
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    // From the menu, or from the hub when it is still open behind a closed child.
    void OpenBag() {
        if (!Shown(kHub)) {
            Tap(std::string(kMenu) + "/Buttons/Viewport/Content/MilitaryExploitsBtn");
            game->Step();
        }
        Tap("MainCanvas/MilitaryExploitsPanel2/Content/Function/Warehouse");
        game->Step();
        ASSERT_TRUE(Shown(kBag));
    }
    // A treasure in the bag, stored and in memory.
    std::shared_ptr<UserExtractVO> Give(const std::string& name, int grade, int lv, int exp) {
        auto t = std::make_shared<UserExtractVO>();
        t->useuid = uid;
        t->herouid = uid;
        t->name = name;
        t->type = 2;
        t->needLv = grade;
        t->lv = lv;
        t->exp = exp;
        Send(NotiList::CrateExtract, std::vector<std::shared_ptr<UserExtractVO>>{t});
        SumSave::CrtAllExtracts->push_back(t);
        return t;
    }
    void Fragments(int number) {
        SumSave::UserConsumables.clear();
        Common::Addition::DropBag("秘宝碎片", number, 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    int Held() const {
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->name == "秘宝碎片") return s->number;
        }
        return 0;
    }
    std::string StoredStacks() const { return RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value"); }
    std::map<std::string, std::string> Stored(const UserExtractVO& t) const { return RowsOf("user_extract", "uid", t.uid).at(0); }
    void Popup(const std::string& cell) {
        Tap(cell);
        game->Step();
        ASSERT_TRUE(Shown(kPopup));
    }
    void Press(const std::string& button) {
        Tap(kPopup + "/Function/" + button);
        game->Step();
    }
    void WearOnTheHero() {
        Press("OnEquip");
        Tap(kPopup + "/SelectEquip/list/SelectEquipHeroItem0");
        game->Step();
    }
    static void Refuse(const char* trigger, const char* table) {
        testsupport::Database().RunSql(std::string("CREATE TRIGGER `") + trigger + "` BEFORE UPDATE ON `" + table +
                                       "` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    }
    static void Allow(const char* trigger) {
        testsupport::Database().RunSql(std::string("DROP TRIGGER IF EXISTS `") + trigger + "`");
    }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    std::string uid;
};

// A treasure's name and level ("天雷珠Lv.10") stay on one line inside its cell.
TEST_F(TreasureBagRoad, ATreasuresNameStaysInsideItsCell) {
    Give("天雷珠", 1, 10, 0);
    OpenBag();
    engine::Object* cell = game->Find(kCells + "/MilitaryExtractItem0");
    ASSERT_NE(cell, nullptr);
    auto* info = cell->Find("info")->GetComponent<ui::Text>();
    EXPECT_EQ(info->text(), "天雷珠Lv.10");
    EXPECT_EQ(info->layout().lines.size(), 1u);
    EXPECT_LE(info->layout().width, ui::WorldRect(cell).w);
}

TEST_F(TreasureBagRoad, WearingTakingOffAndTheFullSlots) {
    auto first = Give("破军符", 2, 1, 0);
    auto second = Give("战神令", 1, 1, 0);
    auto third = Give("天雷珠", 1, 1, 0);
    OpenBag();
    EXPECT_EQ(TextAt(kRow + "/info"), "秘宝战士(0/2)");
    EXPECT_EQ(TextAt(kRow + "/Profession"), "战");
    EXPECT_EQ(TextAt(kCells + "/MilitaryExtractItem0/info"), "破军符Lv.1");

    // A refused write leaves the treasure in the bag and the popup open on it.
    Popup(kCells + "/MilitaryExtractItem0");
    Refuse("refuse_treasures", "user_extract");
    WearOnTheHero();
    Allow("refuse_treasures");
    EXPECT_EQ(LastToast(), "网络链接失败");
    EXPECT_EQ(first->herouid, uid);
    EXPECT_EQ(Stored(*first).at("herouid"), uid);
    EXPECT_TRUE(Shown(kPopup));

    WearOnTheHero();
    const std::string hero = SumSave::crtHero->HeroID;
    EXPECT_EQ(LastToast(), "装备秘宝成功");
    EXPECT_EQ(first->herouid, hero);
    EXPECT_EQ(Stored(*first).at("herouid"), hero);
    EXPECT_FALSE(Shown(kPopup));
    EXPECT_EQ(TextAt(kRow + "/info"), "秘宝战士(1/2)");
    EXPECT_EQ(TextAt(kRow + "/list/MilitaryExtractItem0/info"), "破军符Lv.1");

    // A worn treasure has no wear button; the second slot fills, the third is refused.
    Popup(kRow + "/list/MilitaryExtractItem0");
    EXPECT_FALSE(Shown(kPopup + "/Function/OnEquip"));
    Tap(kPopup + "/CloseButton");
    game->Step();
    Popup(kCells + "/MilitaryExtractItem0");
    WearOnTheHero();
    EXPECT_EQ(second->herouid, hero);
    Popup(kCells + "/MilitaryExtractItem0");
    WearOnTheHero();
    EXPECT_EQ(LastToast(), "当前战功装备已满");
    EXPECT_EQ(third->herouid, uid);
    EXPECT_EQ(Stored(*third).at("herouid"), uid);
    Tap(kPopup + "/CloseButton");
    game->Step();

    // Taking one off brings it back to the bag list.
    Popup(kRow + "/list/MilitaryExtractItem1");
    Press("UpEquip");
    EXPECT_EQ(LastToast(), "卸下秘宝成功");
    EXPECT_EQ(second->herouid, uid);
    EXPECT_EQ(Stored(*second).at("herouid"), uid);
    EXPECT_EQ(TextAt(kRow + "/info"), "秘宝战士(1/2)");
    EXPECT_TRUE(game->Find(kCells + "/MilitaryExtractItem1"));

    // After a restart the worn one is still the hero's.
    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    StopMenuBattle();
    OpenBag();
    EXPECT_EQ(TextAt(kRow + "/info"), "秘宝战士(1/2)");
    EXPECT_EQ(TextAt(kRow + "/list/MilitaryExtractItem0/info"), "破军符Lv.1");
}

TEST_F(TreasureBagRoad, FeedingPaysFragmentsForExperienceInOneOperation) {
    auto t = Give("破军符", 2, 1, 4);
    Fragments(95);
    const std::string stacksBefore = StoredStacks();
    OpenBag();
    Popup(kCells + "/MilitaryExtractItem0");
    EXPECT_EQ(TextAt(kPopup + "/info").substr(0, std::string("破军符(2阶)\nLv.1(4/5)").size()), "破军符(2阶)\nLv.1(4/5)");

    for (const char* table : {"user_extract", "lao_bag_consumables"}) {
        SCOPED_TRACE(table);
        Refuse(table == std::string("user_extract") ? "refuse_treasures" : "refuse_stacks", table);
        Press("UpLv");
        Allow("refuse_treasures");
        Allow("refuse_stacks");
        EXPECT_EQ(LastToast(), "网络链接失败");
        EXPECT_EQ(t->exp, 4);
        EXPECT_EQ(Stored(*t).at("extractExp"), "4");
        EXPECT_EQ(Held(), 95);
        EXPECT_EQ(StoredStacks(), stacksBefore);
    }

    Press("UpLv");
    EXPECT_EQ(LastToast(), "提升秘宝经验成功,消耗秘宝碎片 * 80");
    EXPECT_EQ(t->exp, 8);
    EXPECT_EQ(Stored(*t).at("extractExp"), "8");
    EXPECT_EQ(Held(), 15);
    EXPECT_NE(StoredStacks().find("秘宝碎片,Mineral,15,"), std::string::npos) << StoredStacks();

    Press("UpLv");
    EXPECT_EQ(LastToast(), "升级秘宝成功");
    EXPECT_EQ(t->lv, 2);
    EXPECT_EQ(t->exp, 3);
    EXPECT_EQ(Stored(*t).at("extractlv"), "2");
    EXPECT_EQ(Stored(*t).at("extractExp"), "3");
    EXPECT_EQ(TextAt(kCells + "/MilitaryExtractItem0/info"), "破军符Lv.2");

    Press("UpLv");
    EXPECT_EQ(LastToast(), "秘宝碎片不足");
    EXPECT_EQ(Held(), 15);

    t->lv = 5;
    Press("UpLv");
    EXPECT_EQ(LastToast(), "已满级");
}

TEST_F(TreasureBagRoad, WornTreasuresStrengthenTheArrowFromTheSignIn) {
    auto t = Give("破军符", 2, 1, 0);
    OpenBag();
    const int bare = SumSave::Reference->Damage;
    Popup(kCells + "/MilitaryExtractItem0");
    WearOnTheHero();
    ASSERT_EQ(LastToast(), "装备秘宝成功");
    const int worn = SumSave::Reference->Damage;
    EXPECT_EQ(worn, bare + 2 * (3 * 1 + 5));

    // A restart that never opens the exploits hub has the treasures and their bonus all the same.
    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    EXPECT_FALSE(Shown(kHub));
    ASSERT_TRUE(SumSave::CrtAllExtracts);
    ASSERT_EQ(SumSave::CrtAllExtracts->size(), 1u);
    EXPECT_EQ(SumSave::CrtAllExtracts->front()->herouid, SumSave::crtHero->HeroID);
    EXPECT_EQ(SumSave::CrtAllExtracts->front()->needLv, 2);  // completed from the catalogue
    EXPECT_EQ(SumSave::Reference->Damage, worn);
}

}  // namespace
