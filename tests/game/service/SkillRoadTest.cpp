// The skill screen, the detail panel, the book store and the service hall as a player uses them,
// in the headless game against the test database: learning per hero, feeding books, raising the
// cap, the five battle slots, and all of it again after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Guid.h"
#include "game/battle/SkillBattleItem.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/SumSave.h"
#include "game/service/BookItem.h"
#include "game/service/SkillItem.h"
#include "ui/Button.h"

namespace {

using namespace signin;
using Common::SumSave;

constexpr const char* kSkills = "MainCanvas/SkillPanels";
constexpr const char* kStore = "MainCanvas/BookStores";
constexpr const char* kHall = "MainCanvas/服务中心";

class SkillRoad : public Road {
protected:
    // A new warrior, a second warrior stored beside it, and the player back on the menu with both.
    void TwoWarriors() {
        NewPlayerWithHero(1, "大刀");
        ASSERT_TRUE(Shown(kMenu));
        uid = SumSave::UserBase->uid;
        first = SumSave::crtHero->HeroID;
        second = engine::Guid::NewText();
        testsupport::Database().RunSql("INSERT INTO `user_base_hero` VALUES (0, 1, '" + uid + "', '" + second +
                                       "', '二刀', 1, 1, 0, 1, 0);");
        BackToTheMenu();
        ASSERT_EQ(SumSave::CrtAllHero->size(), 2u);
    }

    // A restart with the menu's map battle stopped: these tests are about the skill screens, and
    // the battle view loops within one frame once a hero without a battle record stands in it.
    void BackToTheMenu() {
        ReturningPlayer();
        ASSERT_TRUE(Shown(kMenu));
        if (engine::Object* battle = game->Find(std::string(kMenu) + "/zeph_Panel_battle")) battle->SetActive(false);
    }

    // Books and materials come from drops and shops; here they are granted the same way.
    void Grant(const std::string& name, const std::string& kind, int number, int grade) {
        auto entry = std::make_shared<Bag_Consumables_VO>();
        entry->name = name;
        entry->stdMode = kind;
        entry->number = number;
        entry->antoUse = grade;
        SumSave::UserConsumables.push_back(entry);
        MVC::AppFacade::I()->SendNotification(MVC::NotiList::RefreshConsumables);
    }

