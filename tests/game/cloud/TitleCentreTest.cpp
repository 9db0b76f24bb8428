// The title centre's answers to the other subsystems: map gating by reincarnation titles, the
// feature switches re-read from `base_openbool`, the hooks of the battle record and the pet button,
// title grants and the advertisement reward.
#include <algorithm>
#include <string>
#include <vector>

#include "game/framework/ShowPanelButton.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Condition_VO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/TitleVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/cloud/core/RoutingMediator.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

// Records the bodies of the currency notifications that the title centre sends.
class CurrencyRecorder : public RoutingMediator {
public:
    // Amounts stay in arrival order, so a test can match each entry to the tap that paid it.
    std::vector<int> gold;
    std::vector<int> silver;
    CurrencyRecorder() : RoutingMediator("CurrencyRecorder") {
        // std::any_cast throws std::bad_any_cast unless the body holds exactly an int, so the
        // recorder pins the type of the notification body as well as its value.
        Route(NotiList::Add_Money, [this](const std::any& b) { gold.push_back(std::any_cast<int>(b)); });
        Route(NotiList::silverCoin, [this](const std::any& b) { silver.push_back(std::any_cast<int>(b)); });
    }
};

// Replaces the whole owned list and fills in only show_name. An empty `names` leaves a loaded but
// empty list, which is a different state from the reset optional that stands for titles not loaded
// yet.
void Own(const std::vector<std::string>& names) {
    SumSave::AllHeroTitles.emplace();
    for (const std::string& name : names) {
        auto t = std::make_shared<TitleVO>();
        t->show_name = name;
        SumSave::AllHeroTitles->push_back(t);
    }
}

class TitleCentre : public CloudTest {
protected:
    void TearDown() override {
        MVC::AppFacade::I()->RemoveMediator("CurrencyRecorder");
        // The tests change these switches in the database, which outlives the fixture object.
        // Putting all three back to 1 here works even when a failed ASSERT has ended a test early.
        Sql("UPDATE `base_openbool` SET `cw` = 1, `shuang` = 1, `mian` = 1");
        CloudTest::TearDown();
    }
    // Needed before any query that binds `uid`: the account uid is read only once the zone has
    // been entered, and it stays empty in tests that skip this call.
    void SignIn() {
        Bootstrap();
        EnterZone(FreshTapid());
        uid = SumSave::AccountUid();
    }
    // Call it before the taps to be observed, since notifications sent earlier are not recorded.
    std::shared_ptr<CurrencyRecorder> Recorder() {
        auto r = std::make_shared<CurrencyRecorder>();
        MVC::AppFacade::I()->RegisterMediator(r);
        return r;
    }
    // The advertisement settings as the condition row "Buff免广告" gives them.
    void AdSettings(int stone, int money, int silver, int bossPoint, int maxCount) {
        // The row becomes the only entry of the list. `stone` and `money` are the lower and upper
        // bounds of the gold, so 300 and 300 give a fixed amount while 100 and 200 give a range;
        // `maxCount` is the day's limit.
        auto row = std::make_shared<Condition_VO>();
        row->name = "Buff免广告";
        row->stone = stone;
        row->money = money;
        row->Silver = silver;
        row->BossPoint = bossPoint;
        row->MaxCount = maxCount;
        SumSave::AllDbReincarnation.emplace();
        SumSave::AllDbReincarnation->push_back(row);
    }
    long Count(const std::string& toast) const {
        return std::count(screens->toasts.begin(), screens->toasts.end(), toast);
    }
    称号中心& centre() { return 称号中心::Instance(); }

    std::string uid;
};

