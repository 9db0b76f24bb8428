// The fault table over the paying actions of the service hall and the office hall: reincarnation,
// class change, ranks and titles, skills (learning, feeding, training, breakthrough, the cap), the
// special ring and pet upgrades, the office's class transfer, the fate temple, the material shop,
// the advertisement reward, the daily sign-in and the special goods' purchase and recycling (the
// harness: PaidActionTable.h).
#include "db/DbError.h"
#include "game/cloud/service/称号中心.h"
#include "game/cloud/shops/SpecialGoodsRecords.h"
#include "game/model/SpecialGoodsOrder.h"
#include "game/model/Condition_VO.h"
#include "game/model/PetLvVO.h"
#include "game/model/SkillVO.h"
#include "game/model/TitleVO.h"
#include "game/service/DailySignIn.h"
#include "game/service/rules/FateTempleRules.h"
#include "game/service/rules/OfficialRankRules.h"
#include "game/service/rules/ReincarnationRules.h"
#include "game/service/rules/SkillRules.h"
#include "PaidActionTable.h"

namespace {

using namespace paidaction;
using Common::Addition;
using service::rules::SkillRules;

// Gives the table its lookups and its way of paying. Catalogue and First report a failed lookup as
// a test failure and hand back an empty skill, so a caller that reads a field at once has an
// object to read. Skill returns null instead, so a check can ask whether a skill is there at all.
// Find, Held, Fund, Materials, Created and RunTable are used here without being defined in the
// class.
class HallPaidActionFaults : public PaidActionTable {
protected:
    static 称号中心& Centre() { return 称号中心::Instance(); }

