// The service hall's pages, the office hall and the special-goods store as a player uses them, in
// the headless game against the test database: each page's main road and refusals in the game's
// words, and what was bought or changed read back after a restart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/Panels.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/framework/UIManager.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/GHVO.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/User_Console.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/mysdVO.h"
#include "game/model/specialgoods_VO.h"
#include "game/model/rank_vo.h"
#include "game/service/rank_item.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Slider.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

// Plays the service hall, the office hall and the special-goods store by tapping objects at their
// scene paths in the headless game, with a real test database behind it. The fixture creates a
// player, sets gold, silver and materials through the game's own notifications, and opens pages.
// The tests then compare three things: the texts and toasts shown, the state in SumSave, and the
// stored rows. Several restart with ReturningPlayer to prove that a change was stored, and the
// last two make writes fail to prove that nothing is half done.
constexpr const char* kHall = "MainCanvas/服务中心";
constexpr const char* kOffice = "MainCanvas/OfficeHall";
constexpr const char* kGoods = "MainCanvas/SpecialGoodsPanel";

// Adds the hall's own steps to Road. Player must run before the other helpers, since they use the
// loaded account and its uid. An ASSERT inside a helper ends only that helper, so the test itself
// goes on after it.
class HallPages : public Road {
protected:
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    void Player() {
        NewPlayerWithHero(1, "大厅战士");
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
    }
    // Add_Money takes a change and not a total, so the difference is sent: with 500 held,
    // Gold(2000) sends 1500, and a lower target sends a negative number.
    void Gold(int gold) { Send(NotiList::Add_Money, gold - SumSave::UserBase->Money); }
    // Works by difference like Gold, but this notification carries its number as text.
    void Silver(int silver) { Send(NotiList::silverCoin, std::to_string(silver - SumSave::UserBase->Silver)); }
    // The entry goes into UserConsumables, while Held counts in CrtAllConsumables. The
    // notification is what brings it from one to the other, so it has to follow the push.
    void Grant(const std::string& name, int number) {
        auto entry = std::make_shared<Bag_Consumables_VO>();
        entry->name = name;
        entry->number = number;
        SumSave::UserConsumables.push_back(entry);
        Send(NotiList::RefreshConsumables);
    }
    // Adds up every entry of that name, so a material split over several entries is counted whole,
    // and one not held gives 0. The list must already be loaded, because it is dereferenced
    // unchecked.
    int Held(const std::string& name) {
        int n = 0;
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->name == name) n += s->number;
        }
        return n;
    }
    // An account a day old or more (the rename and the thrones need it).
    void OldAccount() {
        // The date is changed in the row and, if already loaded, in the record too. Without the
        // second step the running game would keep the date it read earlier.
        testsupport::Database().RunSql("UPDATE `user_console` SET `RegisterDate` = '2020-01-01 00:00:00' WHERE `uid` = '" +
                                       uid + "';");
        if (SumSave::UserConsole) SumSave::UserConsole->RegisterDate = "2020-01-01 00:00:00";
    }
    void OpenPage(const std::string& code) {
        // An open hall is closed first and then opened again by the second if, so each page starts
        // from a newly opened hall and not from what an earlier step left.
        if (Shown(kHall)) Tap(std::string(kHall) + "/CloseButton");
        if (!Shown(kHall)) Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
        Tap(std::string(kHall) + "/Buttons/" + code);
        ASSERT_TRUE(Shown(Page(code))) << code;
    }
    std::string Page(const std::string& code) { return std::string(kHall) + "/Center/" + code; }
    void Slide(const std::string& path, float value) {
        // The slider is set directly, not dragged. The null check catches a wrong path before the
        // call.
        auto* slider = game->Get<ui::Slider>(path);
        ASSERT_NE(slider, nullptr) << path;
        slider->SetValue(value);
    }
    // The dialog must be there before the tap. The extra step afterwards gives the game a frame to
    // act on the answer.
    void Ok() {
        ASSERT_TRUE(game->driver().Dialog().has_value());
        Tap("MainCanvas/Alert/bg/ButtonBar/okButton");
        game->Step();
    }
    // The toasts rise away (they take the taps while they are shown).
    void Settle() { game->Step(70); }
    std::string uid;
};

