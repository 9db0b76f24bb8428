/*
 * Keeps the player's skills in memory in step with the zone's lao_hero_skill row: the list is
 * loaded once, a change is made in memory first, and Refresh then writes the whole list as one
 * text. Timed titles, day counters and the power log go through the same shared connection and
 * mysqlReader, so a new statement replaces the previous reader. Refresh and Refresh1 open nothing
 * themselves and need a caller that has done so. Where a list is changed before its write, an
 * UndoOnFailure saves it first and is told to keep the change once the write is through.
 */
#include "game/cloud/service/SkillProxy.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/cloud/core/Statements.h"
#include "game/cloud/core/UndoOnFailure.h"
#include "game/cloud/service/称号中心.h"
#include "game/cloud/core/ScreenCalls.h"
#include "game/cloud/core/Switches.h"
#include "game/framework/NotiList.h"
#include "game/model/FormatError.h"
#include "game/model/HeroVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/ReadDb.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/model/UserBaseVO.h"
#include "game/model/ValueText.h"

using Common::SumSave;
using MVC::NotiList;

namespace {
// Shared by the skill and the title text, so both lists are written under the same limit.
constexpr int kListLimit = 999;
constexpr int kClipTitle = 11;  // "获得称号"
} // namespace

SkillProxy::SkillProxy() : BaseProxy(NAME) {}

void SkillProxy::UpdateData() {
    BaseProxy::UpdateData();
    // An empty list that was loaded counts as loaded, so a player without skills is not read again
    // with the next notification.
    if (!SumSave::AllHeroSkills) Read_Skill();
}

// Splits the stored text into records, fills them from the catalogue and hands the raw column
// values to Refresh, which compares them with the rebuilt text and writes when they differ.
void SkillProxy::Read_Skill() {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectWhere("lao_hero_skill", {"userid", "par"}, {"=", "="}, {Uid(), Zone()});
    SumSave::AllHeroSkills.emplace();
    auto& skills = *SumSave::AllHeroSkills;
    // Refresh appends this text to its write, so records left from an earlier load would be stored
    // twice.
    unreadable_.clear();
    std::vector<std::string> stored;
    while (mysqlReader->Read()) {
        SkillVO row;
        ReadDb::Base_Skill_Read(*mysqlReader, row);
        model::ForEachPart(row.base_value, ';', [&](const std::string_view piece) {
            // Leaves the lambda, not the loop: an empty piece, as between two adjacent ";", is
            // passed over and the next one follows.
            if (piece.empty()) return;
            auto skill = std::make_shared<SkillVO>();
            // The owner comes from the row and is set on each record, since RefreshSkill tells the
            // skills of two heroes apart by it.
            skill->HeroUid = row.HeroUid;
            try {
                skill->SetPropertyValue(piece);
            } catch (const model::FormatError& e) {
                // One unreadable record must not cut the list short, nor be lost with the next
                // write: it is kept as stored.
                engine::Log::Warningf("skill record \"{}\" skipped: {}", piece, e.what());
                unreadable_.append(piece).push_back(';');
                return;
            }
            // The catalogue entry is found by magName, so this has to follow the parsing of the
            // record.
            Machining(*skill);
            skills.push_back(skill);
        });
        // Moved out only after the split, because the pieces are views into this string.
        stored.push_back(std::move(row.base_value));
    }
    CloseMySqlDB();
    if (!OpenMySqlDB()) return;
    Refresh(&stored);
    CloseMySqlDB();
    // The skills in battle slots count in the power figure from the sign-in on.
    SendNotification(NotiList::UpdateSkillPower);
}

