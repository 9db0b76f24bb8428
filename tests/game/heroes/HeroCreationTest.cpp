// Hero creation on the stage, tapped through the headless game against the test database: the
// class cells, the name checks, random names, one creation per run, further heroes from level 40
// and the limit of four.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "engine/Log.h"
#include "game/framework/GetNameHelper.h"
#include "game/heroes/HeroItem.h"
#include "game/heroes/HeroStages.h"
#include "game/model/HeroVO.h"
#include "game/model/UserBaseVO.h"
#include "ui/Image.h"
#include "game/framework/SignInRoadTestSupport.h"

namespace {

using namespace signin;
using Common::SumSave;

class HeroCreation : public Road {
protected:
    // A new account standing on the hero-creation stage.
    void NewAccountOnTheStage() {
        Road::NewAccountOnTheStage();
        ASSERT_TRUE(Shown(kStage));
        uid = SumSave::UserBase->uid;
    }

    // The same player in a new run, on the main menu.
    void ReturnToTheMenu() {
        ReturningPlayer();
        ASSERT_TRUE(Shown(kMenu));
    }

    void AddStoredHero(const std::string& name, int type, int level) {
        testsupport::Database().RunSql("INSERT INTO `user_base_hero` VALUES (0, 1, '" + uid + "', '" +
                                       engine::Guid::NewText() + "', '" + name + "', " + std::to_string(type) + ", " +
                                       std::to_string(level) + ", 0, 1, 0);");
    }

    std::vector<Row> Heroes() {
        return Query("SELECT * FROM `user_base_hero` WHERE `useuid` = ? ORDER BY `id`", {uid});
    }

    ui::Color IconColor(int cell) {
        return game->Get<ui::Image>(std::string(kStage) + "/Classes/HeroItem" + std::to_string(cell) + "/icon")->color();
    }

    void TypeName(const std::string& name) {
        game->driver().Type(std::string(kStage) + "/Bg/input/info/InputField", name);
    }
    void TapCreate() { Tap(std::string(kStage) + "/Bg/createButton"); }

    void CloseDialog() {
        Tap(kDialogOk);
        game->Step();
    }

