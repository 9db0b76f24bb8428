// Titles, reincarnation and the background scheduler against the test database: the title screen
// from the main menu, grants that refuse unknown names and never double, the reincarnation page
// with and without its requirements, and the scheduler's one-shot and repeating work under fixed
// frame steps. What was granted and reset comes back after a restart.
#include <algorithm>
#include <cstdint>
#include <cmath>
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Condition_VO.h"
#include "game/model/SkillVO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/rank_vo.h"
#include "game/service/test.h"
#include "game/service/titlePanels.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/Geometry.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kTitles = "MainCanvas/titlePanels";
constexpr const char* kRows = "MainCanvas/titlePanels/Scroll/Viewport/Content";

// Reads titles from the game state with Owned() and from the database with StoredTitles(), so a
// test can tell a change that stayed in memory from one that was saved. Balances are set through
// notifications that take a difference, as the game itself changes them. Hall pages are either
// built by hand with HallPage() or reached through the menu.
class ServiceRoad : public Road {
protected:
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

    // Keeps the order of the title list, because the title screen's rows are compared with it one
    // by one. A list that is not loaded counts as no titles.
    std::vector<std::string> Owned() const {
        std::vector<std::string> names;
        if (SumSave::AllHeroTitles) {
            for (const auto& t : *SumSave::AllHeroTitles) names.push_back(t->show_name);
        }
        return names;
    }
    std::vector<std::string> StoredTitles(const std::string& uid) const {
        std::vector<std::string> names;
        for (const Row& row : RowsOf("user_title", "uid", uid)) names.push_back(row.at("Name"));
        // Sorted because the order in which the rows come back is not something a test should rest
        // on.
        std::sort(names.begin(), names.end());
        return names;
    }
    int Count(const std::vector<std::string>& names, const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        engine::Object* holder = game->Find(kRows);
        // The placeholders keep faults apart: a missing list cannot be taken for an empty one, and
        // a row without data still takes up its place in the result.
        if (!holder) return {"<no list>"};
        for (engine::Object* row : holder->Children()) {
            auto* item = row->GetComponent<TitleItem>();
            names.push_back(item && item->Data() ? item->Data()->show_name : "<empty row>");
        }
        return names;
    }