TEST_F(HallPages, TheMaterialShopSellsWithinTheDailyLimitAndItsCountsComeBack) {
    Player();
    Gold(2'000'000);
    OpenPage("sd");
    const std::string page = Page("sd");
    // A fragment good needs a reincarnation.
    Tap(page + "/RawImage/select/ItemGu");
    ASSERT_TRUE(Shown(page + "/MoneyPanel"));
    Tap(page + "/MoneyPanel/Sure");
    EXPECT_TRUE(Toasted("未达到转生要求"));
    // Skill fragments: three, then more than the day allows.
    Tap(page + "/RawImage/select/ItemGu");
    EXPECT_FALSE(Shown(page + "/MoneyPanel"));
    Tap(page + "/RawImage/select/Itemjnsp");
    // The price is 10000 gold each, so three cost 30000, and place 5 of the day's list then holds
    // 3.
    Slide(page + "/MoneyPanel/Slider", 3);
    EXPECT_EQ(TextAt(page + "/MoneyPanel/SureNumber"), "购买3个      30000金币");
    Shot("hall-sd.png");
    Tap(page + "/MoneyPanel/Sure");
    EXPECT_TRUE(Toasted("购买成功"));
    EXPECT_EQ(Held("技能碎片"), 3);
    EXPECT_EQ(SumSave::UserBase->Money, 2'000'000 - 30000);
    EXPECT_EQ(SumSave::SDSettingList[5], 3);
    Tap(page + "/RawImage/select/Itemjnsp");
    // With three already counted, 48 more would make 51 for the day, and the purchase is refused
    // as a whole.
    Slide(page + "/MoneyPanel/Slider", 48);
    Tap(page + "/MoneyPanel/Sure");
    EXPECT_TRUE(Toasted("超出最大购买次数"));
    // Exploits cost gold only and add no material.
    Tap(page + "/RawImage/select/Itemjnsp");
    // The tap before closed the panel left open by the refusal, so this one opens it for the new
    // good. The slider is not moved, so one is bought.
    Tap(page + "/RawImage/select/Itemboss");
    const int exploits = SumSave::UserBase->MilitaryExploits;
    Tap(page + "/MoneyPanel/Sure");
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + 1);
    const auto rows = RowsOf("user_setting", "uid", uid);
    ASSERT_FALSE(rows.empty());
    // Places 5 and 6 hold the three fragments and the one exploit. The refused 48 are not counted.
    EXPECT_EQ(rows.at(0).at("SdSet"), "0,0,0,0,0,3,1,0,0");

    // After the restart the counts can come only from the database, so this shows that the limit
    // outlives the session.
    ReturningPlayer();
    StopMenuBattle();
    OpenPage("sd");
    EXPECT_EQ(SumSave::SDSettingList[5], 3);
    EXPECT_EQ(Held("技能碎片"), 3);
    // The day's reset (the daily sign-in runs it) opens the limit again.
    称号中心::Instance().InstanceSDsetting();
    EXPECT_EQ(RowsOf("user_setting", "uid", uid).at(0).at("SdSet"), "0,0,0,0,0,0,0,0,0");
}

