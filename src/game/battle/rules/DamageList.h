#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The kinds of floating battle text; the name is written into the text.
enum class DamageList {
    伤害 = 0,
    未命中,
    暴击,
    碾压,
    溅射,
    技能伤害,
    反射_魔,
    真实伤害,
    追加伤害,
    生命回复,
    魔法回复,
    必杀一击,
    治疗,
    护身,
    染血,
    狂暴,
    生命光环,
    魔法光环,
    敌人回血,
    抑制回血,
    职业抗性,
    神魂伤害,
    中毒,
};

inline constexpr std::array<std::string_view, 23> kDamageListNames{
    "伤害", "未命中", "暴击", "碾压", "溅射", "技能伤害", "反射_魔", "真实伤害", "追加伤害", "生命回复", "魔法回复", "必杀一击",
    "治疗", "护身", "染血", "狂暴", "生命光环", "魔法光环", "敌人回血", "抑制回血", "职业抗性", "神魂伤害", "中毒"};

// The name of a kind; empty for a value outside the 23.
constexpr std::string_view EnumName(DamageList kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kDamageListNames.size() ? kDamageListNames[i] : std::string_view{};
}

// The battle regions of the stage battle (SumSave::LoadScene 1 to 16) and the two special modes.
inline constexpr std::array<std::string_view, 17> kMapListNames{
    "", "新手村", "骷髅洞", "僵尸洞", "沃犸神殿", "毒蛇山林", "土镇外", "蜈蚣洞", "猪洞", "祖犸大殿",
    "尸魔枯井", "世外桃园", "酆魔矿区", "牛头魔洞", "赤月山岭", "魔龙岭", "火龙洞"};
constexpr std::string_view MapListName(int loadScene) {
    if (loadScene >= 1 && loadScene <= 16) return kMapListNames[static_cast<std::size_t>(loadScene)];
    if (loadScene == 77) return "世界boss";
    if (loadScene == 88) return "炼妖洞";
    return {};
}

// The pets' special effects, by their index in a pet's effect lists.
inline constexpr std::array<std::string_view, 7> kPetSkillNames{"雷霆万钧", "烈火燎原", "润雨无声", "御树之威",
                                                                "大地拥簇", "神秘之力", "神秘之箭"};