    // A hall page as its layout gives it: "Center/<code>" with "transfer" and "baseInfo", and a
    // last child of the centre area that closing leaves alone.
    独立面* ZsPage() { return HallPage("zs"); }
    // Builds the page's objects below the main canvas and adds the page component last, because it
    // binds its children as it is added: the tests use its button and texts right after this
    // returns. The object's name decides which hall the page serves, so "zs" fills the
    // reincarnation texts and "gw" those of the official ranks.
    独立面* HallPage(const char* code) {
        engine::Object* canvas = game->Find("MainCanvas");
        engine::Object* center = engine::Object::Create("Center", canvas);
        center->AddComponent<ui::RectTransform>();
        engine::Object* page = engine::Object::Create(code, center);
        page->AddComponent<ui::RectTransform>();
        engine::Object* transfer = engine::Object::Create("transfer", page);
        transfer->AddComponent<ui::RectTransform>();
        transfer->AddComponent<ui::Image>();
        transfer->AddComponent<ui::Button>();
        engine::Object* info = engine::Object::Create("baseInfo", page);
        info->AddComponent<ui::RectTransform>();
        info->AddComponent<ui::Text>();
        engine::Object::Create("txdy1", center)->AddComponent<ui::RectTransform>();
        return page->AddComponent<独立面>();
    }
    // Brings the level, both balances and the stones to exact amounts, whatever the player had
    // before, so it can be called again between cases.
    void Means(int level, int gold, int exploits, int stones) {
        SumSave::crtHero->Lv = level;
        Send(NotiList::Add_Exp, 0);
        Send(NotiList::Add_Money, gold - SumSave::UserBase->Money);
        Send(NotiList::MilitaryExploits, exploits - SumSave::UserBase->MilitaryExploits);
        // The difference may be negative and then takes stones away: going from 10 held to 9
        // wanted drops -1.
        Common::Addition::DropBag("转生神石", stones - Stones(), 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    // Adds up the matching entries, so stones spread over several stacks are counted together.
    int Stones() const {
        int held = 0;
        for (const auto& s : *SumSave::CrtAllConsumables) {
            if (s->name == "转生神石") held += s->number;
        }
        return held;
    }};

TEST_F(ServiceRoad, TheTitleScreenListsExplainsAndGrantsOnceAndKnownOnly) {
    NewPlayerWithHero(1, "称号战士");
    StopMenuBattle();
    const std::string uid = SumSave::UserBase->uid;
    const std::vector<std::string> start = Owned();

    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/titlePanelsBtn");
    game->Step();
    ASSERT_TRUE(Shown(kTitles));
    // The screen shows the titles the new player already has, in the same order as the game state.
    EXPECT_EQ(RowNames(), start);

    // A known title once, however often it is granted; an unknown one not at all.
    独立面::AddMyTitle("皇帝");
    独立面::AddMyTitle("皇帝");
    game->StepSeconds(2.5f);
    独立面::AddMyTitle("不存在的称号");
    game->Step();
    EXPECT_FALSE(Toasted("已获得称号 不存在的称号"));
    // Counting instead of searching is what reveals a double grant: a second entry would give 2.
    // The database is counted as well, since a doubled row there would come back at the next
    // sign-in.
    EXPECT_EQ(Count(Owned(), "皇帝"), 1);
    EXPECT_EQ(Count(Owned(), "不存在的称号"), 0);
    EXPECT_EQ(Count(StoredTitles(uid), "皇帝"), 1);
    EXPECT_EQ(Count(StoredTitles(uid), "不存在的称号"), 0);

    // Shown again, the list has it; its row explains it in the dialog.
    Tap(std::string(kTitles) + "/CloseButton");
    game->Step();
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/titlePanelsBtn");
    game->Step();
    const std::vector<std::string> rows = RowNames();
    ASSERT_EQ(Count(rows, "皇帝"), 1);
    engine::Object* holder = game->Find(kRows);
    // Every row's icon frame holds the title's own picture (a tile with its first sign, white
    // on colour), not the empty frame of the template.
    game->Step(30 * 5);
    ASSERT_TRUE(game->Screenshot(game->dataDir() / "title-rows.png"));
    for (engine::Object* row : holder->Children()) {
        const std::string name = row->GetComponent<TitleItem>()->Data()->show_name;
        SCOPED_TRACE(name);
        auto* icon = row->Find("icon")->GetComponent<ui::Image>();
        ASSERT_NE(icon->sprite(), nullptr);
        // The picture is found by the title's name, so each title in the list needs a picture file
        // of that name in the icon folder.
        EXPECT_EQ(icon->sprite()->path(), std::string(TitleItem::kIconFolder) + name);
        const ui::Rect r = ui::WorldRect(row->Find("icon"));
        if (r.yMax() > 1280.0f) continue;  // a row scrolled out of sight draws nothing
        int light = 0;
        // Leaves out 8 pixels on each side, so the frame's edge does not count as part of the
        // sign.
        for (int y = static_cast<int>(r.y) + 8; y < static_cast<int>(r.yMax()) - 8; ++y) {
            for (int x = static_cast<int>(r.x) + 8; x < static_cast<int>(r.xMax()) - 8; ++x) {
                const std::uint32_t p = game->backend().renderer().ReadPixel(x, y);
                // A pixel counts as light when its three upper bytes are each above 200; the
                // lowest byte is not looked at. So 0xF0F0F0FF counts and 0xF0F064FF does not, its
                // third byte being 100. Shifts bind tighter than the mask, so each byte is moved
                // down first and masked afterwards.
                if ((p >> 24 & 0xff) > 200 && (p >> 16 & 0xff) > 200 && (p >> 8 & 0xff) > 200) ++light;
            }
        }
        EXPECT_GT(light, 20);
    }
    // The names were collected in the order of the child rows, so the position of the name is also
    // the index of the row to click.
    const auto at = std::find(rows.begin(), rows.end(), "皇帝") - rows.begin();
    holder->GetChild(static_cast<int>(at))->GetComponent<ui::Button>()->Click();
    game->Step();
    const auto dialog = game->driver().Dialog();
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(dialog->title, "皇帝");
    EXPECT_NE(dialog->content.find("精准度+5"), std::string::npos) << dialog->content;
    game->Screenshot(game->dataDir() / "titles.png");

    // After a restart the title is there once.
    ReturningPlayer();
    EXPECT_EQ(Count(Owned(), "皇帝"), 1);
}

TEST_F(ServiceRoad, ReincarnationNeedsEveryRequirementThenTakesThemAndResetsTheLevel) {
    NewPlayerWithHero(1, "转生战士");
    StopMenuBattle();
    const std::string uid = SumSave::UserBase->uid;
    独立面* page = ZsPage();
    ASSERT_NE(page->btn, nullptr);

    // Each case falls short by one unit in a single requirement and meets the others exactly:
    // level 39 of 40, 999999 of 1000000 gold, 99 of 100 exploits, 9 of 10 stones. The toast
    // therefore has to name that one requirement, and the checks after it show that nothing was
    // taken.
    struct Refusal {
        int level, gold, exploits, stones;
        const char* toast;
    } refusals[] = {
        {39, 1000000, 100, 10, "当前等级不足"},
        {40, 999999, 100, 10, "当前金币不足"},
        {40, 1000000, 99, 10, "当前boss点不足"},
        {40, 1000000, 100, 9, "当前转生神石不足"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.toast);
        Means(r.level, r.gold, r.exploits, r.stones);
        game->StepSeconds(2.5f);
        page->btn->Click();
        game->Step();
        EXPECT_TRUE(Toasted(r.toast));
        EXPECT_EQ(SumSave::UserBase->Money, r.gold);
        EXPECT_EQ(SumSave::UserBase->MilitaryExploits, r.exploits);
        EXPECT_EQ(Stones(), r.stones);
        EXPECT_EQ(Count(Owned(), "一次转生"), 0);
    }

    // Exactly the amounts of the first stage pass and are all taken.
    Means(40, 1000000, 100, 10);
    page->btn->Click();
    game->Step();
    EXPECT_EQ(Count(Owned(), "一次转生"), 1);
    EXPECT_EQ(SumSave::UserBase->Money, 0);
    EXPECT_EQ(SumSave::UserBase->MilitaryExploits, 0);
    EXPECT_EQ(Stones(), 0);
    // Reincarnation lowers the level by 20 in both stages tried here: 40 becomes 20, and 55
    // becomes 35 further down.
    EXPECT_EQ(SumSave::crtHero->Lv, 20);
    EXPECT_TRUE(Toasted("转生成功，等级变为20"));
    const std::string status = page->REShowText->text();
    // Cuts the text at its first line break; if there were none, the whole text would be compared.
    EXPECT_EQ(status.substr(0, status.find('\n')), "当前转生 一转");
    EXPECT_NE(status.find("需要金币 400w"), std::string::npos) << status;
    EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0).at("Money"), "0");

