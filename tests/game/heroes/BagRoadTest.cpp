// The bag road end to end, tapped through the headless game against the test database: a new
// warrior opens the bag from the main menu, wears the starter sword and sees the attack rise on
// the hero screen, stores the belt in the warehouse, and after a restart finds the sword worn, the
// bag and the warehouse as they were, on the screens and in the stored rows; and takes the sword
// off again from its slot with the bag sheet open over the bag-and-equipment screen.
#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/SignInRoadTestSupport.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/InfoItem.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/UserBaseVO.h"
#include "ui/Text.h"

namespace {

using namespace signin;
using Common::SumSave;

constexpr const char* kBag = "MainCanvas/BagPanels";
constexpr const char* kCells = "MainCanvas/BagPanels/bagBG/Scroll/Viewport/Content";
constexpr const char* kPopup = "MainCanvas/EquipPopups";
constexpr const char* kHero = "MainCanvas/HeroPanels";
constexpr const char* kRows = "MainCanvas/HeroPanels/Content/Attribute/List";
constexpr const char* kHouse = "MainCanvas/House";

// The names before the first "," of each record of a list text.
std::vector<std::string> NamesIn(const std::string& value) {
    std::vector<std::string> names;
    for (const std::string& piece : Pieces(value)) names.push_back(piece.substr(0, piece.find(',')));
    return names;
}

// "heroid:name" per piece of the worn rows: one row per wearer, the empty row made with the
// account holds nothing.
std::vector<std::string> WornRows(const std::string& uid) {
    std::vector<std::string> worn;
    for (const Row& row : RowsOf("lao_hero_equip", "userid", uid)) {
        for (const std::string& name : NamesIn(row.at("value"))) worn.push_back(row.at("heroid") + ":" + name);
    }
    return worn;
}

class BagRoad : public Road {
protected:
    void Menu(const std::string& button) { Tap(std::string(kMenu) + "/Buttons/Viewport/Content/" + button); game->Step(); }

    // The names on the cells of a container, in order.
    std::vector<std::string> CellNames(const std::string& container) {
        std::vector<std::string> names;
        engine::Object* holder = game->Find(container);
        if (!holder) return {"<no container>"};
        for (engine::Object* cell : holder->Children()) {
            auto* item = cell->GetComponent<BagItem>();
            names.push_back(item && item->Data() ? item->Data()->Name : "<empty cell>");
        }
        return names;
    }

    // Taps the cell of a container that shows the named piece, as a finger on its centre.
    void TapCell(const std::string& container, const std::string& name) {
        engine::Object* holder = game->Find(container);
        ASSERT_NE(holder, nullptr) << container;
        for (engine::Object* cell : holder->Children()) {
            auto* item = cell->GetComponent<BagItem>();
            if (!item || !item->Data() || item->Data()->Name != name) continue;
            Tap(cell->Path().substr(1));
            game->Step();
            return;
        }
        FAIL() << "no cell shows " << name << " in " << container;
    }

