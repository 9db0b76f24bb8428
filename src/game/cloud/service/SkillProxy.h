#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/cloud/core/BaseProxy.h"

class GuildOrder;
class SkillVO;
class ThroneClaim;
class TitleVO;

// The proxy of the player's skills and titles, and the class of the title centre (称号中心). The
// learned skills live in SumSave::AllHeroSkills and in one `lao_hero_skill` row per player whose
// `value` holds the whole list; every change rewrites that column. A stored skill keeps only the
// player's progress; the rest is filled from the skill catalogue. The day counters of the material
// shop and the wild maps (`user_setting`, `user_mapsetting`) and the feature switches are read
// and written here too, always on the title centre.
class SkillProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "SkillProxy";

    SkillProxy();

    // "读取技能设置" / "读取称号设置": Read_Skill when the skills are not loaded yet.
    void UpdateData() override;
    // Loads the player's skill list and writes it back normalised.
    void Read_Skill();
    // "刷新单个技能": replaces the first owned skill of the same magName by `skill` (filled from
    // the catalogue), writes the list and sends "刷新数据".
    void RefreshSkill(const std::shared_ptr<SkillVO>& skill);
    // "创建技能": fills `skill`, appends it to the owned skills, writes the list, sends "刷新数据".
    void CeateSkill(const std::shared_ptr<SkillVO>& skill);
    // "增加技能经验": writes the owned list (the senders changed the skills in place).
    void AddExp(const std::vector<std::shared_ptr<SkillVO>>* skillVOs);
    // "刷新技能属性", "刷新称号属性": nothing.
    void RefreshSkillMax() {}
    void RefreshTitleMax() {}
    // "刷新单个称号": replaces the first owned title of the same magName in memory; writes nothing.
    void RefreshTitle(const std::shared_ptr<TitleVO>& title);
    // Writes the owned skills (lao_hero_skill) or titles (lao_hero_Title) of the player; the caller
    // has opened the connection. `stored`: the values of the zone's rows just read (empty when
    // it has none), so that a write right after the read does not read them again.
    void Refresh(const std::vector<std::string>* stored = nullptr);
    void Refresh1();
    // Fills a skill (title) from the first catalogue entry with the same magName.
    static SkillVO& Machining(SkillVO& skill);
    static TitleVO& Machining1(TitleVO& title);
    // Sends "刷新成就" with 0.
    void Refresh_achieve();

    // Feature switches and the power log.
    void ReadOpenBool();
    void InsertTotalPower(int power);

    // Day counters of the material shop (`user_setting`.`SdSet`) and the wild maps
    // (`user_mapsetting`.`MapSet`).
    void SaveSDSetting();
    void InstanceSDsetting();
    void ReadUserSDSetting();
    std::string SdSetting() const;
    void SaveMapSetting();
    void InstanceMapsetting();
    void ReadUserMapSetting();
    std::string MapSetting() const;

    // Titles.
    // Grants a timed title for `number` days, or restarts it now with the days it had left added.
    // `title` becomes the player's record (称号中心::TimeTitle gives this sign-in's own copy).
    void AddTimeTitle(const std::shared_ptr<TitleVO>& title, int number);
    // Deletes the player's row of this zone for the title.
    void RemoveDBTitle(const TitleVO& title);
    // The 29 insert values of a permanent and of a timed `user_title` row.
    static std::vector<std::string> strTitle(const TitleVO& title);
    static std::vector<std::string> strTimeTitle(const TitleVO& title, int days);

    // ---- title records (SkillProxy_Titles.cpp) ----
    // Inserts the signed-in player's `user_title` row of the first catalogue title of that name;
    // nothing when the catalogue lacks it.
    void AddDBTitle(const std::string& name);
    // The daily sign-in's title read: reloads the owned titles of this zone and removes the timed
    // titles of this zone whose days have run out.
    void ReadHeroTitles();
    // [Shape, Quality] of the player's row of this zone for the title; empty without a row.
    std::vector<std::string> ReadUserTitleOne(const TitleVO& title);
    // The player's last row of this zone for that name, stamped; a new empty title without one.
    std::shared_ptr<TitleVO> returnTitle(const std::string& name);
    // Sets the counter column `reserved` of every title row of the player.
    void AddMainCount(int count);
    // Writes the current hero's class into the player's hero row, then "刷新数据".
    void refreshHeroType();
    // Vacates the throne of that number-one title in this zone: holder "前位已转职", uid "1",
    // attack values 0, in `SumSave::txdyDic` and in its `txdy_db` row.
    void txdyRemove(const std::string& title);

    // ---- fate temple, hit bonuses, code batches (SkillProxy_FateTemple.cpp) ----
    // Takes seat 1..3 of this zone for the current hero. False when the seat row is missing.
    bool CheckMysd(int seat);
    // Adds one roll to the player's roll count of this zone (making the row first); memory
    // (SumSave::mysdCount) then holds the stored count.
    void CheckMysdCount();
    // The seats of this zone into SumSave::mysdList, in table order.
    void ReadUsermysd();
    // The roll count of that uid in this zone into SumSave::mysdCount (unchanged without a row).
    void ReadUsermysdCount(const std::string& uid);
    // The hit bonus of a title name; 0 for names without one.
    static int MzAdd3(const std::string& name);
    // The hit bonus of the first owned title that has one.
    static int MzAdd();
    // 3 x tzDc of the first worn dragon pearl; 0 without one.
    static int MzAdd2();
    // One redemption log row of the player.
    void checklib(const std::string& text);
    // Deletes the event-code rows of that code.
    void removeLib(const std::string& code);
    // The batch of 7000 event codes (1000 per reward).
    void InstanceLib();
    // A new code: 32 lowercase hexadecimal digits.
    static std::string inputvalueSC();

    // ---- the guild and the number-one thrones (SkillProxy_Guild.cpp) ----
    // The zone's guild row into SumSave::GHData (unchanged without one), then "刷新数据".
    void ReadGHModel();
    // The member's own row takes the current hero's name; the guild row changes only by a
    // donation or a rename, so redrawing never undoes another player's donation.
    void UpdataGHModel();
    // The seven guild multipliers joined by ",".
    static std::string GHCheckString();
    // The zone's members into SumSave::GHUserList, strongest contributor first.
    void ReadUserGH();
    // The player's member row into SumSave::GHUserSelf and its multipliers into GHUserCheck.
    void GHSlefAwake();
    // The player's donation flag.
    void UpdateGHCheck(int i);
    // "行会捐献": the payment, the guild's experience (and level) and the member's contribution
    // added where they are stored, and the donation flag, together; then the guild is read.
    void GuildDonate(const std::shared_ptr<GuildOrder>& order);
    // "行会改名": the silver fee and the guild's new name, together; then the guild is read.
    void GuildRename(const std::shared_ptr<GuildOrder>& order);
    // The zone's three thrones into SumSave::txdyDic by their names.
    void ReadDBtxdy();
    // "夺取天下第一": the throne is the player's only while the stored holder is weaker; the
    // throne's title comes with it (once); then the thrones are read.
    void ClaimThrone(const std::shared_ptr<ThroneClaim>& claim);
    void txdyUpdate(const std::string& key);

    // ---- silver counters (SkillProxy_Silver.cpp) ----
    // Adds the magnitude of `count` to both silver-spending counters of the player's
    // `user_silvercoin` row of this zone (making the row first); memory then holds the row's
    // values. Run on the title centre.
    void AddSliverCount(int count);
    // Takes `points` off the player's silver points of that row (the bless's jump spends them).
    void SpendSilverPoints(int points);

private:
    // Adds both deltas to the row (one additive statement), then reads it into memory.
    void AddSilverCounters(int points, int total);
    void SaveCounters(const char* table, const char* column, const std::string& text);
    void ResetCounters(const char* table, const char* column, const std::string& zeros);
    void ReadCounters(const char* table, const char* column, std::vector<int>& counters);

    // Skill records of this zone's row that did not read, each followed by ";": written back
    // unchanged after the readable ones with every write of the list.
    std::string unreadable_;
};
