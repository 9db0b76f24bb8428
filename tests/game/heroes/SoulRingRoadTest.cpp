// The soul-ring screen against the real server, opened from the main menu: wearing through the
// slot chooser, locking, recycling one ring and every unlocked one, the refusals, cycling the
// heroes; what is stored comes back after a restart.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Guid.h"
#include "engine/Log.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/heroes/Animal_RingPanels.h"
#include "game/heroes/Animalitem.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Animal_Ring_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "ui/RectTransform.h"
#include "game/framework/AlertDec.h"
#include "game/model/GreenhandGuide_UserVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

namespace {

using namespace signin;
using Common::SumSave;
using MVC::NotiList;

constexpr const char* kScreen = "MainCanvas/Animal_RingPanels";
// A cell number is appended to these prefixes. Cells count from 0 and ring positions from 1, so
// the cell ending in "0" shows the ring whose Pos is 1.
const std::string kSlots = std::string(kScreen) + "/Content/equipBg/crt/Animalitem";
const std::string kBag = std::string(kScreen) + "/Content/BagBg/Scroll/Viewport/Content/Animalitem";
const std::string kPopup = std::string(kScreen) + "/Realization";
const std::string kChooser = std::string(kScreen) + "/Select_EquipBg";
const std::string kChooserSlots = kChooser + "/crt/Animalitem";

// Gives each test a new player with one warrior on the main menu. The helpers act through
// notifications and taps, and read results from three places that must agree: the cells on screen,
// the lists in SumSave and the rows in the database.
class SoulRingRoad : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(1, "魂环战士");
        ASSERT_TRUE(Shown(kMenu));
        StopMenuBattle();
        // Kept as a copy because the row queries and the SQL below need it, also after a restart.
        uid = SumSave::UserBase->uid;
    }

    void Send(const char* name, std::any body = {}) { MVC::AppFacade::I()->SendNotification(name, body); }

    // A new bag ring of that level and age, stored.
    std::shared_ptr<Animal_Ring_VO> BagRing(int type, int lv, int age) {
        auto ring = Common::CrateStditems::CrateZodiac(type, lv, 2);
        // The age is set before the notification goes out, so that the stored ring carries it. The
        // caller gets the same object that was sent, which lets a test watch its Pos and HeroID
        // change later.
        ring->InitialGrow = age;
        Send(NotiList::Crate_AnimalRings_Setting, ring);
        return ring;
    }
    // A ring worn by the current hero in that slot.
    std::shared_ptr<Animal_Ring_VO> Worn(int lv, int age, int pos) {
        // The ring goes through the bag first and is then moved by the equip notification, which
        // reads the hero and the slot from the ring itself. Both must therefore be set before
        // sending.
        auto ring = BagRing(2, lv, age);
        ring->HeroID = SumSave::crtHero->HeroID;
        ring->Pos = pos;
        Send(NotiList::On_Equip_Animal, ring);
        return ring;
    }
    // Changes the level in both places: the rows, so that a restart loads it, and the heroes in
    // memory, so that the running game sees it at once. The statement touches the heroes the
    // player has at that moment; one inserted later needs its own level.
    void SetLevel(int lv) {
        testsupport::Database().RunSql("UPDATE `user_base_hero` SET `Lv` = " + std::to_string(lv) +
                                       " WHERE `useuid` = '" + uid + "';");
        for (const auto& hero : *SumSave::CrtAllHero) hero->Lv = lv;
    }
    void Open() {
        // Starts from the main menu, so a test that opened the screen before closes it first.
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/Animal_RingPanelsBtn");
        game->Step();
        ASSERT_TRUE(Shown(kScreen));
    }
    void Confirm() {
        Tap(kDialogOk);
        game->Step();
    }
    Animalitem* Cell(const std::string& path) { return game->Get<Animalitem>(path); }
    // A missing cell and a cell without a ring both give an empty string, so a comparison with a
    // ring's uid fails cleanly instead of crashing.
    std::string RingAt(const std::string& path) {
        Animalitem* cell = Cell(path);
        return cell && cell->Data() ? cell->Data()->uid : std::string();
    }
    std::vector<Row> BagRows() { return RowsOf("Bag_Animal_Ring", "useuid", uid); }
    std::vector<Row> WornRows() { return RowsOf("Hero_Animal_Ring", "useuid", uid); }
    // Searches by uid and not by pointer, so it also works on lists loaded after a restart. A list
    // that was never filled and a ring that is not in it both give null.
    std::shared_ptr<Animal_Ring_VO> Find(const std::optional<SumSave::List<Animal_Ring_VO>>& list, const std::string& id) {
        if (!list) return nullptr;
        for (const auto& r : *list) {
            if (r && r->uid == id) return r;
        }
        return nullptr;
    }
    // Reads the material from the database and not from memory. The value column packs several
    // stacks into one text, so it is split into pieces, parsed one by one, and the numbers of the
    // matching name are added up. No row or no match gives 0.
    int StoredStack(const std::string& name) {
        int n = 0;
        for (const Row& row : RowsOf("lao_bag_consumables", "userid", uid)) {
            for (const std::string& piece : Pieces(row.at("value"))) {
                Bag_Consumables_VO s;
                s.SetPropertyValue(piece);
                if (s.name == name) n += s.number;
            }
        }
        return n;
    }
    std::string uid;
};