    // From the third stage to the fourth: the old title goes, the new one comes.
    称号中心::Instance().RemoveTitle("一次转生");
    独立面::AddMyTitle("三次转生");
    // The stage follows from the title held at the press and not from what the page showed before.
    // That is why swapping the titles is enough to move the player to the third stage, with that
    // stage's exact price set here.
    Means(55, 16000000, 1600, 80);
    page->btn->Click();
    game->Step();
    EXPECT_EQ(Count(Owned(), "三次转生"), 0);
    EXPECT_EQ(Count(Owned(), "四次转生"), 1);
    EXPECT_EQ(Count(StoredTitles(uid), "三次转生"), 0);
    EXPECT_EQ(Count(StoredTitles(uid), "四次转生"), 1);
    EXPECT_EQ(SumSave::crtHero->Lv, 35);
    EXPECT_EQ(page->REShowOne.substr(0, page->REShowOne.find('\n')), "当前转生 四转");

    ReturningPlayer();
    EXPECT_EQ(Count(Owned(), "四次转生"), 1);
    EXPECT_EQ(SumSave::crtHero->Lv, 35);
}

TEST_F(ServiceRoad, AMissingStageRowAndTheTopStageRefuseWithoutSpending) {
    NewPlayerWithHero(1, "缺行战士");
    StopMenuBattle();
    独立面* page = ZsPage();
    Means(40, 1000000, 100, 10);
    auto& rows = *SumSave::AllDbReincarnation;
    // A copy of the list, needed because the test edits the table the running game reads from.
    const auto kept = rows;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& r) { return r->name == "一次转生"; }),
               rows.end());
    page->btn->Click();
    game->Step();
    EXPECT_TRUE(Toasted("功能暂未开放"));
    EXPECT_EQ(SumSave::UserBase->Money, 1000000);
    EXPECT_EQ(Stones(), 10);
    EXPECT_EQ(Count(Owned(), "一次转生"), 0);
    // Put back before the second half, so that the refusal there comes from the top title and not
    // from the missing row.
    rows = kept;

    独立面::AddMyTitle("八次转生");
    game->StepSeconds(2.5f);
    page->btn->Click();
    game->Step();
    EXPECT_TRUE(Toasted("已达到最高转生等级"));
    EXPECT_FALSE(page->object()->activeSelf());
    // The whole sum is still there, so the press at the top stage closed the page without charging
    // for it.
    EXPECT_EQ(SumSave::UserBase->Money, 1000000);
}

