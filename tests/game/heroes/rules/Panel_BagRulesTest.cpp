// The inventory screen's pages, recycle and formation checks, without a scene.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/heroes/rules/Panel_BagRules.h"
#include "game/model/Bag_Base_VO.h"

namespace {

// The cases sit on both sides of the step: with 2 bought pages, VIP 3 still gives 2 and VIP 4
// gives 3. VIP 9 gives 4 + 1 = 5, so the gain stays one page at higher levels.
TEST(Panel_BagRules, PagesGainOneFromVipFour) {
    const struct {
        int bought, vip, pages;
    } cases[] = {{2, 0, 2}, {2, 3, 2}, {2, 4, 3}, {4, 9, 5}};
    for (const auto& c : cases) EXPECT_EQ(heroes::rules::Panel_BagRules::Pages(c.bought, c.vip), c.pages) << c.bought << " " << c.vip;
}

// The three pieces left out have quality 9 and differ from a sellable piece in one field each, so
// every exclusion is tested by itself. The sold pieces keep their input order, and the gold is 50
// per quality point: 150 + 400 = 550.
TEST(Panel_BagRules, RecycleLeavesLockedAndSuitPieces) {
    const auto piece = [](int quality, int overLap, int suitKind, int suit) {
        auto b = std::make_shared<Bag_Base_VO>();
        b->quality = quality;
        b->overLap = overLap;
        b->suitequiptype = suitKind;
        b->suitType = suit;
        return b;
    };
    const auto plain = piece(3, 0, 0, 0);
    const auto fine = piece(8, 0, 0, 0);
    const auto r = heroes::rules::Panel_BagRules::RecycleOf({plain, piece(9, 1, 0, 0), piece(9, 0, 2, 0), piece(9, 0, 0, 4), fine});
    ASSERT_EQ(r.sold.size(), 2u);
    EXPECT_EQ(r.sold[0], plain);
    EXPECT_EQ(r.sold[1], fine);
    EXPECT_EQ(r.gold, 50 * 3 + 50 * 8);
}

// The flag -1 is labelled like 0, so the label turns on whether the flag is above zero.
TEST(Panel_BagRules, TheFormationButtonOffersWhatItsDialogAsks) {
    const std::pair<int, const char*> cases[] = {{0, "上阵"}, {-1, "上阵"}, {1, "下阵"}, {2, "下阵"}};
    for (const auto& [flag, label] : cases) EXPECT_EQ(heroes::rules::Panel_BagRules::FormationLabel(flag), label) << flag;
}

// A refusal is the message to show, and nullopt means the move is allowed.
TEST(Panel_BagRules, FormationKeepsOneOrTwoHeroes) {
    EXPECT_EQ(heroes::rules::Panel_BagRules::JoinRefusal(0), std::nullopt);
    EXPECT_EQ(heroes::rules::Panel_BagRules::JoinRefusal(1), std::nullopt);
    EXPECT_EQ(heroes::rules::Panel_BagRules::JoinRefusal(2), "当前上阵角色已满,请下阵后再上");
    EXPECT_EQ(heroes::rules::Panel_BagRules::LeaveRefusal(1), "当前只有一个角色,不可取消");
    EXPECT_EQ(heroes::rules::Panel_BagRules::LeaveRefusal(2), std::nullopt);
}

}  // namespace
