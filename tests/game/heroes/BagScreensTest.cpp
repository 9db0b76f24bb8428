// The bag panel, its cells and the equipment popup in the headless game: open, tap, wear, take
// off, sell, lock, store and take back, compare while held; the screens only send notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>

#include "BagScreensTestSupport.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/Panels.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/heroes/BagPanels.h"
#include "game/heroes/EquipPopups.h"
#include "support/TestDatabase.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using namespace bagscreens_test;
using MVC::NotiList;

constexpr const char* kCells = "MainCanvas/BagPanels/bagBG/Scroll/Viewport/Content";
constexpr const char* kPopup = "MainCanvas/EquipPopups";

class BagScreensTest : public testing::Test {
protected:
    void SetUp() override {
        // The popup's paid steps (identification, expansion) are player actions run against the
        // test server: its settings come from the test database, also when this suite runs alone.
        testsupport::Database();
        game.Step();
        RemoveGameMediators();
        FillPlayer();
        // Stands in for the bag proxy: moves the piece between the lists the way the stored
        // lists change and marks it as the operation does once stored (wearer, warehouse flag),
        // and the worn sword adds its attack to the battle record.
        spy.OnNotification([this](const std::string& name, const std::any& body) {
            const auto* p = std::any_cast<std::shared_ptr<Bag_Base_VO>>(&body);
            if (!p) return;
            auto item = *p;
            if (failing) return;  // the write failed: the operation left lists and record as stored
            auto& bag = *SumSave::CrtAllBag;
            auto& house = *SumSave::CrtAllHouse;
            auto take = [&](SumSave::List<Bag_Base_VO>& from) { from.erase(std::remove(from.begin(), from.end(), item), from.end()); };
            if (name == NotiList::OnEquip) {
                take(bag);
                if (item->HeroUid == kUid) item->HeroUid = kHero;
                SumSave::CrtAllEquip.push_back(item);
                SumSave::crtHeroMaxs->front()->Damage += item->baseDc2;
            } else if (name == NotiList::TakeEquip) {
                take(SumSave::CrtAllEquip);
                item->HeroUid = kUid;
                bag.push_back(item);
            } else if (name == NotiList::EquipWareHouse) {
                take(bag);
                item->Appraisal = 1;
                house.push_back(item);
            } else if (name == NotiList::EquipUseHouse) {
                take(house);
                item->Appraisal = 0;
                bag.push_back(item);
            } else if (name == NotiList::Sale_Only_Equip) {
                take(bag);
            } else if (name == NotiList::Lock_On) {
                item->overLap = item->overLap == 1 ? 0 : 1;
            }
        });
    }

    void OpenBag() {
        UIManager::I()->TogglePanel(Panels::BagPanels, true);
        game.Step();
    }
    engine::Object* Cells() { return game.Find(kCells); }
    std::string CellPath(int i) {
        return std::string(kCells) + "/" + std::to_string(i);
    }
    // Taps the i-th cell of the bag list.
    void TapCell(int i) {
        engine::Object* cell = Cells()->GetChild(i);
        ASSERT_NE(cell, nullptr);
        const ui::Rect r = game.driver().RectOf(cell->Path());
        game.driver().TapAt(r.center());
        game.Step();
    }
    std::string PopupText(const std::string& child) { return game.driver().TextAt(std::string(kPopup) + "/" + child); }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& s : spy.sent()) names.push_back(s.name);
        return names;
    }

    bool failing = false;
    testsupport::GameHarness game;
    testsupport::NotificationSpy spy{{NotiList::OnEquip, NotiList::TakeEquip, NotiList::EquipWareHouse, NotiList::EquipUseHouse,
                                      NotiList::Sale_Only_Equip, NotiList::Lock_On, NotiList::Read_House, NotiList::BagPageUpdate,
                                      NotiList::Add_Money, NotiList::silverCoin, NotiList::CrateEquips, NotiList::Sale_Equips,
                                      NotiList::RefreshConsumables, NotiList::SaleOnlyConsume}};
};