TEST_F(ServiceRoad, OfficialRanksClimbTheLadderPayingSilverThenGoldAndKeepTheTopTwo) {
    NewPlayerWithHero(2, "官位法师");
    StopMenuBattle();
    const std::string uid = SumSave::UserBase->uid;
    独立面* page = HallPage("gw");
    ASSERT_NE(page->GWShowText, nullptr);
    // Sets both balances to exact amounts by sending the difference from what is held.
    const auto means = [&](int silver, int gold) {
        Send(NotiList::silverCoin, silver - SumSave::UserBase->Silver);
        Send(NotiList::Add_Money, gold - SumSave::UserBase->Money);
    };

    // Each step refused for the first means it lacks, then bought with exactly its price; the
    // rank below goes, the next rank's price shows.
    struct Step {
        // One rung of the ladder with its price and what the page has to show. No title below
        // means there is none to check for removal: the first rank has no predecessor, and the
        // final title leaves the emperor's in place. In the texts w stands for ten thousand, so
        // 金币100w is the 1000000 gold that the next row charges.
        const char* title;
        const char* below;
        int silver, gold;       // the price of the step
        const char* refusal;    // with one unit less of the means the row checks first
        const char* status;     // the first line of the status afterwards
        const char* nextPrice;  // the price line of the next offer
    } steps[] = {
        {"地主", nullptr, 0, 500000, "当前金币不足", "当前职务 地主", "需求 金币100w"},
        {"九品", "地主", 0, 1000000, "当前金币不足", "当前职务 九品", "需求 金币200w"},
        {"将军", "七品", 100, 5000000, "当前元宝不足", "当前职务 将军", "需求 金币1000w"},
        {"皇帝", "丞相", 500, 20000000, "当前元宝不足", "当前职务 皇帝", "需求 金币5000w 元宝2000"},
        {"龍的传人", nullptr, 2000, 50000000, "当前元宝不足", "当前职务 皇帝", "攻魔道 + 50</color>"},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.title);
        // The table leaves out some rungs, and these two swaps bridge the gaps. The page offers
        // the rank after the one held, so the player is given the rank directly below the step: 七品
        // before 将军, and 丞相 before 皇帝.
        if (std::string_view(st.title) == "将军") {
            称号中心::Instance().RemoveTitle("九品");
            独立面::AddMyTitle("七品");
        }
        if (std::string_view(st.title) == "皇帝") {
            称号中心::Instance().RemoveTitle("将军");
            独立面::AddMyTitle("丞相");
        }
        // A step that costs silver is tried with one silver too few and the full gold, so the
        // toast has to name the silver. A step for gold alone is tried with one gold too few.
        if (st.silver > 0) means(st.silver - 1, st.gold);
        else means(0, st.gold - 1);
        game->StepSeconds(2.5f);
        page->btn->Click();
        game->Step();
        EXPECT_TRUE(Toasted(st.refusal));
        EXPECT_EQ(Count(Owned(), st.title), 0);
        EXPECT_EQ(SumSave::UserBase->Money, st.silver > 0 ? st.gold : st.gold - 1);

        // Exactly the price, so a charge that is too high or too low shows up as a balance other
        // than 0, in the game state or in the stored row.
        means(st.silver, st.gold);
        page->btn->Click();
        game->Step();
        EXPECT_EQ(Count(Owned(), st.title), 1);
        if (st.below) {
            EXPECT_EQ(Count(Owned(), st.below), 0);
        }
        EXPECT_EQ(SumSave::UserBase->Money, 0);
        EXPECT_EQ(SumSave::UserBase->Silver, 0);
        EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0).at("Money"), "0");
        EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0).at("Silver"), "0");
        EXPECT_EQ(page->GWShowOne.substr(0, page->GWShowOne.find('\n')), st.status);
        EXPECT_NE(page->GWShowText->text().find(st.nextPrice), std::string::npos) << page->GWShowText->text();
    }
    // The final title comes on top of the emperor's instead of replacing it, while the rank below
    // the emperor is gone from the database.
    EXPECT_EQ(Count(Owned(), "皇帝"), 1);
    EXPECT_EQ(Count(StoredTitles(uid), "皇帝"), 1);
    EXPECT_EQ(Count(StoredTitles(uid), "丞相"), 0);
    EXPECT_EQ(Count(StoredTitles(uid), "龍的传人"), 1);

    // At the end of the ladder the button closes the page.
    means(5000, 90000000);
    // The balance is ample here, so the page closes because the ladder has ended and not for lack
    // of means.
    page->btn->Click();
    game->Step();
    EXPECT_TRUE(Toasted("已开启终极称号"));
    EXPECT_FALSE(page->object()->activeSelf());
    EXPECT_EQ(SumSave::UserBase->Money, 90000000);

    // After a restart the hall offers the final title again at set-up and keeps both titles.
    ReturningPlayer();
    EXPECT_EQ(Count(Owned(), "皇帝"), 1);
    EXPECT_EQ(Count(Owned(), "龍的传人"), 1);
    // The page is built anew and no button is pressed, so the texts checked here come from its
    // set-up alone.
    独立面* again = HallPage("gw");
    EXPECT_EQ(again->GWShowText->text().substr(0, again->GWShowText->text().find('\n')), "当前职务 皇帝");
    EXPECT_NE(again->GWShowTwo.find("终极称号 龍的传人\n"), std::string::npos) << again->GWShowTwo;
}