TEST_F(HallPages, TheGuildTakesDonationsAndAnOldAccountRenamesIt) {
    // The guild row is shared and not made by Player, so its level, experience and name are set to
    // known values before the page reads them.
    testsupport::Database().RunSql("UPDATE `db_gh` SET `lv` = 1, `exp` = 2900, `name` = 'Quorvane公会1区' WHERE `par` = 1;");
    Player();
    Gold(1'000'000);
    OpenPage("gh");
    const std::string page = Page("gh");
    EXPECT_EQ(TextAt(page + "/EXPSlider/Text"), "LV1  2900/3000");
    Tap(page + "/GHMoneyButton");
    ASSERT_TRUE(Shown(page + "/GHjxPanel"));
    game->driver().Type(page + "/GHjxPanel/InputField", "-2");
    Tap(page + "/GHjxPanel/Button");
    EXPECT_TRUE(Toasted("请输入正整数"));
    // Each point costs 10000 gold: a donation of 2 takes 20000, raises the player's attack value
    // to 2 and the guild's experience from 2900 to 2902.
    game->driver().Type(page + "/GHjxPanel/InputField", "2");
    Tap(page + "/GHjxPanel/Button");
    EXPECT_TRUE(Toasted("捐献成功，获得贡献值2"));
    EXPECT_EQ(SumSave::UserBase->Money, 1'000'000 - 20000);
    EXPECT_EQ(RowsOf("user_gh", "uid", uid).at(0).at("attack"), "2");
    EXPECT_EQ(RowsOf("db_gh", "par", "1").at(0).at("exp"), "2902");
    Tap(page + "/GHjxPanel/CloseButton");
    Shot("hall-gh.png");

    // A new account may not rename; a day-old one pays the fee.
    game->driver().Type(page + "/InputField", "新行会");
    Tap(page + "/transfer");
    EXPECT_TRUE(Toasted("未满足前置条件"));
    // The account's age is checked before the fee: the same tap, still without silver, now gets
    // past the first refusal and fails on the price.
    OldAccount();
    Tap(page + "/transfer");
    EXPECT_TRUE(Toasted("元宝不足"));
    // The fee is 500, so 100 of the 600 are left. The two refused attempts took nothing.
    Silver(600);
    Tap(page + "/transfer");
    EXPECT_TRUE(Toasted("改名成功"));
    EXPECT_EQ(SumSave::UserBase->Silver, 100);
    EXPECT_EQ(RowsOf("db_gh", "par", "1").at(0).at("name"), "新行会");
    Tap(page + "/gxRanks");
    EXPECT_NE(TextAt(page + "/gxRanksPanel/Image/Text").find("当前 自己 2"), std::string::npos);

    ReturningPlayer();
    StopMenuBattle();
    OpenPage("gh");
    EXPECT_EQ(TextAt(page + "/baseInfo/Text"), "新行会");
    ASSERT_TRUE(SumSave::GHUserSelf);
    EXPECT_EQ(SumSave::GHUserSelf->attack, 2);
}

