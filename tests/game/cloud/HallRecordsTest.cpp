// The shared rows of the special-goods store, the guild and the number-one thrones against the
// test database, with a second client on its own connection: one of two buyers of a piece gets it
// and the other pays nothing, two members' donations both count, the stronger of two claims holds
// the throne, and a pool written by another client is taken over instead of overwritten.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "db/MysqlDbAccess.h"
#include "game/cloud/service/HallRecords.h"
#include "game/cloud/shops/SpecialGoodsRecords.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/GHVO.h"
#include "game/model/HallOrders.h"
#include "game/model/SpecialGoodsOrder.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/mysdVO.h"
#include "game/model/specialgoods_VO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;
namespace pool = cloud::specialgoods;

class HallRecords : public CloudTest {
protected:
    void SetUp() override {
        CloudTest::SetUp();
        Bootstrap();
        EnterZone(FreshTapid());
        Send(NotiList::CREATE_HERO, NewHero("奇货战士", 1, 1));
        uid = SumSave::AccountUid();
    }

    // Pieces of distinct record texts.
    static std::vector<std::string> Pieces(int n) {
        std::vector<std::string> texts;
        for (int i = 0; i < n; ++i) {
            Bag_Base_VO piece;
            piece.Name = "木剑";
            piece.StdMode = "Weapon";
            piece.quality = 3;
            piece.dc = 100 + i;
            texts.push_back(piece.GetPropertyValue());
        }
        return texts;
    }
    static void StorePool(const std::vector<std::string>& pieces) {
        Query("UPDATE `lao_specialgoods_bag` SET `value` = ? WHERE `id` = 14", {pool::Join(pieces)});
    }
    static std::vector<std::string> StoredPool() {
        return pool::Pieces(Query("SELECT `value` FROM `lao_specialgoods_bag` WHERE `id` = 14").at(0).at("value"));
    }
    std::shared_ptr<SpecialGoodsPurchase> Buy(const std::string& text, int price) {
        auto order = std::make_shared<SpecialGoodsPurchase>();
        order->piece = std::make_shared<Bag_Base_VO>();
        order->piece->SetPropertyValue(text);
        order->poolText = text;
        order->price = price;
        Send(NotiList::SpecialGoods_Buy, order);
        return order;
    }
    int BagSize() const { return SumSave::CrtAllBag ? static_cast<int>(SumSave::CrtAllBag->size()) : 0; }

    std::string uid;
};

TEST_F(HallRecords, OfTwoBuyersOfOnePieceOneHasItAndTheOtherPaysNothing) {
    const auto pieces = Pieces(30);
    StorePool(pieces);
    Send(NotiList::SpecialGoods_Read);
    ASSERT_EQ(SumSave::Crt_Specials->specialgoods_list.size(), 30u);
    Send(NotiList::silverCoin, std::string("5000"));
    const int silver = SumSave::UserBase->Silver;
    const int bag = BagSize();

    // The other client goes for every piece while this game buys the same pieces.
    std::unique_ptr<db::MysqlDbAccess> other = testsupport::Database().Connect();
    int theirs = 0;
    std::thread client([&] {
        for (const auto& piece : pieces) {
            if (pool::TakePiece(*other, piece)) ++theirs;
        }
    });
    int mine = 0;
    int refused = 0;
    for (const auto& piece : pieces) {
        const auto order = Buy(piece, 50);
        EXPECT_NE(order->bought, order->sold);
        mine += order->bought ? 1 : 0;
        refused += order->sold ? 1 : 0;
    }
    client.join();
    EXPECT_EQ(mine + theirs, 30);
    EXPECT_EQ(mine + refused, 30);
    EXPECT_TRUE(StoredPool().empty());
    // Only the pieces this game got were paid for and joined its bag.
    EXPECT_EQ(SumSave::UserBase->Silver, silver - 50 * mine);
    EXPECT_EQ(BagSize(), bag + mine);
    EXPECT_EQ(Query("SELECT `Silver` FROM `user_base` WHERE `uid` = ?", {uid}).at(0).at("Silver"),
              std::to_string(silver - 50 * mine));
    if (refused > 0) {
        EXPECT_NE(std::find(screens->toasts.begin(), screens->toasts.end(), "物品已出售"), screens->toasts.end());
    }
}

TEST_F(HallRecords, APoolWrittenByAnotherClientIsTakenOverAndARefillLandsOnce) {
    StorePool(Pieces(5));
    Send(NotiList::SpecialGoods_Read);
    // Another client refills the pool first.
    auto refill = Pieces(12);
    StorePool(refill);
    for (int i = 0; i < 3; ++i) SumSave::Crt_Specials->specialgoods_list.push_back(std::make_shared<Bag_Base_VO>());
    Send(NotiList::SpecialGoods_Refresh);
    EXPECT_EQ(StoredPool(), refill);
    EXPECT_EQ(SumSave::Crt_Specials->specialgoods_list.size(), 12u);
    // Now the game holds what is stored: its own refill lands.
    auto extra = std::make_shared<Bag_Base_VO>(*SumSave::Crt_Specials->specialgoods_list.front());
    extra->dc = 999;
    SumSave::Crt_Specials->specialgoods_list.push_back(extra);
    Send(NotiList::SpecialGoods_Refresh);
    EXPECT_EQ(StoredPool().size(), 13u);
    // Pieces go back only to a pool of 400 or fewer.
    std::unique_ptr<db::MysqlDbAccess> access = testsupport::Database().Connect();
    EXPECT_TRUE(pool::AddPieces(*access, Pieces(1), 400));
    EXPECT_FALSE(pool::AddPieces(*access, Pieces(1), 10));
}