    // The attack row of the hero screen ("min - max"), read through its widget.
    std::string AttackShown() {
        engine::Object* rows = game->Find(kRows);
        if (!rows || rows->childCount() <= 4) return "<no rows>";
        auto* row = rows->GetChild(4)->GetComponent<InfoItem>();
        if (!row || row->baseinfo->text() != "攻击") return "<not the attack row>";
        return row->info->text();
    }
    int AttackMax() {
        const std::string shown = AttackShown();
        const auto dash = shown.find(" - ");
        return dash == std::string::npos ? -1 : std::stoi(shown.substr(dash + 3));
    }
};

TEST_F(BagRoad, WearTheStarterSwordStoreTheBeltRestartAndFindEverythingInPlace) {
    NewPlayerWithHero(1, "背包战士");
    ASSERT_TRUE(Shown(kMenu));
    ASSERT_TRUE(SumSave::UserBase && SumSave::crtHero);
    const std::string uid = SumSave::UserBase->uid;
    const std::string heroId = SumSave::crtHero->HeroID;

    // The hero screen before: the attack without a weapon.
    Menu("HeroPanelsBtn");
    ASSERT_TRUE(Shown(kHero));
    EXPECT_EQ(TextAt(std::string(kHero) + "/Content/Name"), "(1区)Lv.1 背包战士");
    const int before = AttackMax();
    ASSERT_GE(before, 0) << AttackShown();
    Tap(std::string(kHero) + "/Content/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kHero));

    // The bag: the starter kit.
    Menu("BagPanelsBtn");
    ASSERT_TRUE(Shown(kBag));
    EXPECT_EQ(CellNames(kCells), (std::vector<std::string>{"新手剑", "Tarvesh腰牌"}));
    EXPECT_EQ(TextAt(std::string(kBag) + "/bagBG/DownFunction/info"), "装备 2/120");
    game->Screenshot(game->dataDir() / "bag.png");

    // Wear the sword from its popup.
    TapCell(kCells, "新手剑");
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_EQ(TextAt(std::string(kPopup) + "/list/Bg/basename"), "新手剑");
    Tap(std::string(kPopup) + "/list/Bg/Function/Equip");
    game->Step();
    EXPECT_FALSE(Shown(kPopup));
    EXPECT_EQ(CellNames(kCells), std::vector<std::string>{"Tarvesh腰牌"});
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    EXPECT_EQ(SumSave::CrtAllEquip.front()->Name, "新手剑");
    EXPECT_EQ(SumSave::CrtAllEquip.front()->HeroUid, heroId);

    // Store the belt from its popup; the warehouse tab shows it.
    TapCell(kCells, "Tarvesh腰牌");
    ASSERT_TRUE(Shown(kPopup));
    Tap(std::string(kPopup) + "/list/Bg/Function/House");
    game->Step();
    EXPECT_FALSE(Shown(kPopup));
    EXPECT_TRUE(CellNames(kCells).empty());
    Tap(std::string(kBag) + "/bagBG/UpFunction/house");
    game->Step();
    EXPECT_EQ(CellNames(kCells), std::vector<std::string>{"Tarvesh腰牌"});
    Tap(std::string(kBag) + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kBag));

    // The hero screen after: the sword's attack is added.
    Menu("HeroPanelsBtn");
    ASSERT_TRUE(Shown(kHero));
    const int after = AttackMax();
    EXPECT_GT(after, before) << AttackShown();
    game->Screenshot(game->dataDir() / "hero.png");
    Tap(std::string(kHero) + "/Content/CloseButton");
    game->Step();

    // The warehouse screen: the bag side empty, the belt on the warehouse side.
    Menu("HouseBtn");
    ASSERT_TRUE(Shown(kHouse));
    EXPECT_TRUE(CellNames(std::string(kHouse) + "/Bg/Bag/Content").empty());
    EXPECT_EQ(CellNames(std::string(kHouse) + "/Bg/House/Content"), std::vector<std::string>{"Tarvesh腰牌"});
    Tap(std::string(kHouse) + "/CloseButton");
    game->Step();

    // The rows hold it all at once.
    EXPECT_EQ(WornRows(uid), std::vector<std::string>{heroId + ":新手剑"});
    const auto bag = RowsOf("lao_bag_equip", "userid", uid);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_TRUE(NamesIn(bag[0].at("value")).empty()) << bag[0].at("value");
    const auto house = RowsOf("lao_house_equip", "userid", uid);
    ASSERT_EQ(house.size(), 1u);
    EXPECT_EQ(NamesIn(house[0].at("value")), std::vector<std::string>{"Tarvesh腰牌"});

    // The next start: the same player finds the sword worn, the bag empty, the belt stored.
    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    ASSERT_EQ(SumSave::UserBase->uid, uid);
    Menu("HeroPanelsBtn");
    ASSERT_TRUE(Shown(kHero));
    EXPECT_EQ(AttackMax(), after) << AttackShown();
    Tap(std::string(kHero) + "/Content/CloseButton");
    game->Step();

    Menu("BagPanelsBtn");
    ASSERT_TRUE(Shown(kBag));
    EXPECT_TRUE(CellNames(kCells).empty());
    EXPECT_EQ(TextAt(std::string(kBag) + "/bagBG/DownFunction/info"), "装备 0/120");
    Tap(std::string(kBag) + "/bagBG/UpFunction/house");
    game->Step();
    EXPECT_EQ(CellNames(kCells), std::vector<std::string>{"Tarvesh腰牌"});
    Tap(std::string(kBag) + "/CloseButton");
    game->Step();
    ASSERT_EQ(SumSave::CrtAllEquip.size(), 1u);
    EXPECT_EQ(SumSave::CrtAllEquip.front()->Name, "新手剑");
    EXPECT_EQ(SumSave::CrtAllEquip.front()->HeroUid, heroId);

    // The bag-and-equipment screen shows the sword in the hero's weapon slot.
    Menu("Panel_BagBtn");
    ASSERT_TRUE(Shown("MainCanvas/Panel_Bag"));
    auto* slot = game->Get<BagItem>("MainCanvas/Panel_Bag/base_hero/HeroEquip/Slots/Weapon/BagItem(Clone)");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Data());
    EXPECT_EQ(slot->Data()->Name, "新手剑");
    Tap("MainCanvas/Panel_Bag/CloseButton");
    game->Step();