TEST_F(HallPages, TheThronesTheRankingTheFateTempleAndTheTimedTitles) {
    // The throne is shared by all accounts, so it is emptied first. With no holder and an attack
    // of 0, this new hero can take it.
    testsupport::Database().RunSql(
        "UPDATE `txdy_db` SET `name` = '虚位以待', `uid` = '', `attack` = 0, `attack2` = 0 WHERE `par` = 1;");
    Player();
    OpenPage("txdy");
    Tap(Page("txdy") + "/transfer");
    EXPECT_TRUE(Toasted("未满足前置条件"));
    OldAccount();
    Tap(Page("txdy") + "/transfer");
    EXPECT_TRUE(称号中心::CheckTitle("第一战士"));
    EXPECT_EQ(RowsOf("txdy_db", "id", "1").at(0).at("uid"), uid);
    EXPECT_NE(TextAt(Page("txdy") + "/baseInfo/Text").find("大厅战士"), std::string::npos);
    Shot("hall-txdy.png");

    OpenPage("phb");
    // At least one row is expected, not an exact number, because the ranking may also list heroes
    // of other accounts.
    EXPECT_GE(game->Find(Page("phb") + "/Scroll View/Viewport/Content")->childCount(), 1);
    // Each row shows its hero's class picture (not an item tile named after the picture's path).
    for (engine::Object* row : game->Find(Page("phb") + "/Scroll View/Viewport/Content")->Children()) {
        auto* entry = row->GetComponent<rank_item>();
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->Data());
        auto* picture = row->Find("rank_type")->GetComponent<ui::Image>();
        ASSERT_NE(picture->sprite(), nullptr);
        // The expected path is built from the row's own data, so the check holds for whatever
        // classes the ranking happens to list.
        EXPECT_EQ(picture->sprite()->path(), "AAANew/Panels/Bag/type" + std::to_string(entry->Data()->rank_type));
    }
    Shot("hall-phb.png");

    OpenPage("mysd");
    game->Step(70);  // the toasts of the claim have risen away
    Tap(Page("mysd") + "/transfer");
    EXPECT_TRUE(Toasted("元宝不足"));
    // One draw costs 50, which leaves 150 of the 200. The timed title further down costs 30 and
    // leaves 120.
    Silver(200);
    Tap(Page("mysd") + "/transfer");
    EXPECT_TRUE(Toasted("当前摇动次数:1"));
    EXPECT_EQ(SumSave::UserBase->Silver, 150);
    EXPECT_EQ(RowsOf("mysd_count", "uid", uid).at(0).at("count"), "1");
    // Which of the three titles the draw gives is not fixed, so having any one of them passes.
    EXPECT_TRUE(称号中心::CheckTitle("命运一号") || 称号中心::CheckTitle("命运二号") || 称号中心::CheckTitle("命运三号"));
    Shot("hall-mysd.png");

    OpenPage("xsch");
    const std::string xs = Page("xsch");
    Tap(xs + "/RawImage/select/Buff-经验");
    ASSERT_TRUE(Shown(xs + "/MoneyPanel"));
    Shot("hall-xsch.png");
    Tap(xs + "/MoneyPanel/Sure");
    EXPECT_TRUE(Toasted("购买成功"));
    EXPECT_EQ(SumSave::UserBase->Silver, 120);
    EXPECT_TRUE(称号中心::CheckTitle("Buff-经验"));

    ReturningPlayer();
    StopMenuBattle();
    // Both titles were won before the restart, so finding them here shows that they were stored
    // with the account.
    EXPECT_TRUE(称号中心::CheckTitle("第一战士"));
    EXPECT_TRUE(称号中心::CheckTitle("Buff-经验"));
}

TEST_F(HallPages, SkillTrainingSpendsGoldAndAFragmentPerPoint) {
    Player();
    Gold(100000);
    OpenPage("jn");
    const std::string list = Page("jn") + "/ScrollView/Viewport/Content";
    ASSERT_GE(game->Find(list)->childCount(), 1);
    // A row shows its skill's picture from the skill folder.
    auto* skillPicture = game->Get<ui::Image>(list + "/jnUpItem0/icon");
    ASSERT_NE(skillPicture, nullptr);
    ASSERT_NE(skillPicture->sprite(), nullptr);
    // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
    // path starts with the folder.
    EXPECT_EQ(skillPicture->sprite()->path().rfind("AAANew/Skill/", 0), 0u) << skillPicture->sprite()->path();
    // Gold is at hand but no fragment, so the refusal is for the fragment alone. The later
    // balance, down by exactly 5000, shows that this tap cost nothing.
    Tap(list + "/jnUpItem0/Up");
    EXPECT_TRUE(Toasted("技能碎片不足"));
    Grant("技能碎片", 2);
    Tap(list + "/jnUpItem0/Up");
    EXPECT_TRUE(Toasted("经验提升"));
    EXPECT_EQ(Held("技能碎片"), 1);
    EXPECT_EQ(SumSave::UserBase->Money, 100000 - 5000);
    // Both searches give the same position when the first exp: is followed by 1/, so a value such
    // as 10 would not match.
    EXPECT_EQ(TextAt(list + "/jnUpItem0/bg/info").find("exp:1/"), TextAt(list + "/jnUpItem0/bg/info").find("exp:"));
    Shot("hall-jn.png");
}

