// The synthesis workshop as a player uses it, in the headless game against the test database:
// opened from the red smithy, the four exchanges with their refusals, activating a beast pet and
// raising its special skill, making a special ring, and what of it comes back after a restart.
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <cstdint>
#include <string>

#include "game/crafting/SynthesisPanels.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/rules/Addition.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SignInVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserPetVO.h"
#include "ui/InputField.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

const std::string kWorkshop = "MainCanvas/SynthesisPanels";
// This path and kEntries are prefixes completed with an index, so kTabs + "1" is the pet tab and
// kEntries + "0" the first cell of the current list.
const std::string kTabs = kWorkshop + "/bg/btncrt/BtnInfo";
const std::string kEntries = kWorkshop + "/bg/secondarycrt/SynthesisItem";
const std::string kFunction = kWorkshop + "/bg/Function";
const std::string kGold = kFunction + "/GoldShop";
const std::string kPet = kFunction + "/SynthesisPetSelect";
const std::string kRing = kFunction + "/Special";
constexpr const char* kSmithy = "MainCanvas/Redsmith/RedsmithPanels";

// Helpers act through taps and notifications, then read SumSave for the state in memory. A tap is
// followed by game->Step() before its result is read.
class SynthesisRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        // The player must exist before the lines below, since uid is read through
        // SumSave::UserBase. A fatal assertion here also keeps the test body from running.
        NewPlayerWithHero(1, "合成战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        uid = SumSave::UserBase->uid;
    }
    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }
    // Signs the same player in again, so checks after it see what was stored. The workshop is not
    // reopened; callers read only SumSave afterwards.
    void Restart() {
        ReturningPlayer();
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
    }
    // Goes through the smithy because its Workshop button leads to the screen. The fatal assertion
    // at the end leaves only this helper, not the calling test.
    void Open() {
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
        game->Step();
        Tap(std::string(kSmithy) + "/Bg/btnlist/Workshop");
        game->Step();
        ASSERT_TRUE(Shown(kWorkshop));
    }
    // Add_Money takes a change, not a total: with 0 held, SetGold(1'000'000) sends +1'000'000. The
    // difference has to fit in an int, and std::any carries exactly that type.
    void SetGold(std::int64_t gold) { Send(NotiList::Add_Money, static_cast<int>(gold - SumSave::UserBase->Money)); }
    // Sets the stack to `number` (made when missing).
    void Hold(const std::string& name, int number) {
        // DropBag is given the difference, so going from 4 bars to 5 passes 1, and asking for the
        // number already held passes 0.
        Common::Addition::DropBag(name, number - Stack(name), 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    // A missing list, a missing stack and a stack of zero all give 0, so a result of 0 does not
    // tell them apart.
    int Stack(const std::string& name) const {
        if (!SumSave::CrtAllConsumables) return 0;
        for (const auto& s : *SumSave::CrtAllConsumables)
            if (s && s->name == name) return s->number;
        return 0;
    }
    std::string LastToast() {
        const auto toasts = game->driver().Toasts();
        return toasts.empty() ? std::string() : toasts.back();
    }
    // All four exchanges share the GoldShop page, so the entry is selected first to decide what
    // the exchange button does. The count is text, which lets cases pass an empty or negative one.
    void Exchange(int entry, const std::string& count) {
        Tap(kEntries + std::to_string(entry));
        game->Step();
        game->Get<ui::InputField>(kGold + "/bg/InputField")->SetText(count);
        Tap(kGold + "/exchange");
        game->Step();
    }
    // Gives the live object from SumSave, so a write through it changes the player's pet in
    // memory. Null means the pet is not activated; assert on it before reading a field.
    std::shared_ptr<UserPetVO> PetOf(int type) {
        if (!SumSave::CrtAllPet) return nullptr;
        for (const auto& p : *SumSave::CrtAllPet)
            if (p && p->type == type) return p;
        return nullptr;
    }
    // Counts bag entries by name, unlike Stack, which reads one entry's number: two rings of a
    // kind are two entries.
    int Rings(const std::string& name) {
        int n = 0;
        if (SumSave::CrtAllBag)
            for (const auto& b : *SumSave::CrtAllBag)
                if (b && b->Name == name) ++n;
        return n;
    }

    // A look at the screen: kept in GUAJI_SHOTS when it names a folder, else with the test's data.
    void Shot(const std::string& name) {
        // An empty variable counts as unset; otherwise the picture would land in the working
        // directory.
        const char* keep = std::getenv("GUAJI_SHOTS");
        game->Screenshot((keep && *keep ? std::filesystem::path(keep) : game->dataDir()) / name);
    }

    std::string uid;
};

TEST_F(SynthesisRoad, OpensFromTheSmithyOnTheExchangeAndRoutesEveryTab) {
    Open();
    EXPECT_FALSE(Shown(kSmithy)) << "the smithy gives way to the workshop";
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Shown(kEntries + std::to_string(i))) << i;
    EXPECT_EQ(TextAt(kEntries + "0/Text"), "金条换金币");
    EXPECT_EQ(TextAt(kEntries + "3/Text"), "兑换经验");
    EXPECT_TRUE(Shown(kGold));
    EXPECT_EQ(TextAt(kGold + "/bg/showinfo/dec"), "当前兑换 金币");
    Shot("synthesis-exchange.png");

    // The order matters: the gem row expects the three ring entries, so it has to come right after
    // the ring tab. Ending on tab 0 shows the list growing back from three cells to four.
    struct Case {
        int tab;
        const char* page;
        int entries;
        const char* first;
    } cases[] = {
        {1, "/SynthesisPetSelect", 4, "九尾狐"},
        {2, "/Special", 3, "麻痹戒指"},
        {3, "/GemShop", 3, "麻痹戒指"},  // the gem tab leaves the last list in place
        {0, "/GoldShop", 4, "金条换金币"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Tap(kTabs + std::to_string(c.tab));
        game->Step();
        // Compares every page with the expected one, so a page left open from the previous tab
        // fails as well as a missing one.
        for (const char* page : {"/SynthesisPetSelect", "/Special", "/GemShop", "/GoldShop"})
            EXPECT_EQ(Shown(kFunction + page), std::string(page) == c.page) << page;
        EXPECT_TRUE(Shown(kEntries + std::to_string(c.entries - 1)));
        // With three entries, cell 2 is shown and cell 3 must not be found. Going from the pet
        // tab's four cells to the ring tab's three would reveal a leftover.
        EXPECT_FALSE(game->Find(kEntries + std::to_string(c.entries)));
        EXPECT_EQ(TextAt(kEntries + "0/Text"), c.first);
        Shot(std::string("synthesis-tab") + std::to_string(c.tab) + ".png");
    }
    Tap(kWorkshop + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kWorkshop));
    EXPECT_FALSE(Shown(kFunction));
}