    // Taking the belt back out on the warehouse screen returns it to the bag, in the rows too.
    Menu("HouseBtn");
    ASSERT_TRUE(Shown(kHouse));
    EXPECT_EQ(CellNames(std::string(kHouse) + "/Bg/House/Content"), std::vector<std::string>{"Tarvesh腰牌"});
    TapCell(std::string(kHouse) + "/Bg/House/Content", "Tarvesh腰牌");
    EXPECT_EQ(CellNames(std::string(kHouse) + "/Bg/Bag/Content"), std::vector<std::string>{"Tarvesh腰牌"});
    EXPECT_TRUE(CellNames(std::string(kHouse) + "/Bg/House/Content").empty());
    EXPECT_EQ(NamesIn(RowsOf("lao_bag_equip", "userid", uid).at(0).at("value")),
              std::vector<std::string>{"Tarvesh腰牌"});
    EXPECT_TRUE(NamesIn(RowsOf("lao_house_equip", "userid", uid).at(0).at("value")).empty());
    EXPECT_EQ(WornRows(uid), std::vector<std::string>{heroId + ":新手剑"});
}

// Taking off works where the worn slots are: the bag sheet opened from the bag-and-equipment
// screen leaves the slots above it free, so the slot's popup offers its actions and the sword
// goes back to the bag, on the screens and in the stored rows.
TEST_F(BagRoad, TakeOffTheWornSwordFromItsSlotWithTheBagSheetOpen) {
    constexpr const char* kEquipScreen = "MainCanvas/Panel_Bag";
    constexpr const char* kWeapon = "MainCanvas/Panel_Bag/base_hero/HeroEquip/Slots/Weapon/BagItem(Clone)";
    const std::string equip = std::string(kPopup) + "/list/Bg/Function/Equip";
    NewPlayerWithHero(1, "卸装战士");
    ASSERT_TRUE(Shown(kMenu));
    ASSERT_TRUE(SumSave::UserBase && SumSave::crtHero);
    const std::string uid = SumSave::UserBase->uid;
    const std::string heroId = SumSave::crtHero->HeroID;

    Menu("BagPanelsBtn");
    ASSERT_TRUE(Shown(kBag));
    TapCell(kCells, "新手剑");
    ASSERT_TRUE(Shown(equip));
    Tap(equip);
    game->Step();
    Tap(std::string(kBag) + "/CloseButton");
    game->Step();
    ASSERT_EQ(WornRows(uid), std::vector<std::string>{heroId + ":新手剑"});

    // With the bag closed the slot's popup only informs.
    Menu("Panel_BagBtn");
    ASSERT_TRUE(Shown(kEquipScreen));
    ASSERT_NE(game->Find(kWeapon), nullptr);
    Tap(kWeapon);
    game->Step();
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_EQ(TextAt(std::string(kPopup) + "/list/Bg/basename"), "新手剑");
    EXPECT_FALSE(Shown(equip));
    Tap(std::string(kPopup) + "/CloseButton");
    game->Step();
    EXPECT_FALSE(Shown(kPopup));

    // The screen's own button opens the bag as a sheet below the slots; both stay open.
    Tap(std::string(kEquipScreen) + "/base_bag/DownFunction/BagPanelsBtn");
    game->Step();
    ASSERT_TRUE(Shown(kBag));
    ASSERT_TRUE(Shown(kEquipScreen));
    EXPECT_EQ(CellNames(kCells), std::vector<std::string>{"Tarvesh腰牌"});
    game->Screenshot(game->dataDir() / "takeoff.png");

    // The slot is still within reach; its popup now offers wearing and taking off.
    Tap(kWeapon);
    game->Step();
    ASSERT_TRUE(Shown(kPopup));
    ASSERT_TRUE(Shown(equip));
    EXPECT_EQ(TextAt(equip + "/Text"), "穿戴/卸下");
    Tap(equip);
    game->Step();
    EXPECT_FALSE(Shown(kPopup));

    // Back in the bag, out of the slot and out of the worn rows.
    EXPECT_TRUE(SumSave::CrtAllEquip.empty());
    std::vector<std::string> cells = CellNames(kCells);
    std::sort(cells.begin(), cells.end());
    EXPECT_EQ(cells, (std::vector<std::string>{"Tarvesh腰牌", "新手剑"}));
    EXPECT_EQ(game->Find(kWeapon), nullptr);
    EXPECT_TRUE(WornRows(uid).empty());
    std::vector<std::string> stored = NamesIn(RowsOf("lao_bag_equip", "userid", uid).at(0).at("value"));
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string>{"Tarvesh腰牌", "新手剑"}));
    for (const auto& item : *SumSave::CrtAllBag) EXPECT_EQ(item->HeroUid, uid) << item->Name;
}