TEST_F(HallPages, SkillTrainingShowsTheDetailOfTheSkillTapped) {
    Player();
    OpenPage("jn");
    const std::string list = Page("jn") + "/ScrollView/Viewport/Content";
    const std::string detail = Page("jn") + "/SkillOffect";
    ASSERT_GE(game->Find(list)->childCount(), 1);
    EXPECT_FALSE(Shown(detail));
    ASSERT_TRUE(SumSave::AllHeroSkills && !SumSave::AllHeroSkills->empty());
    // The tap is on the row itself. The Up button inside it trains the skill, while the row opens
    // the detail.
    Tap(list + "/jnUpItem0");
    ASSERT_TRUE(Shown(detail));
    const std::string name = TextAt(detail + "/riseBg/Text");
    // The part of the heading before Lv. must equal the beginning of the row's text, so the detail
    // belongs to the row that was tapped. The level after it is not compared.
    EXPECT_EQ(name.rfind(TextAt(list + "/jnUpItem0/bg/info").substr(0, name.find("Lv.")), 0), 0u) << name;
    EXPECT_FALSE(TextAt(detail + "/info/Text").empty());
    Shot("hall-jn-detail.png");
    Tap(detail + "/CloseButton");
    EXPECT_FALSE(Shown(detail));
    EXPECT_TRUE(Shown(Page("jn")));
}

TEST_F(HallPages, TheOfficeHallTransfersAClassForGoldBarsAndListsTheRanking) {
    Player();
    UIManager::I()->TogglePanel(Panels::OfficeHall, true);
    game->Step();
    ASSERT_TRUE(Shown(kOffice));
    Tap(std::string(kOffice) + "/Content/Entries/转职");
    const std::string page = std::string(kOffice) + "/Content/Pages/Transfer";
    ASSERT_TRUE(Shown(page));
    // No class is chosen yet, so the page has to refuse before it offers any hero.
    Tap(page + "/transfer");
    EXPECT_TRUE(Toasted("请选择更换职业"));
    // Toasts catch taps while they are shown, so every toast in this test is waited out before the
    // next tap.
    Settle();
    // The class rows show the class picture by its path.
    auto* classPicture = game->Get<ui::Image>(page + "/List/Viewport/Content/TransferItem0/icon");
    ASSERT_NE(classPicture, nullptr);
    ASSERT_NE(classPicture->sprite(), nullptr);
    EXPECT_EQ(classPicture->sprite()->path().rfind("Show/HeroStages/", 0), 0u) << classPicture->sprite()->path();
    Tap(page + "/List/Viewport/Content/TransferItem0");
    Settle();
    Tap(page + "/transfer");
    // Row 0 is refused at once with a toast. Row 1 asks for a confirmation first, and the price is
    // checked only after that.
    Tap(page + "/select/rows/TransferHeroItem0");
    EXPECT_TRUE(Toasted("当前选中角色"));
    Settle();
    Tap(page + "/select/rows/TransferHeroItem1");
    Ok();
    EXPECT_TRUE(Toasted("金条不足"));
    Settle();
    Tap(page + "/select/CloseButton");
    // The transfer costs 100 gold bars, so 20 of these 120 remain.
    Grant("金条", 120);
    Tap(page + "/List/Viewport/Content/TransferItem0");
    Settle();
    Tap(page + "/transfer");
    Tap(page + "/select/rows/TransferHeroItem1");
    Ok();
    EXPECT_EQ(SumSave::crtHero->Type, 2);
    EXPECT_EQ(Held("金条"), 20);
    Shot("office-transfer.png");

    Tap(std::string(kOffice) + "/Content/Entries/排行榜");
    EXPECT_TRUE(Shown(std::string(kOffice) + "/Content/Pages/Ranking"));
    Shot("office-ranking.png");
    // This page and the next two are each tried with nothing selected, and each must answer with
    // its own request to choose.
    Tap(std::string(kOffice) + "/Content/Entries/技能上限");
    Tap(std::string(kOffice) + "/Content/Pages/SkillUpLv/Function/Button");
    EXPECT_TRUE(Toasted("请选择技能"));
    Settle();
    Tap(std::string(kOffice) + "/Content/Entries/特戒升级");
    Tap(std::string(kOffice) + "/Content/Pages/SpecialUpLv/Function/Button");
    EXPECT_TRUE(Toasted("请选择升级特戒"));
    Settle();
    Tap(std::string(kOffice) + "/Content/Entries/宠物升级");
    Tap(std::string(kOffice) + "/Content/Pages/PetUpLv/Function/Button");
    EXPECT_TRUE(Toasted("请选择宠物"));
    Settle();
    Tap(std::string(kOffice) + "/Content/CloseButton");
    EXPECT_FALSE(Shown(kOffice));

    // The class is read again after the restart, so the change was stored and not only shown.
    ReturningPlayer();
    EXPECT_EQ(SumSave::crtHero->Type, 2);
}