TEST_F(BagScreensTest, TheBagListsItsPiecesAsCellsWithFramesNamesAndCounts) {
    OpenBag();
    ASSERT_NE(Cells(), nullptr);
    ASSERT_EQ(Cells()->childCount(), 2);
    // Sorted by quality when opened from the menu: the sword (quality 3) first.
    auto* first = Cells()->GetChild(0)->GetComponent<BagItem>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Data()->Name, "新手剑");
    EXPECT_EQ(first->frame->spritePath(), "Show_Icon/frame/frame_3");
    EXPECT_NE(first->icon->sprite(), nullptr);
    EXPECT_EQ(game.driver().TextAt("MainCanvas/BagPanels/bagBG/DownFunction/info"), "装备 2/120");
    // Nobody wears a weapon: the sword beats the worn one.
    EXPECT_TRUE(first->state->object()->activeSelf());

    game.driver().Tap("MainCanvas/BagPanels/bagBG/UpFunction/Material");
    game.Step();
    ASSERT_EQ(Cells()->childCount(), 2);
    EXPECT_EQ(game.driver().TextAt(Cells()->GetChild(0)->Path() + "/number"), "60");
    EXPECT_EQ(game.driver().TextAt("MainCanvas/BagPanels/bagBG/DownFunction/info"), "材料 2/120");
}

TEST_F(BagScreensTest, GoodRollMarkThresholds) {
    struct Case {
        int shape, value;
        bool shown, blue;
    };
    for (const Case c : {Case{2, 19, false, false}, Case{2, 20, true, false}, Case{2, 90, true, true}}) {
        auto piece = Piece("剑", "Weapon", 1, 0);
        piece->Shape = c.shape;
        piece->mc2 = c.value;
        SumSave::CrtAllBag = SumSave::List<Bag_Base_VO>{piece};
        OpenBag();
        auto* cell = Cells()->GetChild(0)->GetComponent<BagItem>();
        EXPECT_EQ(cell->good->object()->activeSelf(), c.shown) << c.value;
        EXPECT_EQ(cell->good->color().b == 1 && cell->good->color().r == 0, c.blue) << c.value;
    }
}

TEST_F(BagScreensTest, TappingAPieceShowsThePopupWithItsDescription) {
    OpenBag();
    TapCell(0);
    ASSERT_TRUE(game.Find(kPopup)->activeSelf());
    EXPECT_EQ(PopupText("list/Bg/basename"), "新手剑");
    EXPECT_EQ(PopupText("list/Bg/baseinfo"), "等级:1级\n品质:3阶");
    const std::string info = PopupText("list/Bg/Info/base");
    EXPECT_FALSE(info.empty());
    EXPECT_NE(info.find("<color="), std::string::npos) << info;
    EXPECT_EQ(PopupText("list/Bg/Function/Lock/Text"), "锁定");
    // The bag panel is open: the four actions are offered.
    EXPECT_TRUE(game.Find(std::string(kPopup) + "/list/Bg/Function/Equip")->activeSelf());
    // The cell tap raised the flag; the next frame enlarged the strengthening label and cleared it.
    EXPECT_FALSE(EquipPopups::isShow);
}

// Toasts that arrive while the popup is open (news held by an action, a hint) rise clear of the
// popup's buttons, the ones the player presses next, at every frame of their rise.
TEST_F(BagScreensTest, ToastsOverThePopupLeaveItsButtonsClear) {
    OpenBag();
    TapCell(0);
    ASSERT_TRUE(game.Find(kPopup)->activeSelf());
    std::vector<ui::Rect> buttons;
    for (const char* button : {"CloseButton", "list/Bg/Compare", "list/Bg/Identify", "list/Bg/Function/Equip",
                               "list/Bg/Function/House", "list/Bg/Function/Sale", "list/Bg/Function/Lock"}) {
        engine::Object* o = game.Find(std::string(kPopup) + "/" + button);
        ASSERT_NE(o, nullptr) << button;
        buttons.push_back(ui::WorldRect(o));
    }
    for (const char* text : {"当前选中战士", "获取装备 * 新手大礼包", "角色已阵亡，自动重新开始"}) AlertDec::Show(text);
    engine::Object* labels = AlertDec::instance->container.get();
    ASSERT_EQ(labels->childCount(), 3);
    for (int frame = 0; frame < 59; ++frame) {
        game.Step();
        SCOPED_TRACE(frame);
        for (engine::Object* label : labels->Children()) {
            const ui::Rect plate = ui::WorldRect(label);
            for (const ui::Rect& button : buttons) EXPECT_TRUE(ui::Intersect(plate, button).empty()) << plate.y << " " << button.y;
        }
    }
}