TEST_F(ServiceRoad, ARankWithoutItsRowOrOnlyTheFinalTitleSpendsNothing) {
    NewPlayerWithHero(1, "无行战士");
    StopMenuBattle();
    独立面* page = HallPage("gw");
    // 1000000 gold is twice the price of the first rank, so neither refusal in this test can be
    // blamed on the balance.
    Send(NotiList::Add_Money, 1000000 - SumSave::UserBase->Money);
    auto& rows = *SumSave::AllDbReincarnation;
    const auto kept = rows;
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& r) { return r->name == "地主"; }), rows.end());
    page->btn->Click();
    game->Step();
    EXPECT_TRUE(Toasted("功能暂未开放"));
    EXPECT_EQ(SumSave::UserBase->Money, 1000000);
    EXPECT_EQ(Count(Owned(), "地主"), 0);
    // With the row back, the first rank could be bought again, which gives the check after the
    // final title its meaning.
    rows = kept;

    // The final title alone is no rank to climb from: the page only closes.
    独立面::AddMyTitle("龍的传人");
    game->StepSeconds(2.5f);
    page->btn->Click();
    game->Step();
    EXPECT_FALSE(page->object()->activeSelf());
    EXPECT_EQ(SumSave::UserBase->Money, 1000000);
    EXPECT_EQ(Count(Owned(), "地主"), 0);
}

// Used by the tests that open the real hall from the menu, in contrast to the pages built by hand
// above.
constexpr const char* kHall = "MainCanvas/服务中心";
constexpr const char* kZz = "MainCanvas/服务中心/Center/zz";

struct SkillState {
    std::string name;
    int expLv, exp, cap;
    // Compares the name and the three numbers together, so whole skill lists can be checked with
    // one comparison that also fails on a wrong order.
    bool operator==(const SkillState&) const = default;
};

// Lists one hero's skills in the order of the shared list. The order matters, because a class
// change hands progress on by position.
std::vector<SkillState> SkillsOf(const std::string& heroId) {
    std::vector<SkillState> found;
    for (const auto& s : *SumSave::AllHeroSkills) {
        if (s->HeroUid == heroId) found.push_back({s->show_name, s->expLv, s->exp, s->maxUpgradeLv});
    }
    return found;
}

TEST_F(ServiceRoad, TheHallsRankPageBuysTheFirstRankAndShowsTheNext) {
    NewPlayerWithHero(3, "官位道士");
    StopMenuBattle();
    const std::string page = std::string(kHall) + "/Center/gw";
    // The first rank costs 500000, which leaves 100000. That is too little for the next one at
    // 1000000, so the second press is refused and the page stays open.
    Send(NotiList::Add_Money, 600000 - SumSave::UserBase->Money);
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    Tap(std::string(kHall) + "/Buttons/gw");
    ASSERT_TRUE(Shown(page));
    EXPECT_EQ(TextAt(page + "/transfer/Text"), "购买");
    Tap(page + "/transfer");
    EXPECT_EQ(Count(Owned(), "地主"), 1);
    EXPECT_EQ(SumSave::UserBase->Money, 100000);
    EXPECT_EQ(TextAt(page + "/baseInfo/Text"),
              "当前职务 地主\n加成\n攻魔道 + 5\n\n下一阶段 九品\n加成\n攻魔道 + 8\n需求 金币100w");
    Shot("official-ranks.png");
    Tap(page + "/transfer");
    EXPECT_TRUE(Toasted("当前金币不足"));
    EXPECT_TRUE(Shown(page));
}