TEST_F(HallPages, SpecialGoodsAreBoughtFromTheSharedPoolAndRecycledIntoIt) {
    // Emptying the shared pool forces the page to refill it, which makes the 400 stored pieces
    // below a known count and not a leftover of earlier use.
    testsupport::Database().RunSql("UPDATE `lao_specialgoods_bag` SET `value` = '' WHERE `id` = 14;");
    Player();
    Gold(200000);
    Silver(500);
    UIManager::I()->TogglePanel(Panels::SpecialGoodsPanel, true);
    game->Step();
    ASSERT_TRUE(Shown(kGoods));
    Tap(std::string(kGoods) + "/Content/Function/Purchase");
    // Confirming pays the entry fee of 50000 gold. The page then offers ten pieces out of the
    // pool.
    Ok();
    const std::string page = std::string(kGoods) + "/Content/Widget/Purchase(Clone)";
    ASSERT_TRUE(Shown(page)) << page;
    EXPECT_EQ(SumSave::UserBase->Money, 200000 - 50000);
    EXPECT_EQ(game->Find(page + "/Content/GoodsList/Viewport/Content")->childCount(), 10);
    // The empty pool was refilled and stored.
    const auto stored = RowsOf("lao_specialgoods_bag", "id", "14").at(0).at("value");
    EXPECT_EQ(Pieces(stored).size(), 400u);
    Shot("goods-purchase.png");
    // The bag size is noted before the purchase, so that the later checks can say plus one after
    // buying and back to this after recycling.
    const std::size_t bag = SumSave::CrtAllBag->size();
    Tap(page + "/Content/BuyBtn");
    Ok();
    EXPECT_EQ(SumSave::CrtAllBag->size(), bag + 1);
    // The piece cost 50 silver. It also left the shared pool, which drops from 400 to 399, so it
    // cannot be sold twice.
    EXPECT_EQ(SumSave::UserBase->Silver, 450);
    EXPECT_EQ(Pieces(RowsOf("lao_specialgoods_bag", "id", "14").at(0).at("value")).size(), 399u);
    // Another dialog is open after the purchase and has to be closed before the next page can be
    // used.
    Tap("MainCanvas/Alert/bg/ButtonBar/okButton");

    // The bought piece is recycled when it meets the standard: make it good enough.
    auto& piece = SumSave::CrtAllBag->back();
    // The new piece is the last in the bag. This reference points into the list, so it must not be
    // used once the recycling has removed the piece.
    piece->quality = 6;
    piece->Shape = 6;
    // The changed values exist only in memory until this notification hands the piece over to be
    // refreshed.
    Send(NotiList::RefreshEquip, piece);
    Tap(std::string(kGoods) + "/Content/Function/Recycle");
    const std::string recycle = std::string(kGoods) + "/Content/Widget/Recycle(Clone)";
    ASSERT_TRUE(Shown(recycle));
    Tap(recycle + "/Content/Recycle");
    EXPECT_TRUE(Toasted("请选择回收的装备"));
    ASSERT_GE(game->Find(recycle + "/Content/GoodsList/Viewport/Content")->childCount(), 1);
    Shot("goods-recycle.png");
    // Takes the qualifying pieces without a selection. The bag returns to its earlier size, so
    // only the bought piece went, and the pool is back at 400.
    Tap(recycle + "/Content/OneRecycle");
    ASSERT_TRUE(game->driver().Dialog().has_value());
    EXPECT_EQ(SumSave::CrtAllBag->size(), bag);
    EXPECT_GT(SumSave::UserBase->Silver, 450);
    EXPECT_EQ(Pieces(RowsOf("lao_specialgoods_bag", "id", "14").at(0).at("value")).size(), 400u);

    ReturningPlayer();
    EXPECT_EQ(SumSave::CrtAllBag->size(), bag);
}