// A paid identification of a bag piece and the lock of a piece in the warehouse, both made on the
// screens, are in the rows of the lists that hold them and come back after a restart.
TEST_F(BagRoad, IdentifyABagPieceLockAStoredOneRestartAndFindBoth) {
    NewPlayerWithHero(1, "鉴定战士");
    ASSERT_TRUE(Shown(kMenu));
    const std::string uid = SumSave::UserBase->uid;
    MVC::AppFacade::I()->SendNotification(MVC::NotiList::Add_Money, 5000000);
    const int gold = SumSave::UserBase->Money;

    Menu("BagPanelsBtn");
    TapCell(kCells, "Tarvesh腰牌");
    Tap(std::string(kPopup) + "/list/Bg/Function/House");
    game->Step();

    // Lock the belt on the warehouse tab: the lock button names the other state at once.
    Tap(std::string(kBag) + "/bagBG/UpFunction/house");
    game->Step();
    TapCell(kCells, "Tarvesh腰牌");
    ASSERT_TRUE(Shown(kPopup));
    const int beltLock = SumSave::CrtAllHouse->front()->overLap;
    Tap(std::string(kPopup) + "/list/Bg/Function/Lock");
    game->Step();
    const int beltLocked = beltLock == 1 ? 0 : 1;
    EXPECT_EQ(SumSave::CrtAllHouse->front()->overLap, beltLocked);
    EXPECT_EQ(TextAt(std::string(kPopup) + "/list/Bg/Function/Lock/Text"), beltLocked > 0 ? "解锁" : "锁定");
    Tap(std::string(kPopup) + "/CloseButton");
    game->Step();

    // Identify the sword: gold is paid and the rolled suit value lands on the piece.
    Tap(std::string(kBag) + "/bagBG/UpFunction/equip");
    game->Step();
    TapCell(kCells, "新手剑");
    ASSERT_TRUE(Shown(kPopup));
    Tap(std::string(kPopup) + "/list/Bg/Identify");
    game->Step();
    auto sword = SumSave::CrtAllBag->front();
    ASSERT_EQ(sword->Name, "新手剑");
    EXPECT_LT(SumSave::UserBase->Money, gold);
    const int afterPrice = SumSave::UserBase->Money;
    ASSERT_GT(sword->suitequiptype, 0);
    const int suitKind = sword->suitequiptype;
    const int suitValue = sword->suitValue;

    ReturningPlayer();
    ASSERT_TRUE(Shown(kMenu));
    ASSERT_TRUE(SumSave::CrtAllBag && SumSave::CrtAllHouse);
    ASSERT_EQ(SumSave::CrtAllBag->size(), 1u);
    EXPECT_EQ(SumSave::CrtAllBag->front()->suitequiptype, suitKind);
    EXPECT_EQ(SumSave::CrtAllBag->front()->suitValue, suitValue);
    EXPECT_EQ(SumSave::CrtAllBag->front()->overLap, 1);  // an identified piece ends locked
    ASSERT_EQ(SumSave::CrtAllHouse->size(), 1u);
    EXPECT_EQ(SumSave::CrtAllHouse->front()->overLap, beltLocked);
    EXPECT_EQ(SumSave::UserBase->Money, afterPrice);

    // The warehouse tab shows the belt's lock mark as stored.
    Menu("BagPanelsBtn");
    Tap(std::string(kBag) + "/bagBG/UpFunction/house");
    game->Step();
    EXPECT_EQ(Shown(std::string(kCells) + "/BagItem0/LockOn"), beltLocked > 0);
}