TEST_F(ServiceRoad, AClassChangeKeepsTheSkillsProgressByPositionAndCostsTheNumberOneTitle) {
    NewPlayerWithHero(1, "转职战士");
    StopMenuBattle();
    const std::string uid = SumSave::UserBase->uid;
    const std::string heroId = SumSave::crtHero->HeroID;
    const std::string zone = std::to_string(SumSave::Tap_server);

    // The hero's five warrior skills with their progress, and a skill of another hero that the
    // change must leave alone.
    auto& skills = *SumSave::AllHeroSkills;
    // The starting skills are replaced by a fixed set, so that each position has a known level,
    // experience and cap to follow through the change.
    skills.clear();
    const std::vector<SkillState> before{{"基本剑术", 5, 40, 6}, {"野蛮冲撞", 3, 12, 4}, {"刺杀剑术", 0, 0, 3},
                                         {"半月弯刀", 0, 0, 3}, {"烈火剑法", 0, 7, 3}};
    for (const SkillState& st : before) {
        auto skill = std::make_shared<SkillVO>();
        skill->magName = skill->show_name = st.name;
        skill->HeroUid = heroId;
        skill->uid = st.name;
        skill->expLv = st.expLv;
        skill->exp = st.exp;
        skill->maxUpgradeLv = st.cap;
        // Set to 1 here so that the 0 expected after the change is a real difference.
        skill->isselet = 1;
        skills.push_back(skill);
    }
    // Copies the skill itself and not the pointer; otherwise the new owner and id below would be
    // written into the first hero's skill as well.
    auto other = std::make_shared<SkillVO>(*skills.front());
    other->HeroUid = "另一位英雄";
    other->uid = "other";
    skills.push_back(other);
    // Sent once the list is complete, because the restart at the end expects the skills of both
    // heroes to come back from the database.
    Send(NotiList::RefreshSkill);
    独立面::AddMyTitle("第一战士");
    独立面::AddMyTitle("地主");
    // Puts this player on the warriors' throne of the zone. The attack of 99 gives the change a
    // value to clear, so the 0 checked later cannot have been there from the start.
    Query("UPDATE `txdy_db` SET `name` = '转职战士', `uid` = ?, `attack` = 99 WHERE `check` = '第一战士' AND `par` = ?",
          {uid, zone});

    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    Tap(std::string(kHall) + "/Buttons/zz");
    ASSERT_TRUE(Shown(kZz));
    EXPECT_EQ(TextAt(std::string(kZz) + "/baseInfo/Text"),
              "当前职业 战士\n\n<size=30><color=red>转职收取手续费1000000金币\n同时会失去天下第一称号</color></size>");

    // Refusals change nothing; no class chosen only closes the page.
    struct Refusal {
        const char* toggle;
        int gold;
        const char* toast;
    } refusals[] = {{"zsToggle", 5000000, "职业重复"}, {"dsToggle", 999999, "金币不足"}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.toast);
        Send(NotiList::Add_Money, r.gold - SumSave::UserBase->Money);
        game->StepSeconds(2.5f);
        Tap(std::string(kZz) + "/Group/" + r.toggle);
        Tap(std::string(kZz) + "/transfer");
        EXPECT_TRUE(Toasted(r.toast));
        EXPECT_EQ(SumSave::crtHero->Type, 1);
        EXPECT_EQ(SkillsOf(heroId), before);
        EXPECT_EQ(SumSave::UserBase->Money, r.gold);
    }
    Shot("class-change.png");

    // Exactly the fee: the Taoist skills take over the progress position by position, outside a
    // battle slot; the number-one title and its throne go; other titles and heroes stay.
    Send(NotiList::Add_Money, 1000000 - SumSave::UserBase->Money);
    Tap(std::string(kZz) + "/transfer");
    EXPECT_TRUE(Toasted("转职成功"));
    EXPECT_FALSE(Shown(kZz));
    // Each new skill takes the numbers of the old one in its position: 基本剑术 with 5, 40 and 6
    // becomes 施毒术 with 5, 40 and 6. A skill at level 0 keeps its experience too, as the last pair
    // with its 7 shows.
    const std::vector<SkillState> after{{"施毒术", 5, 40, 6}, {"治愈术", 3, 12, 4}, {"灵魂火符", 0, 0, 3},
                                        {"神圣战甲术", 0, 0, 3}, {"召唤神兽", 0, 7, 3}};
    EXPECT_EQ(SkillsOf(heroId), after);
    for (const auto& s : skills) {
        if (s->HeroUid != heroId) continue;
        EXPECT_EQ(s->isselet, 0) << s->magName;
    }
    EXPECT_EQ(SkillsOf("另一位英雄").size(), 1u);
    EXPECT_EQ(SumSave::crtHero->Type, 3);
    EXPECT_EQ(SumSave::UserBase->Money, 0);
    EXPECT_EQ(Count(Owned(), "第一战士"), 0);
    EXPECT_EQ(Count(Owned(), "地主"), 1);
    const Row throne =
        Query("SELECT `name`, `uid`, `attack` FROM `txdy_db` WHERE `check` = ? AND `par` = ?", {"第一战士", zone}).at(0);
    // The throne row stays and is marked as vacated instead of being deleted, with its holder's
    // name, uid and attack replaced.
    EXPECT_EQ(throne.at("name"), "前位已转职");
    EXPECT_EQ(throne.at("uid"), "1");
    EXPECT_EQ(throne.at("attack"), "0");
    // The throne belongs to the zone and not to this test's player, so the row is set back to
    // vacant for whoever uses the database next.
    Query("UPDATE `txdy_db` SET `name` = '虚位以待', `uid` = '', `attack` = 0 WHERE `check` = '第一战士' AND `par` = ?",
          {zone});

    // Opened again, the page names the new class; all of it is there after a restart.
    Tap(std::string(kHall) + "/Buttons/zz");
    // The length counts bytes, not signs: in UTF-8 the first four signs take 12, the space 1 and
    // the last two 6, which makes 19.
    EXPECT_EQ(TextAt(std::string(kZz) + "/baseInfo/Text").substr(0, 19), "当前职业 道士");
    ReturningPlayer();
    EXPECT_EQ(SumSave::crtHero->Type, 3);
    EXPECT_EQ(SkillsOf(heroId), after);
    EXPECT_EQ(SkillsOf("另一位英雄").size(), 1u);
    EXPECT_EQ(Count(StoredTitles(uid), "第一战士"), 0);
    EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0).at("Money"), "0");
}