TEST_F(HallRecords, TwoMembersDonatingAtOnceBothCountAndTheLevelFollowsTheStoredExperience) {
    Query("UPDATE `db_gh` SET `lv` = 1, `exp` = 0, `name` = 'Quorvane公会1区' WHERE `par` = 1");
    Query("DELETE FROM `user_gh` WHERE `par` = 1");
    Send(NotiList::Add_Money, 1'000'000);
    const int gold = SumSave::UserBase->Money;
    const std::string other = "c" + std::string(31, '5');
    std::unique_ptr<db::MysqlDbAccess> access = testsupport::Database().Connect();
    constexpr int kDonations = 20;
    std::thread client([&] {
        for (int i = 0; i < kDonations; ++i) {
            cloud::hall::AddGuildExp(*access, 1, 7);
            cloud::hall::AddContribution(*access, other, "对手", 1, 7, "500,1,10,10,10,10,20");
        }
    });
    for (int i = 0; i < kDonations; ++i) {
        auto order = std::make_shared<GuildOrder>();
        order->kind = 1;
        order->cost = 1000;
        order->gain = 100;
        Send(NotiList::GuildDonate, order);
        EXPECT_TRUE(order->done);
    }
    client.join();
    const Row guild = Query("SELECT * FROM `db_gh` WHERE `par` = 1").at(0);
    EXPECT_EQ(guild.at("exp"), std::to_string(kDonations * 107));
    EXPECT_EQ(guild.at("lv"), "1");
    EXPECT_EQ(Query("SELECT `attack` FROM `user_gh` WHERE `uid` = ?", {uid}).at(0).at("attack"),
              std::to_string(kDonations * 100));
    EXPECT_EQ(Query("SELECT `attack2` FROM `user_gh` WHERE `uid` = ?", {uid}).at(0).at("attack2"), "1");
    EXPECT_EQ(Query("SELECT `attack` FROM `user_gh` WHERE `uid` = ?", {other}).at(0).at("attack"),
              std::to_string(kDonations * 7));
    EXPECT_EQ(SumSave::UserBase->Money, gold - kDonations * 1000);
    ASSERT_TRUE(SumSave::GHData);
    EXPECT_EQ(SumSave::GHData->exp, kDonations * 107);
    // One donation raises one level at most, on the experience stored.
    std::unique_ptr<db::MysqlDbAccess> again = testsupport::Database().Connect();
    cloud::hall::AddGuildExp(*again, 1, 100000);
    EXPECT_EQ(Query("SELECT `lv` FROM `db_gh` WHERE `par` = 1").at(0).at("lv"), "2");
    // Level 7 is the top: experience past its need raises nothing.
    Query("UPDATE `db_gh` SET `lv` = 7, `exp` = 999999000 WHERE `par` = 1");
    cloud::hall::AddGuildExp(*again, 1, 2000);
    cloud::hall::AddGuildExp(*again, 1, 2000);
    const Row top = Query("SELECT `lv`, `exp` FROM `db_gh` WHERE `par` = 1").at(0);
    EXPECT_EQ(top.at("lv"), "7");
    EXPECT_EQ(top.at("exp"), "1000003000");
}

TEST_F(HallRecords, OfTwoClaimsOfOneThroneTheStrongerHoldsIt) {
    Query("UPDATE `txdy_db` SET `name` = '虚位以待', `uid` = '', `attack` = 0, `attack2` = 0 WHERE `id` = 1");
    ASSERT_TRUE(SumSave::crtHeroMaxs && !SumSave::crtHeroMaxs->empty());
    std::unique_ptr<db::MysqlDbAccess> access = testsupport::Database().Connect();
    EXPECT_TRUE(cloud::hall::ClaimThrone(*access, 1, 1, {"对手", "d" + std::string(31, '1'), 500, 400}));
    SumSave::crtHeroMaxs->front()->Damage = 300;
    SumSave::crtHeroMaxs->front()->DamageMin = 200;
    auto weak = std::make_shared<ThroneClaim>();
    weak->key = "第一战士";
    Send(NotiList::ClaimThrone, weak);
    EXPECT_TRUE(weak->lost);
    EXPECT_FALSE(称号中心::CheckTitle("第一战士"));
    EXPECT_EQ(SumSave::txdyDic->at("第一战士")->name, "对手");

    SumSave::crtHeroMaxs->front()->Damage = 900;
    auto strong = std::make_shared<ThroneClaim>();
    strong->key = "第一战士";
    Send(NotiList::ClaimThrone, strong);
    EXPECT_TRUE(strong->won);
    EXPECT_TRUE(称号中心::CheckTitle("第一战士"));
    const Row row = Query("SELECT * FROM `txdy_db` WHERE `id` = 1").at(0);
    EXPECT_EQ(row.at("uid"), uid);
    EXPECT_EQ(row.at("attack"), "900");
    // The other client's weaker claim afterwards changes nothing.
    EXPECT_FALSE(cloud::hall::ClaimThrone(*access, 1, 1, {"对手", "d" + std::string(31, '1'), 600, 400}));
    // The periodic check takes the title away once another player holds the throne.
    EXPECT_TRUE(cloud::hall::ClaimThrone(*access, 1, 1, {"对手", "d" + std::string(31, '1'), 5000, 400}));
    称号中心::Instance().txdyCheck();
    EXPECT_FALSE(称号中心::CheckTitle("第一战士"));
    EXPECT_NE(std::find(screens->toasts.begin(), screens->toasts.end(), "第一战士 宝座已丢失"), screens->toasts.end());
}

}  // namespace