// A bag action whose write the server refuses: the bag and the popup show what is stored, as
// before the tap, with one "网络链接失败" and no success toast or dialog; nothing is paid or kept.
TEST_F(BagRoad, AnActionThatDidNotLandLeavesTheBagAsStored) {
    struct Case {
        const char* what;
        const char* refused;
        std::function<void()> open;
        std::function<void()> act;
    };
    const auto send = [](const char* name, const std::any& body) { MVC::AppFacade::I()->SendNotification(name, body); };
    const Case cases[] = {
        {"identification", "lao_bag_equip",
         [&] {
             send(MVC::NotiList::Add_Money, 5000000);
             Menu("BagPanelsBtn");
             TapCell(kCells, "新手剑");
         },
         [&] { Tap(std::string(kPopup) + "/list/Bg/Identify"); }},
        {"expansion", "User_Base",
         [&] {
             send(MVC::NotiList::Add_Money, 10000000);
             Menu("BagPanelsBtn");
             Tap(std::string(kBag) + "/bagBG/DownFunction/uplv");
         },
         [&] { Tap(kDialogOk); }},
        {"recycling", "lao_bag_equip",
         [&] {
             Menu("BagPanelsBtn");
             Tap(std::string(kBag) + "/bagBG/DownFunction/Sale");
         },
         [&] { Tap(kDialogOk); }},
        {"material sale", "lao_bag_consumables",
         [&] {
             Common::Addition::DropBag("金条", 5, 3, 1);
             send(MVC::NotiList::RefreshConsumables, {});
             Menu("BagPanelsBtn");
             Tap(std::string(kBag) + "/bagBG/UpFunction/Material");
             game->Step();
             engine::Object* cells = game->Find(kCells);
             ASSERT_TRUE(cells && cells->childCount() > 0);
             Tap(cells->GetChild(0)->Path().substr(1));
             game->Step();
         },
         [&] { Tap(std::string(kBag) + "/InventoryPopup/ButtonSale"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPlayerWithHero(1, "失败战士");
        StopMenuBattle();
        const std::string uid = SumSave::UserBase->uid;
        c.open();
        game->Step();
        game->StepSeconds(2.5f);
        const std::string bag = ShownTexts(kBag);
        const std::string popup = ShownTexts(kPopup);
        ASSERT_FALSE(bag.empty());
        const Row account = RowsOf("User_Base", "uid", uid).at(0);
        const std::string pieces = RowsOf("lao_bag_equip", "userid", uid).at(0).at("value");
        const std::string stacks = RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value");
        const int pages = SumSave::UserBase->BagPage;
        {
            const RefusedWrites refused(c.refused);
            c.act();
            game->Step();
        }
        EXPECT_EQ(game->driver().Toasts(), std::vector<std::string>{"网络链接失败"});
        EXPECT_FALSE(game->driver().Dialog().has_value()) << game->driver().Dialog()->title;
        EXPECT_EQ(ShownTexts(kBag), bag);
        EXPECT_EQ(ShownTexts(kPopup), popup);
        EXPECT_EQ(RowsOf("User_Base", "uid", uid).at(0), account);
        EXPECT_EQ(RowsOf("lao_bag_equip", "userid", uid).at(0).at("value"), pieces);
        EXPECT_EQ(RowsOf("lao_bag_consumables", "userid", uid).at(0).at("value"), stacks);
        EXPECT_EQ(std::to_string(SumSave::UserBase->Money), account.at("Money"));
        EXPECT_EQ(SumSave::UserBase->BagPage, pages);
    }
}

}  // namespace