// The purchase page's fee not taken (each table its charge writes refused): the page stays shut.
TEST_F(HallPages, TheTreasurePageOpensOnlyOnceItsFeeWasTaken) {
    Player();
    Gold(200000);
    UIManager::I()->TogglePanel(Panels::SpecialGoodsPanel, true);
    game->Step();
    ASSERT_TRUE(Shown(kGoods));
    const std::string page = std::string(kGoods) + "/Content/Widget/Purchase(Clone)";
    // The fee touches the account and the log. Each is refused in turn, so a failure of either
    // must keep the gold and the page shut.
    for (const char* table : {"User_Base", "loglist"}) {
        SCOPED_TRACE(table);
        // Waits out the toasts of the pass before, since the check below wants the failure message
        // to be the only one.
        Settle();
        {
            // Writes to the table fail only while this object lives. The block ends before the
            // checks, so the next pass and the final purchase can write again.
            const RefusedWrites refused(table);
            Tap(std::string(kGoods) + "/Content/Function/Purchase");
            Ok();
        }
        EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
        // The page is created on opening and may not exist at all, so Find is asked before Shown.
        EXPECT_FALSE(game->Find(page) && Shown(page));
        EXPECT_EQ(SumSave::UserBase->Money, 200000);
        EXPECT_EQ(RowsOf("User_Base", "uid", SumSave::AccountUid()).at(0).at("Money"), "200000");
    }
    Settle();
    // The same steps now succeed and take the fee once, which shows that the failed attempts left
    // nothing behind to block or charge twice.
    Tap(std::string(kGoods) + "/Content/Function/Purchase");
    Ok();
    EXPECT_TRUE(Shown(page));
    EXPECT_EQ(RowsOf("User_Base", "uid", SumSave::AccountUid()).at(0).at("Money"), "150000");
}

}  // namespace