TEST_F(SynthesisRoad, ExchangesPayAndRefuseAndTheirResultsSurviveARestart) {
    SetGold(10'000'000);
    Hold("金条", 5);
    Hold("经验球", 5);
    Hold("超级经验球", 0);
    // The daily cap depends on this level, so it is fixed here; nine uses of ten then leave room
    // for exactly one.
    SumSave::UserBase->EquityNumberLv = 0;
    ASSERT_TRUE(SumSave::UserSignIn);
    SumSave::UserSignIn->UseExp = 9;
    Send(NotiList::Refresh_User_SignIn);
    Open();

    // The numbers are the state after the tap, and rows build on each other: two bars turn
    // 10'000'000 gold into 12'000'000, and ten bars at 1'200'000 each then take all of it. Eleven
    // would need 13'200'000 and are refused. Inserting a row changes what the later ones must
    // expect.
    struct Case {
        int entry;
        const char* count;
        const char* toast;
        std::int64_t gold;
        int bars, balls, supers, used;
    } cases[] = {
        {0, "0", "请输入正确的数字", 10'000'000, 5, 5, 0, 9},
        {0, "-2", "请输入正确的数字", 10'000'000, 5, 5, 0, 9},
        {0, "", "请输入正确的数字", 10'000'000, 5, 5, 0, 9},
        {0, "6", "金条不足", 10'000'000, 5, 5, 0, 9},
        {0, "2", "兑换金币成功,请注意金币最大容量12亿", 12'000'000, 3, 5, 0, 9},
        {1, "11", "金币不足", 12'000'000, 3, 5, 0, 9},
        {1, "10", "兑换金条成功", 0, 13, 5, 0, 9},
        {2, "1", "金币不足", 0, 13, 5, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " x " + c.count);
        Exchange(c.entry, c.count);
        EXPECT_EQ(LastToast(), c.toast);
        // Every balance is compared in every row, so a refusal that still took one side of the
        // exchange would show.
        EXPECT_EQ(SumSave::UserBase->Money, c.gold);
        EXPECT_EQ(Stack("金条"), c.bars);
        EXPECT_EQ(Stack("经验球"), c.balls);
        EXPECT_EQ(Stack("超级经验球"), c.supers);
        EXPECT_EQ(SumSave::UserSignIn->UseExp, c.used);
    }
    SetGold(1'000'000);
    // One super ball costs 10'000 gold and three balls. Two need six balls with five held, so the
    // gold suffices and the balls are what is short.
    Exchange(2, "2");
    EXPECT_EQ(LastToast(), "经验球不足");
    EXPECT_EQ(Stack("经验球"), 5);
    Exchange(2, "1");
    EXPECT_EQ(LastToast(), "兑换超级经验球成功");
    EXPECT_EQ(SumSave::UserBase->Money, 990'000);
    EXPECT_EQ(Stack("经验球"), 2);
    EXPECT_EQ(Stack("超级经验球"), 1);

    // The day's cap at VIP level 0 is 10: nine used, two more are refused, one more is taken.
    Exchange(3, "2");
    EXPECT_EQ(LastToast(), "超出最大使用量");
    EXPECT_EQ(Stack("超级经验球"), 1);
    Exchange(3, "1");
    EXPECT_EQ(LastToast(), "兑换经验成功");
    EXPECT_EQ(Stack("超级经验球"), 0);
    EXPECT_EQ(SumSave::UserSignIn->UseExp, 10);
    EXPECT_EQ(TextAt(kGold + "/bg/showinfo/info"), "1个超级经验球=100w经验\n10/10");

    Restart();
    EXPECT_EQ(SumSave::UserBase->Money, 990'000);
    EXPECT_EQ(Stack("金条"), 13);
    EXPECT_EQ(Stack("经验球"), 2);
    EXPECT_EQ(Stack("超级经验球"), 0);
    EXPECT_EQ(SumSave::UserSignIn->UseExp, 10);
}

TEST_F(SynthesisRoad, PetActivationAndSkillStepsPayAllOrNothingAndTheLevelIsStored) {
    Hold("白虎碎片", 60);
    Hold("九尾狐碎片", 50);
    // With no stack at all the refusal is the general one about materials; a stack that exists but
    // is too small is named in the toast, as the step with 4 bars shows.
    ASSERT_EQ(Stack("金条"), 0) << "a new player holds no gold-bar stack";
    Open();
    Tap(kTabs + "1");
    game->Step();

    // 九尾狐 without gold bars: refused, and nothing is left queued for the next payment.
    EXPECT_TRUE(Shown(kPet + "/btn/crate"));
    Tap(kPet + "/btn/crate");
    game->Step();
    EXPECT_EQ(LastToast(), "激活宠物失败,材料不足");
    EXPECT_TRUE(SumSave::UserConsumables.empty());
    EXPECT_FALSE(PetOf(1));

    // Hold sends a consumables refresh, so a fragment cost left over from the refused activation
    // would show in the next line.
    Hold("金条", 20);
    EXPECT_EQ(Stack("九尾狐碎片"), 50) << "a refused activation spends nothing later";
    Tap(kEntries + "1");
    game->Step();
    EXPECT_EQ(TextAt(kPet + "/pet/info/info"), "白虎");
    Tap(kPet + "/btn/crate");
    game->Step();
    EXPECT_EQ(LastToast(), "激活宠物成功");
    // Activation takes 50 fragments and 20 bars: 60 become 10 and 20 become 0. The 10 left are
    // just enough for the first skill step.
    EXPECT_EQ(Stack("白虎碎片"), 10);
    EXPECT_EQ(Stack("金条"), 0);
    ASSERT_TRUE(PetOf(2));
    EXPECT_EQ(PetOf(2)->SkillLv, 1);
    EXPECT_FALSE(Shown(kPet + "/btn/crate"));
    EXPECT_TRUE(Shown(kPet + "/btn/uplv"));
    EXPECT_EQ(TextAt(kPet + "/pet/skill/skillInfo"), "释放技能造成200%单体伤害\nCd 10s");
    // The amounts sit in cells 0, 2 and 4: fragments, book pages and bars.
    EXPECT_EQ(TextAt(kPet + "/pet/need/NeedItem0/Text"), "10");
    EXPECT_EQ(TextAt(kPet + "/pet/need/NeedItem2/Text"), "20");
    EXPECT_EQ(TextAt(kPet + "/pet/need/NeedItem4/Text"), "5");

    // One step from level 1 costs 10 fragments, 5 bars and 20 book pages; a short stack names itself.
    Hold("书页", 20);
    // One bar short while fragments and pages suffice, so the refusal must name the bars and leave
    // the other two unspent.
    Hold("金条", 4);
    Tap(kPet + "/btn/uplv");
    game->Step();
    EXPECT_EQ(LastToast(), "金条不足");
    EXPECT_TRUE(SumSave::UserConsumables.empty());
    EXPECT_EQ(PetOf(2)->SkillLv, 1);
    Hold("金条", 5);
    Tap(kPet + "/btn/uplv");
    game->Step();
    EXPECT_EQ(LastToast(), "升级宠物特技成功");
    EXPECT_EQ(PetOf(2)->SkillLv, 2);
    EXPECT_EQ(Stack("白虎碎片"), 0);
    EXPECT_EQ(Stack("书页"), 0);
    EXPECT_EQ(Stack("金条"), 0);
    EXPECT_EQ(TextAt(kPet + "/pet/skill/icon/Text"), "Lv.2");
    Shot("synthesis-pet.png");

    // At level 9 the row shows the next step but the step is refused.
    PetOf(2)->SkillLv = 9;
    Tap(kEntries + "1");
    game->Step();
    EXPECT_EQ(TextAt(kPet + "/pet/need/NeedItem0/Text"), "5130");
    Tap(kPet + "/btn/uplv");
    game->Step();
    EXPECT_EQ(LastToast(), "最大等级9级");
    // Puts back the level that was really paid for, so memory matches what the restart is expected
    // to load.
    PetOf(2)->SkillLv = 2;

    Restart();
    ASSERT_TRUE(PetOf(2));
    EXPECT_EQ(PetOf(2)->SkillLv, 2) << "the raised special skill is stored with the pet";
    EXPECT_FALSE(PetOf(1));
    EXPECT_EQ(Stack("九尾狐碎片"), 50);
}

TEST_F(SynthesisRoad, RingsAreMadeFromFragmentsAndBarsAndStayInTheBag) {
    Hold("麻痹碎片", 100);
    // A ring costs 50 fragments and 20 bars, so 19 is one short; the fragments must stay at 100
    // although there are enough for two rings.
    Hold("金条", 19);
    Open();
    Tap(kTabs + "2");
    game->Step();
    EXPECT_TRUE(Shown(kRing));
    EXPECT_EQ(TextAt(kRing + "/bg/need/NeedItem0/Text"), "50");
    EXPECT_EQ(TextAt(kRing + "/bg/need/NeedItem1/Text"), "+") << "the separator keeps its look";
    Tap(kRing + "/exchange");
    game->Step();
    EXPECT_EQ(LastToast(), "金条不足");
    EXPECT_EQ(Stack("麻痹碎片"), 100);
    EXPECT_EQ(Rings("麻痹戒指"), 0);

    Hold("金条", 20);
    Tap(kRing + "/exchange");
    game->Step();
    EXPECT_EQ(LastToast(), "激活特戒成功");
    EXPECT_EQ(Stack("麻痹碎片"), 50);
    EXPECT_EQ(Stack("金条"), 0);
    EXPECT_EQ(Rings("麻痹戒指"), 1);

    Tap(kEntries + "1");
    game->Step();
    Tap(kRing + "/exchange");
    game->Step();
    EXPECT_EQ(LastToast(), "激活特戒失败,材料不足") << "no 护身碎片 stack";

    Restart();
    EXPECT_EQ(Rings("麻痹戒指"), 1);
    EXPECT_EQ(Stack("麻痹碎片"), 50);
}

// A workshop payment whose write the server refuses: the page shows what is stored, as before
// the tap, with one "网络链接失败" and no success toast; nothing is paid or made.
TEST_F(SynthesisRoad, APaymentThatDidNotLandLeavesThePageAsStored) {
    // `open` prepares the stacks and the page while writes still work; `act` is the single tap
    // whose write to the `refused` table fails.
    struct Case {
        const char* what;
        const char* refused;
        std::function<void()> open;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"gold to bars", "lao_bag_consumables",
         [&] {
             SetGold(10'000'000);
             Open();
             Tap(kEntries + "1");
             game->Get<ui::InputField>(kGold + "/bg/InputField")->SetText("2");
         },
         [&] { Tap(kGold + "/exchange"); }},
        {"pet activation", "UserPet",
         [&] {
             Hold("白虎碎片", 60);
             Hold("金条", 20);
             Open();
             Tap(kTabs + "1");
             Tap(kEntries + "1");
         },
         [&] { Tap(kPet + "/btn/crate"); }},
        {"ring making", "lao_bag_equip",
         [&] {
             Hold("麻痹碎片", 100);
             Hold("金条", 20);
             Open();
             Tap(kTabs + "2");
         },
         [&] { Tap(kRing + "/exchange"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        game->Step();
        // Lets toasts from the preparation run out, because the check below expects the failure
        // toast to be the only one.
        game->StepSeconds(2.5f);
        const std::string shown = ShownTexts(kWorkshop);
        ASSERT_FALSE(shown.empty());
        // Taken after the preparation, so the comparisons measure the tap alone. The whole account
        // row is kept, which catches a change in any of its columns.
        const Row account = RowsOf("User_Base", "uid", uid).at(0);
        const std::string stacks = RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value");
        const std::size_t pets = SumSave::CrtAllPet ? SumSave::CrtAllPet->size() : 0;
        const std::size_t bag = SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0;
        {
            // The refusal lasts for this block only and has to cover the step as well as the tap.
            // Reads and the next case's preparation come after it ends.
            const RefusedWrites refused(c.refused);
            c.act();
            game->Step();
        }
        EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
        EXPECT_EQ(ShownTexts(kWorkshop), shown);
        EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0), account);
        // The stacks are compared even when another table was refused: a ring that could not be
        // stored must not cost its fragments and bars.
        EXPECT_EQ(RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value"), stacks);
        // Memory has to agree with the stored row too, or the player would see a balance the
        // database does not hold.
        EXPECT_EQ(std::to_string(SumSave::UserBase->Money), account.at("Money"));
        EXPECT_EQ(SumSave::CrtAllPet ? SumSave::CrtAllPet->size() : 0, pets);
        EXPECT_EQ(SumSave::CrtAllBag ? SumSave::CrtAllBag->size() : 0, bag);
        Tap(kWorkshop + "/CloseButton");
        game->Step();
        // The next case opens the smithy from the menu again, so a smithy left showing behind the
        // workshop is closed first.
        if (Shown(kSmithy)) Tap(std::string(kSmithy) + "/CloseButton");
        game->Step();
    }
}

}  // namespace
