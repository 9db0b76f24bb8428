#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The sound effects by number; the name is the clip name ("AudioClip/" + name).
enum class ClipEnum {
    攻击敌人 = 0,
    被敌人攻击 = 1,
    敌人攻击 = 2,
    回复血量 = 3,
    回城 = 4,
    使用物品 = 5,
    购买物品 = 6,  // the click of the buttons and of every closing screen
    男角色死亡 = 7,
    女角色死亡 = 8,
    释放雷电术 = 9,
    风呼啸声 = 10,
    获得称号 = 11,
};

inline constexpr std::array<std::string_view, 12> kClipNames{
    "攻击敌人", "被敌人攻击", "敌人攻击", "回复血量", "回城", "使用物品",
    "购买物品", "男角色死亡", "女角色死亡", "释放雷电术", "风呼啸声", "获得称号"};

constexpr std::string_view EnumName(ClipEnum clip) { return kClipNames[static_cast<std::size_t>(clip)]; }

// The music tracks, named after map regions ("AudioClip/BGM/" + name).
enum class BGMenum {
    暗域 = 0,
    村子外 = 1,
    伏妖塔 = 2,
    古墓 = 3,
    机关洞 = 4,
    将军坟 = 5,
    禁地 = 6,
    开启 = 7,
    矿洞 = 8,
    逆魔古刹 = 9,
    沙漠城 = 10,
    蛇洞 = 11,
    通天塔 = 12,
    妖神界 = 13,
    银杏村 = 14,
    中州城 = 15,
};

inline constexpr std::array<std::string_view, 16> kBgmNames{
    "暗域", "村子外", "伏妖塔", "古墓", "机关洞", "将军坟", "禁地", "开启",
    "矿洞", "逆魔古刹", "沙漠城", "蛇洞", "通天塔", "妖神界", "银杏村", "中州城"};

constexpr std::string_view EnumName(BGMenum bg) { return kBgmNames[static_cast<std::size_t>(bg)]; }