// The popup changes nothing of the piece itself: when the operation fails the piece is exactly as
// stored, so a retry stores it (not "takes it out" a second time) and it stays wearable and sellable.
TEST_F(BagScreensTest, AFailedWearOrStoreLeavesThePieceAsStored) {
    failing = true;
    OpenBag();
    TapCell(0);
    const auto piece = UIManager::I()->GetPanel<EquipPopups>()->Data();
    ASSERT_TRUE(piece);
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Equip");
    game.Step();
    EXPECT_EQ(piece->HeroUid, kUid);
    TapCell(0);
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/House");
    game.Step();
    EXPECT_EQ(piece->Appraisal, 0);
    failing = false;
    TapCell(0);
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/House");
    game.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"穿上装备", "存入仓库", "存入仓库"})) << "the retry stores again";
    EXPECT_EQ(piece->Appraisal, 1);
    EXPECT_EQ(SumSave::CrtAllHouse->size(), 1u);
}

TEST_F(BagScreensTest, WearTakeOffStoreTakeBackLockAndSell) {
    OpenBag();
    TapCell(0);
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Equip");
    game.Step();
    ASSERT_EQ(spy.sent().size(), 1u);
    EXPECT_EQ(spy.sent()[0].name, "穿上装备");
    EXPECT_EQ(SumSave::CrtAllEquip.front()->HeroUid, kHero) << "the operation named the wearer";
    EXPECT_FALSE(game.Find(kPopup)->activeSelf());
    EXPECT_EQ(Cells()->childCount(), 1) << "the bag was redrawn";

    // Take it off again from the popup.
    auto* popup = UIManager::I()->GetPanel<EquipPopups>();
    popup->object()->SetActive(true);
    popup->SetData(SumSave::CrtAllEquip.front());
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Equip");
    game.Step();
    EXPECT_EQ(spy.sent().back().name, "脱下装备");
    EXPECT_EQ(Cells()->childCount(), 2);

    // Store the first piece, then take it back from the warehouse tab.
    spy.Clear();
    TapCell(0);
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/House");
    game.Step();
    ASSERT_EQ(Names(), std::vector<std::string>{"存入仓库"});
    ASSERT_EQ(SumSave::CrtAllHouse->size(), 1u);
    EXPECT_EQ(SumSave::CrtAllHouse->front()->Appraisal, 1);
    game.driver().Tap("MainCanvas/BagPanels/bagBG/UpFunction/house");
    game.Step();
    ASSERT_EQ(Cells()->childCount(), 1);
    TapCell(0);
    // Warehouse pieces are neither worn nor sold.
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Sale");
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Equip");
    EXPECT_EQ(game.driver().Toasts(), (std::vector<std::string>{"仓库物品不可出售", "请先取出仓库"}));
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/House");
    game.Step();
    EXPECT_EQ(spy.sent().back().name, "取出仓库");
    EXPECT_EQ(SumSave::CrtAllBag->size(), 2u);
    EXPECT_EQ(SumSave::CrtAllBag->back()->Appraisal, 0);

    // Lock: the popup stays with the new label, and a locked piece is not sold.
    game.driver().Tap("MainCanvas/BagPanels/bagBG/UpFunction/equip");
    game.Step();
    TapCell(0);
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Lock");
    game.Step();
    EXPECT_EQ(spy.sent().back().name, "锁定物品");
    EXPECT_EQ(PopupText("list/Bg/Function/Lock/Text"), "解锁");
    spy.Clear();
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Sale");
    EXPECT_TRUE(spy.sent().empty());
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Lock");
    game.driver().Tap(std::string(kPopup) + "/list/Bg/Function/Sale");
    game.Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"锁定物品", "出售单个物品"}));
    EXPECT_EQ(SumSave::CrtAllBag->size(), 1u);
}

TEST_F(BagScreensTest, TakingOutOfAFullBagIsRefused) {
    struct Case {
        int inBag;
        bool sent;
    };
    for (const Case c : {Case{120, false}, Case{119, true}}) {
        spy.Clear();
        SumSave::CrtAllBag->clear();
        for (int i = 0; i < c.inBag; ++i) SumSave::CrtAllBag->push_back(Piece("布衣", "Clothes", 1, 0));
        auto stored = Piece("新手剑", "Weapon", 3, 6);
        stored->Appraisal = 1;
        SumSave::CrtAllHouse = SumSave::List<Bag_Base_VO>{stored};
        auto* popup = UIManager::I()->GetPanel<EquipPopups>();
        popup->object()->SetActive(true);
        popup->SetData(stored);
        popup->OnHouse();
        EXPECT_EQ(!spy.sent().empty(), c.sent) << c.inBag;
    }
}

