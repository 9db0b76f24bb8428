// Gems, wings and suit records: one row per thing, kept in step with their lists, and read back at
// the next sign-in.
#include "engine/Guid.h"
#include "game/model/BagSuitVO.h"
#include "game/model/Gem_VO.h"
#include "game/model/WingVO.h"
#include "BagTestSupport.h"

namespace {

using namespace bagtest;
using Gems = std::vector<std::shared_ptr<Gem_VO>>;

// Call this only after sign-in, because both owner fields are read from the current account.
// herouid starts as the account's uid, and a test overwrites it with a HeroID to put the gem on a
// hero. Each gem gets a fresh uid, so two gems alike in every other field can still be told apart.
std::shared_ptr<Gem_VO> NewGem(const std::string& name, int lv) {
    auto gem = std::make_shared<Gem_VO>();
    gem->useruid = SumSave::AccountUid();
    gem->herouid = SumSave::AccountUid();
    gem->uid = engine::Guid::NewText();
    gem->name = name;
    gem->type = 1;
    gem->lv = lv;
    gem->index = 3;
    return gem;
}

// Flattens each gem to text, since the records read back after a restart are new objects and
// pointers would not match. A gem comes out as "红宝石:<herouid>:4:30". List order is kept, so
// comparing two results checks the order too; uid is left out and needs its own check.
std::vector<std::string> GemLines(const Gems& gems) {
    std::vector<std::string> out;
    for (const auto& g : gems) out.push_back(g->name + ":" + g->herouid + ":" + std::to_string(g->lv) + ":" + std::to_string(g->exp));
    return out;
}

TEST_F(BagTest, GemsAreWrittenChangedSoldAndReadBackAtSignIn) {
    SignedInWithHero();
    ASSERT_TRUE(SumSave::CrtGems);
    EXPECT_TRUE(SumSave::CrtGems->empty());
    auto ruby = NewGem("红宝石", 1);
    auto jade = NewGem("翡翠", 2);
    auto opal = NewGem("蛋白石", 1);
    // An empty batch is accepted and adds nothing.
    Send(NotiList::Crate_Gems, Gems{});
    EXPECT_TRUE(SumSave::CrtGems->empty());
    Send(NotiList::Crate_Gems, Gems{ruby, jade, opal});
    ASSERT_EQ(SumSave::CrtGems->size(), 3u);
    EXPECT_EQ((*SumSave::CrtGems)[0], ruby);  // the caller's records themselves

    // The list holds this very object, so it shows the new values at once. Only the row lags
    // behind until Refresh_Gems is sent, which is why the checks below read the table.
    ruby->herouid = hero1->HeroID;
    ruby->lv = 4;
    ruby->exp = 30;
    Send(NotiList::Refresh_Gems, Gems{ruby});
    Send(NotiList::Sale_Gem_Only_Equip, opal);
    EXPECT_EQ(SumSave::CrtGems->size(), 2u);
    // Ordering by id gives the order of insertion: with opal sold, ruby is the first row and jade
    // the second.
    const auto rows = Query("SELECT `name`, `herouid`, `lv`, `exp` FROM `user_gem` WHERE `useruid` = ? ORDER BY `id`", {uid});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("herouid"), hero1->HeroID);
    EXPECT_EQ(rows[0].at("lv"), "4");
    EXPECT_EQ(rows[1].at("name"), "翡翠");

    const auto before = GemLines(*SumSave::CrtGems);
    Restart();
    ASSERT_TRUE(SumSave::CrtGems);
    EXPECT_EQ(GemLines(*SumSave::CrtGems), before);
    EXPECT_EQ((*SumSave::CrtGems)[0]->uid, ruby->uid);
}

// The gem is pushed straight into the list without Crate_Gems, so the table has no row to delete.
// The sale must still take it out of the list, or the player would keep a gem already sold.
TEST_F(BagTest, SellingAGemWithoutARowStillRemovesIt) {
    SignedInWithHero();
    auto ghost = NewGem("幻影", 1);
    SumSave::CrtGems->push_back(ghost);
    Send(NotiList::Sale_Gem_Only_Equip, ghost);
    EXPECT_TRUE(SumSave::CrtGems->empty());
}

