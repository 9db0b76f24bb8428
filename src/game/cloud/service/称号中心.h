#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cloud/service/SkillProxy.h"
#include "game/model/OrderedMap.h"

class Condition_VO;
class TitleVO;

// The title centre: one shared SkillProxy that the whole game runs the skill proxy's cloud
// operations on directly, with its own connection and its own single-login check (it is not the
// skill proxy the facade registers), and the title checks that gate maps and bonuses.
class 称号中心 : public SkillProxy {
public:
    // Every timed title of the catalogue (stdmode "20") by show_name: this sign-in's own copies of
    // the entries of SumSave::AllDbTitles, made when the base tables are taken, since a grant
    // writes its owner into the title it is given. Absent until the base tables are loaded.
    std::optional<model::OrderedMap<std::string, std::shared_ptr<TitleVO>>> timeTitleDic;
    // Shape codes of the permanent titles whose text fields carry battle bonuses.
    inline static const std::vector<int> titleShapeList{19, 18, 17, 16, 15, 27, 26, 25, 24, 34};
    int MapIndexTiele = 0;
    std::string txdyTemp = "第一战士";
    int tempTapMoney = 0;
    int MianTapMoney = 0;

    // The shared title centre, made on first use.
    static 称号中心& Instance();
    // Replaces the shared object (null: a new one at the next use).
    static void SetInstance(std::shared_ptr<称号中心> instance);

    // True when an owned title has exactly that name; false before the titles are loaded.
    static bool CheckTitle(const std::string& name);
    // Removes the first owned title of that name: its cloud row, its place in the owned list, then
    // "刷新数据". Nothing when the player does not own it.
    void RemoveTitle(const std::string& name);
    // The timed title of the catalogue with that name; null when there is none.
    std::shared_ptr<TitleVO> TimeTitle(const std::string& name) const;
    // The player's own record of a catalogue title: a copy, so that the owner, zone and choice
    // written into it never reach the catalogue every sign-in of the process shares.
    static std::shared_ptr<TitleVO> OwnCopy(const TitleVO& entry);

    // ---- title checks, grants, advertisement reward, small services (称号中心_Titles.cpp) ----
    // The ad-free title, and the condition row of the advertisement reward's settings.
    static constexpr const char* kAdFree = "Buff免广告";
    // Redraws the advertisement page's count of rewards taken today after a reward.
    std::function<void()> TapTextAction;
    // The condition row "Buff免广告" (the reward's settings), looked up on the first reward.
    std::shared_ptr<Condition_VO> MianVO;

    // True when any owned title's name contains "转生".
    static bool CheckDaoShi();
    // The map and shop gate: an owned title of exactly that name, or for a reincarnation title an
    // owned reincarnation of at least that count. Sets MapIndexTiele.
    bool CheckMapTitle(const std::string& titleName);
    // Grants a catalogue title with its cloud row; nothing when the player owns it already.
    void AddMyTitle(const std::string& name);
    // The leaderboard titles "Quorvane榜一" to "Quorvane榜三" by the player's place in the ranking
    // as last read: granted (in memory only) for the place held, removed for the places lost.
    void phbCheck();
    // Takes the current class's throne title away when the stored holder is another player.
    void txdyCheck();
    void phbCheckRemove();
    // Grants a catalogue title in memory only (the leaderboard titles).
    void AddQLTitle(const std::string& name);
    // Removes the first owned title of that name from memory only.
    void RemoveQLTitle(const std::string& name);
    void SetTitle(TitleVO& title, int ac, int ac2, int Mac, int Mac2, int Dc, int Dc2, int Mc, int Mc2, int Sc, int Sc2,
                  int hp);
    static std::vector<std::string> strTitleDelete();
    void activeTitle() {}
    void RefreshMysqlDb() {}
    static std::string MoneyText();
    // 1 sound on, 2 sound off.
    static void SaveAudioSet(int i);
    static void alertdec(const std::string& text);
    static void aatt();
    // Pays one advertisement reward.
    void tap();
    static std::shared_ptr<Condition_VO> returnCondition(const std::string& name);
    // Re-reads the server switches; true when the pet switch is on.
    bool OpenPet();
    // The tester grant.
    void isCES();
    // A battle unit's special-effect message, unless the battle messages are switched off.
    static void Pet_show(const std::string& text);

private:
    // Grants a catalogue title; with `stored` also its cloud row.
    void GrantTitle(const std::string& name, bool stored);
};