TEST_F(BagScreensTest, HoldingCompareShowsTheWornPieceOfTheSameKind) {
    auto worn = Piece("屠龙", "Weapon", 7, 40);
    worn->HeroUid = kHero;
    SumSave::CrtAllEquip.push_back(worn);
    OpenBag();
    TapCell(0);
    ASSERT_EQ(PopupText("list/Bg/basename"), "新手剑");
    const ui::Rect r = game.driver().RectOf(std::string(kPopup) + "/list/Bg/Compare");
    game.driver().router().PointerDown(r.center());
    game.Step();
    EXPECT_EQ(PopupText("list/Bg/basename"), "屠龙");
    game.driver().router().PointerUp(r.center());
    game.Step();
    EXPECT_EQ(PopupText("list/Bg/basename"), "新手剑");

    // A worn piece compared with itself changes nothing.
    auto* popup = UIManager::I()->GetPanel<EquipPopups>();
    popup->SetData(worn);
    popup->DownCompare();
    popup->UpCompare();
    EXPECT_EQ(PopupText("list/Bg/basename"), "屠龙");
}

TEST_F(BagScreensTest, IdentificationPriceByVipLevel) {
    struct Case {
        int vip;
        int price;
    };
    for (const Case c : {Case{7, 1500000}, Case{8, 5000000}, Case{0, 5000000}}) {
        spy.Clear();
        SumSave::UserBase->EquityNumberLv = c.vip;
        auto piece = Piece("剑", "Weapon", 1, 0);
        piece->Shape = 6;
        auto* popup = UIManager::I()->GetPanel<EquipPopups>();
        popup->object()->SetActive(true);
        popup->SetData(piece);
        game.random().Ints({1, 5});  // suit roll, suit value
        popup->blacksmithequip();
        ASSERT_FALSE(spy.sent().empty());
        EXPECT_EQ(spy.sent()[0].name, "获取/使用金币");
        EXPECT_EQ(spy.sent()[0].body, std::to_string(-c.price)) << c.vip;
        EXPECT_EQ(piece->overLap, 1);
        EXPECT_EQ(piece->suitequiptype, 1);
    }
}

TEST_F(BagScreensTest, ExpansionAndRecycle) {
    OpenBag();
    SumSave::UserBase->Money = 9999999;
    auto* bag = UIManager::I()->GetPanel<BagPanels>();
    bag->ConfirmUplv();
    EXPECT_EQ(SumSave::UserBase->BagPage, 2);
    EXPECT_TRUE(spy.sent().empty());
    SumSave::UserBase->Money = 10000000;
    bag->ConfirmUplv();
    EXPECT_EQ(SumSave::UserBase->BagPage, 3);
    EXPECT_EQ(spy.Lines(), (std::vector<std::string>{"背包页数", "获取/使用金币=-10000000"}));
    SumSave::UserBase->BagPage = 4;
    bag->OpenUplv();
    EXPECT_EQ(game.driver().Toasts().back(), "已经达到最大扩容");

    spy.Clear();
    SumSave::CrtAllBag->at(1)->overLap = 1;  // the belt stays
    bag->Confirm();
    ASSERT_GE(spy.sent().size(), 2u);
    EXPECT_EQ(spy.sent()[0].name, "出售全部物品");
    const auto* sold = std::any_cast<std::vector<std::shared_ptr<Bag_Base_VO>>>(&spy.sent()[0].data);
    ASSERT_NE(sold, nullptr);
    ASSERT_EQ(sold->size(), 1u);
    EXPECT_EQ(sold->front()->Name, "新手剑");
    EXPECT_EQ(spy.sent().back().name, "获取/使用金币");
}

}  // namespace

namespace {

// The popup draws one star per strengthening level, never more than its row holds: the level is a
// stored number, and a far one must not stall the tap.
TEST_F(BagScreensTest, StarsStopAtWhatThePopupHolds) {
    for (const int level : {0, 7, 15, 100000, 2147483647}) {
        SCOPED_TRACE(level);
        auto piece = Piece("新手剑", "Weapon", 3, 6);
        piece->strengthenLv = level;
        OpenBag();
        TapCell(0);
        UIManager::I()->GetPanel<EquipPopups>()->SetData(piece);
        game.Step();
        engine::Object* stars = game.Find(std::string(kPopup) + "/list/Bg/stars");
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->childCount(), std::min(level, EquipPopups::kMaxStars));
    }
}

} // namespace