// A null skill still writes the list as it stands, and one that matches no entry is not added. The
// connection is opened before memory is touched, so a failed open leaves the list alone.
void SkillProxy::RefreshSkill(const std::shared_ptr<SkillVO>& skill) {
    if (!OpenMySqlDB()) return;
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::AllHeroSkills);
    if (skill && SumSave::AllHeroSkills) {
        auto& skills = *SumSave::AllHeroSkills;
        // The screens change the listed record in place and send it. Another record (a copy) takes
        // the place of the first skill of that name of the same hero: two heroes may know one skill.
        if (std::find(skills.begin(), skills.end(), skill) != skills.end()) {
            Machining(*skill);
        } else {
            const auto it = std::find_if(skills.begin(), skills.end(), [&](const auto& s) {
                return s && s->magName == skill->magName && s->HeroUid == skill->HeroUid;
            });
            if (it != skills.end()) {
                Machining(*skill);
                *it = skill;
            }
        }
    }
    Refresh();
    // Reached only when Refresh did not throw; before this point the saved list is still the one
    // to go back to.
    undo.Keep();
    CloseMySqlDB();
    SendNotification(NotiList::Refresh);
}

// Appends without looking for a skill of the same name, so a second call with one adds a second
// entry. The list shares the caller's object: later changes to it show in the list and go out with
// the next write.
void SkillProxy::CeateSkill(const std::shared_ptr<SkillVO>& skill) {
    if (!skill) {
        engine::Log::Warning("创建技能 without a skill record: nothing is created");
        return;
    }
    if (!OpenMySqlDB()) return;
    Machining(*skill);
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::AllHeroSkills);
    if (!SumSave::AllHeroSkills) SumSave::AllHeroSkills.emplace();
    SumSave::AllHeroSkills->push_back(skill);
    Refresh();
    undo.Keep();
    CloseMySqlDB();
    SendNotification(NotiList::Refresh);
}

// The argument is not read. What gets written is SumSave::AllHeroSkills, so experience added to a
// record outside that list is not stored.
void SkillProxy::AddExp(const std::vector<std::shared_ptr<SkillVO>>*) {
    if (!OpenMySqlDB()) return;
    Refresh();
    CloseMySqlDB();
}

// A title is matched by magName alone, without the hero check that skills have. The catalogue
// values are filled in only once an entry to replace is found; otherwise the passed title stays as
// it was.
void SkillProxy::RefreshTitle(const std::shared_ptr<TitleVO>& title) {
    if (!title || !SumSave::AllHeroTitles) return;
    auto& titles = *SumSave::AllHeroTitles;
    const auto it = std::find_if(titles.begin(), titles.end(),
                                 [&](const auto& t) { return t && t->magName == title->magName; });
    if (it != titles.end()) {
        Machining1(*title);
        *it = title;
    }
}

// Builds the whole text, then chooses: no row leads to an insert, a row that differs to an update,
// equal rows to no write. With "a;" stored and "a;b;" in memory the row is updated; with "a;b;" on
// both sides nothing is sent.
void SkillProxy::Refresh(const std::vector<std::string>* stored) {
    const std::string text =
        (SumSave::AllHeroSkills ? Instance_Wirte(*SumSave::AllHeroSkills, kListLimit) : "") + unreadable_;
    // The list is this zone's: the player's rows of other zones keep their own skills. A zone
    // without its row gets one, so that a learned skill is not lost with the write.
    std::vector<std::string> read;
    // Null means the caller has not read the rows; an empty vector means it has and the zone has
    // none. The two must not be confused, as the second leads straight to the insert.
    if (stored == nullptr) {
        mysqlReader = MysqlDb->SelectWhere("lao_hero_skill", {"userid", "par"}, {"=", "="}, {Uid(), Zone()});
        while (mysqlReader->Read()) read.push_back(mysqlReader->GetValueText("value"));
        stored = &read;
    }
    if (stored->empty()) {
        // A player with neither a row nor a skill gets no empty row.
        if (text.empty()) return;
        mysqlReader = MysqlDb->InsertInto("lao_hero_skill", {"0", Zone(), Uid(), Uid(), "1", text});
        return;
    }
    // A list that reads back as it is stored needs no write.
    const bool unchanged = std::all_of(stored->begin(), stored->end(), [&](const std::string& v) { return v == text; });
    if (unchanged) return;
    mysqlReader = MysqlDb->UpdateIntoMYSD("lao_hero_skill", {"value"}, {text}, "userid", Uid(), "par", Zone());
}