    std::string uid;
};

bool Grey(const ui::Color& c) { return c.r == 0.5f && c.g == 0.5f && c.b == 0.5f && c.a == 1.0f; }
bool White(const ui::Color& c) { return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f && c.a == 1.0f; }

TEST_F(HeroCreation, TheChosenClassCellTurnsWhiteAndIsAnnounced) {
    NewAccountOnTheStage();
    for (int cell = 1; cell <= 3; ++cell) EXPECT_TRUE(Grey(IconColor(cell))) << cell;

    TapCreate();
    EXPECT_TRUE(Toasted("请选择职业"));
    EXPECT_TRUE(Heroes().empty());

    const std::vector<std::pair<int, std::string>> choices{{1, "当前选中战士"}, {3, "当前选中道士"}, {2, "当前选中法师"}};
    for (const auto& [cell, toast] : choices) {
        Tap(std::string(kStage) + "/Classes/HeroItem" + std::to_string(cell));
        EXPECT_TRUE(Toasted(toast)) << toast;
        for (int other = 1; other <= 3; ++other) {
            EXPECT_EQ(White(IconColor(other)), other == cell) << "after " << cell << ", cell " << other;
        }
        EXPECT_EQ(game->Get<HeroStages>(kStage)->crtItem->index, cell);
    }
}

TEST_F(HeroCreation, NamesAreCheckedBeforeAnythingIsSent) {
    NewAccountOnTheStage();
    Tap(std::string(kStage) + "/Classes/HeroItem1");
    struct Case {
        std::string name;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {"", "角色名称不能为空!"},
        {"名 字", "角色名称不能有非法字符!"},
        {"a;b", "角色名称不能有非法字符!"},
        {"Band", "角色名称不能有非法字符!"},  // "and" inside a longer word, any case
        {"SELECT", "角色名称不能有非法字符!"},
        {"<size=99>大", "角色名称不能有非法字符!"},  // markup would be drawn in every player's view
        {"大>", "角色名称不能有非法字符!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypeName(c.name);
        TapCreate();
        const auto dialog = game->driver().Dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title, "新建角色错误");
        EXPECT_EQ(dialog->content, c.refusal);
        EXPECT_FALSE(Shown("MainCanvas/Alert/Toggle")) << "no toggle on the refusal";
        CloseDialog();
        EXPECT_TRUE(Heroes().empty());
        EXPECT_TRUE(Shown(kStage));
    }

    TypeName("剑客");
    TapCreate();
    game->Step();
    ASSERT_EQ(Heroes().size(), 1u);
    EXPECT_EQ(Heroes()[0].at("Name"), "剑客");
    EXPECT_EQ(Heroes()[0].at("Type"), "1");

    // One creation per run: the stage does nothing more until the game starts again.
    game->Get<HeroStages>(kStage)->CreateHero();
    EXPECT_EQ(Heroes().size(), 1u);
}

TEST_F(HeroCreation, AFailedWriteLetsThePlayerCreateAgain) {
    NewAccountOnTheStage();
    Tap(std::string(kStage) + "/Classes/HeroItem2");
    TypeName("重来");
    testsupport::Database().RunSql("RENAME TABLE `user_base_hero` TO `user_base_hero_away`;");
    struct Restore {
        bool done = false;
        void operator()() {
            if (!done) testsupport::Database().RunSql("RENAME TABLE `user_base_hero_away` TO `user_base_hero`;");
            done = true;
        }
        ~Restore() { (*this)(); }
    } restore;
    {
        engine::LogCapture quiet;  // the failed statement is logged by the touch routing
        TapCreate();
        game->Step();
    }
    restore();
    EXPECT_TRUE(Heroes().empty());
    EXPECT_TRUE(Shown(kStage));
    EXPECT_TRUE(game->Get<HeroStages>(kStage)->exist);

    TapCreate();
    game->Step();
    ASSERT_EQ(Heroes().size(), 1u);
    EXPECT_EQ(Heroes()[0].at("Name"), "重来");
    EXPECT_TRUE(Shown(kMenu));
}

TEST_F(HeroCreation, TheRandomNameIsASurnameWithOneOrTwoCharacters) {
    NewAccountOnTheStage();
    const auto& surnames = GetNameHelper::SurnameList();
    const std::string pool = GetNameHelper::LastNameMan();
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        Tap(std::string(kStage) + "/Bg/input/random_name");
        const std::string name = NameField();
        seen.push_back(name);
        bool fits = false;
        for (const std::string& surname : surnames) {
            if (!name.starts_with(surname)) continue;
            const std::string given = name.substr(surname.size());
            // One or two characters of three bytes, each from the male pool.
            if ((given.size() == 3 || given.size() == 6) && pool.find(given.substr(0, 3)) != std::string::npos &&
                pool.find(given.substr(given.size() - 3)) != std::string::npos) {
                fits = true;
            }
        }
        EXPECT_TRUE(fits) << name;
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_GT(std::unique(seen.begin(), seen.end()) - seen.begin(), 6) << "the names vary";

    // A drawn name is a name like any other.
    Tap(std::string(kStage) + "/Classes/HeroItem3");
    const std::string drawn = NameField();
    TapCreate();
    game->Step();
    ASSERT_EQ(Heroes().size(), 1u);
    EXPECT_EQ(Heroes()[0].at("Name"), drawn);
    EXPECT_TRUE(Shown(kMenu));
}

TEST_F(HeroCreation, AFurtherHeroNeedsLevelFortyAndTakesItsPlaceInTheList) {
    NewAccountOnTheStage();
    CreateHero(1, "长兄");
    ASSERT_EQ(Heroes().size(), 1u);

    // Below level 40 the button only says so.
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroesBtn");
    EXPECT_TRUE(Toasted("开启英雄等级要求>=40级"));
    EXPECT_FALSE(Shown(kStage));

    testsupport::Database().RunSql("UPDATE `user_base_hero` SET `Lv` = 40 WHERE `useuid` = '" + uid + "';");
    ReturnToTheMenu();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroesBtn");
    ASSERT_TRUE(Shown(kStage));
    EXPECT_TRUE(Toasted("开启角色创建模式")) << "level 40 allows two heroes";
    game->Step();

    // A name of the player's own heroes is taken; the same letters in another case are not.
    Tap(std::string(kStage) + "/Classes/HeroItem3");
    TypeName("长兄");
    TapCreate();
    ASSERT_TRUE(game->driver().Dialog());
    EXPECT_EQ(game->driver().Dialog()->content, "角色名称重复");
    CloseDialog();
    TypeName("次弟");
    TapCreate();
    game->Step();

    const auto heroes = Heroes();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[1].at("Name"), "次弟");
    EXPECT_EQ(heroes[1].at("Type"), "3");
    EXPECT_EQ(heroes[1].at("Lv"), "1") << "the second hero starts at level 1";
    EXPECT_EQ(heroes[1].at("SelectPos"), "2");
    EXPECT_FALSE(Shown(kStage));
    EXPECT_TRUE(Shown(kMenu));
    // The starter kit comes with the first hero only.
    EXPECT_EQ(Pieces(RowsOf("lao_bag_equip", "userid", uid).at(0).at("value")).size(), 2u);

