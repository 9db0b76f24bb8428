// The pet screen as a player uses it, in the headless game against the test database: renaming,
// attribute points, devouring equipment into special effects and effect points, their refusals,
// and all of it again after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "engine/Random.h"
#include "game/model/user_pet_vo.h"
#include "ui/InputField.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

const std::string kPet = "MainCanvas/PetPanels";
const std::string kPages = kPet + "/function_list";
const std::string kRename = kPages + "/Pet_Rename";
const std::string kPoints = kPages + "/Pet_Addlittle";
const std::string kDevour = kPages + "/Pet_Swallow";
const std::string kEffects = kPages + "/Pet_AddSkill";

// Drives the pet screen and compares three views of an outcome: the model in SumSave, the texts on
// the screen and the row in user_pets. PlayerWithPet has to run first, because it signs the player
// in and saves the uid that Stored() looks up. A failed assertion inside a helper ends just that
// helper, so the calling test still carries on.
class PetRoad : public Road {
protected:
    void Send(const std::string& name, const std::any& body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

    // A new player whose pet stands at `lv` with `unspent` attribute points, and `silver` and
    // `exploits` stored.
    void PlayerWithPet(int lv, int unspent, int silver, int exploits) {
        NewPlayerWithHero(1, "宠物战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
        // Both notifications take a change rather than a new balance, so the present balance is
        // subtracted: with 30 silver held and 150 wanted, 120 is sent.
        Send(NotiList::silverCoin, silver - SumSave::UserBase->Silver);
        Send(NotiList::MilitaryExploits, exploits - SumSave::UserBase->MilitaryExploits);
        Pet().pet_lv = lv;
        Pet().pet_needs_state.at(0) = unspent;
        // The level and the unspent points are written straight into the model, so the
        // notification follows them and carries the pet with both already set.
        Send(NotiList::Refresh_Pet, SumSave::crt_pets->front());
    }
    void Restart() {
        ReturningPlayer();
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
    }
    // Looks the pet up afresh on each call, since a restart loads the player's data again and a
    // reference kept from before would not follow it. The list must hold at least one pet.
    user_pet_vo& Pet() { return *SumSave::crt_pets->front(); }
    Row Stored() { return RowsOf("user_pets", "user_uid", uid).at(0); }
    int Exploits() { return SumSave::UserBase->MilitaryExploits; }
    int Silver() { return SumSave::UserBase->Silver; }

    void Open() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/PetPanelsBtn");
        ASSERT_TRUE(Shown(kPet));
    }
    // Opens a page by its place in the button list: 0 is renaming, 1 the attribute points, 2
    // devouring and 3 the effects.
    void Function(int i) { Tap(kPet + "/Bg/btn_list/btn_item" + std::to_string(i)); }
    void Confirm(const std::string& button) {
        Tap(button);
        ASSERT_TRUE(game->driver().Dialog());
        Tap(kDialogOk);
        game->Step();
    }
    void Rename(const std::string& name) {
        Function(0);
        ASSERT_TRUE(Shown(kRename));
        // The field is emptied directly because an empty name skips the typing below; otherwise
        // text left from an earlier call could be submitted in its place.
        game->Find(kRename + "/InputField")->GetComponent<ui::InputField>()->SetText("");
        if (!name.empty()) game->driver().Type(kRename + "/InputField", name);
        Confirm(kRename + "/confirm");
    }
    std::shared_ptr<Bag_Base_VO> Grant(const std::string& mode, int stat, int strengthen, int shape, int quality,
                                       int locked = 0) {
        auto piece = Common::CrateStditems::CrateStditem("新手剑", 1, false, 0, false);
        piece->StdMode = mode;
        // The starter sword's own values for these stats are cleared, so that they add nothing to
        // the strength the arguments give the piece.
        piece->ac = piece->ac2 = piece->mac = piece->mc2 = piece->dc2 = piece->sc2 = 0;
        piece->mac2 = stat;
        piece->strengthenLv = strengthen;
        piece->Shape = shape;
        piece->quality = quality;
        piece->overLap = locked;
        // The bag keeps this same object, so a test can search CrtAllBag for the returned pointer
        // to see whether the piece is still held.
        Send(NotiList::CrateEquip, piece);
        return piece;
    }

    std::string uid;
};

TEST_F(PetRoad, RenamingChecksTheNameThenTheSilverAndSurvivesARestart) {
    PlayerWithPet(1, 0, 150, 0);
    Open();
    EXPECT_EQ(TextAt(kPet + "/Bg/show_name/info"), "Quorvane");

    struct Case { std::string name, toast; int silver; std::string stored; };
    // The cases run in sequence on one player. The first success takes 100 of the 150 silver, and
    // the 50 left would not pay for another renaming, so the toast about an unchanged name shows
    // that the names are compared before the silver is. The row holds two names parted by a space,
    // and the second is the one that changes.
    const Case cases[] = {
        {"", "请输入宠物名称", 150, "Quorvane Quorvane"},
        {"小 白", "宠物名称不能含有空格或特殊字符", 150, "Quorvane Quorvane"},
        {"a;b", "宠物名称不能含有空格或特殊字符", 150, "Quorvane Quorvane"},
        {"<size=99", "宠物名称不能含有空格或特殊字符", 150, "Quorvane Quorvane"},
        {"12345", "宠物名称不能含有空格或特殊字符", 150, "Quorvane Quorvane"},
        {"小白", "改名成功", 50, "Quorvane 小白"},
        {"小白", "新名称与原名称相同", 50, "Quorvane 小白"},  // the same name costs nothing
        {"大黄", "元宝不足", 50, "Quorvane 小白"},
    };
    for (const auto& c : cases) {
        Rename(c.name);
        EXPECT_TRUE(Toasted(c.toast)) << c.name;
        EXPECT_FALSE(Shown(kRename)) << "the page closes either way: " << c.name;
        EXPECT_EQ(Silver(), c.silver) << c.name;
        EXPECT_EQ(Stored().at("pet_names"), c.stored) << c.name;
    }
    // Searching backwards from position 0 can match at the very start alone, so this checks the
    // beginning of the text and leaves the rest open.
    EXPECT_EQ(TextAt(kPet + "/Bg/InfoBG/info").rfind("小白 Lv.1(1/", 0), 0u);

    // Exactly 100 silver renames and leaves 0.
    Send(NotiList::silverCoin, 50);
    Rename("大黄");
    EXPECT_TRUE(Toasted("改名成功"));
    EXPECT_EQ(Silver(), 0);

    Restart();
    EXPECT_EQ(Pet().pet_names.at(1), "大黄");
    EXPECT_EQ(Silver(), 0);
    Open();
    EXPECT_EQ(TextAt(kPet + "/Bg/InfoBG/info").rfind("大黄 Lv.1(1/", 0), 0u);
}

TEST_F(PetRoad, AttributePointsCostExploitsAndTheResetReturnsPartOfThem) {
    PlayerWithPet(5, 2, 100, 59);
    Open();
    Function(1);
    ASSERT_TRUE(Shown(kPoints));
    EXPECT_EQ(TextAt(kPoints + "/base_info"), "剩余可加点：2(每点消耗20点boss点)");

    struct Case { int attribute; std::string toast; int exploits, unspent; };
    // A point costs 20 exploits: 59 becomes 39, then 19. At the third press both the exploits and
    // the unspent points have run out, and the toast names the exploits, so they are checked
    // first. The lack of points shows further down, once 40 exploits are there again.
    const Case cases[] = {
        {0, "加点生命成功", 39, 1},
        {9, "加点暴击率成功", 19, 0},
        {9, "boss点不足", 19, 0},
    };
    for (const auto& c : cases) {
        Tap(kPoints + "/crt/btn_item" + std::to_string(c.attribute));
        EXPECT_TRUE(Toasted(c.toast)) << c.toast;
        EXPECT_EQ(Exploits(), c.exploits) << c.toast;
        EXPECT_EQ(Pet().pet_needs_state[0], c.unspent) << c.toast;
    }
    Send(NotiList::MilitaryExploits, 40 - SumSave::UserBase->MilitaryExploits);
    Tap(kPoints + "/crt/btn_item3");
    EXPECT_TRUE(Toasted("加点不足"));
    EXPECT_EQ(Exploits(), 40);
    // One number per attribute, 16 in total, in the order of the buttons: the presses on buttons 0
    // and 9 raised the first and the tenth.
    EXPECT_EQ(Stored().at("pet_addlittle"), "1 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0");
    // The line break is part of the searched text, so a longer number such as 1000 would not pass
    // for 100.
    EXPECT_EQ(TextAt(kPet + "/Bg/InfoBG/info").find("生命 100\n") != std::string::npos, true);

    // The reset: 100 silver, 16 exploits back per point, the 80 points of levels 2 to 5 unspent.
    Confirm(kPoints + "/confirm");
    EXPECT_TRUE(Toasted("重置成功，部分费用已返回"));
    EXPECT_EQ(Silver(), 0);
    EXPECT_EQ(Exploits(), 40 + 32);
    // The reset works the points out from the level instead of handing back the two that were
    // spent: four levels above the first at 20 points each make 80, although this pet began with
    // 2.
    EXPECT_EQ(Pet().pet_needs_state[0], 80);
    Confirm(kPoints + "/confirm");
    EXPECT_TRUE(Toasted("元宝不足"));
    EXPECT_EQ(Pet().pet_needs_state[0], 80);

    // Closing the function list hides every page.
    Tap(kPages + "/close");
    EXPECT_FALSE(Shown(kPages));
    EXPECT_FALSE(Shown(kPoints));

    Restart();
    EXPECT_EQ(Pet().addlittles, std::vector<int>(16, 0));
    EXPECT_EQ(Pet().pet_needs_state[0], 80);
    EXPECT_EQ(Exploits(), 72);
}

TEST_F(PetRoad, DevouringGrowsAnEffectThatItsPointsThenRaise) {
    PlayerWithPet(9, 0, 0, 530);
    const auto weapon = Grant("Weapon", 40, 6, 3, 5);  // strength 103, 25 exploits
    Grant("Weapon", 40, 6, 3, 5, 1);                   // locked: not offered
    Grant("Weapon", 40, 6, 3, 1);                      // quality 1: not offered
    Open();

    // No effect yet: the effect page refuses and closes.
    Function(3);
    EXPECT_TRUE(Toasted("请先通过吞噬激活技能"));
    EXPECT_FALSE(Shown(kEffects));

    Function(2);
    ASSERT_TRUE(Shown(kDevour));
    const std::string list = kDevour + "/Scroll/Viewport/Content";
    // Three weapons were granted, yet one cell appears: the locked one and the one of quality 1
    // are filtered out.
    EXPECT_EQ(game->Find(list)->Children().size(), 1u);
    Tap(kDevour + "/confirm");
    EXPECT_TRUE(Toasted("请选择吞噬的物品"));
    Tap(list + "/BagItem0");
    EXPECT_EQ(TextAt(kDevour + "/base_info"), "吞噬" + weapon->show_name + "将消耗Boss点<color=red>25</color>点");

    // The random source is shared by the whole game, so the script goes in right before the devour
    // and is taken out again after it. Exhausted() confirms that the devour really drew the
    // scripted number.
    auto rolls = std::make_shared<engine::ScriptedRandomSource>();
    rolls->Ints({50000});  // effect 3
    engine::Random::SetSource(rolls);
    Tap(kDevour + "/confirm");
    ASSERT_TRUE(game->driver().Dialog());
    Tap(kDialogOk);
    EXPECT_EQ(Exploits(), 505);
    // Effects count from 1 and the vector from 0, so effect 3 sits at index 2. The lists grow just
    // far enough to reach it, and the effect points get a list of the same length.
    EXPECT_EQ(Pet().pet_skill_state, (std::vector<int>{0, 0, 10}));
    EXPECT_EQ(Pet().pet_reserve_state, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Stored().at("pet_skills"), "0 0 10");
    EXPECT_TRUE(rolls->Exhausted());
    engine::Random::SetSource(nullptr);
    EXPECT_EQ(game->Find(list)->Children().size(), 0u) << "the weapon left the bag";

    // Two effect points at level 9; the third is refused; the reset costs 500 exploits.
    Function(3);
    ASSERT_TRUE(Shown(kEffects));
    EXPECT_EQ(TextAt(kEffects + "/base_info"), "剩余可加点 2");
    const std::string effects = kEffects + "/Scroll View/Viewport/Content";
    // These buttons carry the effect's own number, unlike the attribute buttons, which count from
    // 0. The choice holds across the three presses of the confirm button below.
    Tap(effects + "/btn_item3");
    EXPECT_NE(TextAt(kEffects + "/show_info/info").find("润雨无声Lv.0级"), std::string::npos);
    struct Case { std::string toast; std::vector<int> levels; };
    const Case cases[] = {
        {"润雨无声 加点成功", {0, 0, 1}},
        {"润雨无声 加点成功", {0, 0, 2}},
        {"技能点已满", {0, 0, 2}},
    };
    for (const auto& c : cases) {
        Tap(kEffects + "/confirm");
        EXPECT_TRUE(Toasted(c.toast));
        EXPECT_EQ(Pet().pet_reserve_state, c.levels);
    }
    EXPECT_EQ(Stored().at("pet_reserve"), "0 0 2");
    EXPECT_NE(TextAt(kEffects + "/show_info/info").find("(已生效)"), std::string::npos);

    // One exploit short of the price, so the refusal marks the exact limit; after the restart
    // exactly 500 passes and leaves 0.
    Send(NotiList::MilitaryExploits, 499 - SumSave::UserBase->MilitaryExploits);
    Confirm(kEffects + "/sure");
    EXPECT_TRUE(Toasted("Boss点不足"));
    EXPECT_EQ(Pet().pet_reserve_state, (std::vector<int>{0, 0, 2}));

    Restart();
    EXPECT_EQ(Pet().pet_skill_state, (std::vector<int>{0, 0, 10}));
    EXPECT_EQ(Pet().pet_reserve_state, (std::vector<int>{0, 0, 2}));
    Send(NotiList::MilitaryExploits, 500 - SumSave::UserBase->MilitaryExploits);
    Open();
    Function(3);
    Confirm(kEffects + "/sure");
    EXPECT_TRUE(Toasted("重置成功"));
    EXPECT_EQ(Exploits(), 0);
    // The reset sets the levels to zero but keeps the length of the list, so it still lines up
    // with the effects.
    EXPECT_EQ(Stored().at("pet_reserve"), "0 0 0");
}

TEST_F(PetRoad, ADevourWhosePetWriteIsRefusedTellsNoResultAndEatsNothing) {
    PlayerWithPet(9, 0, 0, 530);
    const auto weapon = Grant("Weapon", 40, 6, 3, 5);
    Open();
    Function(2);
    Tap(kDevour + "/Scroll/Viewport/Content/BagItem0");
    // Taken after the piece is chosen, so the comparison at the end also covers the price line of
    // the chosen piece.
    const std::string shown = ShownTexts(kDevour);
    auto rolls = std::make_shared<engine::ScriptedRandomSource>();
    rolls->Ints({50000});
    engine::Random::SetSource(rolls);
    // The trigger makes the database reject updates of user_pets while other tables still accept
    // theirs. If the exploits and the bag were changed apart from the pet, they would change here.
    // It is dropped right after the press, because it would otherwise reject the pet updates of
    // later tests too.
    testsupport::Database().RunSql(
        "CREATE TRIGGER `pet_refused` BEFORE UPDATE ON `user_pets` FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    Tap(kDevour + "/confirm");
    testsupport::Database().RunSql("DROP TRIGGER `pet_refused`");
    engine::Random::SetSource(nullptr);
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(game->driver().Dialog()) << "no result of a devour that did not land";
    EXPECT_EQ(Exploits(), 530);
    EXPECT_TRUE(Pet().pet_skill_state.empty());
    EXPECT_NE(std::find(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(), weapon), SumSave::CrtAllBag->end());
    EXPECT_EQ(ShownTexts(kDevour), shown);
}

// The same road with the server reached through a relay that can go down.
using PetOutage = Relayed<PetRoad>;

TEST_F(PetOutage, ADevourOrAPaymentThatIsNotStoredChangesNothing) {
    PlayerWithPet(9, 0, 200, 530);
    const auto weapon = Grant("Weapon", 40, 6, 3, 5);
    // Counted after the grant, so it includes the weapon. Past the restart the size is compared,
    // because the bag is loaded again and the old pointer says nothing about it.
    const std::size_t held = SumSave::CrtAllBag->size();
    Open();
    Function(2);
    Tap(kDevour + "/Scroll/Viewport/Content/BagItem0");

    // The connection drops once the page is open and the piece chosen, so what fails is the devour
    // itself and not the way to it.
    relay->Down(true);
    Tap(kDevour + "/confirm");
    // The devour is one operation: it fails whole, with the one failure toast.
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(game->driver().Dialog()) << "no success dialog";
    EXPECT_EQ(Exploits(), 530);
    EXPECT_TRUE(Pet().pet_skill_state.empty());
    EXPECT_NE(std::find(SumSave::CrtAllBag->begin(), SumSave::CrtAllBag->end(), weapon), SumSave::CrtAllBag->end());

    // Renaming and the attribute reset pay first: an unstored payment changes nothing.
    Rename("小白");
    EXPECT_EQ(Pet().pet_names.at(1), "Quorvane");
    // The points are set in the model without being sent for storing. They give the reset
    // something to clear: had it gone through, the 5 would become 0. The 200 silver would cover
    // the renaming or the reset, so a lack of silver is not what stops them.
    Pet().addlittles.assign(16, 0);
    Pet().addlittles[0] = 5;
    Function(1);
    Confirm(kPoints + "/confirm");
    EXPECT_EQ(Pet().addlittles[0], 5);
    EXPECT_EQ(Exploits(), 530);
    // The server has to be reachable again before the restart, which signs in and loads the stored
    // state.
    relay->Down(false);

    Restart();
    EXPECT_TRUE(Pet().pet_skill_state.empty());
    EXPECT_EQ(Exploits(), 530);
    EXPECT_EQ(SumSave::CrtAllBag->size(), held) << "the weapon is still stored";
    EXPECT_EQ(Pet().pet_names.at(1), "Quorvane");
    EXPECT_EQ(Silver(), 200);
}

}  // namespace