// Works by userid alone, without the comparison and the insert that Refresh has, so the text
// reaches rows that already exist.
void SkillProxy::Refresh1() {
    const std::string text = SumSave::AllHeroTitles ? Instance_Wirte(*SumSave::AllHeroTitles, kListLimit) : "";
    mysqlReader = MysqlDb->UpdateInto("lao_hero_Title", {"value"}, {text}, "userid", Uid());
}

// Copies from the first catalogue entry with the same magName and stops there. Fields not listed
// below, HeroUid among them, keep the player's values. A missing catalogue or an unknown name
// leaves the skill unchanged, which is no error. A new catalogue field has to be added here to
// reach owned skills.
SkillVO& SkillProxy::Machining(SkillVO& skill) {
    if (!SumSave::AllDbSkills) return skill;
    for (const auto& base : *SumSave::AllDbSkills) {
        if (!base || base->magName != skill.magName) continue;
        skill.show_name = base->show_name;
        skill.EffectType = base->EffectType;
        skill.Effect = base->Effect;
        skill.Spell = base->Spell;
        skill.Power = base->Power;
        skill.MaxPower = base->MaxPower;
        skill.DefSpell = base->DefSpell;
        skill.DefPower = base->DefPower;
        skill.DefMaxPower = base->DefMaxPower;
        skill.Job = base->Job;
        skill.Delay = base->Delay;
        skill.L1Train = base->L1Train;
        skill.L2Train = base->L2Train;
        skill.L3Train = base->L3Train;
        skill.L4Train = base->L4Train;
        skill.L5Train = base->L5Train;
        skill.L6Train = base->L6Train;
        skill.L7Train = base->L7Train;
        skill.L8Train = base->L8Train;
        skill.L9Train = base->L9Train;
        break;
    }
    return skill;
}

// Same search as for skills. Shape and Quality are not copied, so the start and length of a timed
// title survive. show_name is overwritten, and it is the name by which the user_title rows are
// found.
TitleVO& SkillProxy::Machining1(TitleVO& title) {
    if (!SumSave::AllDbTitles) return title;
    for (const auto& base : *SumSave::AllDbTitles) {
        if (!base || base->magName != title.magName) continue;
        title.show_name = base->show_name;
        title.EffectType = base->EffectType;
        title.Effect = base->Effect;
        title.Spell = base->Spell;
        title.Power = base->Power;
        title.MaxPower = base->MaxPower;
        title.DefSpell = base->DefSpell;
        title.DefPower = base->DefPower;
        title.DefMaxPower = base->DefMaxPower;
        title.Job = base->Job;
        title.Delay = base->Delay;
        title.L1Train = base->L1Train;
        title.L2Train = base->L2Train;
        title.L3Train = base->L3Train;
        title.L4Train = base->L4Train;
        title.L5Train = base->L5Train;
        title.L6Train = base->L6Train;
        title.L7Train = base->L7Train;
        title.L8Train = base->L8Train;
        title.L9Train = base->L9Train;
        break;
    }
    return title;
}

void SkillProxy::Refresh_achieve() { SendNotification(NotiList::Refresh_achieve, 0); }

void SkillProxy::ReadOpenBool() {
    if (!OpenMySqlDB()) return;
    cloud::ReadSwitches(*MysqlDb);
    CloseMySqlDB();
}

// Adds a row with each call and updates none, so earlier power figures stay in the table.
void SkillProxy::InsertTotalPower(int power) {
    if (!OpenMySqlDB()) return;
    if (!SumSave::crtHero) {
        engine::Log::Warning("power log without a current hero: nothing is written");
        return;
    }
    mysqlReader = MysqlDb->InsertInto(
        "user_maxtotalpower",
        model::ValueList("0", SumSave::Tap_server, SumSave::crtHero->Name, Uid(), SumSave::nowTime, power));
    CloseMySqlDB();
}