// Unlike gems, a new wing does not enter the list as the object that was sent: the list gets
// another object carrying the id given by the server. Later writes must therefore go through the
// list's record, as the sent one is not part of it.
TEST_F(BagTest, ANewWingIsHeldAsTheServersCopyAndReadBackAtSignIn) {
    SignedInWithHero();
    auto wing = std::make_shared<WingVO>();
    wing->uid = uid;
    wing->heroid = uid;
    wing->name = "天使之翼";
    wing->type = 1;
    wing->attributelist = "1 2 3";
    wing->attributevalue = "0 0 0 0 0 0 0 0 0 0 0 0";
    Send(NotiList::CrateWing, wing);
    ASSERT_TRUE(SumSave::CrtAllWing);
    ASSERT_EQ(SumSave::CrtAllWing->size(), 1u);
    // Holding the pointer keeps this record alive across the restart, so its id can be compared
    // with the one read back.
    const auto stored = (*SumSave::CrtAllWing)[0];
    EXPECT_NE(stored, wing);
    EXPECT_GT(stored->id, 0);
    EXPECT_EQ(stored->name, "天使之翼");

    Restart();
    ASSERT_TRUE(SumSave::CrtAllWing);
    ASSERT_EQ(SumSave::CrtAllWing->size(), 1u);
    EXPECT_EQ((*SumSave::CrtAllWing)[0]->id, stored->id);
    EXPECT_EQ((*SumSave::CrtAllWing)[0]->attributevalue, wing->attributevalue);
}

// Sends bag pieces, not suit records: the record is derived from the piece. The piece's uid
// becomes the record's heroid, and suitType, suitValue and suitequiptype become type, value and
// equiptype, as the checks after the restart show.
TEST_F(BagTest, SuitRecordsAreStoredDeletedByPieceAndReadBackAtSignIn) {
    SignedInWithHero();
    auto a = Piece("木剑");
    // Each piece needs its own uid, because that is what ties a suit record to its piece when one
    // of two is deleted.
    a->uid = engine::Guid::NewText();
    a->suitType = 2;
    a->suitValue = 15;
    a->suitequiptype = 1;
    auto b = Piece("青铜剑");
    b->uid = engine::Guid::NewText();
    b->suitType = 3;
    b->suitValue = 8;
    Send(NotiList::BagSuit, a);
    Send(NotiList::BagSuit, b);
    ASSERT_EQ(SumSave::AllbagSuits.size(), 2u);
    EXPECT_EQ(SumSave::AllbagSuits[0]->heroid, a->uid);

    // Here the row and the list part on purpose: the row goes at once, while the list keeps both
    // records until the next sign-in reads the one that is left.
    Send(NotiList::SaleOnlyEquipSuite, b);
    EXPECT_EQ(SumSave::AllbagSuits.size(), 2u);  // the state list is left as it is
    EXPECT_EQ(Query("SELECT `id` FROM `bag_suits` WHERE `uid` = ?", {uid}).size(), 1u);

    Restart();
    ASSERT_EQ(SumSave::AllbagSuits.size(), 1u);
    const auto& suit = *SumSave::AllbagSuits[0];
    EXPECT_EQ(suit.heroid, a->uid);
    EXPECT_EQ(suit.type, 2);
    EXPECT_EQ(suit.value, 15);
    EXPECT_EQ(suit.equiptype, 1);
}

} // namespace

namespace {

// A wing that no hero wears has its owner's uid in heroid as well. The values are twelve numbers
// parted by spaces, and position matters: "0 10 0 ..." and "0 0 5 ..." raise different attributes.
std::shared_ptr<WingVO> LooseWing(const std::string& owner, const std::string& values) {
    auto wing = std::make_shared<WingVO>();
    wing->uid = owner;
    wing->heroid = owner;
    wing->name = "初级翅膀";
    wing->type = 1;
    wing->attributevalue = values;
    return wing;
}

}  // namespace