TEST_F(SoulRingRoad, WearLockRecycleAndRecycleAllAreKeptAfterARestart) {
    Open();
    EXPECT_TRUE(Toasted("击败困魔镜炼妖阁中的生肖兽必定掉落魂环")) << "an empty bag says where rings come from";
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/BagBg/number"), "0/120");
    Tap(std::string(kScreen) + "/Content/CloseButton");

    // The rings fill bag cells 0 to 3 in this order. Once the first is worn the others move up by
    // one, so the second is found in cell 0 and the fourth in cell 2 further down.
    const auto a = BagRing(3, 1, 50);
    const auto b = BagRing(4, 1, 400);
    const auto c = BagRing(6, 2, 700);
    const auto d = BagRing(7, 1, 90);
    Open();
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/BagBg/number"), "4/120");
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/name"), "魂环战士");
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/equipBg/need"), "开启神环:Lv >= 0 魂龄 >= 0");
    ASSERT_TRUE(Cell(kSlots + "0"));
    // The index of an open, empty slot is its slot number, and 0 marks a slot that is still
    // closed.
    EXPECT_EQ(Cell(kSlots + "0")->index, 1) << "slot 1 opens";
    EXPECT_EQ(Cell(kSlots + "1")->index, 0);

    // Wear the first bag ring into slot 1 through the chooser.
    Tap(kBag + "0");
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_NE(TextAt(kPopup + "/info").find("十年魂环 - 寅虎"), std::string::npos);
    EXPECT_TRUE(Shown(kPopup + "/Function/equip"));
    Shot("rings-popup.png");
    Tap(kPopup + "/Function/equip");
    game->Step();
    ASSERT_TRUE(Shown(kChooser));
    EXPECT_FALSE(Shown(kPopup));
    Shot("rings-chooser.png");
    Tap(kChooserSlots + "0");
    ASSERT_TRUE(game->driver().Dialog());
    EXPECT_EQ(game->driver().Dialog()->title, "佩戴神环");
    Confirm();
    EXPECT_FALSE(Shown(kChooser));
    EXPECT_EQ(RingAt(kSlots + "0"), a->uid);
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/BagBg/number"), "3/120");
    // Wearing moves the row from the bag table to the hero table: one row there, and three of the
    // four left in the bag.
    ASSERT_EQ(WornRows().size(), 1u);
    EXPECT_EQ(WornRows()[0].at("Pos"), "1");
    EXPECT_EQ(BagRows().size(), 3u);

    // Lock the next one: it is refused by the recycle button.
    ASSERT_EQ(RingAt(kBag + "0"), b->uid);
    Tap(kBag + "0");
    Tap(kPopup + "/Function/lock");
    game->Step();
    EXPECT_TRUE(Toasted("已锁定"));
    // OverLap is the lock flag of a ring, 1 for locked and 0 for unlocked, and it is stored as
    // soon as the button is tapped.
    EXPECT_EQ(RowsOf("Bag_Animal_Ring", "uid", b->uid).at(0).at("OverLap"), "1");
    Tap(kBag + "0");
    Tap(kPopup + "/Function/seal");
    EXPECT_TRUE(Toasted("锁定神环,不可回收"));
    EXPECT_EQ(RowsOf("Bag_Animal_Ring", "uid", b->uid).size(), 1u);
    Tap(kPopup + "/CloseButton");

    // Recycle one: the age-90 ring gives 魂灵.
    ASSERT_EQ(RingAt(kBag + "2"), d->uid);
    // Recycling a single ring from its popup asks no question, unlike recycling all of them.
    Tap(kBag + "2");
    Tap(kPopup + "/Function/seal");
    game->Step();
    EXPECT_TRUE(Toasted("回收获得魂灵 * 1"));
    EXPECT_TRUE(RowsOf("Bag_Animal_Ring", "uid", d->uid).empty());
    EXPECT_EQ(StoredStack("魂灵"), 1);

    // Recycle all: the unlocked age-700 ring goes, the locked one stays.
    Tap(std::string(kScreen) + "/Content/btn/AllSeal");
    ASSERT_TRUE(game->driver().Dialog());
    EXPECT_EQ(game->driver().Dialog()->title, "回收魂环");
    // Two dialogs follow each other. The first Confirm agrees to the recycling, the second closes
    // the list of what it gave.
    Confirm();
    ASSERT_TRUE(game->driver().Dialog());
    // The list names five materials even when the amount is 0, and counts this recycling alone:
    // the 魂灵 earned just before is not in it. The level-2 ring of age 700 gives one 十年魂灵.
    EXPECT_EQ(game->driver().Dialog()->content,
              "收获 魂灵 * 0\n收获 十年魂灵 * 1\n收获 百年魂灵 * 0\n收获 千年魂灵 * 0\n收获 万年魂灵 * 0");
    Confirm();
    ASSERT_EQ(BagRows().size(), 1u);
    EXPECT_EQ(BagRows()[0].at("uid"), b->uid);
    EXPECT_EQ(StoredStack("十年魂灵"), 1);
    // Nothing left to recycle.
    Tap(std::string(kScreen) + "/Content/btn/AllSeal");
    // The question is asked even with nothing to recycle; the refusal comes after it is confirmed.
    Confirm();
    EXPECT_TRUE(Toasted("暂无可回收神环"));
    Shot("rings-screen.png");

    // The restart shows what was really stored. The ring handles from before it serve only for
    // their uid from here on.
    ReturningPlayer();
    StopMenuBattle();
    Open();
    EXPECT_EQ(RingAt(kSlots + "0"), a->uid);
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/BagBg/number"), "1/120");
    ASSERT_TRUE(Find(SumSave::BagAnimalRings, b->uid));
    EXPECT_EQ(Find(SumSave::BagAnimalRings, b->uid)->OverLap, 1);
    EXPECT_FALSE(Find(SumSave::BagAnimalRings, c->uid));
    // Unlocked again, it may go.
    Tap(kBag + "0");
    Tap(kPopup + "/Function/lock");
    EXPECT_TRUE(Toasted("已解锁"));
    EXPECT_EQ(RowsOf("Bag_Animal_Ring", "uid", b->uid).at(0).at("OverLap"), "0");
}

