#pragma once

#include <array>
#include <string_view>

namespace backend::catalog {

// The sound effects the sound player loads, in its loading order ("AudioClip/" + name). Twelve
// of them are the numbered effects; "敌人被攻击" is loaded but no number plays it. "购买物品" is
// the click of the buttons.
inline constexpr std::array<std::string_view, 13> kEffectClips{
    "攻击敌人", "被敌人攻击", "敌人攻击", "敌人被攻击", "回复血量", "回城", "使用物品",
    "购买物品", "男角色死亡", "女角色死亡", "释放雷电术", "风呼啸声", "获得称号"};

// Music tracks by region ("AudioClip/BGM/" + name), in their numbered order.
inline constexpr std::array<std::string_view, 16> kMusicClips{
    "暗域", "村子外", "伏妖塔", "古墓", "机关洞", "将军坟", "禁地", "开启",
    "矿洞", "逆魔古刹", "沙漠城", "蛇洞", "通天塔", "妖神界", "银杏村", "中州城"};

// The sixteen stage regions, whose pictures the map screens load by name.
inline constexpr std::array<std::string_view, 16> kMapNames{
    "新手村", "骷髅洞", "僵尸洞", "沃犸神殿", "毒蛇山林", "土镇外", "蜈蚣洞", "猪洞",
    "祖犸大殿", "尸魔枯井", "世外桃园", "酆魔矿区", "牛头魔洞", "赤月山岭", "魔龙岭", "火龙洞"};

inline constexpr std::array<std::string_view, 12> kZodiacs{
    "鼠", "牛", "虎", "兔", "龙", "蛇", "马", "羊", "猴", "鸡", "狗", "猪"};

inline constexpr std::array<std::string_view, 3> kClassNames{"战士", "法师", "道士"};

// Icons of counters and shared pictures in "Show_Icon/icon/" ("show_zeph_" + name).
inline constexpr std::array<std::string_view, 13> kIconNames{
    "金币", "元宝", "银币", "战功", "Boss点", "金条", "体力", "经验", "钻石", "积分",
    "技能书", "展示魂环", "展示翅膀"};

// The interface kit: sliced buttons and panels ("UIKit/" + name).
inline constexpr std::array<std::string_view, 13> kKitSprites{
    "button_yellow", "button_blue", "button_red", "button_green", "button_grey", "panel_dark",
    "panel_light",   "panel_cell",  "panel_title", "mark_lock",   "mark_up",     "mark_tick",
    "mark_target"};

}  // namespace backend::catalog