TEST_F(TitleCentre, MapGatingByReincarnationTitles) {
    struct Case {
        std::vector<std::string> owned;
        const char* asked;
        bool open;
        // The value expected in MapIndexTiele after the call, which is kept even when the map
        // stays closed.
        int index;
    };
    // A map opens when the asked name is owned or the kept count reaches the asked one. Owning the
    // fifth title and asking for the second keeps 5, and 5 >= 2 opens; eighth followed by second
    // keeps 2, and 2 < 4 stays closed. A title outside the reincarnation series, such as "皇帝",
    // opens by name alone.
    const Case cases[] = {
        {{"五次转生"}, "二次转生", true, 5},
        {{"一次转生"}, "二次转生", false, 1},
        {{"三次转生"}, "三次转生", true, 0},  // owned by name: answered before any count is kept
        {{"三次转生"}, "一次转生", true, 3},
        {{"一次转生", "皇帝"}, "皇帝", true, 1},
        {{"五次转生"}, "皇帝", false, 5},
        {{"八次转生", "二次转生"}, "四次转生", false, 2},  // the later reincarnation title counts
        {{"二次转生", "八次转生"}, "四次转生", true, 8},
        {{"命运之子"}, "九次转生", false, 0},
        {{}, "一次转生", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        Own(c.owned);
        // No case expects 99, so a call that left the field alone would fail, including in the
        // cases that expect 0.
        centre().MapIndexTiele = 99;
        EXPECT_EQ(centre().CheckMapTitle(c.asked), c.open);
        EXPECT_EQ(centre().MapIndexTiele, c.index);
    }
}

TEST_F(TitleCentre, ChecksAnswerFalseBeforeTheTitlesAreLoaded) {
    SumSave::AllHeroTitles.reset();
    EXPECT_FALSE(称号中心::CheckTitle("皇帝"));
    EXPECT_FALSE(称号中心::CheckDaoShi());
    EXPECT_FALSE(centre().CheckMapTitle("一次转生"));
    Own({"皇帝", "二次转生"});
    EXPECT_TRUE(称号中心::CheckTitle("皇帝"));
    // The start of an owned name is not enough; the whole name has to match.
    EXPECT_FALSE(称号中心::CheckTitle("皇"));
    EXPECT_TRUE(称号中心::CheckDaoShi());
    Own({"皇帝"});
    EXPECT_FALSE(称号中心::CheckDaoShi());
}

TEST_F(TitleCentre, SwitchesAreReadAgainFromTheServer) {
    SignIn();
    // The row is changed behind the game's back, so the answers below can be right only if each
    // call reads the table again.
    Sql("UPDATE `base_openbool` SET `cw` = 0");
    EXPECT_FALSE(centre().OpenPet());
    ASSERT_TRUE(ShowPanelButton::OpenPet);
    EXPECT_FALSE(ShowPanelButton::OpenPet());
    Sql("UPDATE `base_openbool` SET `cw` = 1");
    EXPECT_TRUE(ShowPanelButton::OpenPet());
    EXPECT_TRUE(centre().OpenPet());
    Sql("UPDATE `base_openbool` SET `cw` = 2");
    EXPECT_FALSE(centre().OpenPet());  // only 1 opens the pets

    // The battle record's hooks: the switch re-read, the hit bonus, the coded titles.
    auto& hooks = Common::Addition::TitleCentre();
    ASSERT_TRUE(hooks.ReadOpenBool);
    Sql("UPDATE `base_openbool` SET `shuang` = 0");
    hooks.ReadOpenBool();
    ASSERT_TRUE(SumSave::OpenBoolData);
    EXPECT_EQ(SumSave::OpenBoolData->shuang, 0);
    ASSERT_TRUE(hooks.MzAdd3);
    EXPECT_EQ(hooks.MzAdd3("三次转生"), 15);
    // The vectors compare element by element, so the order of the shapes is fixed here too.
    EXPECT_EQ(hooks.titleShapeList, (std::vector<int>{19, 18, 17, 16, 15, 27, 26, 25, 24, 34}));
}

TEST_F(TitleCentre, TheBattleRecordsHooksStandBeforeAnyTitleCentreIsMade) {
    // A fresh process: the composition root installed the hooks, no title centre exists yet, so a
    // record computed now already counts the title bonuses.
    const auto& hooks = Common::Addition::TitleCentre();
    ASSERT_TRUE(hooks.MzAdd3);
    EXPECT_EQ(hooks.MzAdd3("三次转生"), 15);
    EXPECT_EQ(hooks.titleShapeList, 称号中心::titleShapeList);
    // Rules out that the comparison above passed merely because both lists were empty.
    EXPECT_FALSE(hooks.titleShapeList.empty());
    EXPECT_TRUE(hooks.ReadOpenBool);
    EXPECT_TRUE(ShowPanelButton::OpenPet);
}

TEST_F(TitleCentre, GrantsAndRemovals) {
    SignIn();
    // Counts stored rows, so that each grant or removal is checked in the database as well as in
    // memory.
    const auto rows = [&](const char* name) {
        return Query("SELECT * FROM `user_title` WHERE `uid` = ? AND `show_name` = ?", {uid, name}).size();
    };
    centre().AddMyTitle("命运之子");
    EXPECT_TRUE(称号中心::CheckTitle("命运之子"));
    EXPECT_EQ(rows("命运之子"), 1u);
    EXPECT_EQ(screens->toasts, (std::vector<std::string>{"已获得称号 命运之子"}));
    EXPECT_EQ(screens->sounds, (std::vector<int>{11}));

    // Owned already: nothing at all.
    centre().AddMyTitle("命运之子");
    EXPECT_EQ(rows("命运之子"), 1u);
    EXPECT_EQ(screens->toasts.size(), 1u);
    EXPECT_EQ(screens->sounds.size(), 1u);

    // Unknown to the catalogue: nothing is granted and nothing claims it was.
    centre().AddMyTitle("无此称号");
    EXPECT_FALSE(称号中心::CheckTitle("无此称号"));
    EXPECT_EQ(rows("无此称号"), 0u);
    EXPECT_EQ(screens->toasts.size(), 1u);

    // The leaderboard titles live in memory only.
    centre().AddQLTitle("Quorvane榜一");
    EXPECT_TRUE(称号中心::CheckTitle("Quorvane榜一"));
    EXPECT_EQ(rows("Quorvane榜一"), 0u);
    centre().RemoveQLTitle("Quorvane榜一");
    EXPECT_FALSE(称号中心::CheckTitle("Quorvane榜一"));
    // This title was never added, and removing it must still end normally. The toast leaves off
    // the last character of the name, so it reads the same for both leaderboard titles.
    centre().RemoveQLTitle("Quorvane榜二");
    EXPECT_EQ(screens->toasts.back(), "排行榜已刷新,Quorvane榜已消失");

    centre().RemoveTitle("命运之子");
    EXPECT_FALSE(称号中心::CheckTitle("命运之子"));
    EXPECT_EQ(rows("命运之子"), 0u);
    // The catalogue keeps its entry.
    EXPECT_TRUE(std::any_of(SumSave::AllDbTitles->begin(), SumSave::AllDbTitles->end(),
                            [](const auto& t) { return t->show_name == "命运之子"; }));
}

TEST_F(TitleCentre, AdvertisementRewardsPaySilverOnEveryBossPointStep) {
    SignIn();
    auto recorder = Recorder();
    AdSettings(300, 300, 20, 3, 20);
    SumSave::isMian = true;
    // One tap more than the limit of 20: the last one pays nothing and only adds the limit toast.
    for (int i = 0; i < 21; ++i) centre().tap();

    EXPECT_EQ(SumSave::MapSettingList[1], 20);
    EXPECT_EQ(recorder->gold, std::vector<int>(20, 300));
    EXPECT_EQ(centre().MianTapMoney, 300);
    EXPECT_EQ(recorder->silver, std::vector<int>(5, 20));  // rewards 3, 6, 9, 12 and 15
    EXPECT_EQ(Count("直接免广告获得收益，金币*300"), 20);
    EXPECT_EQ(Count("获得元宝收益20"), 5);
    EXPECT_EQ(Count("已达今日上限，或签到重置"), 1);
    // The reward count is stored too: index 1 of the list in memory is the second number of the
    // comma-separated text.
    const auto rows = Query("SELECT `MapSet` FROM `user_mapsetting` WHERE `uid` = ?", {uid});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("MapSet"), "0,20,0,0,0");
}