TEST_F(ServiceRoad, ThePermanentTitlePagesSellOnceForGoldOrSilver) {
    NewPlayerWithHero(2, "称号法师");
    StopMenuBattle();
    const std::string uid = SumSave::UserBase->uid;
    // The presses run in sequence on one player. Each title is tried one unit short of its price,
    // then bought at exactly the price, then tried again with the full price in hand, so the last
    // refusal comes from owning the title and must leave the money alone.
    struct Page {
        const char* code;
        const char* title;
        int gold, silver;  // the balances before the press
        const char* toast;  // "" for a purchase
        int goldAfter, silverAfter;
    } presses[] = {
        {"ws", "武神之力", 1999999, 0, "金币不足", 1999999, 0},
        {"ws", "武神之力", 2000000, 0, "", 0, 0},
        {"ws", "武神之力", 2000000, 0, "已拥有称号无需重复开启", 2000000, 0},
        {"fb", "风暴之力", 0, 499, "元宝不足", 0, 499},
        {"fb", "风暴之力", 0, 500, "", 0, 0},
        {"fb", "风暴之力", 0, 500, "已拥有称号无需重复开启", 0, 500},
    };
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    for (const Page& p : presses) {
        SCOPED_TRACE(std::string(p.code) + " " + p.toast);
        Send(NotiList::Add_Money, p.gold - SumSave::UserBase->Money);
        Send(NotiList::silverCoin, p.silver - SumSave::UserBase->Silver);
        game->StepSeconds(2.5f);
        const std::string page = std::string(kHall) + "/Center/" + p.code;
        Tap(std::string(kHall) + "/Buttons/" + p.code);
        ASSERT_TRUE(Shown(page));
        // The address comparison picks out the first entry and works because the loop binds by
        // reference; a copy would have an address of its own.
        if (&p == &presses[0]) Shot("title-shop.png");
        Tap(page + "/transfer");
        // Tests the first character, so the empty text of a purchase skips the toast check.
        if (*p.toast) {
            EXPECT_TRUE(Toasted(p.toast));
        }
        EXPECT_FALSE(Shown(page));
        // Expects 0 after a refusal over money, and 1 both after the purchase and after the press
        // that finds the title already owned.
        EXPECT_EQ(Count(Owned(), p.title), *p.toast && std::string_view(p.toast) != "已拥有称号无需重复开启" ? 0 : 1);
        EXPECT_EQ(SumSave::UserBase->Money, p.goldAfter);
        EXPECT_EQ(SumSave::UserBase->Silver, p.silverAfter);
        // A press may also leave the hall closed. It is opened again then, because the next round
        // starts with a tap on one of the hall's buttons.
        if (!Shown(kHall)) Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    }
    ReturningPlayer();
    EXPECT_EQ(Count(Owned(), "武神之力"), 1);
    EXPECT_EQ(Count(Owned(), "风暴之力"), 1);
    EXPECT_EQ(Count(StoredTitles(uid), "武神之力"), 1);
}

TEST_F(ServiceRoad, DeletingAllDataNeedsBothConfirmationsThenDropsTheAccountLinkAndQuits) {
    NewPlayerWithHero(1, "删除战士");
    StopMenuBattle();
    const std::string tapid = SumSave::Tapid;
    const std::string page = std::string(kHall) + "/Center/sc";
    const std::string no = "MainCanvas/Alert/bg/ButtonBar/NoButton";
    // The link has to exist at the start, or its absence at the end would prove nothing.
    ASSERT_EQ(RowsOf("user_tap", "Tapid", tapid).size(), 1u);
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/服务中心Btn");
    Tap(std::string(kHall) + "/Buttons/sc");
    ASSERT_TRUE(Shown(page));

    // Closing the first or the second dialog deletes nothing.
    for (int confirmed = 0; confirmed < 2; ++confirmed) {
        SCOPED_TRACE(confirmed);
        Tap(page + "/transfer");
        // The round's number is how many dialogs are accepted: round 0 declines the first, round 1
        // accepts the first and declines the second.
        for (int i = 0; i < confirmed; ++i) Tap(kDialogOk);
        const auto dialog = game->driver().Dialog();
        ASSERT_TRUE(dialog.has_value());
        EXPECT_EQ(dialog->title, "注意");
        EXPECT_EQ(dialog->content, confirmed == 0 ? "确定要删除全部数据重新开始吗？"
                                                  : "真的确定要删除全部数据重新开始吗？数据无法再次恢复");
        if (confirmed == 1) Shot("delete-all.png");
        Tap(no);
        EXPECT_FALSE(game->driver().Dialog().has_value());
        EXPECT_EQ(RowsOf("user_tap", "Tapid", tapid).size(), 1u);
        EXPECT_FALSE(engine::Application::quitRequested());
    }

    Tap(page + "/transfer");
    Tap(kDialogOk);
    Tap(kDialogOk);
    EXPECT_TRUE(RowsOf("user_tap", "Tapid", tapid).empty());
    EXPECT_TRUE(engine::Application::quitRequested());
    // The request is kept by the application as a whole and not by this test's game, so it is
    // cleared before another test can see it.
    engine::Application::ClearQuitRequest();
}

