// The player's skill list: one `lao_hero_skill` row per player and zone holding the list text,
// completed from the skill catalogue whenever it is loaded or changed.
#include <algorithm>
#include <string>
#include <vector>

#include "db/StatementObserver.h"
#include "game/model/SkillVO.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;

class SkillRecords : public CloudTest {
protected:
    void SignIn(int zone = 1) {
        Bootstrap();
        EnterZone(tapid, zone);
        uid = SumSave::AccountUid();
    }
    void SkillRow(int zone, const std::string& value) {
        Query("INSERT INTO `lao_hero_skill` (`par`, `userid`, `heroid`, `state`, `value`) VALUES (?, ?, ?, 1, ?)",
              {std::to_string(zone), uid, uid, value});
    }
    std::vector<std::string> Values(int zone) {
        std::vector<std::string> values;
        for (const auto& row : Query("SELECT `value` FROM `lao_hero_skill` WHERE `userid` = ? AND `par` = ? ORDER BY `id`",
                                     {uid, std::to_string(zone)})) {
            values.push_back(row.at("value"));
        }
        return values;
    }
    std::shared_ptr<SkillVO> Learned(const char* magName, int exp, int lv) {
        auto skill = std::make_shared<SkillVO>();
        skill->magName = magName;
        skill->exp = exp;
        skill->expLv = lv;
        skill->isselet = 1;
        skill->maxUpgradeLv = 3;
        return skill;
    }

    std::string tapid = FreshTapid();
    std::string uid;
};

TEST_F(SkillRecords, LoadCompletesFromTheCatalogueAndNormalisesTheRow) {
    SignIn();
    SkillRow(1, "横冲直撞,40,2,1,3;;不在目录,7,1,0,3;");
    Send(NotiList::Read_Skill);

    ASSERT_TRUE(SumSave::AllHeroSkills);
    const auto& skills = *SumSave::AllHeroSkills;
    ASSERT_EQ(skills.size(), 2u);
    // Progress from the row, the rest from DB_Magic. The list key is the catalogue's `show_name`
    // column (横冲直撞), the shown name its `MagName` (野蛮冲撞): 1, 1, 10, 100, 120, 1, 5, 8, 0.
    EXPECT_EQ(skills[0]->magName, "横冲直撞");
    EXPECT_EQ(skills[0]->exp, 40);
    EXPECT_EQ(skills[0]->expLv, 2);
    EXPECT_EQ(skills[0]->show_name, "野蛮冲撞");
    EXPECT_EQ(skills[0]->Spell, 10);
    EXPECT_EQ(skills[0]->Power, 100);
    EXPECT_EQ(skills[0]->MaxPower, 120);
    EXPECT_EQ(skills[0]->DefMaxPower, 8);
    EXPECT_EQ(skills[0]->L1Train, 50);
    EXPECT_EQ(skills[0]->Delay, 60);
    EXPECT_EQ(skills[0]->HeroUid, uid);
    // Unknown to the catalogue: only the stored fields.
    EXPECT_EQ(skills[1]->magName, "不在目录");
    EXPECT_EQ(skills[1]->show_name, "");
    EXPECT_EQ(skills[1]->Power, 0);
    EXPECT_EQ(Values(1), (std::vector<std::string>{"横冲直撞,40,2,1,3;不在目录,7,1,0,3;"}));

    // A second "读取技能设置" keeps the loaded list.
    SumSave::AllHeroSkills->clear();
    Send(NotiList::Read_Skill);
    EXPECT_TRUE(SumSave::AllHeroSkills->empty());
}

TEST_F(SkillRecords, ChangesRoundTripThroughTheRow) {
    SignIn();
    SkillRow(1, "");
    Send(NotiList::Read_Skill);
    Send(NotiList::Ceate_Skill, Learned("刺杀战技", 0, 1));
    Send(NotiList::Ceate_Skill, Learned("半月斩", 5, 1));
    EXPECT_EQ(SumSave::AllHeroSkills->back()->show_name, "半月弯刀");  // filled on creation

    Send(NotiList::RefreshSkill, Learned("刺杀战技", 90, 3));
    SumSave::AllHeroSkills->front()->exp = 95;  // battle adds in place, then tells the proxy
    Send(NotiList::Add_Skill_Exp, std::vector<std::shared_ptr<SkillVO>>{});
    EXPECT_EQ(Values(1), (std::vector<std::string>{"刺杀战技,95,3,1,3;半月斩,5,1,1,3;"}));

    SumSave::AllHeroSkills.reset();
    Send(NotiList::Read_Skill);
    ASSERT_EQ(SumSave::AllHeroSkills->size(), 2u);
    EXPECT_EQ(SumSave::AllHeroSkills->front()->exp, 95);
    EXPECT_EQ(SumSave::AllHeroSkills->front()->show_name, "刺杀剑术");

    // Without a body after the list was cleared, the write stores the empty list.
    SumSave::AllHeroSkills->clear();
    Send(NotiList::RefreshSkill);
    EXPECT_EQ(Values(1), (std::vector<std::string>{""}));
}