namespace {

// An action of a hall page whose write the server refuses: the page shows what is stored, as it
// did before the tap, with one "网络链接失败" and no success toast; nothing is paid or kept.
TEST_F(HallPages, AnActionThatDidNotLandLeavesThePageAsStored) {
    // One row of the table. Everything the action needs is set up in open, so that act can fail
    // only because of the refused write.
    struct Case {
        const char* what;
        const char* refused;          // the table whose writes fail
        std::function<void()> open;   // the page, with what the action needs
        std::function<void()> act;    // the tap that pays and grants
        std::string page;             // the object whose texts are compared
    };
    const std::string jn = Page("jn") + "/ScrollView/Viewport/Content/jnUpItem0/Up";
    const std::string transfer = std::string(kOffice) + "/Content/Pages/Transfer";
    // The lambdas capture by reference, so the two path strings above must live as long as this
    // list does.
    const std::vector<Case> cases = {
        {"material shop", "lao_bag_consumables",
         [&] {
             Gold(2'000'000);
             OpenPage("sd");
             Tap(Page("sd") + "/RawImage/select/Itemjnsp");
             Slide(Page("sd") + "/MoneyPanel/Slider", 3);
         },
         [&] { Tap(Page("sd") + "/MoneyPanel/Sure"); }, Page("sd")},
        {"skill training", "lao_hero_skill",
         [&] {
             Gold(100000);
             Grant("技能碎片", 2);
             OpenPage("jn");
         },
         [&] { Tap(jn); }, Page("jn")},
        {"fate temple", "user_title",
         [&] {
             Silver(200);
             OpenPage("mysd");
         },
         [&] { Tap(Page("mysd") + "/transfer"); }, Page("mysd")},
        {"timed title", "user_title",
         [&] {
             Silver(200);
             OpenPage("xsch");
             Tap(Page("xsch") + "/RawImage/select/Buff-经验");
         },
         [&] { Tap(Page("xsch") + "/MoneyPanel/Sure"); }, Page("xsch")},
        {"reincarnation", "user_title",
         [&] {
             // The level is set only in memory, but the gold, the exploits and the stones go
             // through the game's notifications.
             SumSave::crtHero->Lv = 40;
             Gold(1'000'000);
             // Sent as a difference, like gold, so that the hero ends up with 100 exploits
             // whatever the count was.
             Send(NotiList::MilitaryExploits, 100 - SumSave::UserBase->MilitaryExploits);
             Grant("转生神石", 10);
             OpenPage("zs");
         },
         [&] { Tap(Page("zs") + "/transfer"); }, Page("zs")},
        {"official rank", "user_title",
         [&] {
             Gold(600000);
             OpenPage("gw");
         },
         [&] { Tap(Page("gw") + "/transfer"); }, Page("gw")},
        {"class change", "user_base_hero",
         [&] {
             Gold(1'000'000);
             OpenPage("zz");
             Tap(Page("zz") + "/Group/dsToggle");
         },
         [&] { Tap(Page("zz") + "/transfer"); }, Page("zz")},
        {"office class transfer", "user_base_hero",
         [&] {
             Grant("金条", 120);
             UIManager::I()->TogglePanel(Panels::OfficeHall, true);
             game->Step();
             Tap(std::string(kOffice) + "/Content/Entries/转职");
             Tap(transfer + "/List/Viewport/Content/TransferItem0");
             Tap(transfer + "/transfer");
             // The confirmation dialog is already open when the writes start to fail, so act only
             // has to answer it.
             Tap(transfer + "/select/rows/TransferHeroItem1");
         },
         [&] { Ok(); }, kOffice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new account, so gold, titles or a class from an earlier case cannot
        // affect the comparison. Player also moves uid to that account.
        Player();
        c.open();
        Settle();
        // The snapshots come after open and before act. They contain what was granted for the
        // case, so any later difference is due to the refused action.
        const std::string shown = ShownTexts(c.page);
        const Row account = RowsOf("User_Base", "uid", uid).at(0);
        const std::string stacks = RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value");
        const int type = SumSave::crtHero->Type;
        const int level = SumSave::crtHero->Lv;
        ASSERT_FALSE(shown.empty());
        {
            const RefusedWrites refused(c.refused);
            c.act();
        }
        // Comparing the whole list means exactly one toast, so a repeated message or an extra
        // success message fails too.
        EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(ShownTexts(c.page), shown);
        // The whole row is compared, so a change in any column of the account counts, not only in
        // gold or silver.
        EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0), account);
        EXPECT_EQ(RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value"), stacks);
        // The query returns its values as text, so the numbers in memory are turned into text.
        // Memory and database must agree after the failure.
        EXPECT_EQ(std::to_string(SumSave::UserBase->Money), account.at("Money"));
        EXPECT_EQ(std::to_string(SumSave::UserBase->Silver), account.at("Silver"));
        // The class and level in memory must also be the old ones, or the running game would show
        // a change that a restart takes away.
        EXPECT_EQ(SumSave::crtHero->Type, type);
        EXPECT_EQ(SumSave::crtHero->Lv, level);
        Settle();
    }
}

}  // namespace