TEST_F(ServiceRoad, TheSchedulerRunsAOneShotActionOnceAndItsTimersOnTheirPeriods) {
    NewPlayerWithHero(1, "计时战士");
    StopMenuBattle();
    // The new account's delayed refresh was handed over at the sign-in; it runs once a second
    // later and is gone.
    EXPECT_EQ(test::PendingActions(), 1u);
    // The spy is in place before time moves on, so it catches the refresh when it is sent.
    testsupport::NotificationSpy refresh({NotiList::Refresh});
    game->StepSeconds(1.5f);
    EXPECT_EQ(refresh.sent().size(), 1u);
    EXPECT_EQ(test::PendingActions(), 0u);
    game->StepSeconds(3.0f);
    EXPECT_EQ(refresh.sent().size(), 1u) << "it does not run every frame";

    int runs = 0;
    // The action captures the counter by reference, so the counter has to outlive the deferred
    // work. The wait is one second: nothing has run after 0.9 seconds, and the action has run once
    // after 1.1.
    ASSERT_TRUE(cloud::ScreenCalls::Defer([&] { ++runs; }));
    game->StepSeconds(0.9f);
    EXPECT_EQ(runs, 0);
    game->StepSeconds(0.2f);
    EXPECT_EQ(runs, 1);
    game->StepSeconds(5.0f);
    EXPECT_EQ(runs, 1) << "a one-shot action runs once";
    EXPECT_EQ(test::PendingActions(), 0u);
    auto* scheduler = game->Get<test>("test");
    ASSERT_NE(scheduler, nullptr);
    // Finished one-shot work must leave no routine behind in the scheduler, or they would pile up
    // over a long session.
    EXPECT_EQ(scheduler->RunningRoutineCount(), 0);

    // The ranking upkeep every 60 seconds from 6 seconds after the scheduler started.
    testsupport::NotificationSpy ranking({NotiList::Read_User_Ranks});
    // Steps to an absolute time on the engine's clock, since the upkeep is tied to when the
    // scheduler started and not to this point in the test.
    const auto stepTo = [&](float t) {
        while (engine::Time::time() < t) game->Step();
    };
    const float now = engine::Time::time();
    // The number of upkeep runs the spy was too late to see. They fall at 6, 66 and 126 seconds:
    // at 12 seconds one has passed, floor(0.1) + 1 = 1, and at 3 seconds none, floor(-0.05) + 1 =
    // 0. Rounding down matters for the second case, as cutting off the fraction would give 1. By
    // 66.1 seconds two have run in total, so the spy holds 2 minus this number.
    const int before = static_cast<int>(std::floor((now - 6.0f) / 60.0f)) + 1;
    stepTo(66.1f);
    EXPECT_EQ(static_cast<int>(ranking.sent().size()), 2 - before);
    // The leaderboard titles follow the place the ranking read gives.
    ASSERT_TRUE(SumSave::user_ranks);
    // Places count from 1, and 0 means the player was not found on the ranking.
    int place = 0;
    for (std::size_t i = 0; i < SumSave::user_ranks->lists.size(); ++i) {
        if (SumSave::user_ranks->lists[i]->Uid == SumSave::UserBase->uid) place = static_cast<int>(i) + 1;
    }
    ASSERT_GT(place, 0) << "the upkeep put the player on the ranking";
    const char* rankTitles[] = {"Quorvane榜一", "Quorvane榜二", "Quorvane榜三"};
    // At most one of the three titles is expected, the one that matches the place; from fourth
    // place on, none of them is.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Count(Owned(), rankTitles[i]), i + 1 == place ? 1 : 0) << rankTitles[i];
    // The two times lie just before and just after the run due at 126 seconds, which pins the
    // period from both sides.
    stepTo(125.9f);
    EXPECT_EQ(static_cast<int>(ranking.sent().size()), 2 - before);
    stepTo(126.1f);
    EXPECT_EQ(static_cast<int>(ranking.sent().size()), 3 - before);

    // The menu's gold follows the game state every half second.
    SumSave::UserBase->Money = 250000;
    // The balance was written without a notification, so the new number has to come from the
    // menu's own timed refresh.
    game->StepSeconds(0.5f);
    EXPECT_EQ(TextAt(std::string(kMenu) + "/ResourcesBar/Money/Number"), "250000");
}

TEST_F(ServiceRoad, RegainedFocusReconnectsAndReadsTheBaseDataAgain) {
    NewPlayerWithHero(1, "回来战士");
    StopMenuBattle();
    testsupport::NotificationSpy spy({NotiList::close_ApplicationFocus, NotiList::MySql_Base_Db});
    game->engine().NotifyFocus(false);
    game->Step();
    EXPECT_TRUE(spy.sent().empty()) << "losing focus does nothing";
    game->engine().NotifyFocus(true);
    game->Step();
    // The order counts: the notice of the regained focus goes out first, and the base data is read
    // after it.
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{NotiList::close_ApplicationFocus, NotiList::MySql_Base_Db}));
    // The next database work opens a new connection and goes on as before.
    独立面::AddMyTitle("皇帝");
    EXPECT_EQ(Count(StoredTitles(SumSave::UserBase->uid), "皇帝"), 1);
}

}  // namespace