    int Books(const std::string& name, int grade) {
        int n = 0;
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->name == name && s->antoUse == grade) n += s->number;
        }
        return n;
    }

    // The stored stacks as the row holds them ("name,kind,number,grade").
    std::vector<std::string> StoredStacks() { return Pieces(RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value")); }

    std::vector<std::shared_ptr<SkillVO>> SkillsOf(const std::string& hero) {
        std::vector<std::shared_ptr<SkillVO>> out;
        for (const auto& s : *SumSave::AllHeroSkills) {
            if (s->HeroUid == hero) out.push_back(s);
        }
        return out;
    }
    std::shared_ptr<SkillVO> SkillOf(const std::string& hero, const std::string& name) {
        for (const auto& s : SkillsOf(hero)) {
            if (s->magName == name) return s;
        }
        return nullptr;
    }

    // Cells share one name, so they are reached through their components; Click is the tap.
    template <class Cell, class Pred>
    Cell* CellIn(const std::string& holder, Pred pred) {
        engine::Object* h = game->Find(holder);
        if (!h) return nullptr;
        for (engine::Object* child : h->Children()) {
            auto* cell = child->GetComponent<Cell>();
            if (cell && cell->Data() && pred(*cell->Data())) return cell;
        }
        return nullptr;
    }
    int CellCount(const std::string& holder) {
        engine::Object* h = game->Find(holder);
        return h ? static_cast<int>(h->Children().size()) : -1;
    }
    void ClickBook(const std::string& holder, const std::string& name) {
        auto* cell = CellIn<BookItem>(holder, [&](const Bag_Consumables_VO& b) { return b.name == name; });
        ASSERT_NE(cell, nullptr) << name << " in " << holder;
        cell->button->Click();
        game->Step();
    }
    SkillItem* SkillCell(const std::shared_ptr<SkillVO>& skill) {
        return CellIn<SkillItem>(std::string(kSkills) + "/Scroll/Viewport/Content",
                                 [&](const SkillVO& s) { return &s == skill.get(); });
    }

    std::string uid, first, second;
};

TEST_F(SkillRoad, LearningLevellingAndTheFiveSlotsSurviveARestartPerHero) {
    TwoWarriors();
    ASSERT_EQ(SkillsOf(first).size(), 5u) << "the starter skills belong to the first hero";
    Grant("杀伐战技", "Skill", 3, 1);
    Grant("横冲直撞", "Skill", 120, 1);

    // The first hero learns a book; the study list then still offers it, and the same book is refused.
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/SkillPanelsBtn");
    ASSERT_TRUE(Shown(kSkills));
    Tap(std::string(kSkills) + "/study");
    const std::string study = std::string(kSkills) + "/Realization/Scroll/Viewport/Content";
    ClickBook(study, "杀伐战技");
    EXPECT_TRUE(Toasted(" 学习 杀伐战技 技能成功"));
    ASSERT_NE(SkillOf(first, "杀伐战技"), nullptr);
    ClickBook(study, "杀伐战技");
    EXPECT_TRUE(Toasted("已学习本技能,提升经验请点击技能详情"));
    EXPECT_EQ(Books("杀伐战技", 1), 2);

    // The second hero learns the same book: a record of its own.
    Tap(std::string(kSkills) + "/Realization/CloseButton");
    Tap(std::string(kSkills) + "/Function/selectHero");
    EXPECT_TRUE(Toasted("切换角色"));
    Tap(std::string(kSkills) + "/study");
    ClickBook(study, "杀伐战技");
    ASSERT_NE(SkillOf(second, "杀伐战技"), nullptr);
    EXPECT_NE(SkillOf(second, "杀伐战技")->uid, SkillOf(first, "杀伐战技")->uid);
    EXPECT_EQ(Books("杀伐战技", 1), 1);
    Tap(std::string(kSkills) + "/Realization/CloseButton");

    // Feeding 120 books to the first hero's 横冲直撞 (50, then 100 to the next level): level 1, 70 left over.
    const auto charge = SkillOf(first, "横冲直撞");
    ASSERT_NE(SkillCell(charge), nullptr);
    SkillCell(charge)->button->Click();
    game->Step();
    ASSERT_TRUE(Shown(std::string(kSkills) + "/SkillOffect"));
    Tap(std::string(kSkills) + "/SkillOffect/btn_list/upexp");
    EXPECT_TRUE(Toasted(" 提升 横冲直撞 技能经验成功"));
    EXPECT_EQ(charge->expLv, 1);
    EXPECT_EQ(charge->exp, 70);
    EXPECT_EQ(Books("横冲直撞", 1), 0);
    EXPECT_EQ(TextAt(std::string(kSkills) + "/SkillOffect/riseBg/Text"), "横冲直撞Lv.1/3");

    // The cap raise: 49 pages are refused and nothing is spent; 50 pages and 200 elite books pay it.
    Grant("书页", "Mineral", 49, 1);
    Grant("横冲直撞", "Skill", 200, 2);
    Tap(std::string(kSkills) + "/SkillOffect/btn_list/up_lv");
    ASSERT_TRUE(game->driver().Dialog());
    Tap(kDialogOk);
    game->Step();
    EXPECT_TRUE(Toasted("材料不足"));
    EXPECT_EQ(charge->maxUpgradeLv, 3);
    EXPECT_EQ(Books("横冲直撞", 2), 200);
    Grant("书页", "Mineral", 1, 1);
    Tap(std::string(kSkills) + "/SkillOffect/btn_list/up_lv");
    Tap(kDialogOk);
    game->Step();
    EXPECT_TRUE(Toasted(" 提升 横冲直撞 技能上限成功"));
    EXPECT_EQ(charge->maxUpgradeLv, 4);
    EXPECT_EQ(Books("横冲直撞", 2), 0);
    EXPECT_EQ(Books("书页", 1), 0);
    Tap(std::string(kSkills) + "/SkillOffect/CloseButton");

    // Five battle slots across the list; the sixth skill is refused; the power takes the slotted levels.
    for (const auto& skill : std::vector<std::shared_ptr<SkillVO>>(SumSave::AllHeroSkills->begin(),
                                                                    SumSave::AllHeroSkills->begin() + 5)) {
        ASSERT_NE(SkillCell(skill), nullptr);
        SkillCell(skill)->EquipBtn->Click();
        game->Step();
    }
    const auto sixth = (*SumSave::AllHeroSkills)[5];
    SkillCell(sixth)->EquipBtn->Click();
    EXPECT_TRUE(Toasted("当前战斗位已满,请先下阵技能后再装备"));
    EXPECT_EQ(sixth->isselet, 0);
    EXPECT_EQ(CellCount(std::string(kSkills) + "/SkillItem/Layout"), 5);
    EXPECT_EQ(SumSave::skillPower, 20 * 4 + 40) << "four slotted skills at level 0 and 横冲直撞 at level 1";

    // Freeing slot 2 and equipping the sixth puts it there.
    SkillBattleItem* slot2 = nullptr;
    for (engine::Object* child : game->Find(std::string(kSkills) + "/SkillItem/Layout")->Children()) {
        auto* item = child->GetComponent<SkillBattleItem>();
        if (item && item->data && item->data->isselet == 2) slot2 = item;
    }
    ASSERT_NE(slot2, nullptr);
    const auto freed = slot2->data;
    slot2->object()->GetComponent<ui::Button>()->Click();
    game->Step();
    EXPECT_EQ(freed->isselet, 0);
    SkillCell(sixth)->EquipBtn->Click();
    EXPECT_EQ(sixth->isselet, 2);
    EXPECT_EQ(SumSave::skillPower, 20 * 5) << "横冲直撞 left its slot to a level-0 skill";

    std::vector<std::pair<std::string, int>> slots;
    for (const auto& s : *SumSave::AllHeroSkills) slots.emplace_back(s->HeroUid + s->magName, s->isselet);
    Tap(std::string(kSkills) + "/CloseButton");

    // After a restart: both heroes' skills, the level, the cap and the slots as they were.
    BackToTheMenu();
    ASSERT_EQ(SumSave::AllHeroSkills->size(), 7u);
    EXPECT_EQ(SkillsOf(first).size(), 6u);
    ASSERT_EQ(SkillsOf(second).size(), 1u);
    EXPECT_EQ(SkillsOf(second).front()->magName, "杀伐战技");
    const auto back = SkillOf(first, "横冲直撞");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ((std::vector<int>{back->expLv, back->exp, back->maxUpgradeLv}), (std::vector<int>{1, 70, 4}));
    std::vector<std::pair<std::string, int>> again;
    for (const auto& s : *SumSave::AllHeroSkills) again.emplace_back(s->HeroUid + s->magName, s->isselet);
    EXPECT_EQ(again, slots);
    EXPECT_EQ(SumSave::skillPower, 20 * 5) << "the slotted skills count from the sign-in on";

    // The first hero still cannot learn the book again; the book stays in the bag.
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/SkillPanelsBtn");
    Tap(std::string(kSkills) + "/study");
    ClickBook(study, "杀伐战技");
    EXPECT_TRUE(Toasted("已学习本技能,提升经验请点击技能详情"));
    EXPECT_EQ(Books("杀伐战技", 1), 1);
    EXPECT_EQ(SumSave::AllHeroSkills->size(), 7u);
}

TEST_F(SkillRoad, TheBookStoreLearnsAndFeedsForTheChosenHeroAcrossARestart) {
    TwoWarriors();
    Grant("杀伐战技", "Skill", 2, 1);
    Grant("火球", "Skill", 1, 1);
    Grant("横冲直撞", "Skill", 30, 2);

    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/BookStoresBtn");
    ASSERT_TRUE(Shown(kStore));
    const std::string list = std::string(kStore) + "/Realization/Scroll/Viewport/Content";
    Tap(std::string(kStore) + "/Bg/list/study");
    EXPECT_EQ(TextAt(std::string(kStore) + "/Realization/riseBg/Text"), "学习技能");
    EXPECT_EQ(TextAt(std::string(kStore) + "/Realization/info/Text"), "当前选中角色 <color=yellow>大刀</color>");
    ClickBook(list, "火球");
    EXPECT_TRUE(Toasted("技能不符合学习条件")) << "a mage's book";
    EXPECT_EQ(Books("火球", 1), 1);

    // The second hero learns 杀伐战技 here.
    Tap(std::string(kStore) + "/Realization/determine");
    EXPECT_EQ(TextAt(std::string(kStore) + "/Realization/info/Text"), "当前选中角色 <color=yellow>二刀</color>");
    ClickBook(list, "杀伐战技");
    EXPECT_TRUE(Toasted("角色 二刀 学习 杀伐战技 技能成功"));
    ASSERT_NE(SkillOf(second, "杀伐战技"), nullptr);
    EXPECT_EQ(SkillOf(first, "杀伐战技"), nullptr);
    EXPECT_EQ(Books("杀伐战技", 1), 1);

    // The first hero feeds a whole elite stack of 30 to 横冲直撞 (level 0 needs 50): all of it becomes experience.
    Tap(std::string(kStore) + "/Realization/determine");
    Tap(std::string(kStore) + "/Realization/CloseButton");
    Tap(std::string(kStore) + "/Bg/list/upexp");
    EXPECT_EQ(TextAt(std::string(kStore) + "/Realization/riseBg/Text"), "提高经验");
    ClickBook(list, "横冲直撞");
    EXPECT_TRUE(Toasted("角色 大刀 提升 横冲直撞 技能经验成功"));
    EXPECT_EQ(SkillOf(first, "横冲直撞")->exp, 30);
    EXPECT_EQ(Books("横冲直撞", 2), 0);
    const auto stored = StoredStacks();
    EXPECT_TRUE(std::none_of(stored.begin(), stored.end(), [](const std::string& p) { return p.starts_with("横冲直撞,"); }))
        << "the spent stack is gone from the row";
    Tap(std::string(kStore) + "/Realization/CloseButton");
    Tap(std::string(kStore) + "/CloseButton");

    // After a restart the second hero's experience list holds its own skill, and the book is refused again.
    BackToTheMenu();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/BookStoresBtn");
    EXPECT_EQ(SkillOf(first, "横冲直撞")->exp, 30);
    Tap(std::string(kStore) + "/Bg/list/upexp");
    Tap(std::string(kStore) + "/Realization/determine");
    EXPECT_EQ(CellCount(list), 1) << "二刀 knows 杀伐战技, of which one book is left";
    Tap(std::string(kStore) + "/Realization/CloseButton");
    Tap(std::string(kStore) + "/Bg/list/study");
    ClickBook(list, "杀伐战技");
    EXPECT_TRUE(Toasted("已学习本技能"));
    EXPECT_EQ(Books("杀伐战技", 1), 1);
}

TEST_F(SkillRoad, LevellingASlottedSkillFeedsTheBattleRecordAndThePower) {
    NewPlayerWithHero(1, "剑客");
    const auto sword = (*SumSave::AllHeroSkills)[0];
    ASSERT_EQ(sword->show_name, "基本剑术");  // its level adds to the hero's accuracy
    const int hit = SumSave::crtHeroMaxs->front()->Hit;
    Grant("基础战技", "Skill", 60, 1);
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/SkillPanelsBtn");
    SkillCell(sword)->EquipBtn->Click();
    EXPECT_EQ(SumSave::skillPower, 20);
    SkillCell(sword)->button->Click();
    game->Step();
    Tap(std::string(kSkills) + "/SkillOffect/btn_list/upexp");
    EXPECT_EQ(sword->expLv, 1);
    EXPECT_EQ(SumSave::crtHeroMaxs->front()->Hit, hit + 1) << "the battle record is computed again";
    EXPECT_EQ(SumSave::skillPower, 40) << "the slotted skill's new level counts at once";
    EXPECT_EQ(TextAt(std::string(kSkills) + "/Scroll/Viewport/Content/SkillItem(Clone)/bg/info"), "基础战技LV.1\texp:10/100");
}

TEST_F(SkillRoad, TheHeroScreensSkillTabShowsTheSkillScreen) {
    NewPlayerWithHero(2, "法爷");
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
    Tap("MainCanvas/HeroPanels/Content/Function/Skill");
    const std::string tab = "MainCanvas/HeroPanels/Content/Widget/SkillPanels";
    ASSERT_TRUE(Shown(tab));
    EXPECT_EQ(TextAt("MainCanvas/HeroPanels/Content/Title/Text"), "技能");
    EXPECT_EQ(CellCount(tab + "/Scroll/Viewport/Content"), 5);
    Tap(tab + "/Function/selectHero");
    EXPECT_TRUE(Toasted("当前只有一个角色"));
}

TEST_F(SkillRoad, EveryPageOfTheServiceHallOpensAndCloses) {
    NewPlayerWithHero(3, "道长");
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    ASSERT_TRUE(Shown(kHall));
    for (const char* code : {"qd", "hd", "jn", "sd", "zs", "mysd", "ws", "fb", "gw", "zz", "phb", "txdy", "tjp", "lbm",
                             "sc", "ttzx", "gh", "mrt", "xsch"}) {
        const std::string page = std::string(kHall) + "/Center/" + code;
        Tap(std::string(kHall) + "/Buttons/" + code);
        EXPECT_TRUE(Shown(page)) << code;
        // Pages with a closing main button close themselves; the others close with the hall's button.
        // Pages whose main button does nothing do not show it.
        if (Shown(page + "/transfer")) Tap(page + "/transfer");
        const bool coming = std::string_view(code) == "qd" || std::string_view(code) == "hd";
        if (!coming) {
            EXPECT_EQ(TextAt(page + "/baseInfo/Text").find("即将开放"), std::string::npos) << code;
        }
        if (std::string_view(code) == "zs") {
            // The reincarnation page's button tries the first stage, which a new hero is refused.
            EXPECT_EQ(TextAt(page + "/transfer/Text"), "转生");
            EXPECT_TRUE(Toasted("当前等级不足"));
            EXPECT_TRUE(Shown(page));
        }
        if (std::string_view(code) == "qd" && game->driver().Dialog().has_value()) {
            // Inside the hall's hours the sign-in answers with its reward dialog (outside them
            // with a toast); the dialog's button closes it.
            Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
        }
        if (std::string_view(code) == "sc") {
            // The delete-all page asks first; closing the question deletes nothing.
            ASSERT_TRUE(game->driver().Dialog().has_value());
            Tap("MainCanvas/Alert/bg/ButtonBar/NoButton");
        }
        if (Shown(page)) Tap(std::string(kHall) + "/CloseButton");
        EXPECT_FALSE(Shown(page)) << code;
        if (!Shown(kHall)) Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    }

    // A closed switch keeps the guild page shut.
    testsupport::Database().RunSql("UPDATE `base_openbool` SET `gh` = 0;");
    Tap(std::string(kHall) + "/Buttons/gh");
    EXPECT_TRUE(Toasted("功能暂未开放"));
    EXPECT_FALSE(Shown(std::string(kHall) + "/Center/gh"));
    testsupport::Database().RunSql("UPDATE `base_openbool` SET `gh` = 1;");

    // During a festival the festival button opens the festival screen instead of a page; the
    // close button leaves the hall.
    SumSave::MysqlUser->Dispose.Activity = 2;
    Tap(std::string(kHall) + "/Buttons/festivalactivity");
    EXPECT_FALSE(Shown(kHall));
    EXPECT_TRUE(Shown("MainCanvas/FestivalActivityPanels"));
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
    Tap("MainCanvas/FestivalActivityPanels/CloseButton");
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    Tap(std::string(kHall) + "/CloseButton");
    EXPECT_FALSE(Shown(kHall));
    EXPECT_TRUE(Shown(kMenu));
}

} // namespace