TEST_F(BagTest, AWingWriteChangesItsRowAndDeletesOnlyThePlayersDevouredRow) {
    SignedInWithHero();
    Send(NotiList::CrateWing, LooseWing(uid, "0 10 0 0 0 0 0 0 0 0 0 0"));
    Send(NotiList::CrateWing, LooseWing(uid, "0 0 5 0 0 0 0 0 0 0 0 0"));
    Send(NotiList::CrateWing, LooseWing("someone-else", "0 1 1 1 1 1 1 1 1 1 1 1"));
    // Three wings were sent but two are listed: the one owned by "someone-else" gets a row and
    // stays out of this player's list. Its id has to be queried for that reason.
    ASSERT_EQ(SumSave::CrtAllWing->size(), 2u);
    const auto eater = (*SumSave::CrtAllWing)[0];
    const auto food = (*SumSave::CrtAllWing)[1];
    const auto foreign = Query("SELECT `id` FROM `wing` WHERE `uid` = ?", {std::string("someone-else")});
    ASSERT_EQ(foreign.size(), 1u);

    // The steps run in order on one wing, so each starts from what the last one left. backstab
    // goes into Hit_Point_Backstab, which carries the id of the wing to be devoured, with 0 for
    // none. rowsLeft counts this player's rows after the step: 2, 2, then 1 once food is eaten,
    // and still 1.
    struct Step {
        const char* what;
        std::string heroid, values;
        int backstab;
        std::size_t rowsLeft;
    } steps[] = {
        {"worn", hero1->HeroID, "0 10 0 0 0 0 0 0 0 0 0 0", 0, 2},
        // Another player's id never deletes their row.
        {"foreign id", hero1->HeroID, "0 11 0 0 0 0 0 0 0 0 0 0", std::stoi(foreign[0].at("id")), 2},
        {"devoured", hero1->HeroID, "0 11 3 0 0 0 0 0 0 0 0 0", food->id, 1},
        {"loose again", uid, "0 11 3 0 0 0 0 0 0 0 0 0", 0, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        eater->heroid = s.heroid;
        eater->attributevalue = s.values;
        eater->Hit_Point_Backstab = s.backstab;
        Send(NotiList::Refresh_Wing, eater);
        const auto rows = Query("SELECT `id`, `heroid`, `attributevalue` FROM `wing` WHERE `uid` = ? ORDER BY `id`", {uid});
        // The count must hold before rows[0] is read. That row is the eater's, as it was created
        // first and has the lower id.
        ASSERT_EQ(rows.size(), s.rowsLeft);
        EXPECT_EQ(rows[0].at("heroid"), s.heroid);
        EXPECT_EQ(rows[0].at("attributevalue"), s.values);
        EXPECT_EQ(Query("SELECT `id` FROM `wing` WHERE `uid` = ?", {std::string("someone-else")}).size(), 1u);
    }

    // The last step left the wing loose, so it is put on the hero again to show that a worn wing
    // survives the restart.
    eater->heroid = hero1->HeroID;
    eater->Hit_Point_Backstab = 0;
    Send(NotiList::Refresh_Wing, eater);
    Restart();
    ASSERT_EQ(SumSave::CrtAllWing->size(), 1u);
    EXPECT_EQ((*SumSave::CrtAllWing)[0]->id, eater->id);
    EXPECT_EQ((*SumSave::CrtAllWing)[0]->heroid, hero1->HeroID);
    EXPECT_EQ((*SumSave::CrtAllWing)[0]->attributevalue, "0 11 3 0 0 0 0 0 0 0 0 0");
}

TEST_F(BagTest, AWingCopyThatIsNotStoredChangesNeitherTheListNorTheRows) {
    SignedInWithHero();
    Send(NotiList::CrateWing, LooseWing(uid, "0 10 0 0 0 0 0 0 0 0 0 0"));
    Send(NotiList::CrateWing, LooseWing(uid, "0 0 5 0 0 0 0 0 0 0 0 0"));
    const auto eater = (*SumSave::CrtAllWing)[0];
    const auto food = (*SumSave::CrtAllWing)[1];
    // A true copy, so changing it leaves the list's wing alone until the write has succeeded.
    auto fed = std::make_shared<WingVO>(*eater);
    fed->heroid = hero1->HeroID;
    fed->attributevalue = "0 10 4 0 0 0 0 0 0 0 0 0";
    fed->Hit_Point_Backstab = food->id;

    // The trigger makes MySQL fail each update of a wing row. It is dropped right after the send,
    // since the second send of the same copy has to succeed.
    Sql("CREATE TRIGGER `test_refuse_wing` BEFORE UPDATE ON `wing` FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'");
    Send(NotiList::Refresh_Wing, fed);
    Sql("DROP TRIGGER `test_refuse_wing`");
    ASSERT_EQ(SumSave::CrtAllWing->size(), 2u);
    EXPECT_EQ(eater->heroid, uid);
    EXPECT_EQ(eater->attributevalue, "0 10 0 0 0 0 0 0 0 0 0 0");
    // Both rows remain, so the refused update also held back the deletion of the eaten wing. The
    // copy still names that wing, which lets the same object be sent again below.
    EXPECT_EQ(Query("SELECT `id` FROM `wing` WHERE `uid` = ?", {uid}).size(), 2u);

    // Stored, the list's wing takes the copy's values and the eaten wing leaves it.
    Send(NotiList::Refresh_Wing, fed);
    ASSERT_EQ(SumSave::CrtAllWing->size(), 1u);
    // The list keeps its own object and takes over the values, so pointers held elsewhere stay
    // valid. The copy's Hit_Point_Backstab is cleared, so a further send would not name the eaten
    // wing again.
    EXPECT_EQ((*SumSave::CrtAllWing)[0], eater);
    EXPECT_EQ(eater->heroid, hero1->HeroID);
    EXPECT_EQ(eater->attributevalue, "0 10 4 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(fed->Hit_Point_Backstab, 0);
    EXPECT_EQ(Query("SELECT `id` FROM `wing` WHERE `uid` = ?", {uid}).size(), 1u);
}