TEST_F(TitleCentre, AdvertisementRewardWithoutTheAdFreeTitle) {
    SignIn();
    auto recorder = Recorder();
    // A step of 1 makes every reward a silver step, so whether silver is paid depends only on the
    // conditions changed between the taps.
    AdSettings(100, 200, -7, 1, 10);
    int redraws = 0;
    centre().TapTextAction = [&] { ++redraws; };

    centre().tap();  // no reward video started: gold only
    SumSave::TapAdDemoBool = true;
    centre().tap();  // now the silver too (its magnitude)
    // TapAdDemoBool is still true from the tap before, so the silver missing from the third tap
    // comes from the switch alone.
    Sql("UPDATE `base_openbool` SET `mian` = 0");
    centre().ReadOpenBool();
    centre().tap();  // the ad-free switch is off: gold only

    EXPECT_EQ(redraws, 3);
    // Stops the test here if a payment is missing, because the lines below index into the list and
    // call back() on it.
    ASSERT_EQ(recorder->gold.size(), 3u);
    for (int g : recorder->gold) {
        EXPECT_GE(g, 100);
        EXPECT_LE(g, 200);
    }
    EXPECT_EQ(centre().tempTapMoney, recorder->gold.back());
    EXPECT_EQ(recorder->silver, (std::vector<int>{7}));
    // At least one rather than exactly one: the amounts vary within the range, and two taps may
    // happen to pay the same.
    EXPECT_GE(Count("获得广告收益，金币*" + std::to_string(recorder->gold[0])), 1);
    EXPECT_FALSE(SumSave::isMian);

    // At the day's limit only the toast; the count stays.
    SumSave::MapSettingList[1] = 10;
    centre().tap();
    EXPECT_EQ(SumSave::MapSettingList[1], 10);
    EXPECT_EQ(recorder->gold.size(), 3u);
    EXPECT_EQ(screens->toasts.back(), "已达今日上限，或签到重置");

    // The ad-free title makes the player ad-free.
    SumSave::MapSettingList[1] = 0;
    Own({"Buff免广告"});
    centre().tap();
    EXPECT_TRUE(SumSave::isMian);
    // Ad-free payments are kept in MianTapMoney, the others in tempTapMoney as checked above.
    EXPECT_EQ(centre().MianTapMoney, recorder->gold.back());
}