    // Two heroes are all that level 40 allows.
    ReturnToTheMenu();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroesBtn");
    EXPECT_TRUE(Toasted("当前版本最大可创建2个英雄"));
    EXPECT_FALSE(Shown(kStage));
}

// The stage opened from the menu by a player who has a hero leaves by its close button and by the
// back key, back to the menu with nothing created; the first hero's stage has no way out.
TEST_F(HeroCreation, AFurtherHerosStageHasAWayBackAndTheFirstHasNone) {
    NewAccountOnTheStage();
    const std::string close = std::string(kStage) + "/CloseButton";
    EXPECT_FALSE(Shown(close));
    game->engine().PressBack();
    game->Step();
    EXPECT_TRUE(Shown(kStage)) << "the first hero's stage stays";
    CreateHero(1, "长兄");
    testsupport::Database().RunSql("UPDATE `user_base_hero` SET `Lv` = 40 WHERE `useuid` = '" + uid + "';");
    ReturnToTheMenu();

    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroesBtn");
    ASSERT_TRUE(Shown(kStage));
    ASSERT_TRUE(Shown(close));
    EXPECT_FALSE(game->driver().Tap(std::string(kMenu) + "/Buttons/Viewport/Content/BagPanelsBtn").reached)
        << "the menu below the stage takes no taps";
    Tap(close);
    game->Step();
    EXPECT_FALSE(Shown(kStage));
    EXPECT_TRUE(Shown(kMenu));

    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroesBtn");
    ASSERT_TRUE(Shown(kStage));
    game->engine().PressBack();
    game->Step();
    EXPECT_FALSE(Shown(kStage));
    EXPECT_TRUE(Shown(kMenu));
    EXPECT_EQ(Heroes().size(), 1u);
}

TEST_F(HeroCreation, TheFourthHeroTakesTheSecondHerosLevelAndThereIsNoFifth) {
    NewAccountOnTheStage();
    CreateHero(2, "大师");
    testsupport::Database().RunSql("UPDATE `user_base_hero` SET `Lv` = 67 WHERE `useuid` = '" + uid + "';");
    AddStoredHero("二师", 1, 55);
    AddStoredHero("三师", 3, 30);

    ReturnToTheMenu();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroesBtn");
    ASSERT_TRUE(Shown(kStage));
    EXPECT_TRUE(Toasted("开启角色创建模式")) << "level 67 allows four heroes";
    game->Step();
    Tap(std::string(kStage) + "/Classes/HeroItem1");
    TypeName("四师");
    TapCreate();
    game->Step();

    const auto heroes = Heroes();
    ASSERT_EQ(heroes.size(), 4u);
    EXPECT_EQ(heroes[3].at("Name"), "四师");
    EXPECT_EQ(heroes[3].at("Lv"), "55");
    EXPECT_EQ(heroes[3].at("SelectPos"), "0");

    ReturnToTheMenu();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroesBtn");
    EXPECT_TRUE(Toasted("当前版本最大可创建4个英雄"));
    EXPECT_FALSE(Shown(kStage));
}

}  // namespace