TEST_F(SkillRecords, EachSkillKeepsItsHeroAndOldRecordsStillRead) {
    SignIn();
    const std::string a(32, 'a');
    const std::string b(32, 'b');
    // One record of the older five-part form beside two that name their heroes.
    SkillRow(1, "横冲直撞,1,1,1,3;刺杀战技,4,2,0,3," + a + ";刺杀战技,9,1,0,3," + b + ";");
    Send(NotiList::Read_Skill);
    const auto& skills = *SumSave::AllHeroSkills;
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[0]->HeroUid, uid) << "an old record takes its row's hero, the account";
    EXPECT_EQ(skills[1]->HeroUid, a);
    EXPECT_EQ(skills[2]->HeroUid, b);
    EXPECT_EQ(skills[2]->exp, 9);

    // A copy of the second hero's record replaces that record only, not the first hero's of the same name.
    auto changed = std::make_shared<SkillVO>(*skills[2]);
    changed->exp = 30;
    Send(NotiList::RefreshSkill, changed);
    EXPECT_EQ(skills[1]->exp, 4);
    EXPECT_EQ(skills[2], changed);
    // The listed record changed in place stays the one in the list.
    skills[1]->expLv = 3;
    Send(NotiList::RefreshSkill, skills[1]);
    // The account's own record (the hero of older rows) keeps the older form.
    EXPECT_EQ(Values(1), (std::vector<std::string>{"横冲直撞,1,1,1,3;刺杀战技,4,3,0,3," + a + ";刺杀战技,30,1,0,3," + b + ";"}));
}

// A list that reads back as it is stored is not written again; a changed one is.
TEST_F(SkillRecords, OnlyAChangedListIsWritten) {
    SignIn();
    SkillRow(1, "横冲直撞,40,2,1,3;");
    int writes = 0;
    db::StatementObserver::Set([&](std::string_view sql, const std::string_view*, std::size_t) {
        if (sql.rfind("UPDATE `lao_hero_skill`", 0) == 0) ++writes;
    });
    Send(NotiList::Read_Skill);
    EXPECT_EQ(writes, 0);
    SumSave::AllHeroSkills->front()->exp = 41;
    Send(NotiList::Add_Skill_Exp, std::vector<std::shared_ptr<SkillVO>>{});
    db::StatementObserver::Set(nullptr);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Values(1), (std::vector<std::string>{"横冲直撞,41,2,1,3;"}));
}

TEST_F(SkillRecords, AtMost999SkillsAreWritten) {
    SignIn();
    SkillRow(1, "");
    Send(NotiList::Read_Skill);
    for (int i = 0; i < 1000; ++i) SumSave::AllHeroSkills->push_back(Learned("杀伐战技", i, 1));
    Send(NotiList::Add_Skill_Exp, std::vector<std::shared_ptr<SkillVO>>{});
    const std::string value = Values(1).at(0);
    EXPECT_EQ(std::count(value.begin(), value.end(), ';'), 999);
    const std::string last = ";杀伐战技,998,1,1,3;";
    ASSERT_GE(value.size(), last.size());
    EXPECT_EQ(value.substr(value.size() - last.size()), last);
}

TEST_F(SkillRecords, EachZoneKeepsItsOwnList) {
    SignIn(2);
    SkillRow(1, "火烈战法,500,3,1,3;");
    SkillRow(2, "横冲直撞,1,1,1,3;");
    Send(NotiList::Read_Skill);
    ASSERT_EQ(SumSave::AllHeroSkills->size(), 1u);
    Send(NotiList::Ceate_Skill, Learned("刺杀战技", 0, 1));
    EXPECT_EQ(Values(2), (std::vector<std::string>{"横冲直撞,1,1,1,3;刺杀战技,0,1,1,3;"}));
    EXPECT_EQ(Values(1), (std::vector<std::string>{"火烈战法,500,3,1,3;"}));
}

TEST_F(SkillRecords, ALearnedSkillIsStoredWhenTheZoneHasNoRowYet) {
    SignIn(3);
    Send(NotiList::Read_Skill);
    EXPECT_TRUE(Values(3).empty());  // reading and writing the empty list makes no row
    Send(NotiList::Ceate_Skill, Learned("杀伐战技", 0, 1));
    EXPECT_EQ(Values(3), (std::vector<std::string>{"杀伐战技,0,1,1,3;"}));
}

} // namespace
