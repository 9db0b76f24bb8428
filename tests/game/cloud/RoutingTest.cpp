// The mediators: each listens to its whole list of names, matches a name exactly, converts the
// body by its rule and calls one proxy operation.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "game/cloud/core/NotificationBody.h"
#include "game/cloud/core/RoutingMediator.h"
#include "game/model/FormatError.h"
#include "game/model/UserPetVO.h"
#include "game/model/User_Achieve_VO.h"
#include "game/model/user_pet_vo.h"
#include "CloudTestSupport.h"
#include "app/Composition.h"

namespace {

using namespace cloudtest;
using cloud::NotificationBody;
using Common::SumSave;
using MVC::NotiList;

// Checks the registered mediators as a whole and the rules by which they read a notification's
// body. The first test walks the application's own registration list and compares each mediator's
// names with NotiList. The following ones sign in, change a record in memory, send its refresh
// notification and look in the database to see whether the operation ran. The last test calls the
// conversions directly, without a mediator or proxy.
class Routing : public CloudTest {};

TEST_F(Routing, EveryMediatorListensToNamesOfTheListEachOnce) {
    const auto all = NotiList::All();
    const std::set<std::string_view> known(all.begin(), all.end());
    int closers = 0;
    // The list holds other kinds of registration too, so those are skipped. Taking it from the
    // application means a newly added mediator is checked without a change here.
    for (const auto& r : app::Registrations()) {
        if (r.kind != MVC::AppFacade::Registration::Kind::Mediator) continue;
        auto mediator = MVC::AppFacade::I()->RetrieveMediator(r.name);
        ASSERT_TRUE(mediator) << r.name;
        const auto names = mediator->ListNotificationInterests();
        EXPECT_FALSE(names.empty()) << r.name;
        // A set drops repeated names, so equal sizes mean that no name occurs twice.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << r.name << " lists a name twice";
        for (const std::string& name : names) {
            EXPECT_TRUE(known.count(name)) << r.name << " listens to \"" << name << "\", which NotiList does not name";
        }
        // With no repeats a mediator adds 0 or 1, so the sum is the number of mediators that
        // listen for closing.
        closers += static_cast<int>(std::count(names.begin(), names.end(), NotiList::close_ApplicationFocus));
    }
    // "关闭数据库" is the one name every data-holding mediator closes on.
    EXPECT_EQ(closers, 5);
    // The sign-in road's names reach their operations.
    const std::pair<const char*, const char*> road[] = {
        {"MySqlMediator", NotiList::MySql_Base_Db}, {"MySqlMediator", NotiList::MySql_Open},
        {"MySqlMediator", NotiList::ObtianTime},    {"MySqlMediator", NotiList::Open_mysq},
        {"UserMediator", NotiList::LOGIN},          {"UserMediator", NotiList::Read_Par},
        {"UserMediator", NotiList::HIDE_HERO_STAGE}, {"UserMediator", NotiList::SHOW_HERO_STAGE},
        {"UserMediator", NotiList::ReadOffLineSetting}, {"HeroMediator", NotiList::GET_USER_HERO_LIST},
        {"HeroMediator", NotiList::CREATE_HERO},    {"HeroMediator", NotiList::LoadMainPanelsData},
        {"BagMediator", NotiList::Bag_Instance},    {"BagMediator", NotiList::CrateEquip},
        {"SkillMediator", NotiList::Ceate_Skill},   {"SkillMediator", NotiList::Read_Skill},
        {"PetMediator", NotiList::Read_Pet},
    };
    for (const auto& [mediator, name] : road) {
        // Routes belongs to RoutingMediator, while the facade hands out the base type, hence the
        // cast. It asks whether a route exists without running it.
        auto routing = std::dynamic_pointer_cast<RoutingMediator>(MVC::AppFacade::I()->RetrieveMediator(mediator));
        ASSERT_TRUE(routing) << mediator;
        EXPECT_TRUE(routing->Routes(name)) << mediator << " " << name;
    }
}

TEST_F(Routing, NamesMatchExactly) {
    Bootstrap();
    // The tapid is set by hand instead of calling EnterZone, because UserBase has to be empty
    // until the exact name arrives.
    SumSave::Tapid = FreshTapid();
    // A blank after, before or inside the name makes it a different name; nothing is trimmed.
    for (const char* name : {"登录 ", " 登录", "登 录"}) {
        Send(name);
        EXPECT_FALSE(SumSave::UserBase) << "\"" << name << "\"";
    }
    // Shows that the set-up was complete, so the sends above failed on their names alone.
    Send(NotiList::LOGIN);
    EXPECT_TRUE(SumSave::UserBase);
}

TEST_F(Routing, IntegerBodiesAcceptBoxedAndTextNumbers) {
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string uid = SumSave::AccountUid();
    // A reference into the record in memory. Changing its first count before each send gives a
    // value that reaches the database only if the operation runs.
    auto& counts = SumSave::user_achieve->Set_Exp();
    ASSERT_FALSE(counts.empty());
    const std::string first = counts.begin()->first;

    counts.begin()->second = 7;
    Send(NotiList::Refresh_achieve, 1);
    // rfind with position 0 looks at the start of the text only, so this checks that the column
    // begins with the first name and its count.
    EXPECT_EQ(Query("SELECT `achieve_exp` FROM `user_achieve` WHERE `userid` = ?", {uid})[0].at("achieve_exp").rfind(
                  first + " 7", 0),
              0u);
    counts.begin()->second = 9;
    // A number sent as text may have a blank in front.
    Send(NotiList::Refresh_achieve, std::string(" 0"));
    EXPECT_EQ(Query("SELECT `achieve_exp` FROM `user_achieve` WHERE `userid` = ?", {uid})[0].at("achieve_exp").rfind(
                  first + " 9", 0),
              0u);

    // A body the rule cannot read fails the delivery before the operation runs.
    counts.begin()->second = 11;
    EXPECT_THROW(Send(NotiList::Refresh_achieve, std::string("one")), model::FormatError);
    // A missing body and an unreadable one fail with different exceptions. In both cases the count
    // of 11 stays in memory and the column keeps 9.
    EXPECT_THROW(Send(NotiList::Refresh_achieve), std::invalid_argument);
    EXPECT_EQ(Query("SELECT `achieve_exp` FROM `user_achieve` WHERE `userid` = ?", {uid})[0].at("achieve_exp").rfind(
                  first + " 9", 0),
              0u);
}

TEST_F(Routing, RecordBodiesOfAnotherClassReachTheOperationAsNoRecord) {
    Bootstrap();
    EnterZone(FreshTapid());
    const std::string uid = SumSave::AccountUid();
    // This is the record SumSave itself holds, so setting its level changes memory only, until a
    // refresh writes it.
    auto pet = SumSave::crt_pets->front();

    // The older pet record is not a pet-string record: nothing is written.
    pet->pet_lv = 9;
    // The body does not convert to the expected record, so the operation has nothing to write and
    // the stored level stays 1 although memory holds 9.
    Send(NotiList::Refresh_Pet, std::make_shared<UserPetVO>());
    EXPECT_EQ(Query("SELECT `pet_lv` FROM `user_pets` WHERE `user_uid` = ?", {uid})[0].at("pet_lv"), "1");

    // The pet-string record, also as a base-class pointer, is written.
    Send(NotiList::Refresh_Pet, std::shared_ptr<BaseVO>(pet));
    EXPECT_EQ(Query("SELECT `pet_lv` FROM `user_pets` WHERE `user_uid` = ?", {uid})[0].at("pet_lv"), "9");
}

TEST_F(Routing, BodyConversions) {
    EXPECT_EQ(NotificationBody::Int(250), 250);
    EXPECT_EQ(NotificationBody::Int(std::string("250")), 250);
    EXPECT_EQ(NotificationBody::Int(std::string("-5")), -5);
    EXPECT_EQ(NotificationBody::Long(std::string("9000000000")), 9000000000LL);
    EXPECT_EQ(NotificationBody::Long(std::int64_t{9000000000LL}), 9000000000LL);
    EXPECT_FLOAT_EQ(NotificationBody::Float(std::string("12.5")), 12.5f);
    EXPECT_EQ(NotificationBody::Text(std::string("100+ 购买")), "100+ 购买");
    EXPECT_EQ(NotificationBody::Text(7), "7");
    // A fraction is refused rather than cut to 12, and a value above the int limit of 2147483647
    // is refused rather than wrapped. Long above takes the same 9000000000.
    EXPECT_THROW(NotificationBody::Int(std::string("12.5")), model::FormatError);
    EXPECT_THROW(NotificationBody::Int(std::string("9000000000")), model::FormatError);
    EXPECT_THROW(NotificationBody::Int({}), std::invalid_argument);
    EXPECT_THROW(NotificationBody::Text(std::make_shared<UserPetVO>()), std::invalid_argument);

    auto pet = std::make_shared<user_pet_vo>();
    EXPECT_EQ(NotificationBody::Record<user_pet_vo>(pet), pet);
    EXPECT_EQ(NotificationBody::Record<user_pet_vo>(std::shared_ptr<BaseVO>(pet)), pet);
    // A raw pointer is accepted too. `pet` remains the owner, so the result must not become a
    // second, independent one that deletes the object again.
    EXPECT_EQ(NotificationBody::Record<user_pet_vo>(pet.get()).get(), pet.get());
    // Record answers a wrong or empty body with null, where Int and Text throw. Operations that
    // take a record therefore have to expect null.
    EXPECT_EQ(NotificationBody::Record<user_pet_vo>(std::string("pet")), nullptr);
    EXPECT_EQ(NotificationBody::Record<user_pet_vo>({}), nullptr);
}

} // namespace