    // Spending through the pending list, as the hall pages do.
    void Spend(const std::string& name, int n) {
        // The count is negated, so callers pass the positive number to take away: Spend("技能碎片",
        // 30) books -30. The message must follow the drop, since the booking alone is only
        // pending.
        Addition::DropBag(name, -n, 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    // The catalogue's skill and the hero's learned one, by the name the player sees.
    static std::shared_ptr<SkillVO> Catalogue(const std::string& shown) {
        // Walks the loaded catalogue, so AllDbSkills must be set before the call; null entries are
        // skipped and the first match by show_name wins.
        for (const auto& s : *SumSave::AllDbSkills) {
            if (s && s->show_name == shown) return s;
        }
        // ADD_FAILURE marks the test failed without returning, which is why a value still has to
        // be returned below. An ASSERT macro would not compile in a function that returns
        // something.
        ADD_FAILURE() << "no skill " << shown;
        return std::make_shared<SkillVO>();
    }
    // The hero's first skill (a new hero has its class's five).
    std::shared_ptr<SkillVO> First() {
        // Returns the record held in AllHeroSkills, not a copy. The skill actions change exp,
        // expLv and maxUpgradeLv through this pointer, and their checks read the same fields by
        // calling First again.
        for (const auto& s : *SumSave::AllHeroSkills) {
            if (s && s->HeroUid == hero1->HeroID) return s;
        }
        ADD_FAILURE() << "no skill";
        return std::make_shared<SkillVO>();
    }
    // Tolerates a missing skill list and matches the current hero's id as well as the name, so a
    // skill of the same name under another hero does not count.
    std::shared_ptr<SkillVO> Skill(const std::string& shown) {
        if (SumSave::AllHeroSkills) {
            for (const auto& s : *SumSave::AllHeroSkills) {
                if (s && s->show_name == shown && s->HeroUid == hero1->HeroID) return s;
            }
        }
        return nullptr;
    }
    static std::shared_ptr<HeroVO> Hero() { return SumSave::crtHero; }
    // The one piece of the shared special-goods pool.
    static const Bag_Base_VO& SpecialPiece() {
        // Built once on first use, so the purchase action writes, orders and expects the very same
        // piece. The pool row and the order's poolText both come from its GetPropertyValue.
        static const Bag_Base_VO piece = [] {
            Bag_Base_VO p;
            p.Name = "木剑";
            p.StdMode = "Weapon";
            p.quality = 3;
            p.dc = 101;
            return p;
        }();
        return piece;
    }
};

TEST_F(HallPaidActionFaults, EveryFaultLeavesCurrencyGoodsAndRecordsAsTheyWere) {
    // Shared by all actions through reference captures. An action's second step overwrites the
    // values its own check needs, so that step has to run before the third one spends anything.
    // They must also outlive the RunTable call, because the stored lambdas refer to them.
    std::int64_t gold = 0;
    int exploits = 0, silver = 0, held = 0;
    std::shared_ptr<Condition_VO> row;
    // Fetches the price row once per action, so the spending step and the check work from the same
    // figures instead of numbers repeated in the test.
    const auto condition = [&](const std::string& name) {
        row = 称号中心::returnCondition(name);
        ASSERT_TRUE(row) << name;
    };
    // Notes the balances as they stand after funding; the checks then compare differences and do
    // not depend on what the player owned before.
    const auto purse = [&] {
        gold = SumSave::UserBase->Money;
        exploits = SumSave::UserBase->MilitaryExploits;
        silver = SumSave::UserBase->Silver;
    };
    // Each entry is a name and four steps: provide funds and goods, note the starting state,
    // perform the action as the game would, and check the result of a successful run.
    const std::vector<PaidAction> actions = {
        {"reincarnation",
         [&] {
             Fund(100000000, 5000);
             Materials("转生神石", 20);
         },
         [&] {
             condition(service::rules::StageTitle(1));
             purse();
             held = Held("转生神石");
         },
         [&] {
             // The prices in the condition row are positive and are negated for each message. The
             // check subtracts the same fields again, so changed catalogue prices need no change
             // here.
             Spend("转生神石", row->stone);
             Send(NotiList::Add_Money, -row->money);
             Send(NotiList::MilitaryExploits, -row->BossPoint);
             Centre().AddMyTitle(service::rules::StageTitle(1));
             Send(NotiList::Refresh);
             // The new level is taken from the row's Silver field; no silver is charged in this
             // action.
             Hero()->Lv = row->Silver;
             Hero()->Exp = 0;
             // Adds nothing to the experience. Level and experience were set directly on the hero
             // record just above, and this is the only message of the action sent after those two
             // assignments.
             Send(NotiList::Add_Exp, std::int64_t{0});
         },
         [&] {
             EXPECT_TRUE(称号中心::CheckTitle(service::rules::StageTitle(1)));
             EXPECT_EQ(SumSave::UserBase->Money, gold - row->money);
             EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits - row->BossPoint);
             EXPECT_EQ(Held("转生神石"), held - row->stone);
         }},
        {"class change",
         [&] {
             Fund(100000000, 5000);
         },
         [&] { purse(); },
         [&] {
             // The hero's skills go, the new class's come, the fee is taken.
             auto& skills = *SumSave::AllHeroSkills;
             std::erase_if(skills, [&](const auto& s) { return s && s->uid == Hero()->HeroID; });
             Send(NotiList::RefreshSkill);
             // The type is set before the new skill is created and before refreshHeroType runs, so
             // both find the hero already in the new class.
             Hero()->Type = 2;
             Send(NotiList::Ceate_Skill, SkillRules::NewLearned(*Catalogue("雷电术"), Hero()->HeroID));
             Centre().refreshHeroType();
             // The fee comes last here, after the skills and the type have changed, while
             // reincarnation pays before it grants the title. The table so covers both orders.
             Send(NotiList::Add_Money, -500000);
         },
         [&] {
             EXPECT_EQ(Hero()->Type, 2);
             EXPECT_EQ(SumSave::UserBase->Money, gold - 500000);
             EXPECT_TRUE(Skill("雷电术"));
         }},
        {"official rank",
         [&] { Fund(100000000, 5000, 0, 1000); },
         [&] {
             condition(service::rules::RankTitle(1));
             purse();
         },
         [&] {
             Send(NotiList::Add_Money, -row->money);
             // Silver is sent as a number here and as text, "-300", in the timed title action, so
             // both payload forms of this message are exercised.
             Send(NotiList::silverCoin, -row->Silver);
             Centre().AddMyTitle(service::rules::RankTitle(1));
             Send(NotiList::Refresh);
         },
         [&] {
             EXPECT_TRUE(称号中心::CheckTitle(service::rules::RankTitle(1)));
             EXPECT_EQ(SumSave::UserBase->Money, gold - row->money);
             EXPECT_EQ(SumSave::UserBase->Silver, silver - row->Silver);
         }},
        {"permanent title",
         [&] { Fund(100000000); },
         [&] {
             condition("武神之力");
             purse();
         },
         [&] {
             Send(NotiList::Add_Money, -row->money);
             Centre().AddMyTitle("武神之力");
         },
         [&] {
             EXPECT_TRUE(称号中心::CheckTitle("武神之力"));
             EXPECT_EQ(SumSave::UserBase->Money, gold - row->money);
         }},
        {"timed title",
         [&] { Fund(0, 0, 0, 1000); },
         [&] { purse(); },
         [&] {
             const auto title = Centre().TimeTitle("神豪限时");
             // Leaves the step when the title is not found, before the silver is charged.
             ASSERT_TRUE(title);
             Centre().AddTimeTitle(title, 3);
             Send(NotiList::silverCoin, std::string("-300"));
         },
         [&] {
             EXPECT_TRUE(称号中心::CheckTitle("神豪限时"));
             EXPECT_EQ(SumSave::UserBase->Silver, silver - 300);
         }},
        {"fate temple",
         [&] { Fund(0, 0, 0, 1000); },
         [&] {
             // Loads the temple's state before the balances are noted, so the action's own calls
             // to CheckMysdCount and CheckMysd follow a read.
             Centre().ReadUsermysd();
             purse();
         },
         [&] {
             Send(NotiList::silverCoin, std::string("-100"));
             const std::string title = service::rules::fate::SeatTitle(2);
             // Adds the seat's title only when the player does not hold it yet, so a repeated run
             // does not add it a second time.
             if (!称号中心::CheckTitle(title)) Centre().AddMyTitle(title);
             Centre().CheckMysdCount();
             // The seat is tested after the silver message and the title, so a refusal here comes
             // when both have already been requested.
             if (!Centre().CheckMysd(2)) cloud::PlayerAction::Refuse("功能暂未开放");
         },
         [&] {
             EXPECT_TRUE(称号中心::CheckTitle(service::rules::fate::SeatTitle(2)));
             EXPECT_EQ(SumSave::UserBase->Silver, silver - 100);
         }},
        {"skill learning",
         [&] { Materials(Catalogue("治愈术")->magName, 2); },
         [&] { held = Held(Catalogue("治愈术")->magName); },
         [&] {
             const auto base = Catalogue("治愈术");
             // Books the loss of one book straight into the pending list instead of going through
             // Spend; RefreshConsumables then processes it.
             SumSave::UserConsumables.push_back(SkillRules::BookChange(base->magName, -1, 0));
             Send(NotiList::RefreshConsumables);
             Send(NotiList::Ceate_Skill, SkillRules::NewLearned(*base, hero1->HeroID));
         },
         [&] {
             EXPECT_TRUE(Skill("治愈术"));
             EXPECT_EQ(Held(Catalogue("治愈术")->magName), held - 1);
         }},
        {"skill feeding",
         [&] {
             Materials(First()->magName, 3);
         },
         [&] { held = Held(First()->magName); },
         [&] {
             const auto skill = First();
             ASSERT_TRUE(skill);
             // Feed returns how many books are left over, so left - held is the negative of the
             // number used. With 3 held and 1 left, the change booked is -2.
             const int left = SkillRules::Feed(*skill, held);
             SumSave::UserConsumables.push_back(SkillRules::BookChange(skill->magName, left - held, 0));
             Send(NotiList::RefreshConsumables);
             // Feed was handed the learned skill itself, so the changed record is sent after the
             // books have been booked out.
             Send(NotiList::RefreshSkill, skill);
         },
         [&] { EXPECT_LT(Held(First()->magName), held); }},
        {"skill training",
         [&] {
             Fund(100000000);
             Materials("技能碎片", 5);
         },
         [&] {
             purse();
             held = Held("技能碎片");
         },
         [&] {
             Send(NotiList::Add_Money, -20000);
             Spend("技能碎片", 1);
             const auto skill = First();
             skill->exp += 1;
             Send(NotiList::RefreshSkill, skill);
         },
         [&] {
             // Holds only if the skill started at 0 experience, since the action adds exactly 1.
             EXPECT_EQ(First()->exp, 1);
             EXPECT_EQ(SumSave::UserBase->Money, gold - 20000);
             EXPECT_EQ(Held("技能碎片"), held - 1);
         }},
        {"skill breakthrough",
         [&] {
             Fund(100000000, 5000);
             Materials("技能碎片", 50);
         },
         [&] {
             purse();
             held = Held("技能碎片");
         },
         [&] {
             Spend("技能碎片", 30);
             Send(NotiList::MilitaryExploits, -100);
             Send(NotiList::Add_Money, -1000000);
             const auto skill = First();
             skill->exp = 0;
             skill->expLv += 1;
             skill->maxUpgradeLv += 3;
             Send(NotiList::RefreshSkill, skill);
         },
         [&] {
             // The expected 6 is a starting cap of 3 plus the 3 added by the breakthrough. The
             // skill cap action starts from the same 3 and expects 4.
             EXPECT_EQ(First()->maxUpgradeLv, 6);
             EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits - 100);
             EXPECT_EQ(Held("技能碎片"), held - 30);
         }},
        {"skill cap",
         [&] {
             Materials("书页", 60);
         },
         [&] { held = Held("书页"); },
         [&] {
             // Takes 20 of the 60 pages provided, so the check sees a reduced stack and not a
             // vanished one.
             Spend("书页", 20);
             const auto skill = First();
             skill->maxUpgradeLv += 1;
             Send(NotiList::RefreshSkill, skill);
         },
         [&] {
             EXPECT_EQ(First()->maxUpgradeLv, 4);
             EXPECT_EQ(Held("书页"), held - 20);
         }},
        {"special ring upgrade",
         [&] {
             Created("麻痹戒指", 7);
             Materials("初矿", 30);
         },
         [&] { held = Held("初矿"); },
         [&] {
             // Find gives the bag's own ring, so raising strengthenLv changes the bag's record
             // before RefreshEquip is sent. A new ring starts at 0, hence the 1 expected below.
             std::shared_ptr<Bag_Base_VO> ring = Find(*SumSave::CrtAllBag, "麻痹戒指");
             ASSERT_TRUE(ring);
             Spend("初矿", 10);
             ring->strengthenLv += 1;
             Send(NotiList::Information, std::string("special ring upgrade"));
             Send(NotiList::RefreshEquip, ring);
         },
         [&] {
             EXPECT_EQ(Find(*SumSave::CrtAllBag, "麻痹戒指")->strengthenLv, 1);
             EXPECT_EQ(Held("初矿"), held - 10);
         }},
        {"office class transfer",
         [&] { Materials("金条", 5); },
         [&] { held = Held("金条"); },
         [&] {
             Spend("金条", 2);
             Hero()->Type = 3;
             Send(NotiList::Transfer, Hero());
         },
         [&] {
             EXPECT_EQ(Hero()->Type, 3);
             EXPECT_EQ(Held("金条"), held - 2);
         }},
        {"material shop",
         [&] { Fund(1000000); },
         [&] { purse(); },
         [&] {
             // Counts the 3 purchases in slot 5 and saves that before the goods and the payment
             // are sent. The check expects exactly 3, so the slot has to start at 0.
             SumSave::SDSettingList[5] += 3;
             Centre().SaveSDSetting();
             auto stack = std::make_shared<Bag_Consumables_VO>();
             stack->name = "技能碎片";
             stack->number = 3;
             // A positive number in the pending list adds goods. No 技能碎片 are provided beforehand,
             // so the check can expect 3 outright.
             SumSave::UserConsumables.push_back(stack);
             Send(NotiList::Add_Money, -30000);
             Send(NotiList::RefreshConsumables);
         },
         [&] {
             EXPECT_EQ(SumSave::SDSettingList[5], 3);
             EXPECT_EQ(Held("技能碎片"), 3);
             EXPECT_EQ(SumSave::UserBase->Money, gold - 30000);
         }},
        {"hall advertisement",
         [] {},
         [&] { purse(); },
         [&] { Centre().tap(); },
         [&] { EXPECT_GT(SumSave::UserBase->Money, gold); }},
        {"daily sign-in",
         [] {},
         [&] { purse(); },
         [&] {
             const service::SignInOutcome out = service::SignIn(service::SignInPlace::Screen, false);
             // SignIn reports a failure in its outcome; throwing turns that into an exception, so
             // a sign-in that did not land cannot pass as a finished action.
             if (!out.landed) throw db::DbError(0, "not signed in: " + out.text);
         },
         [&] { EXPECT_GT(SumSave::UserBase->Money, gold); }},
        {"special goods purchase",
         [&] {
             Fund(0, 0, 0, 1000);
             // Replaces the whole text of pool row 14 with this single piece, so the pool must be
             // empty once it is bought.
             Query("UPDATE `lao_specialgoods_bag` SET `value` = ? WHERE `id` = 14",
                   {cloud::specialgoods::Join({SpecialPiece().GetPropertyValue()})});
         },
         [&] {
             // Read after the row was written, so the game's view of the pool includes the piece
             // about to be ordered.
             Send(NotiList::SpecialGoods_Read);
             purse();
         },
         [&] {
             auto order = std::make_shared<SpecialGoodsPurchase>();
             order->piece = std::make_shared<Bag_Base_VO>(SpecialPiece());
             // Carries the pool text the buyer saw. With one piece in the pool, that piece's
             // property text stands for the whole of it.
             order->poolText = SpecialPiece().GetPropertyValue();
             order->price = 50;
             Send(NotiList::SpecialGoods_Buy, order);
             // The order object carries the result back through its bought flag, which is turned
             // into an exception here; recycling does the same with done.
             if (!order->bought) throw db::DbError(0, "the special goods were not bought");
         },
         [&] {
             EXPECT_EQ(SumSave::UserBase->Silver, silver - 50);
             EXPECT_TRUE(Find(*SumSave::CrtAllBag, "木剑"));
             // Reads the row from the database again, so the check covers the stored pool and not
             // just the game's copy.
             EXPECT_TRUE(cloud::specialgoods::Pieces(
                             Query("SELECT `value` FROM `lao_specialgoods_bag` WHERE `id` = 14").at(0).at("value"))
                             .empty());
         }},
        {"special goods recycling",
         [&] {
             Created("木剑", 3);
             Query("UPDATE `lao_specialgoods_bag` SET `value` = '' WHERE `id` = 14");
         },
         [&] {
             Send(NotiList::SpecialGoods_Read);
             purse();
         },
         [&] {
             auto order = std::make_shared<SpecialGoodsRecycle>();
             // pieces holds the bag's own object, the one to be removed, while back holds a
             // separate copy meant for the pool.
             order->pieces = {Find(*SumSave::CrtAllBag, "木剑")};
             order->back = {std::make_shared<Bag_Base_VO>(*order->pieces.front())};
             // Recycling pays out, so no funds are provided first and the check expects both
             // balances to rise by exactly these amounts.
             order->gold = 1000;
             order->silver = 5;
             auto stack = std::make_shared<Bag_Consumables_VO>();
             stack->name = "技能碎片";
             stack->number = 2;
             order->stacks = {stack};
             Send(NotiList::SpecialGoods_Recycle, order);
             if (!order->done) throw db::DbError(0, "the special goods were not recycled");
         },
         [&] {
             EXPECT_FALSE(Find(*SumSave::CrtAllBag, "木剑"));
             EXPECT_EQ(SumSave::UserBase->Money, gold + 1000);
             EXPECT_EQ(SumSave::UserBase->Silver, silver + 5);
             EXPECT_EQ(Held("技能碎片"), 2);
         }},
    };
    RunTable(actions);
}

} // namespace
