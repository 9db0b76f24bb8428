// The equipment window's identification price and roll and its refusals, without a scene.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "game/heroes/rules/EquipPopupsRules.h"
#include "game/model/Bag_Base_VO.h"

namespace {

// HeroUid and Appraisal are left at their defaults, so tests that depend on the owner or the
// warehouse set them afterwards.
Bag_Base_VO Piece(const std::string& kind, int shape, int quality, int overLap = 0) {
    Bag_Base_VO b;
    b.StdMode = kind;
    b.Shape = shape;
    b.quality = quality;
    b.overLap = overLap;
    return b;
}

// The prices fit a base of 1000000, or 2500000 for a weapon, doubled from grade 6, less a tenth
// for each vip level up to 7. A grade 6 helmet at vip 3 costs 2000000 x 0.7 = 1400000, a grade 9
// weapon at vip 1 costs 5000000 x 0.9 = 4500000. Vip 8 pays the full price again.
TEST(EquipPopupsRules, IdentifyPriceByKindGradeAndVip) {
    struct Case {
        const char* kind;
        int shape;
        int vip;
        int price;
    } cases[] = {
        {"Weapon", 3, 0, 2500000},  {"Helmet", 3, 0, 1000000}, {"Weapon", 5, 0, 2500000},
        {"Weapon", 6, 0, 5000000},  {"Helmet", 6, 3, 1400000}, {"Helmet", 1, 7, 300000},
        {"Helmet", 1, 8, 1000000},  {"Weapon", 9, 1, 4500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " grade " + std::to_string(c.shape) + " vip " + std::to_string(c.vip));
        EXPECT_EQ(heroes::rules::EquipPopupsRules::IdentifyPrice(Piece(c.kind, c.shape, 1), c.vip), c.price);
    }
}

class Identify : public ::testing::Test {
protected:
    // The script must be in place before Identify is called, since the expected values follow from
    // its draws.
    void SetUp() override {
        script_ = std::make_shared<engine::ScriptedRandomSource>();
        engine::Random::SetSource(script_);
    }
    // Takes the script out again, so that a later test does not draw from this one's leftovers.
    void TearDown() override { engine::Random::SetSource(nullptr); }
    std::shared_ptr<engine::ScriptedRandomSource> script_;
};

// The draws come in pairs. The first pair gives the bonus kind (80 is still 1, 81 is 2, 96 is 3)
// and its value. The second belongs to pieces whose overLap is 99 or 100: a chance draw, then the
// suit number, which is drawn only on a hit. A grade 3 helmet hits with 84 and misses with 85, so
// the miss uses a single draw. Without a suit roll there is no toast.
TEST_F(Identify, RollsTheSuitBonusAndTheSuitAsTheDrawsSay) {
    struct Case {
        const char* name;
        Bag_Base_VO piece;
        std::vector<int> draws;  // each inside the range the rule asks for, or the script throws
        int suitequiptype, suitValue, suitType;
        std::optional<std::string> toast;
    } cases[] = {
        {"weapon, kind 1 at the 80% edge", Piece("Weapon", 1, 1), {80, 20}, 1, 20, 0, std::nullopt},
        {"grade above 3, kind 2", Piece("Armor", 4, 1), {81, 5}, 2, 5, 0, std::nullopt},
        {"quality above 6, kind 3, sure suit", Piece("Ring", 1, 7, 99), {96, 50, 99, 9}, 3, 50, 9, "鉴定成功"},
        {"no bonus roll, suit missed at 85%", Piece("Helmet", 3, 6, 100), {85}, 0, 0, 0, "鉴定失败"},
        {"no bonus roll, suit hit at 85%", Piece("Helmet", 3, 6, 100), {84, 1}, 0, 0, 1, "鉴定成功"},
        {"high grade keeps a 10% suit chance", Piece("Armor", 20, 1, 99), {1, 5, 9, 3}, 1, 5, 3, "鉴定成功"},
        {"nothing to roll", Piece("Helmet", 2, 3), {}, 0, 0, 0, std::nullopt},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int d : c.draws) script_->Ints({d});
        // Identify writes its results into the piece it is given and returns just the toast, so
        // the fields are read back from this copy.
        Bag_Base_VO piece = c.piece;
        EXPECT_EQ(heroes::rules::EquipPopupsRules::Identify(piece), c.toast);
        // All cases share one script. A draw left over here would be taken by the next case and
        // shift its results.
        EXPECT_TRUE(script_->Exhausted());
        EXPECT_EQ(piece.suitequiptype, c.suitequiptype);
        EXPECT_EQ(piece.suitValue, c.suitValue);
        EXPECT_EQ(piece.suitType, c.suitType);
        EXPECT_EQ(piece.overLap, 1) << "identified pieces end locked";
    }
}

// The locked piece also carries the warehouse mark, Appraisal 1, so its answer shows that the lock
// is tested before the warehouse. A piece counts as worn when its HeroUid differs from the
// player's uid.
TEST(EquipPopupsRules, RefusalsNameTheFirstReason) {
    const std::string uid = "player";
    Bag_Base_VO free = Piece("Weapon", 1, 1);
    free.HeroUid = uid;
    Bag_Base_VO locked = free;
    locked.overLap = 1;
    locked.Appraisal = 1;
    Bag_Base_VO stored = free;
    stored.Appraisal = 1;
    Bag_Base_VO worn = free;
    worn.HeroUid = "hero-1";

    EXPECT_EQ(heroes::rules::EquipPopupsRules::SaleRefusal(free, uid), std::nullopt);
    EXPECT_EQ(heroes::rules::EquipPopupsRules::SaleRefusal(locked, uid), "当前物品已锁定");
    EXPECT_EQ(heroes::rules::EquipPopupsRules::SaleRefusal(stored, uid), "仓库物品不可出售");
    EXPECT_EQ(heroes::rules::EquipPopupsRules::SaleRefusal(worn, uid), "请先脱下装备");

    EXPECT_EQ(heroes::rules::EquipPopupsRules::EquipRefusal(free), std::nullopt);
    EXPECT_EQ(heroes::rules::EquipPopupsRules::EquipRefusal(stored), "请先取出仓库");

    // Appraisal decides the direction: a stored piece moves to the bag, a free one to the
    // warehouse, and only the target's count matters. That is why 500 on the other side does not
    // refuse the move. The limits are exclusive: 119 in the bag leaves room and 120 does not, and
    // three pages take a piece at 179 but not at 180.
    struct Case {
        const Bag_Base_VO* piece;
        std::size_t inBag, inHouse;
        int pages;
        std::optional<std::string> refusal;
    } moves[] = {
        {&stored, 119, 500, 2, std::nullopt},        {&stored, 120, 0, 2, "背包已满，请先清理背包"},
        {&free, 500, 179, 3, std::nullopt},          {&free, 0, 180, 3, "仓库已满，请先清理仓库"},
        {&free, 0, 0, -1, "仓库已满，请先清理仓库"},  // no pages, no room
    };
    for (const Case& c : moves) {
        SCOPED_TRACE("bag " + std::to_string(c.inBag) + " warehouse " + std::to_string(c.inHouse));
        EXPECT_EQ(heroes::rules::EquipPopupsRules::HouseRefusal(*c.piece, c.inBag, c.inHouse, c.pages), c.refusal);
    }
}

}  // namespace