// The empty-bag hint after the only ring is worn rises clear of the slot row that shows it, from
// its first frame to its last.
TEST_F(SoulRingRoad, TheEmptyBagHintStaysClearOfTheRingJustWorn) {
    const auto ring = BagRing(3, 1, 50);
    Open();
    // The loop below measures any toast on screen, not just the hint, so time passes first to let
    // those raised by the opening go.
    game->StepSeconds(2.5f);
    Tap(kBag + "0");
    Tap(kPopup + "/Function/equip");
    game->Step();
    Tap(kChooserSlots + "0");
    Confirm();
    ASSERT_EQ(RingAt(kSlots + "0"), ring->uid);
    ASSERT_TRUE(Toasted("击败困魔镜炼妖阁中的生肖兽必定掉落魂环"));
    // The slot row stands still and is measured once; the toasts move and are measured again in
    // each frame.
    const ui::Rect slots = ui::WorldRect(game->Find(std::string(kScreen) + "/Content/equipBg/crt"));
    ASSERT_NE(AlertDec::instance.get(), nullptr);
    engine::Object* labels = AlertDec::instance->container.get();
    ASSERT_NE(labels, nullptr);
    // Counts the toasts measured. Without the check after the loop, the test would pass if no
    // toast had been on screen at all.
    int seen = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (engine::Object* label : labels->Children()) {
            if (!label->activeInHierarchy()) continue;
            ++seen;
            const ui::Rect r = ui::WorldRect(label);
            EXPECT_TRUE(ui::Intersect(r, slots).empty())
                << "frame " << frame << ": toast " << r.y << ".." << r.yMax() << " over the slots " << slots.y << ".."
                << slots.yMax();
        }
        game->Step();
    }
    EXPECT_GT(seen, 0);
}

