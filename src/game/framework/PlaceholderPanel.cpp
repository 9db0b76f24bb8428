#include "game/framework/PlaceholderPanel.h"

#include <utility>

#include "engine/Object.h"
#include "ui/Text.h"

namespace {

// The features by the screen names the menu and the hero screen open, in the words of their
// buttons.
constexpr std::pair<std::string_view, std::string_view> kFeatures[] = {
    {"SkillPanels", "技能"},     {"titlePanels", "称号"},      {"AchievePanels", "成就"},
    {"PetPanels", "宠物"},       {"MapSelects", "地图"},
    {"Store", "商店"},           {"WelfareActivity", "福利"},
    {"HandBookPanels", "图鉴"},  {"WingPanels", "翅膀"},       {"Settings", "设置"},
    {"Animal_RingPanels", "魂环"},
    {"MilitaryExploitsPanel", "战功"}, {"MilitaryExploitsTask2", "战功任务"}, {"MilitaryExploitsBag2", "秘宝背包"},
    {"MilitaryExploitsStore2", "战功商店"}, {"MilitaryExploitsCollectionStore2", "秘宝抽取"},
};

}  // namespace

std::string PlaceholderPanel::Text(std::string_view screenName) {
    for (const auto& [screen, feature] : kFeatures) {
        if (screen == screenName) return std::string(feature) + " 即将开放";
    }
    return "即将开放";
}

void PlaceholderPanel::OnCreated() {
    BasePanel::OnCreated();
    if (engine::Object* line = object()->Find("Bg/Text")) line_ = line->GetComponent<ui::Text>();
}

void PlaceholderPanel::OnShown() {
    if (line_) line_->SetText(Text(object()->name()));
}