// Looks for the row of this player and zone, then updates or inserts it. The insert gives its
// values by position, so the tables passed in must share one column order: "0", uid, hero name,
// zone, counters.
void SkillProxy::SaveCounters(const char* table, const char* column, const std::string& text) {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->SelectWhere(table, {"uid", "par"}, {"=", "="}, {Uid(), Zone()});
    if (mysqlReader->HasRows()) {
        mysqlReader = MysqlDb->UpdateIntoMYSD(table, {column}, {text}, "uid", Uid(), "par", Zone());
    } else {
        const std::string heroName = SumSave::crtHero ? SumSave::crtHero->Name : std::string();
        mysqlReader = MysqlDb->InsertInto(table, {"0", Uid(), heroName, Zone(), text});
    }
    CloseMySqlDB();
}

// The condition is the uid alone, so the player's rows of other zones are reset too, unlike in
// SaveCounters. No row is made where none exists.
void SkillProxy::ResetCounters(const char* table, const char* column, const std::string& zeros) {
    if (!OpenMySqlDB()) return;
    mysqlReader = MysqlDb->UpdateInto(table, {column}, {zeros}, "uid", Uid());
    CloseMySqlDB();
}

// The size of `counters` sets how many values a row must hold; further ones are ignored. With
// three counters, "4,0,2" gives 4, 0 and 2, while "4,0" throws when the third is missing. Such a
// FormatError passes to the caller, as the catch covers just the open and the select.
void SkillProxy::ReadCounters(const char* table, const char* column, std::vector<int>& counters) {
    // A failing open or select leaves the counters as they are.
    try {
        if (!OpenMySqlDB()) return;
        mysqlReader = MysqlDb->Select(table, "uid", Uid());
    } catch (const std::exception& e) {
        engine::Log::Warningf("{} not read: {}", table, e.what());
        return;
    }
    while (mysqlReader->Read()) {
        const std::vector<std::string> parts = model::Split(mysqlReader->GetString(column), ',');
        for (std::size_t i = 0; i < counters.size(); ++i) {
            if (i >= parts.size()) {
                throw model::FormatError(std::string(table) + "." + column + " has " + std::to_string(parts.size()) +
                                         " values, " + std::to_string(counters.size()) + " expected");
            }
            counters[i] = model::ParseInt32(parts[i], column);
        }
    }
    CloseMySqlDB();
}

void SkillProxy::SaveSDSetting() { SaveCounters("user_setting", "SdSet", SdSetting()); }

// Memory is zeroed first because SdSetting builds the text from it. The list keeps its size, so
// three counters are stored as "0,0,0".
void SkillProxy::InstanceSDsetting() {
    std::fill(SumSave::SDSettingList.begin(), SumSave::SDSettingList.end(), 0);
    ResetCounters("user_setting", "SdSet", SdSetting());
}

void SkillProxy::ReadUserSDSetting() { ReadCounters("user_setting", "SdSet", SumSave::SDSettingList); }

// Joins with the same "," by which ReadCounters splits; the two have to change together.
std::string SkillProxy::SdSetting() const { return model::JoinInts(SumSave::SDSettingList, ','); }

void SkillProxy::SaveMapSetting() { SaveCounters("user_mapsetting", "MapSet", MapSetting()); }

// Works as InstanceSDsetting does, on the map list. The zeros in memory stand even when the
// connection does not open.
void SkillProxy::InstanceMapsetting() {
    std::fill(SumSave::MapSettingList.begin(), SumSave::MapSettingList.end(), 0);
    ResetCounters("user_mapsetting", "MapSet", MapSetting());
}

void SkillProxy::ReadUserMapSetting() { ReadCounters("user_mapsetting", "MapSet", SumSave::MapSettingList); }

std::string SkillProxy::MapSetting() const { return model::JoinInts(SumSave::MapSettingList, ','); }