// A new player early in the guide, whose first slot is open: no toast tells them to wait for
// level 10 beside the open slot (the guide's next task is to wear a ring).
TEST_F(SoulRingRoad, NoWaitingToastBesideAnOpenSlot) {
    ASSERT_TRUE(SumSave::GreenhandGuide_User);
    // The missing toast only says something while the player is still early in the guide, so that
    // state is checked first.
    ASSERT_LT(SumSave::GreenhandGuide_User->taskorder, 16);
    Open();
    ASSERT_NE(Cell(kSlots + "0"), nullptr);
    EXPECT_EQ(Cell(kSlots + "0")->index, 1) << "the first slot is open to a new hero";
    EXPECT_FALSE(Toasted("等待到达10级，开启神环"));
}

TEST_F(SoulRingRoad, RingsGoIntoTheOpenSlotOrReplaceAWornOneNeverBelowTheirLevel) {
    // Slot 3 asks for level 20 and soul age 401. The hero has level 25, and the two worn rings of
    // 250 make 500 together, while neither would reach 401 alone.
    SetLevel(25);
    const auto one = Worn(1, 250, 1);
    const auto two = Worn(1, 250, 2);
    // Two level-3 rings with a level-4 one between them in the bag, so that a list filtered for
    // slot 3 differs from the full one.
    const auto third = BagRing(5, 3, 1000);
    const auto fourth = BagRing(8, 4, 2000);
    const auto other = BagRing(9, 3, 1200);
    Open();
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/equipBg/need"), "开启神环:Lv >= 20 魂龄 >= 401");
    EXPECT_EQ(Cell(kSlots + "2")->index, 3) << "slot 3 opens at level 25 and soul age 500";
    Shot("rings-slots.png");
    // A worn ring shows its description only.
    Tap(kSlots + "0");
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_NE(TextAt(kPopup + "/info").find("魂龄250(Max"), std::string::npos);
    for (const char* action : {"lock", "seal", "equip"}) EXPECT_FALSE(Shown(kPopup + "/Function/" + action)) << action;
    Tap(kPopup + "/CloseButton");

    // Tapping the open slot lists the bag rings that fit it; one of them is worn there.
    Tap(kSlots + "2");
    EXPECT_TRUE(Toasted("请选择需要佩戴神环"));
    EXPECT_EQ(RingAt(kBag + "0"), third->uid);
    EXPECT_EQ(RingAt(kBag + "1"), other->uid);
    EXPECT_FALSE(game->Find(kBag + "2")) << "the level-4 ring does not fit slot 3";
    // The cell counts within the filtered list: cell 1 is the third ring of the bag, because the
    // level-4 ring is left out.
    Tap(kBag + "1");
    EXPECT_FALSE(Shown(kPopup + "/Function/lock"));
    EXPECT_FALSE(Shown(kPopup + "/Function/seal"));
    // The slot was chosen before the ring, so the question comes at once and the slot chooser is
    // not used.
    Tap(kPopup + "/Function/equip");
    ASSERT_TRUE(game->driver().Dialog());
    EXPECT_EQ(game->driver().Dialog()->title, "佩戴神环");
    Confirm();
    EXPECT_EQ(other->Pos, 3);
    EXPECT_EQ(RingAt(kSlots + "2"), other->uid);
    EXPECT_EQ(RowsOf("Hero_Animal_Ring", "uid", other->uid).size(), 1u);
    Tap(std::string(kScreen) + "/Content/CloseButton");

    struct Case {
        std::shared_ptr<Animal_Ring_VO> ring;
        int cell;        // chooser slot cell
        bool refused;
        int wornInSlot;  // the slot the ring is in afterwards, 0 in the bag
    };
    // The order matters. The two refused tries change nothing, so the last one still finds the
    // ring worn above in slot 3 and swaps it out.
    const Case cases[] = {
        {fourth, 2, true, 0},  // level 4 over slot 3's ring
        {third, 1, true, 0},   // level 3 over slot 2's level-1 ring
        {third, 2, false, 3},  // level 3 over slot 3's ring, which goes back to the bag
    };
    for (const Case& c : cases) {
        Open();
        // Cells follow the order of the bag list, so the ring's place in the list gives the cell
        // to tap. It is looked up anew each round because a swap changes the list.
        const auto& bag = *SumSave::BagAnimalRings;
        std::size_t at = 0;
        while (at < bag.size() && bag[at] != c.ring) ++at;
        ASSERT_LT(at, bag.size());
        Tap(kBag + std::to_string(at));
        Tap(kPopup + "/Function/equip");
        game->Step();
        Tap(kChooserSlots + std::to_string(c.cell));
        // The refusal comes on the tap itself, before any question. The chooser stays over the
        // screen and has to be closed before the screen's own button is tapped.
        if (c.refused) {
            EXPECT_TRUE(Toasted("当前位置不可装备")) << c.ring->lv << " into " << c.cell + 1;
            EXPECT_FALSE(game->driver().Dialog());
            EXPECT_TRUE(Shown(kChooser)) << "the chooser stays open";
            Tap(kChooser + "/CloseButton");
        } else {
            Confirm();
        }
        EXPECT_EQ(c.ring->Pos, c.wornInSlot);
        EXPECT_EQ(RowsOf("Hero_Animal_Ring", "uid", c.ring->uid).size(), c.wornInSlot > 0 ? 1u : 0u);
        Tap(std::string(kScreen) + "/Content/CloseButton");
        // The first two rounds expect the same toast text, so time runs on to let the earlier one
        // go.
        game->StepSeconds(2.5f);
    }
    EXPECT_EQ(other->Pos, 0);
    // A ring in the bag has Pos 0 and the player's uid in HeroID. A ring coming off a hero must
    // get both back, or it would still count as worn.
    EXPECT_EQ(other->HeroID, uid);
    EXPECT_EQ(RowsOf("Bag_Animal_Ring", "uid", other->uid).size(), 1u);
    Open();
    EXPECT_EQ(RingAt(kSlots + "2"), third->uid);
    Tap(std::string(kScreen) + "/Content/CloseButton");

    ReturningPlayer();
    StopMenuBattle();
    Open();
    EXPECT_EQ(RingAt(kSlots + "0"), one->uid);
    EXPECT_EQ(RingAt(kSlots + "1"), two->uid);
    EXPECT_EQ(RingAt(kSlots + "2"), third->uid);
    ASSERT_TRUE(Find(SumSave::BagAnimalRings, other->uid));
}

