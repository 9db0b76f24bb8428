// The base tables kept between sign-ins of one process: every sign-in reads the very lists the
// first one mapped while the `versions` row stays, a new `versions` row brings new lists, and
// what a player is granted never reaches the lists the next player reads.
#include <string>

#include "game/model/StditemsVO.h"
#include "game/model/TitleVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;

class Catalogue : public CloudTest {
protected:
    // The game state of a started client, the catalogue kept: the next sign-in of this process.
    void NextSignIn(const std::string& tapid) {
        SumSave::ResetForTests();
        Bootstrap();
        EnterZone(tapid);
    }
    static void ExpectNoOwnerInTheCatalogue() {
        for (const auto& title : *SumSave::AllDbTitles) {
            SCOPED_TRACE(title->show_name);
            EXPECT_EQ(title->uid, "");
            EXPECT_EQ(title->par, 0);
            EXPECT_EQ(title->isSelet, 0);
        }
    }
    std::size_t TitleRows(const std::string& uid, const std::string& name) {
        return Query("SELECT * FROM `user_title` WHERE `uid` = ? AND `show_name` = ?", {uid, name}).size();
    }
};

TEST_F(Catalogue, TwoAccountsShareTheListsButNeitherSeesTheOthersTitles) {
    const char* kTimed = "Buff免广告";
    const char* kLasting = "命运之子";
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string first = SumSave::AccountUid();
    const auto items = SumSave::AllDbStditems;
    const auto titles = SumSave::AllDbTitles;
    ASSERT_TRUE(items && titles);
    auto& centre = 称号中心::Instance();
    ASSERT_TRUE(centre.TimeTitle(kTimed));
    centre.AddTimeTitle(centre.TimeTitle(kTimed), 7);
    centre.AddMyTitle(kLasting);
    ASSERT_TRUE(称号中心::CheckTitle(kTimed));
    ASSERT_TRUE(称号中心::CheckTitle(kLasting));
    EXPECT_EQ(centre.TimeTitle(kTimed)->uid, first);
    ExpectNoOwnerInTheCatalogue();

    NextSignIn(FreshTapid());
    const std::string second = SumSave::AccountUid();
    ASSERT_NE(second, first);
    // The same lists, not copies of them.
    EXPECT_TRUE(SumSave::AllDbStditems.SharesWith(items));
    EXPECT_TRUE(SumSave::AllDbTitles.SharesWith(titles));
    // Nothing of the first account's titles.
    EXPECT_FALSE(称号中心::CheckTitle(kTimed));
    EXPECT_FALSE(称号中心::CheckTitle(kLasting));
    ASSERT_TRUE(centre.TimeTitle(kTimed));
    EXPECT_EQ(centre.TimeTitle(kTimed)->uid, "");
    ExpectNoOwnerInTheCatalogue();

    // The second account's grants are its own rows; the first account's rows stay as they were.
    centre.AddTimeTitle(centre.TimeTitle(kTimed), 3);
    centre.AddMyTitle(kLasting);
    EXPECT_TRUE(称号中心::CheckTitle(kLasting));
    EXPECT_EQ(TitleRows(second, kTimed), 1u);
    EXPECT_EQ(TitleRows(second, kLasting), 1u);
    EXPECT_EQ(TitleRows(first, kTimed), 1u);
    EXPECT_EQ(TitleRows(first, kLasting), 1u);
    EXPECT_EQ(TitleRows("", kLasting), 0u);
    ExpectNoOwnerInTheCatalogue();
}

TEST_F(Catalogue, ANewVersionsRowBringsNewListsAndTheOldOnesStayAsTheyWere) {
    // The rows and the item are put back however the test ends.
    struct Restore {
        std::string duraMax, name;
        bool bumped = false;
        ~Restore() {
            if (bumped) Query("UPDATE `versions` SET `Activity` = `Activity` - 40");
            Query("UPDATE `db_stditems` SET `DuraMax` = ? WHERE `Name` = ?", {duraMax, name});
        }
    };
    const auto item = Query("SELECT `Name`, `DuraMax` FROM `db_stditems` WHERE `Name` = '新手剑'");
    ASSERT_EQ(item.size(), 1u);
    Restore restore{item[0].at("DuraMax"), item[0].at("Name")};
    const auto duraMaxIn = [](const SumSave::Shared<StditemsVO>& list) {
        for (const auto& entry : *list) {
            if (entry->show_name == "新手剑") return entry->DuraMax;
        }
        return -1;
    };

    Bootstrap();
    const auto kept = SumSave::AllDbStditems;
    const int duraMax = duraMaxIn(kept);
    ASSERT_GE(duraMax, 0);
    // The row unchanged: the lists of the first read.
    Bootstrap();
    EXPECT_TRUE(SumSave::AllDbStditems.SharesWith(kept));

    // New game data comes with a new `versions` row: every reader of the next bootstrap sees it.
    Query("UPDATE `db_stditems` SET `DuraMax` = ? WHERE `Name` = '新手剑'", {std::to_string(duraMax + 7)});
    Query("UPDATE `versions` SET `Activity` = `Activity` + 40");
    restore.bumped = true;
    Bootstrap();
    EXPECT_FALSE(SumSave::AllDbStditems.SharesWith(kept));
    EXPECT_EQ(duraMaxIn(SumSave::AllDbStditems), duraMax + 7);
    EXPECT_EQ(duraMaxIn(kept), duraMax);  // a list already handed out never changes under its reader
    const auto reread = SumSave::AllDbStditems;
    Bootstrap();
    EXPECT_TRUE(SumSave::AllDbStditems.SharesWith(reread));
}

} // namespace
