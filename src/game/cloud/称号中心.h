#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/cloud/SkillProxy.h"
#include "game/model/OrderedMap.h"

class TitleVO;

// The title centre: one shared SkillProxy that the whole game runs the skill proxy's cloud
// operations on directly, with its own connection and its own single-login check (it is not the
// skill proxy the facade registers), and the title checks that gate maps and bonuses.
class 称号中心 : public SkillProxy {
public:
    // Every timed title of the catalogue (stdmode "20") by show_name; the very objects held in
    // SumSave::AllDbTitles. Absent until the base tables are loaded.
    std::optional<model::OrderedMap<std::string, std::shared_ptr<TitleVO>>> timeTitleDic;
    // Shape codes of the permanent titles whose text fields carry battle bonuses.
    const std::vector<int> titleShapeList{19, 18, 17, 16, 15, 27, 26, 25, 24, 34};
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
};