TEST_F(SoulRingRoad, TheSelectButtonCyclesTheHeroes) {
    SetLevel(40);
    // The second hero is written straight to the database, so the game learns of it only through
    // the restart that follows. The name must differ from the first hero's, since the test tells
    // the two apart by the name shown.
    testsupport::Database().RunSql("INSERT INTO `user_base_hero` VALUES (0, 1, '" + uid + "', '" +
                                   engine::Guid::NewText() + "', '魂环法师', 2, 40, 0, 1, 0);");
    ReturningPlayer();
    StopMenuBattle();
    ASSERT_EQ(SumSave::CrtAllHero->size(), 2u);
    Open();
    const std::string first = TextAt(std::string(kScreen) + "/Content/name");
    Tap(std::string(kScreen) + "/Content/btn/select");
    const std::string second = TextAt(std::string(kScreen) + "/Content/name");
    EXPECT_NE(first, second);
    Tap(std::string(kScreen) + "/Content/btn/select");
    EXPECT_EQ(TextAt(std::string(kScreen) + "/Content/name"), first) << "after the last comes the first";
    // The way back.
    Tap(std::string(kScreen) + "/Content/CloseButton");
    EXPECT_FALSE(Shown(kScreen));
}

// A write the server refuses (a trigger that stops this player's statements) takes nothing and
// gives nothing: no material for a ring still stored, and a ring that did not move stays a bag
// ring in memory too.
TEST_F(SoulRingRoad, AFailedWriteGivesNoMaterialAndMovesNoRing) {
    const auto ring = BagRing(3, 1, 50);
    // Triggers stay in the database after the test, so the destructor drops them even when a
    // failed ASSERT leaves the body early. IF EXISTS makes the second drop, after the one by hand
    // further down, harmless.
    struct Triggers {
        std::string uid;
        void Drop() {
            testsupport::Database().RunSql("DROP TRIGGER IF EXISTS `rings_no_delete`;");
            testsupport::Database().RunSql("DROP TRIGGER IF EXISTS `rings_no_wear`;");
        }
        ~Triggers() { Drop(); }
    } triggers{uid};
    // One trigger stops the delete that recycling needs, the other the insert that wearing needs.
    // Both look at the uid, so other players' rows are not affected.
    testsupport::Database().RunSql(
        "CREATE TRIGGER `rings_no_delete` BEFORE DELETE ON `Bag_Animal_Ring` FOR EACH ROW IF OLD.`useuid` = '" + uid +
        "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF;");
    testsupport::Database().RunSql(
        "CREATE TRIGGER `rings_no_wear` BEFORE INSERT ON `Hero_Animal_Ring` FOR EACH ROW IF NEW.`useuid` = '" + uid +
        "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF;");
    Open();
    {
        engine::LogCapture quiet;  // the refused statements are logged by the error boundary
        // Three attempts on the same ring: recycle it, recycle all, wear it. Each taps bag cell 0
        // or the whole bag again, which works only because the failure before it left the ring in
        // place.
        Tap(kBag + "0");
        Tap(kPopup + "/Function/seal");
        Tap(std::string(kScreen) + "/Content/btn/AllSeal");
        Confirm();
        Tap(kBag + "0");
        Tap(kPopup + "/Function/equip");
        Tap(kChooserSlots + "0");
        Confirm();
    }
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(Toasted("回收获得魂灵 * 1"));
    EXPECT_TRUE(SumSave::UserConsumables.empty()) << "nothing waits to be granted";
    EXPECT_EQ(StoredStack("魂灵"), 0);
    ASSERT_TRUE(Find(SumSave::BagAnimalRings, ring->uid));
    // The fields a wear would change still hold the bag values, so memory and database agree.
    EXPECT_EQ(ring->HeroID, uid);
    EXPECT_EQ(ring->Pos, 0);
    EXPECT_EQ(RowsOf("Bag_Animal_Ring", "uid", ring->uid).size(), 1u);
    EXPECT_TRUE(WornRows().empty());
    EXPECT_EQ(RingAt(kBag + "0"), ring->uid);

    // With the triggers gone the same ring is recycled normally, which shows that the failures
    // left it usable.
    triggers.Drop();
    Tap(kBag + "0");
    Tap(kPopup + "/Function/seal");
    EXPECT_TRUE(Toasted("回收获得魂灵 * 1"));
    EXPECT_EQ(StoredStack("魂灵"), 1);
    EXPECT_TRUE(BagRows().empty());
}