// The values go in by position. strTimeTitle overwrites positions 6, 7, 8, 11 and 12 of this list,
// so adding or moving a value here means changing those numbers too. The uid comes from the record
// and must be set beforehand; the zone comes from SumSave.
std::vector<std::string> SkillProxy::strTitle(const TitleVO& t) {
    return model::ValueList("0", t.uid, SumSave::Tap_server, t.show_name, t.show_name, t.stdmode, t.Shape, t.Quality,
                            t.Anicount, t.Source, t.Reserved, t.Looks, t.DuraMax, t.NeedL1, t.NeedL2, t.NeedL3,
                            t.NeedL4, t.NeedL5, t.NeedL6, t.NeedL7, t.NeedL8, t.NeedL9, t.NeedL10, t.NeedL11,
                            t.value1, t.value2, t.value3, t.value4, t.value8);
}

// stdmode is taken over from the title. The expiry check in OwnedTitles.cpp times just those with
// "20", so a title with another value is never ended by its days.
std::vector<std::string> SkillProxy::strTimeTitle(const TitleVO& t, int days) {
    std::vector<std::string> values = strTitle(t);
    values[6] = SumSave::nowTime.ToString();  // Shape: the start
    values[7] = std::to_string(days);         // Quality: the length
    values[8] = "1";                          // Anicount
    values[11] = "1";                         // Looks
    values[12] = "1";                         // DuraMax
    return values;
}

// The stored row, not the list in memory, decides between a new grant and a restart. A row's
// length or the start that cannot be used is met here before the update, since both are read from
// the row first.
void SkillProxy::AddTimeTitle(const std::shared_ptr<TitleVO>& title, int number) {
    if (!title) return;
    if (!OpenMySqlDB()) return;
    // Stamped before the insert, as strTitle takes the uid from the record.
    title->uid = Uid();
    title->par = SumSave::Tap_server;
    cloud::UndoOnFailure undo;
    undo.Save(SumSave::AllHeroTitles);
    // A name that CheckTitle already finds is not listed a second time; its row is still extended
    // below.
    if (!称号中心::CheckTitle(title->show_name)) {
        if (!SumSave::AllHeroTitles) SumSave::AllHeroTitles.emplace();
        SumSave::AllHeroTitles->push_back(title);
    }
    mysqlReader = MysqlDb->SelectWhere("user_title", {"uid", "par", "show_name"}, {"=", "=", "="},
                                       {Uid(), Zone(), title->show_name});
    if (!mysqlReader->Read()) {
        mysqlReader = MysqlDb->InsertInto("user_title", strTimeTitle(*title, number));
    } else {
        // Both values are taken before the update replaces mysqlReader. A length that does not
        // parse throws, and the change to the list is then not kept.
        const int days = model::ParseInt32(mysqlReader->GetString("Quality"), "timed title length");
        const auto start = engine::DateTime::Parse(mysqlReader->GetString("Shape")).value_or(engine::DateTime{});
        // Whole days only: 1 day and 23 hours count as 1, so a day that has begun is not taken
        // off.
        const std::int64_t elapsed = (SumSave::nowTime.ToUnixSeconds() - start.ToUnixSeconds()) / 86400;
        const std::int64_t remaining = days - elapsed;
        // The start moves to now, so the days left are carried over. Length 30 with 12 days gone
        // and 7 granted gives 18 + 7 = 25; length 5 with 9 gone leaves -4, which is dropped, and
        // gives 7.
        const std::int64_t newDays = remaining < 0 ? number : number + remaining;
        // This zone's row only: the same title of another zone runs on its own days.
        mysqlReader = MysqlDb->ExecuteQuery(
            cloud::statements::kTitleDays,
            {SumSave::nowTime.ToString(), std::to_string(newDays), Uid(), Zone(), title->show_name});
    }
    undo.Keep();
    CloseMySqlDB();
    cloud::ScreenCalls::PlayAudio(kClipTitle);
    SendNotification(NotiList::Refresh);
}

void SkillProxy::RemoveDBTitle(const TitleVO& title) {
    if (!OpenMySqlDB()) return;
    if (!SumSave::AllHeroTitles || SumSave::AllHeroTitles->empty()) return;
    // The row is found by show_name, not by magName. The list in memory is not changed here.
    mysqlReader = MysqlDb->DeleteTitle("user_title", {"uid", "par", "show_name"}, {Uid(), Zone(), title.show_name});
    CloseMySqlDB();
}
