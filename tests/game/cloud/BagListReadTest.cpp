// Reading the stored equipment lists: every piece a record of its own, made in blocks.
#include <set>
#include <string>

#include "game/cloud/heroes/BagProxy.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/StditemsVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class BagListRead : public CloudTest {};

const StditemsVO& CatalogueEntry(const std::string& name) {
    const StditemsVO* found = nullptr;
    for (const auto& entry : *SumSave::AllDbStditems) {
        if (entry && entry->Name == name) found = entry.get();
    }
    if (found == nullptr) throw std::runtime_error("no catalogue entry " + name);
    return *found;
}

// Seventy pieces (more than one block) with one in the middle that sets most of its values and
// then fails: the piece read after it starts afresh, and no piece shares anything with another,
// with the catalogue or with the list it was read into.
TEST_F(BagListRead, EveryPieceIsARecordOfItsOwnThatOutlivesItsList) {
    Bootstrap();
    EnterZone(FreshTapid());
    Send(NotiList::CREATE_HERO, NewHero("一号战士", 1, 1));
    const std::string uid = SumSave::AccountUid();
    std::string text;
    for (int i = 0; i < 70; ++i) {
        text += i == 40 ? "坏,7,7,7,7,7,7,7,7,7,7,7,7,7,7,7,x;" : "木剑,1,0,0,0," + std::to_string(i) + ";";
    }
    Query("UPDATE `lao_bag_equip` SET `value` = ? WHERE `userid` = ?", {text, uid});
    auto bag = Proxy<BagProxy>("BagProxy");
    SumSave::CrtAllBag.reset();
    bag->UpdateData();

    ASSERT_TRUE(SumSave::CrtAllBag);
    const auto& pieces = *SumSave::CrtAllBag;
    ASSERT_EQ(pieces.size(), 69u);
    const StditemsVO& entry = CatalogueEntry("木剑");
    std::set<const Bag_Base_VO*> distinct;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Bag_Base_VO& piece = *pieces[i];
        distinct.insert(&piece);
        EXPECT_EQ(piece.Name, "木剑") << i;
        EXPECT_EQ(piece.HeroUid, uid) << i;
        EXPECT_EQ(piece.ac, static_cast<int>(i < 40 ? i : i + 1)) << i;
        EXPECT_EQ(piece.ac2, 0) << i;
        EXPECT_EQ(piece.overLap, 0) << i;
        EXPECT_EQ(piece.StdMode, entry.StdMode) << i;
        EXPECT_EQ(piece.Looks, entry.Looks) << i;
        EXPECT_EQ(piece.baseDc, entry.Dc * 150 / 100) << i;
    }
    EXPECT_EQ(distinct.size(), pieces.size());

    // A piece the player changes keeps its own values; its neighbours and the catalogue do not move.
    const StditemsVO before = entry;
    Bag_Base_VO& changed = *pieces[0];
    changed.strengthenLv = 9;
    changed.StdMode = "Changed";
    changed.Looks = "另一个样子";
    changed.baseDc = 999;
    changed.Name = "改名";
    EXPECT_EQ(pieces[1]->strengthenLv, 0);
    EXPECT_EQ(pieces[1]->StdMode, before.StdMode);
    EXPECT_EQ(pieces[1]->Looks, before.Looks);
    EXPECT_EQ(pieces[1]->baseDc, before.Dc * 150 / 100);
    EXPECT_EQ(pieces[1]->Name, "木剑");
    EXPECT_EQ(entry.StdMode, before.StdMode);
    EXPECT_EQ(entry.Looks, before.Looks);
    EXPECT_EQ(entry.Dc, before.Dc);
    EXPECT_EQ(entry.Name, before.Name);

    // A piece held past its list stays as it was when the list is read again.
    const std::shared_ptr<Bag_Base_VO> kept = pieces[33];
    SumSave::CrtAllBag.reset();
    bag->UpdateData();
    ASSERT_TRUE(SumSave::CrtAllBag);
    ASSERT_EQ(SumSave::CrtAllBag->size(), 69u);
    EXPECT_NE((*SumSave::CrtAllBag)[33].get(), kept.get());
    EXPECT_EQ(kept->Name, "木剑");
    EXPECT_EQ(kept->ac, 33);
    EXPECT_EQ(kept->StdMode, before.StdMode);
}

} // namespace