TEST_F(SoulRingRoad, ARecycleAllWhoseMaterialIsRefusedTellsNoResult) {
    const auto ring = BagRing(3, 1, 50);
    Open();
    Tap(std::string(kScreen) + "/Content/btn/AllSeal");
    // The trigger is set between the question and its answer and stops only the write of the
    // material. Deleting the ring is not blocked, so the ring still being stored below shows that
    // the two writes stand or fall together.
    testsupport::Database().RunSql(
        "CREATE TRIGGER `stacks_refused` BEFORE UPDATE ON `lao_bag_consumables` FOR EACH ROW IF NEW.`userid` = '" + uid +
        "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF;");
    {
        engine::LogCapture quiet;  // the refused statement is logged by the error boundary
        Confirm();
    }
    // Dropped before the checks, so that a failing ASSERT cannot leave it behind for later tests.
    testsupport::Database().RunSql("DROP TRIGGER `stacks_refused`;");
    EXPECT_TRUE(Toasted("网络链接失败"));
    EXPECT_FALSE(game->driver().Dialog().has_value()) << "no result of a recycle that did not land";
    ASSERT_TRUE(Find(SumSave::BagAnimalRings, ring->uid));
    EXPECT_EQ(RowsOf("Bag_Animal_Ring", "uid", ring->uid).size(), 1u);
    EXPECT_EQ(RingAt(kBag + "0"), ring->uid);
    EXPECT_EQ(StoredStack("魂灵"), 0);
}

}  // namespace