TEST_F(TitleCentre, WithoutTheConditionRowNothingIsPaid) {
    SignIn();
    auto recorder = Recorder();
    // The list is loaded but holds no row, so the tap has no settings to work from and must end
    // before it pays, shows a toast or counts.
    SumSave::AllDbReincarnation.emplace();
    centre().tap();
    EXPECT_TRUE(recorder->gold.empty());
    EXPECT_TRUE(screens->toasts.empty());
    EXPECT_EQ(SumSave::MapSettingList[1], 0);
    EXPECT_EQ(称号中心::returnCondition("Buff免广告"), nullptr);
}

TEST_F(TitleCentre, SmallServices) {
    // No sign-in is needed here: these services read only the objects the test puts in place.
    SumSave::UserBase = std::make_shared<UserBaseVO>();
    SumSave::UserBase->Money = 1234567;
    EXPECT_EQ(称号中心::MoneyText(), "1234567");

    SumSave::user_OffLine = std::make_shared<User_OffLineSettingVO>();
    称号中心::Pet_show("暴击");
    // The first call shows its text with the value a new settings object starts with; at 2 the
    // second call stays silent, which leaves one toast.
    SumSave::user_OffLine->OpenShow = 2;
    称号中心::Pet_show("吸血");
    EXPECT_EQ(screens->toasts, (std::vector<std::string>{"暴击"}));

    EXPECT_EQ(称号中心::strTitleDelete().size(), 14u);
    TitleVO title;
    // Each argument differs, so a shifted first or last field would show up as a wrong number.
    centre().SetTitle(title, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    EXPECT_EQ(title.NeedL1, 1);
    EXPECT_EQ(title.NeedL11, 11);
}

} // namespace
