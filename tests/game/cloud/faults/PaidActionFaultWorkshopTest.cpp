// The fault table over the paying actions of the red smithy and the synthesis workshop
// (strengthening, identifying, the four-slot step, fashion synthesis, pet skills, rings, the gem
// page's paid orders, a wing worn or devoured) and of the hero screens (bag expansion and recycling, the equipment popup's
// identification, soul-ring recycling, gem and material sales). The harness: PaidActionTable.h.
#include "db/DbError.h"
#include "game/crafting/rules/GemRules.h"
#include "game/crafting/rules/SlotRules.h"
#include "game/crafting/rules/StrengthenRules.h"
#include "game/crafting/rules/SynthesisRules.h"
#include "game/crafting/rules/WingRules.h"
#include "game/heroes/rules/BagPanelsRules.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/heroes/rules/EquipPopupsRules.h"
#include "game/heroes/rules/InventoryPopupRules.h"
#include "game/model/WorkshopOrder.h"
#include "PaidActionTable.h"

namespace {

using namespace paidaction;
using Common::Addition;
using Common::CrateStditems;
namespace rules = crafting::rules;

// Fixture for rows that change equipment, pets, gems and wings. Its helpers provide and pay
// material costs, find the live pieces in the client's lists and turn an unpaid workshop order
// into an error. The actions repeat what the screens do: ask the rules for a price, send the
// payments, change the piece and send it. The finders return the client's own objects, not copies,
// so a change made through them is visible to the client at once, even before it is stored.
class WorkshopPaidActionFaults : public PaidActionTable {
protected:
    // The materials of a cost taken through the pending list, stored at once.
    void Pay(const std::vector<rules::Requirement>& needs) {
        // A need of 10 goes on the pending list as -10. The list is stored after the loop, once
        // for the whole cost.
        for (const auto& need : needs) Addition::DropBag(need.name, -need.number, 3, 1);
        Send(NotiList::RefreshConsumables);
    }
    void Materials(const std::vector<rules::Requirement>& needs) {
        // Gives the materials of a whole cost one by one. The qualified name reaches the harness's
        // form for a single material.
        for (const auto& need : needs) PaidActionTable::Materials(need.name, need.number);
    }
    using PaidActionTable::Materials;
    // The worn piece of that name.
    static std::shared_ptr<Bag_Base_VO> Worn(const std::string& name) {
        for (const auto& p : SumSave::CrtAllEquip) {
            if (p && p->Name == name) return p;
        }
        // A miss records a failure and returns a blank piece, so that callers can dereference the
        // result without a test.
        ADD_FAILURE() << "not worn: " << name;
        return std::make_shared<Bag_Base_VO>();
    }
    // Returns null when the player has no pet of the type, so a caller has to test the result
    // unless an earlier step made the pet.
    static std::shared_ptr<UserPetVO> Pet(int type) {
        if (SumSave::CrtAllPet) {
            for (const auto& p : *SumSave::CrtAllPet) {
                if (p && p->type == type) return p;
            }
        }
        return nullptr;
    }
    static int Count(const std::optional<std::vector<std::shared_ptr<Bag_Base_VO>>>& list, const std::string& name) {
        int n = 0;
        if (list) {
            // Adds 1 for each match. Empty slots count as 0, and so does a list that was not
            // loaded.
            for (const auto& p : *list) n += p && p->Name == name;
        }
        return n;
    }
    // Works for a list of any element type. One that is not loaded has size 0.
    static std::size_t Size(const auto& list) { return list ? list->size() : 0; }
    // Two wings of the player, the first worn by the first hero when `worn`.
    void TwoWings(bool worn) {
        Send(NotiList::CrateWing, Common::CrateStditems::CrateWing(1));
        Send(NotiList::CrateWing, Common::CrateStditems::CrateWing(1));
        // Exactly two, so the player must have had no wing before. The wing rows rely on one being
        // worn and the other loose.
        ASSERT_TRUE(SumSave::CrtAllWing && SumSave::CrtAllWing->size() == 2);
        if (!worn) return;
        // A copy is changed and sent, which leaves it to the handler to update the client's
        // record.
        auto on = std::make_shared<WingVO>(*SumSave::CrtAllWing->front());
        on->heroid = hero1->HeroID;
        Send(NotiList::Refresh_Wing, on);
    }
    // A worn wing has the hero's id in heroid and a loose one has the account's uid, so one search
    // serves for both.
    static std::shared_ptr<WingVO> WingOf(const std::string& owner) {
        for (const auto& w : *SumSave::CrtAllWing) {
            if (w && w->heroid == owner) return w;
        }
        return nullptr;
    }
    static void Paid(const WorkshopOrder& order) {
        // An order reports a refusal in its fields and does not throw. The refusal text goes into
        // the error, to show which rule stopped it.
        if (!order.paid) throw db::DbError(0, "the workshop order did not land: " + order.refusal);
    }
};

TEST_F(WorkshopPaidActionFaults, EveryFaultLeavesCurrencyGoodsAndRecordsAsTheyWere) {
    std::int64_t gold = 0;
    int exploits = 0, held = 0, level = 0;
    std::size_t count = 0;
    // Worked out in the preparation and used again by the action and the check, so the materials
    // given and the price paid come from the same calculation.
    rules::SmithyCost cost;
    const auto purse = [&] {
        gold = SumSave::UserBase->Money;
        exploits = SumSave::UserBase->MilitaryExploits;
    };
    const auto wornSword = [&] {
        // Gives gold and exploits enough for the smithy rows, then puts the sword on the first
        // hero, where Worn finds it.
        Fund(100000000, 5000);
        Wear(Created("木剑", 3), hero1);
    };
    const std::vector<PaidAction> actions = {
        {"smithy strengthening",
         [&] {
             wornSword();
             cost = rules::StrengthenCost(*Worn("木剑"));
             Materials(cost.needName, cost.need);
             // Each material of the list is given, though the action pays with the first alone.
             for (std::size_t i = 0; i < cost.needList.size(); ++i) Materials(cost.needList[i], cost.needNum[i]);
         },
         [&] {
             purse();
             level = Worn("木剑")->strengthenLv;
         },
         [&] {
             // The live piece, whose level is raised below. The price was fixed from it during the
             // preparation.
             const auto item = Worn("木剑");
             if (!cost.needList.empty()) Pay({{cost.needList[0], cost.needNum[0]}});
             Pay({{cost.needName, cost.need}});
             Send(NotiList::Add_Money, -static_cast<int>(cost.money));
             // The rule is asked while the piece still has its old level. After the increment it
             // could answer for the next step.
             if (rules::NeedsExploits(*item)) Send(NotiList::MilitaryExploits, -static_cast<int>(cost.boss));
             // The level goes up in place after the payments are sent. A failure from here on must
             // undo both the payments and this change in memory.
             item->strengthenLv += 1;
             Send(NotiList::RefreshEquip, item);
         },
         [&] {
             EXPECT_EQ(Worn("木剑")->strengthenLv, level + 1);
             EXPECT_EQ(SumSave::UserBase->Money, gold - cost.money);
         }},
        {"smithy identification",
         [&] { wornSword(); },
         [&] { purse(); },
         [&] {
             const auto item = Worn("木剑");
             Send(NotiList::Add_Money, -5000);
             // Identify alters the piece itself, so it has to come before the Lock_On that sends
             // the piece.
             heroes::rules::EquipPopupsRules::Identify(*item);
             Send(NotiList::Lock_On, item);
         },
         [&] { EXPECT_EQ(SumSave::UserBase->Money, gold - 5000); }},
        {"four-slot step",
         [&] {
             wornSword();
             // Twenty of each fragment, of which the action takes ten.
             for (const std::string& fragment : rules::DeifyFragments()) Materials(fragment, 20);
         },
         [&] {
             purse();
             held = Held(rules::DeifyFragments().front());
         },
         [&] {
             // All the fragments go on the pending list first. They are stored by the
             // RefreshConsumables that follows the exploits and the gold.
             for (const std::string& fragment : rules::DeifyFragments()) Addition::DropBag(fragment, -10, 3, 1);
             Send(NotiList::MilitaryExploits, -2000);
             Send(NotiList::Add_Money, -500000);
             Send(NotiList::RefreshConsumables);
             const auto item = Worn("木剑");
             item->strengthenLv += 1;
             // Follows from the new level by whole division: level 1 gives 1 / 10 + 1 = 1, and
             // level 10 would give 2. It must therefore come after the increment.
             item->quality = item->strengthenLv / 10 + 1;
             Send(NotiList::RefreshEquip, item);
         },
         [&] {
             EXPECT_EQ(Worn("木剑")->strengthenLv, 1);
             EXPECT_EQ(SumSave::UserBase->Money, gold - 500000);
             EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits - 2000);
             // The first fragment stands for the others, which the action takes in the same
             // number.
             EXPECT_EQ(Held(rules::DeifyFragments().front()), held - 10);
         }},
        {"fashion synthesis",
         [&] { Materials("书页", 20); },
         [&] {
             held = Held("书页");
             count = Size(SumSave::CrtAllBag);
         },
         [&] {
             // The pages are stored as spent before the piece is made, so a failure in the making
             // has to give them back.
             Pay({{"书页", 10}});
             auto made = CrateStditems::CrateStditem("影之刃", 1, false, 0, false);
             ASSERT_TRUE(made);
             made->overLap = 1;
             Send(NotiList::CrateEquip, made);
         },
         [&] {
             EXPECT_EQ(Held("书页"), held - 10);
             EXPECT_EQ(Count(SumSave::CrtAllBag, "影之刃"), 1);
         }},
        {"pet special skill",
         [&] {
             auto pet = std::make_shared<UserPetVO>();
             pet->Lv = 1;
             pet->type = 1;
             pet->SkillLv = 1;
             Send(NotiList::CratePet, pet);
             // The cost for the pet made just above, of type 1 at skill level 1. The action asks
             // for the same cost with the pet's live level.
             Materials(rules::SkillStepCost(1, 1));
         },
         [] {},
         [&] {
             const auto pet = Pet(1);
             ASSERT_TRUE(pet);
             // Paid at the old level and raised afterwards: the step from 1 to 2 costs
             // SkillStepCost(1, 1). In the reverse order the next step's price would be charged.
             Pay(rules::SkillStepCost(1, pet->SkillLv));
             pet->SkillLv += 1;
             Send(NotiList::Save_Pet, pet);
             Send(NotiList::Information, std::string("pet special skill"));
         },
         [&] { EXPECT_EQ(Pet(1)->SkillLv, 2); }},
        {"special ring making",
         [&] { Materials(rules::ActivationCost(11)); },
         [&] { count = Size(SumSave::CrtAllBag); },
         [&] {
             auto ring = CrateStditems::CrateStditem(rules::RingName(11), 7, false, 0, false);
             // The ring is built and tested before the payment, so one that cannot be made costs
             // nothing.
             ASSERT_TRUE(ring);
             Pay(rules::ActivationCost(11));
             Send(NotiList::CrateEquip, ring);
             Send(NotiList::Information, std::string("special ring making"));
         },
         [&] { EXPECT_EQ(Count(SumSave::CrtAllBag, rules::RingName(11)), 1); }},
        {"gem refining",
         [&] {
             Fund(100000000);
             Materials(rules::gems::kOre, 100);
         },
         [&] {
             purse();
             held = Held(rules::gems::kOre);
         },
         [&] {
             // The 2 is the number of stones and has to match the two drawn in the grant below.
             // The check asks for the same price again.
             const rules::gems::RefineCost price = rules::gems::Cost(2, true);
             auto order = std::make_shared<WorkshopOrder>();
             order->gold = price.gold;
             order->materials = {{rules::gems::kOre, static_cast<int>(price.ore)}};
             order->reason = "宝石提炼";
             if (SumSave::CrtGems) {
                 for (const auto& gem : *SumSave::CrtGems) {
                     // Stones with index 0 go along with the order, as those the new ones may be
                     // merged into. Others are left out.
                     if (gem && gem->index == 0) order->gems.push_back(gem);
                 }
             }
             // The order carries the drawing of the stones as a callback, which is not run here.
             // It captures nothing and works on the order it is given, so it does not depend on
             // the locals of this step.
             order->grant = [](WorkshopOrder& o) {
                 std::vector<std::shared_ptr<Gem_VO>> drawn;
                 for (int i = 0; i < 2; ++i) drawn.push_back(rules::gems::NewStone(SumSave::AccountUid()));
                 std::vector<std::shared_ptr<Gem_VO>> changed;
                 // Merge returns the stones to be created and lists in changed the existing ones
                 // it altered. A separate vector is needed because o.gems is its input.
                 o.newGems = rules::gems::Merge(drawn, o.gems, changed);
                 // From here the order holds just the altered stones, not every one that was
                 // offered for merging.
                 o.gems = changed;
             };
             Send(NotiList::Workshop_Pay, order);
             Paid(*order);
         },
         [&] {
             EXPECT_EQ(SumSave::UserBase->Money, gold - rules::gems::Cost(2, true).gold);
             EXPECT_EQ(Held(rules::gems::kOre), held - rules::gems::Cost(2, true).ore);
             EXPECT_FALSE(SumSave::CrtGems->empty());
         }},
        {"bag expansion",
         [&] { Fund(100000000, 0, 0, 1000); },
         [&] { purse(); },
         [&] {
             auto& user = *SumSave::UserBase;
             // The offer depends on the pages, the gold and the silver of the moment, so it is
             // asked for before any of them changes. No offer stops the step.
             const auto expansion = heroes::rules::BagPanelsRules::ExpansionFor(user.BagPage, user.Money, user.Silver);
             ASSERT_TRUE(expansion);
             user.BagPage = expansion->nextPages;
             Send(NotiList::BagPageUpdate);
             // The offer may name a price in gold, in silver or in both. A part that is 0 sends no
             // notification.
             if (expansion->gold > 0) Send(NotiList::Add_Money, -expansion->gold);
             if (expansion->silver > 0) Send(NotiList::silverCoin, -expansion->silver);
         },
         [&] { EXPECT_GT(SumSave::UserBase->BagPage, 1); }},
        {"bag recycling",
         [&] {
             Created("木剑", 3);
             Created("木剑", 7);
         },
         [&] { purse(); },
         [&] {
             // The proceeds are worked out from the bag before the pieces are sold, since
             // afterwards they are no longer there to be valued.
             const auto r = heroes::rules::BagPanelsRules::RecycleOf(*SumSave::CrtAllBag);
             Send(NotiList::Sale_Equips, r.sold);
             if (r.silver > 0) Send(NotiList::silverCoin, r.silver);
             if (r.exploits > 0) Send(NotiList::MilitaryExploits, r.exploits);
             Send(NotiList::Add_Money, r.gold);
         },
         [&] {
             // Both swords must be gone. The sum depends on the recycling rules, so the next check
             // asks just for more gold than before.
             EXPECT_EQ(Count(SumSave::CrtAllBag, "木剑"), 0);
             EXPECT_GT(SumSave::UserBase->Money, gold);
         }},
        {"equipment popup identification",
         [&] {
             Fund(100000000);
             Created("木剑", 5);
         },
         [&] { purse(); },
         [&] {
             const auto item = Find(*SumSave::CrtAllBag, "木剑");
             // The price is taken from the piece before Identify alters it, and from the player's
             // EquityNumberLv.
             const int price = heroes::rules::EquipPopupsRules::IdentifyPrice(*item, SumSave::UserBase->EquityNumberLv);
             Send(NotiList::Add_Money, -price);
             heroes::rules::EquipPopupsRules::Identify(*item);
             Send(NotiList::RefreshEquip, item);
         },
         [&] { EXPECT_LT(SumSave::UserBase->Money, gold); }},
        {"soul ring recycling",
         [&] {
             Send(NotiList::Crate_AnimalRings_Setting, CrateStditems::CrateZodiac(3, 1, 1));
             Send(NotiList::Crate_AnimalRings_Setting, CrateStditems::CrateZodiac(5, 1, 1));
         },
         [&] { Send(NotiList::Read_AnimalRings_Setting); },
         [&] {
             // Both rings from the preparation must have been read back. The whole list is then
             // deleted with a single notification.
             ASSERT_TRUE(SumSave::BagAnimalRings && SumSave::BagAnimalRings->size() >= 2);
             Send(NotiList::Delete_AnimalRings_Setting, *SumSave::BagAnimalRings);
             Addition::DropBag("初矿", 2, 3, 1);
             Send(NotiList::RefreshConsumables);
         },
         [&] { EXPECT_EQ(Size(SumSave::BagAnimalRings), 0u); }},
        {"material sale",
         [&] { Materials("金条", 10); },
         [&] {
             purse();
             held = Held("金条");
         },
         [&] {
             // Three bars bring 30000 gold, ten thousand each. The bars leave through the pending
             // list, unlike in the whole-stack sale below.
             Addition::DropBag("金条", -3, 3, 1);
             Send(NotiList::RefreshConsumables);
             Send(NotiList::Add_Money, 30000);
         },
         [&] {
             EXPECT_EQ(Held("金条"), held - 3);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 30000);
         }},
        {"material sale of a whole stack",
         [&] { Materials("初矿", 4); },
         [&] { purse(); },
         [&] {
             std::shared_ptr<Bag_Consumables_VO> stack;
             for (const auto& s : *SumSave::CrtAllConsumables) {
                 if (s && s->name == "初矿") stack = s;
             }
             ASSERT_TRUE(stack);
             // The stack itself is sent, with no number: all four pieces go at once for 4000 gold,
             // and nothing passes through the pending list.
             Send(NotiList::SaleOnlyConsume, stack);
             Send(NotiList::Add_Money, 4000);
         },
         [&] {
             EXPECT_EQ(Held("初矿"), 0);
             EXPECT_EQ(SumSave::UserBase->Money, gold + 4000);
         }},
        {"gem sale",
         [&] {
             // A cut stone: raw ones are not for sale.
             auto gem = rules::gems::NewStone(SumSave::AccountUid());
             gem->index = 1;
             Send(NotiList::Crate_Gems, std::vector<std::shared_ptr<Gem_VO>>{gem});
         },
         [&] {
             purse();
             // Counts a list that is not loaded as empty, so the later comparison has a number to
             // start from.
             count = SumSave::CrtGems ? SumSave::CrtGems->size() : 0;
         },
         [&] {
             // The popup sells a stone that no hero wears, as GemEquipPopups::OnSale sends it.
             ASSERT_TRUE(SumSave::CrtGems && !SumSave::CrtGems->empty());
             const auto gem = SumSave::CrtGems->front();
             // The sale rule must raise no objection to this stone, which is why the preparation
             // gave it index 1.
             ASSERT_FALSE(heroes::rules::InventoryPopupRules::GemSaleRefusal(*gem));
             Send(NotiList::Sale_Gem_Only_Equip, gem);
             Send(NotiList::MilitaryExploits, 1);
         },
         [&] {
             EXPECT_EQ(SumSave::CrtGems->size(), count - 1);
             EXPECT_EQ(SumSave::UserBase->MilitaryExploits, exploits + 1);
         }},
        {"wing wear",
         [&] { TwoWings(true); },
         [] {},
         [&] {
             // The hero takes the loose wing; the one it wore goes back to the bag: copies, as the
             // wing screen sends them.
             const auto target = WingOf(SumSave::AccountUid());
             ASSERT_TRUE(target);
             // What the hero wears now is taken off first. Were the new wing put on without this,
             // the hero would have two.
             for (const auto& other : rules::WingsWornBy(*SumSave::CrtAllWing, hero1->HeroID, target.get())) {
                 auto loose = std::make_shared<WingVO>(*other);
                 loose->heroid = other->uid;
                 Send(NotiList::Refresh_Wing, loose);
             }
             auto worn = std::make_shared<WingVO>(*target);
             worn->heroid = hero1->HeroID;
             Send(NotiList::Refresh_Wing, worn);
             // Just copies were changed, so target shows whether the handler took the change over
             // into the client's own record. If it did not, the action counts as failed.
             if (target->heroid != hero1->HeroID) throw db::DbError(0, "the wing was not worn");
         },
         [&] {
             int wornByHero = 0;
             for (const auto& w : *SumSave::CrtAllWing) wornByHero += w->heroid == hero1->HeroID ? 1 : 0;
             EXPECT_EQ(wornByHero, 1);
             // Changing wings moves them between hero and bag, so both must still be there.
             EXPECT_EQ(SumSave::CrtAllWing->size(), 2u);
         }},
        {"wing devour",
         [&] { TwoWings(true); },
         [] {},
         [&] {
             const auto eater = WingOf(hero1->HeroID);
             const auto food = WingOf(SumSave::AccountUid());
             ASSERT_TRUE(eater && food);
             // An empty text means that the rule has no objection to this pair.
             ASSERT_EQ(rules::DevourRefusal(*eater, *food, *SumSave::CrtAllWing, SumSave::AccountUid()), "");
             auto fed = std::make_shared<WingVO>(*eater);
             // The field carries the id of the wing to be eaten. This tells the handler to remove
             // that wing while it stores the other.
             fed->Hit_Point_Backstab = food->id;
             fed->attributevalue = rules::DevouredValues(eater->attributevalue, food->attributevalue);
             Send(NotiList::Refresh_Wing, fed);
             // Two wings before, one after: if the eaten wing is still in the list, the action has
             // failed even though nothing was thrown.
             if (SumSave::CrtAllWing->size() != 1) throw db::DbError(0, "the wing was not devoured");
         },
         [&] {
             // A fatal check, because front() on an empty list is undefined behaviour.
             ASSERT_EQ(SumSave::CrtAllWing->size(), 1u);
             EXPECT_EQ(SumSave::CrtAllWing->front()->heroid, hero1->HeroID);
         }},
    };
    // The rows are mere data until this call, and their steps refer to the locals above, which
    // stay alive until it returns.
    RunTable(actions);
}

} // namespace
